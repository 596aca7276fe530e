/*
 * Lays a clip rectangle over the target, tweens its scale down and keeps the mask redrawing
 * meanwhile. mUpdateclip ties the steps together: startAction raises it, update asks the mask for
 * a redraw while it stands, the tween's completion lowers it, and clearMask refuses to close until
 * then.
 */
#include "ui/hud/GameMaskPanel.h"

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/BattleUi.h"
#include "ui/widgets/GuideHighlightMask.h"

namespace zefCommon {

void GameMaskPanel::describe(engine::Type<GameMaskPanel>& type) {
    type.field("mClip", &GameMaskPanel::mClip)
        .field("mMaskPanel", &GameMaskPanel::mMaskPanel)
        .field("mTarget", &GameMaskPanel::mTarget)
        .field("m_Canvas", &GameMaskPanel::m_Canvas)
        .field("m_textPanel", &GameMaskPanel::m_textPanel)
        .field("m_textBg", &GameMaskPanel::m_textBg)
        .field("m_battleUI", &GameMaskPanel::m_battleUI)
        .method("clipScaleEnd", &GameMaskPanel::clipScaleEnd)
        .method("clearMask", &GameMaskPanel::clearMask);
}

void GameMaskPanel::startAction(const std::string& msg) {
    if (auto* bg = m_textBg.tryGet()) {
        bg->object().setActive(!msg.empty());
        if (!msg.empty()) {
            if (auto* t = m_textPanel.tryGet()) t->setText(msg);
            // Flattened to zero height first, so the tween unfolds the box vertically.
            bg->object().transform().setLocalScale({1, 0, 1});
            engine::Tween::scaleY(bg->object(), 1, kShrinkSeconds);
        }
    }
    engine::Object* clip = mClip.tryGet();
    engine::Object* target = mTarget.tryGet();
    // The text above is shown even when there is nothing to shrink onto.
    if (!clip || !target) return;
    clip->transform().setPosition(target->transform().position());
    const engine::Vec2 want = target->transform().rectSize();
    const engine::Vec2 have = clip->transform().rectSize();
    // Scale at which the clip covers the target: 200 wide over 100 wide gives 2, so the shrink
    // runs from 10 to 2. A side of zero size keeps 1, which avoids a division by zero.
    const engine::Vec3 k{have.x > 0 ? want.x / have.x : 1, have.y > 0 ? want.y / have.y : 1, 1};
    clip->transform().setLocalScale(k * 5.f);
    engine::Tween::scale(*clip, k, kShrinkSeconds).onComplete([this] { clipScaleEnd(); });
    mUpdateclip = true;
    if (auto* mask = mMaskPanel.tryGet()) mask->setClip(clip, true);
}

void GameMaskPanel::update() {
    if (mUpdateclip)
        if (auto* mask = mMaskPanel.tryGet()) mask->setUpdateClip();
}

void GameMaskPanel::clipScaleEnd() { mUpdateclip = false; }

void GameMaskPanel::clearMask() {
    if (mUpdateclip) return;
    // Looked up at the first close and kept; with no BattleUi above it, the panel just hides
    // itself.
    if (!m_battleUI) m_battleUI = engine::Ref<BattleUi>(object().getComponentInParent<BattleUi>());
    if (auto* hud = m_battleUI.tryGet()) hud->clearGameMask();
    object().setActive(false);
}

}  // namespace zefCommon
