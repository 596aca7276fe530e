#pragma once
// A dark cover over the screen with a rectangular hole; only touches inside the hole get through.
// Without a hole it is drawn but lets every touch through.

#include "engine/base/Ref.h"
#include "engine/ui/Image.h"

namespace zefUI {

class GuideHighlightMask : public engine::Image {
public:
    static void describe(engine::Type<GuideHighlightMask>& type);

    /// With `update` the mesh follows the hole on every frame until it is next built.
    void setClip(engine::Object* rectclip, bool update);
    void setUpdateClip() { mNeedUpdate = true; }
    engine::Object* clip() const { return mrectclip.tryGet(); }
    bool needsUpdate() const { return mNeedUpdate; }

    /// Hit outside the hole only; without a hole, never.
    bool hitTest(engine::Vec2 screenPoint) const override;

protected:
    void start() override;
    void update() override;
    void populateMesh(engine::UiMesh& mesh) override;

private:
    engine::Ref<engine::Object> mrectclip;
    engine::Ref<engine::Object> canvas;
    bool mNeedUpdate = false;
};

}  // namespace zefUI
