#pragma once
// Base of what a canvas draws and what a press can hit: images and texts. The mesh is built in the
// element's local space and placed on the screen by the element's transform when drawn.

#include "engine/render/Draw.h"
#include "engine/tween/Tintable.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Graphic : public Drawable, public Tintable {
public:
    static void describe(Type<Graphic>& type) {
        type.field("color", &Graphic::mColor).field("raycastTarget", &Graphic::mRaycastTarget);
    }

    bool isUi() const override { return true; }
    void draw(DrawContext& context) override;

    Color color() const override { return mColor; }
    void setColor(Color color) override;
    float alpha() const { return mColor.a; }
    void setAlpha(float alpha);
    /// Laid over the colour by controls (a pressed or disabled button), so tweens of the colour and
    /// the control's looks do not fight.
    Color tint() const { return mTint; }
    void setTint(Color tint) { mTint = tint; }

    /// A press takes the topmost raycast target it hits, even one drawn at alpha 0.
    bool raycastTarget() const { return mRaycastTarget; }
    void setRaycastTarget(bool on) { mRaycastTarget = on; }
    /// Whether a press at this screen point hits; inside the rectangle unless a graphic says otherwise.
    virtual bool hitTest(Vec2 screenPoint) const;

    /// The mesh is built again before the next draw.
    void setVerticesDirty() { mDirty = true; }
    /// The mesh as last built (local space), building it first when out of date.
    const UiMesh& mesh();

protected:
    void awake() override;
    /// Fills `mesh` in local space (units from the pivot); called when the mesh is out of date.
    virtual void populateMesh(UiMesh& mesh) = 0;
    /// The renderer's texture store, when there is one (none without a window).
    TextureStore* textures() const;

private:
    Color mColor;
    Color mTint;
    bool mRaycastTarget = true;
    UiMesh mMesh;
    bool mDirty = true;
    Vec2 mBuiltSize{-1, -1};
    Vec2 mBuiltPivot{-1, -1};
    std::vector<Vertex> mScratch;
};

}  // namespace engine
