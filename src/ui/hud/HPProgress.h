#pragma once
// A health bar floating over an object in the world: a canvas below the object holds the fill image
// (with this component) and a background. The fill eases a tenth of the way to the target each frame.

#include "engine/scene/Object.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace zefCommon {

class HPProgress : public engine::Component {
public:
    static void describe(engine::Type<HPProgress>& type);

    /// The fraction to ease towards, 0 to 1; anything else is refused with a log line.
    void UpdateBlood(float blood);
    /// Puts the bar and its background over the followed object, turned as it is.
    void UpdatePosition();
    /// Hides the background, whatever `visiable` says.
    void setVisiable(bool visiable);

    float shown() const { return m_curBlood; }
    float target() const { return m_tagBlood; }

    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Object> bg;

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::Object> m_tagTrans;
    engine::Ref<engine::Image> img;
    float m_curBlood = 0;
    float m_tagBlood = 0.5f;
};

}  // namespace zefCommon
