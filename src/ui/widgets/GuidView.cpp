/*
 * Runs one step of a tutorial overlay: fitHole lays the clip over the target, shrinks it and sends
 * the arrow there, while update keeps the mask redrawing until the tween's completion lowers
 * mUpdateclip. setTargetObject has to come first, since it stores the mask, target and canvas that
 * later calls use. open does the whole sequence for a screen: create the prefab, aim it, then set
 * or hide the text.
 */
#include "ui/widgets/GuidView.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/Text.h"
#include "ui/widgets/GuideHighlightMask.h"

namespace zefUI {

void GuidView::describe(engine::Type<GuidView>& type) {
    type.field("mArrow", &GuidView::mArrow)
        .field("mDescrib", &GuidView::mDescrib)
        .field("mTxtPanel", &GuidView::mTxtPanel)
        .field("mClip", &GuidView::mClip);
}

void GuidView::update() {
    if (mUpdateclip)
        if (auto* mask = mMaskPanel.tryGet()) mask->setUpdateClip();
}

void GuidView::setTargetObject(engine::Object* obj, engine::Object* mCanvas, bool hastweener) {
    mMaskPanel = engine::Ref<GuideHighlightMask>(getComponent<GuideHighlightMask>());
    mTarget = engine::Ref<engine::Object>(obj);
    m_Canvas = engine::Ref<engine::Object>(mCanvas);
    if (!obj) return;
    if (hastweener || engine::Tween::isTweening(*obj)) {
        // A moving control has no final place yet, so the mask gets the clip unfitted and without
        // a standing redraw request; updateClip does the fitting later.
        if (auto* mask = mMaskPanel.tryGet()) mask->setClip(mClip.tryGet(), false);
        return;
    }
    fitHole(true);
}

void GuidView::updateClip() { fitHole(false); }

void GuidView::fitHole(bool setHole) {
    engine::Object* target = mTarget.tryGet();
    engine::Object* clip = mClip.tryGet();
    if (!target || !clip) return;
    clip->transform().setPosition(target->transform().position());
    const engine::Vec2 want = target->transform().rectSize();
    const engine::Vec2 have = clip->transform().rectSize();
    const engine::Vec3 s{have.x > 0 ? want.x / have.x : 1, have.y > 0 ? want.y / have.y : 1, 1};
    // s is the final scale: a 300 by 100 target over a 100 by 100 clip gives (3, 1), so closing
    // starts at (15, 5).
    clip->transform().setLocalScale({s.x * kStartScale, s.y * kStartScale, 1});
    // A second fit can come while the first is still closing; the old tween would compete for the
    // same scale and could lower mUpdateclip too early.
    engine::Tween::killAll(*clip);
    // The completion writes through this, hence the link between the tween and this component.
    engine::Tween::scale(*clip, s, kCloseTime).linkTo(*this).onComplete([this] { mUpdateclip = false; });
    mUpdateclip = true;
    if (auto* mask = mMaskPanel.tryGet()) {
        // updateClip needs just a redraw, because setTargetObject has already given the mask this
        // clip.
        if (setHole)
            mask->setClip(clip, true);
        else
            mask->setVerticesDirty();
    }
    engine::Object* arrow = mArrow.tryGet();
    engine::Object* canvas = m_Canvas.tryGet();
    if (!arrow || !canvas) return;
    // The clip's position is read as a screen point and converted to canvas coordinates for the
    // arrow's local move.
    const engine::Vec3 at = clip->transform().position();
    engine::Vec2 local;
    if (engine::screenPointToLocal(canvas->transform(), {at.x, at.y}, local))
        engine::Tween::localMove(*arrow, {local.x, local.y, 0}, kCloseTime);
}

void GuidView::setTextPanelPos(engine::Vec2 pos) {
    if (engine::Object* panel = mTxtPanel.tryGet()) {
        const float z = panel->transform().localPosition().z;
        panel->transform().setLocalPosition({pos.x, pos.y, z});
    }
}

void GuidView::setDescrib(const std::string& msg, float delay) {
    engine::Text* text = mDescrib.tryGet();
    if (!text) return;
    text->setText(msg);
    engine::Object* panel = mTxtPanel.tryGet();
    if (!panel) return;
    panel->transform().setLocalScale({1, 0, 1});
    // Gives the hole time to close: a delay of 0.2 becomes 0.7 s while it is closing and 1.2 s
    // otherwise. The flag is read here, so setDescrib belongs after setTargetObject.
    engine::Tween::scaleY(*panel, 1, 0.3f).setDelay(delay + (mUpdateclip ? 0.5f : 1.0f));
}

engine::Object* GuidView::open(engine::Object* canvas, engine::Object* target, const std::string& text,
                               float delay, engine::Vec2 textPos) {
    if (!target || !canvas || !canvas->world()) return nullptr;
    engine::Object* panel = engine::Resources::instantiate(*canvas->world(), "Prefabs/teachPanel", canvas);
    if (!panel) return nullptr;
    panel->transform().setLocalPosition({0, 0, 0});
    panel->transform().setLocalScale({1, 1, 1});
    GuidView* guide = panel->getComponentInChildren<GuidView>(true);
    // The panel is returned even without a GuidView, so the caller can still destroy it.
    if (!guide) return panel;
    guide->setTargetObject(target, canvas, false);
    if (text.empty()) {
        if (engine::Object* box = guide->textPanel()) box->setActive(false);
    } else {
        guide->setDescrib(text, delay);
        guide->setTextPanelPos(textPos);
    }
    return panel;
}

}  // namespace zefUI
