#include "ui/flow/SettlementFaild.h"

#include <array>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/flow/HutuiTile.h"
#include "ui/flow/SaleOffers.h"
#include "ui/flow/SettlementRules.h"
#include "ui/framework/MessagePanel.h"
#include "ui/framework/Screens.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::PlayerData;

void SettlementFaild::describe(engine::Type<SettlementFaild>& type) {
    type.base<BaseUI>()
        .field("mMsgPanel", &SettlementFaild::mMsgPanel)
        .method("scoreactive", &SettlementFaild::scoreactive)
        .method("showPackage", &SettlementFaild::showPackage)
        .method("keyBack", &SettlementFaild::keyBack)
        .method("keyRetry", &SettlementFaild::keyRetry)
        .method("keyUpgrade", &SettlementFaild::keyUpgrade)
        .method("keyAds", &SettlementFaild::keyAds)
        .method("keyPackege", &SettlementFaild::keyPackege)
        .method("keyHutuiAds", &SettlementFaild::keyHutuiAds)
        .method("DisMsgPanel", &SettlementFaild::DisMsgPanel)
        .method("showMsgPanel", &SettlementFaild::showMsgPanel);
}

engine::Object* SettlementFaild::part(const std::string& path) const {
    return mCanvas ? mCanvas->findChild(path) : nullptr;
}

void SettlementFaild::start() {
    if (!Global::mMusicEnable)
        if (auto* own = getComponent<engine::AudioSource>()) own->stop();
    ++Global::m_settlementCount;
    Global::m_requestInstil = true;
    ++Global::m_faildCount;
    Global::m_showcitypackage = true;
    mCanvas = object().findChild("Canvas");
    const zefCommon::LevelData* level = Global::mLevelData.find(PlayerData::mCurFightLevel);
    zefCommon::androidMethd::onMissionFaild(level ? level->mName : std::string(), Global::faildType);
    if (!mCanvas) return;

    if (engine::Object* title = part("Title")) {
        const engine::Vec3 p = title->transform().localPosition();
        title->transform().setLocalPosition({p.x, p.y + 175, p.z});
        engine::Tween::localMove(*title, p, 0.5f).linkTo(*this).onComplete([this] { scoreactive(); });
    }
    if (engine::Object* npc = part("npc")) {
        const engine::Vec3 p = npc->transform().localPosition();
        npc->transform().setLocalPosition({p.x - 300, p.y, p.z});
        engine::Tween::localMove(*npc, p, 0.5f).linkTo(*this);
    }

    // The tasks that would have been met, without motion; nothing is recorded.
    if (level) {
        std::array<int, 3> missed{-1, -1, -1};
        int s = 0;
        auto show = [this](int place, const zefCommon::levelStarTast& task, const char* picture) {
            if (engine::Object* o = part("task" + std::to_string(place)))
                if (auto* t = o->getComponent<engine::Text>()) t->setText(task.mDescrib);
            if (engine::Object* o = part("star" + std::to_string(place)))
                if (auto* image = o->getComponent<engine::Image>()) image->setSprite(picture);
        };
        for (std::size_t i = 0; i < 3 && i < level->mTaskIds.size(); ++i) {
            const zefCommon::levelStarTast* task = Global::mStarTasks.find(level->mTaskIds[i]);
            if (!task) continue;
            if (settlement::taskAchieved(*task, false))
                show(s++, *task, "UITexture/settle/settle_star");
            else
                missed[i] = level->mTaskIds[i];
        }
        for (int id : missed)
            if (id >= 0)
                if (const zefCommon::levelStarTast* task = Global::mStarTasks.find(id))
                    show(s++, *task, "UITexture/settle/settle_star2");
    }

    if (engine::Object* score = part("score")) {
        const engine::Vec3 s = score->transform().localScale();
        score->transform().setLocalScale(s * 2.5f);
        score->setActive(false);
        engine::Tween::scale(*score, s, 0.3f).setDelay(0.5f).setEase(engine::Ease::InQuint).linkTo(*this);
    }
    PlayerData::savtoFile();
    if (Global::mAdsNum < 1)
        if (engine::Object* ads = part("btnads")) ads->setActive(false);
    hutui::fill(part("hutui"), "settlement_failed_hutui");
}

void SettlementFaild::scoreactive() {
    if (engine::Object* score = part("score")) score->setActive(true);
    if (mMsgPanel) mMsgRoot = mMsgPanel->findChild("img_missionbg_1");
    if (PlayerData::OpenedLevel() > 1) invoke("showPackage", 1);
}

void SettlementFaild::showPackage() {
    offers::open(world(), offers::afterLoss(engine::Random::range(1, 100)));
}

void SettlementFaild::keyBack() {
    zefCommon::AdsScript::DisBanner();
    zefCommon::androidMethd::onEvent("faild_clickBack", "param,1");
    playClickSound(world());
    world().loadScene("UIScene");
}

void SettlementFaild::keyRetry() {
    zefCommon::AdsScript::DisBanner();
    playClickSound(world());
    Global::mRetryGame = true;
    world().loadScene("UIScene");
    zefCommon::androidMethd::onEvent("faild_clicRetry", "param,1");
}

void SettlementFaild::keyUpgrade() {
    playClickSound(world());
    zefCommon::androidMethd::onEvent("faild_clickupgrade", "param,1");
    world().loadScene("UIScene");
    Global::mToupgrade = true;
}

void SettlementFaild::keyAds() {
    if (!zefCommon::AdsScript::mVideoCallback.empty()) return;
    zefCommon::androidMethd::onEvent("click_ads", "view,faildview");
    playClickSound(world());
    mVideoHandler = zefCommon::AdsScript::mVideoCallback.add(
        *this, [this](bool ok, std::string platform) { adsCallBack(ok, platform); });
    zefCommon::AdsScript::RequestVideo("");
}

void SettlementFaild::adsCallBack(bool success, const std::string&) {
    if (success) {
        if (engine::Object* o = part("Title/btnads")) o->setActive(false);
        DialogGet::open(world(), 2);
        PlayerData::setDiamond(PlayerData::Diamond() + 2);
        PlayerData::savtoFile();
        --Global::mAdsNum;
        engine::Settings::current().setInt("AdsNum", Global::mAdsNum);
        engine::Settings::current().save();
        if (Global::mAdsNum <= 0)
            if (engine::Object* o = part("btnads")) o->setActive(false);
        zefCommon::androidMethd::onEvent("ads_reward_success", "view,faildview");
    } else {
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view,faildview");
        showMsgPanel();
    }
    zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
}

void SettlementFaild::keyPackege() {
    playClickSound(world());
    offers::open(world(), {"UI_shopgift", Global::mPackageIdx, false});
}

void SettlementFaild::keyHutuiAds() { hutui::press(world(), "click_settlemntfailed_hutui"); }

void SettlementFaild::showMsgPanel() {
    if (auto* panel = mMsgPanel ? mMsgPanel->getComponent<MessagePanel>() : nullptr) panel->show("");
}

void SettlementFaild::DisMsgPanel() {
    if (auto* panel = mMsgPanel ? mMsgPanel->getComponent<MessagePanel>() : nullptr) panel->keyClose();
    playClickSound(world());
}

void SettlementFaild::onDestroy() {
    if (mVideoHandler >= 0) zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
}

}  // namespace zefUI
