// The HUD's end of a battle: the won and lost endings with their banners, the scene "Settlement",
// and the pause button.

#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/services/androidMethd.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/flow/PauseView.h"
#include "ui/hud/BattleUi.h"

namespace zefCommon {

namespace {
void stopSoldier() {
    if (playerContral* p = BattleUi::player())
        if (auto* body = p->mRigibody.tryGet()) body->setVelocity({0, 0});
}

void sendToCamera(engine::World& world, const char* method, const char* clip) {
    if (engine::Object* cam = world.findWithTag("MainCamera")) cam->sendMessage(method, engine::Value(clip));
}
}  // namespace

bool BattleUi::endingBegun() {
    return Global::mGameState == Game_State_success || Global::mGameState == Game_State_faild;
}

void BattleUi::showMissionSuccess() {
    if (endingBegun()) return;  // the first ending stands
    sendToCamera(world(), "playeSound", "Win");
    Global::mGameState = Game_State_success;
    auto& banner = Global::resType == res_Location_ch && mMissionEndEftCh ? mMissionEndEftCh : mMissionEndEft;
    if (auto* eft = banner.tryGet()) {
        eft->object().setActive(true);
        eft->setStartingAnimation("win_1", false);
        eft->restart();
        eft->onComplete(*this, [this](engine::TrackEntry&) { MissionSpineComplete(); });
    } else {
        MissionSpineComplete();
    }
    stopSoldier();
}

void BattleUi::showMissionFaild() {
    if (endingBegun()) return;
    if (Global::mIsInTeachLevel) {
        // A lost training counts as won: the screen fades out and the won settlement follows.
        androidMethd::onEvent("teachlevel_end", "param,1");
        Global::mGameState = Game_State_success;
        engine::Object* panel = mScreenPanel.tryGet();
        auto* image = panel ? panel->getComponent<engine::Image>() : nullptr;
        if (!image) {
            world().loadScene("Settlement");
            return;
        }
        panel->setActive(true);
        image->setAlpha(0);
        engine::Tween::fade(*image, 1, 1).setDelay(3).linkTo(*this).onComplete([this] {
            Global::mGameState = Game_State_success;
            world().loadScene("Settlement");
        });
        return;
    }
    sendToCamera(world(), "playeSound", "Lose");
    Global::mGameState = Game_State_faild;
    auto& banner = Global::resType == res_Location_ch && mMissionEndEftCh ? mMissionEndEftCh : mMissionEndEft;
    if (auto* eft = banner.tryGet()) {
        eft->object().setActive(true);
        eft->setStartingAnimation("failed_1", false);
        eft->restart();
        eft->onComplete(*this, [this](engine::TrackEntry&) { MissionSpineComplete(); });
    } else {
        MissionSpineComplete();
    }
    stopSoldier();
}

void BattleUi::MissionSpineComplete() {
    if (playerContral* p = player()) Global::m_lastUsedGunIdx = p->CurUsedGunIdx();
    engine::Settings::current().setInt("curusedgun", Global::m_lastUsedGunIdx);
    engine::Settings::current().save();
    toSettlement();
}

void BattleUi::toSettlement() { world().loadScene("Settlement"); }

void BattleUi::keyPause() {
    // Once an ending has begun, or while a dialog holds the battle, there is nothing to pause.
    if (Global::mGameState != Game_State_Runing) return;
    auto* view = engine::Resources::instantiate(world(), "Prefabs/" + Global::mResRoottPath + "UI_paused");
    if (auto* pause = view ? view->getComponentInChildren<zefUI::PauseView>() : nullptr)
        pause->mBulletUi = engine::Ref<BattleUi>(this);
}

}  // namespace zefCommon
