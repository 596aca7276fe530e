/*
 * Eases a displayed health fraction towards a target and keeps the bar on a moving object.
 * UpdateBlood sets just the target; update then moves the shown value, writes it to the fill image
 * and repositions the bar, using the references that start resolved.
 */
#include "ui/hud/HPProgress.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace zefCommon {

namespace {
constexpr float kEase = 0.1f;  // of the remaining gap, each frame
}

void HPProgress::describe(engine::Type<HPProgress>& type) {
    type.field("m_canvas", &HPProgress::m_canvas)
        .field("bg", &HPProgress::bg)
        .method("UpdateBlood", &HPProgress::UpdateBlood)
        .method("setVisiable", &HPProgress::setVisiable);
}

void HPProgress::start() {
    // The followed object is the canvas's parent, so the canvas has to be attached to it before
    // start runs.
    if (auto* canvas = m_canvas.tryGet()) m_tagTrans = engine::Ref<engine::Object>(canvas->object().parent());
    img = engine::Ref<engine::Image>(object().getComponent<engine::Image>());
    // Replaces a target set before start. The shown value begins at 0, so the bar fills up from
    // empty.
    m_tagBlood = 1;
}

void HPProgress::UpdateBlood(float blood) {
    if (blood < 0 || blood > 1) {
        engine::log::debug("传入错误血量值!!!");
        return;
    }
    m_tagBlood = blood;
}

void HPProgress::update() {
    // From 0 towards 1 the value runs 0.1, 0.19, 0.271. The step is per frame, not per second, so
    // a higher frame rate closes the gap sooner.
    m_curBlood += kEase * (m_tagBlood - m_curBlood);
    if (auto* fill = img.tryGet()) fill->setFillAmount(m_curBlood);
    UpdatePosition();
}

void HPProgress::UpdatePosition() {
    engine::Object* followed = m_tagTrans.tryGet();
    engine::Camera* cam = engine::Camera::main();
    auto* canvas = m_canvas.tryGet();
    if (!followed || !cam || !canvas) return;
    const engine::Vec2 screen = cam->worldToScreen(followed->transform().position());
    const engine::Vec2 canvasSize = canvas->object().transform().rectSize();
    const engine::Vec2 at{screen.x - canvasSize.x, screen.y - canvasSize.y};
    const float angle = followed->transform().angle();
    for (engine::Object* o : {&object(), bg.tryGet()}) {
        if (!o) continue;
        o->transform().rect().anchoredPosition = at;
        o->transform().setAngle(angle);
    }
}

void HPProgress::setVisiable(bool visiable) {
    (void)visiable;  // the bar keeps its fill either way; only the background goes
    if (auto* back = bg.tryGet()) back->setActive(false);
}

}  // namespace zefCommon
