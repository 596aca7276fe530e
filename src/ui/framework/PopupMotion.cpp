/*
 * Moves panels and scales boxes with tweens; each motion gives its completion callback to the
 * tween that finishes last.
 */
#include "ui/framework/PopupMotion.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace zefUI::popup {
namespace {

constexpr float kBoxStep = 0.3f;
constexpr float kBoxSecondDelay = 0.2f;

// An empty done attaches nothing, so callers may leave it out.
void whenDone(engine::Tween tween, std::function<void()> done) {
    if (done) tween.onComplete(std::move(done));
}

}  // namespace

void dropIn(engine::Object& panel, std::function<void()> done) {
    // Read before the lift because it is the tween's target: a panel at y 20 starts at 520 and
    // lands on 20.
    const float y = panel.transform().localPosition().y;
    auto p = panel.transform().localPosition();
    panel.transform().setLocalPosition({p.x, y + kDropHeight, p.z});
    whenDone(engine::Tween::localMoveY(panel, y, kDropTime).setEase(engine::Ease::OutBack), std::move(done));
}

void dropOut(engine::Object& panel, std::function<void()> done) {
    const float y = panel.transform().localPosition().y;
    whenDone(engine::Tween::localMoveY(panel, y + kDropHeight, kDropTime), std::move(done));
}

void boxOpen(engine::Object& box, std::function<void()> done) {
    box.transform().setLocalScale({0.05f, 0, 0});
    engine::Tween::scaleY(box, 1, kBoxStep);
    // Width ends at 0.2 + 0.3 = 0.5 s and height at 0.3 s, so done hangs on width.
    whenDone(
        engine::Tween::scaleX(box, 1, kBoxStep).setDelay(kBoxSecondDelay).setEase(engine::Ease::InOutQuint),
        std::move(done));
}

void boxClose(engine::Object& box, std::function<void()> done) {
    engine::Tween::scaleX(box, 0.02f, kBoxStep).setEase(engine::Ease::InOutQuint);
    // Here height is the later tween, so it carries done.
    whenDone(engine::Tween::scaleY(box, 0, kBoxStep).setDelay(kBoxSecondDelay), std::move(done));
}

}  // namespace zefUI::popup
