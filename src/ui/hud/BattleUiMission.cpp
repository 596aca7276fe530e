/*
 * Keeps the mission's HUD state mostly in members and in the global game state, touching few
 * widgets. Task text and status text share one label: each setter stores its part, and
 * updateCiviLianMsg() joins the two. The talk button follows the stored cinema tag, shown when a
 * tag is set and hidden when it is dismissed. Both endings come down to a change of
 * Global::mGameState.
 */
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "engine/ui/Text.h"
#include "ui/hud/BattleUi.h"

// The HUD's side of the mission: the task panel and status line, the talk button, notices and the two
// endings.

namespace zefCommon {

void BattleUi::showTaskMsgPanel(const std::string& text, bool) {
    mTaskMsg = text;
    // Passing the stored status back in rebuilds the label around the new task.
    updateCiviLianMsg(mStatusMsg);
}

void BattleUi::updateCiviLianMsg(const std::string& text) {
    mStatusMsg = text;
    // An empty status adds no trailing spaces.
    if (auto* t = mStatusText.tryGet()) t->setText(text.empty() ? mTaskMsg : mTaskMsg + "   " + text);
}

void BattleUi::dismissCinemaTag() {
    // -1 stands for no tag.
    mCinemaTagId = -1;
    mCinemaTagLink.reset();
    setUIEnable("btn_talk", false);
}

void BattleUi::keyShowCinemaTag(int id, engine::Object* linkobj) {
    mCinemaTagId = id;
    mCinemaTagLink = engine::Ref<engine::Object>(linkobj);
    setUIEnable("btn_talk", true);
}

void BattleUi::showMissionSuccess() { Global::mGameState = Game_State_success; }

void BattleUi::showMissionFaild() { Global::mGameState = Game_State_faild; }

void BattleUi::cinemaCallback(int, bool) { setSticksEnabled(true); }

void BattleUi::showMsg2(const std::string& text, const std::string&) { mNotice = text; }

void BattleUi::showLoadingAnima() {}

void BattleUi::showGameMask(engine::Vec3, engine::Vec2, const std::string& text) { mNotice = text; }

void BattleUi::setEnableGunUi() {
    setGunPanelShown(true);
    showFireStick(true);
    setUIEnable("atk_dao", false);
}

void BattleUi::showBossWaring() { Global::showBossWaring = true; }

}  // namespace zefCommon
