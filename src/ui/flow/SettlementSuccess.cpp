#include "ui/flow/SettlementSuccess.h"

#include <string_view>

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/AudioManager.h"
#include "core/services/FaceBookUtils.h"
#include "core/services/androidMethd.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Config.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/flow/HutuiTile.h"
#include "ui/flow/SaleOffers.h"
#include "ui/flow/SettlementRules.h"
#include "ui/framework/MessagePanel.h"
#include "ui/framework/Screens.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::PlayerData;

namespace {
// The share's two links are player settings.
constexpr std::string_view kShareLink = "share.link";
constexpr std::string_view kSharePicture = "share.picture";

engine::Image* imageOf(engine::Object* o) { return o ? o->getComponent<engine::Image>() : nullptr; }
engine::Text* textOf(engine::Object* o) { return o ? o->getComponent<engine::Text>() : nullptr; }
}  // namespace

void SettlementSuccess::describe(engine::Type<SettlementSuccess>& type) {
    type.base<BaseUI>()
        .field("mMsgPanel", &SettlementSuccess::mMsgPanel)
        .method("keyBack", &SettlementSuccess::keyBack)
        .method("keyNext", &SettlementSuccess::keyNext)
        .method("keyAds", &SettlementSuccess::keyAds)
        .method("keyAdsGold", &SettlementSuccess::keyAdsGold)
        .method("keyShare", &SettlementSuccess::keyShare)
        .method("keyJfq", &SettlementSuccess::keyJfq)
        .method("keyPackege", &SettlementSuccess::keyPackege)
        .method("keyHutuiAds", &SettlementSuccess::keyHutuiAds)
        .method("DisMsgPanel", &SettlementSuccess::DisMsgPanel)
        .method("showMsgPanel", &SettlementSuccess::showMsgPanel)
        .method("openBox", &SettlementSuccess::openBox)
        .method("resumeTouch", &SettlementSuccess::resumeTouch);
}

engine::Object* SettlementSuccess::part(const std::string& path) const {
    return mCanvas ? mCanvas->findChild(path) : nullptr;
}

void SettlementSuccess::setShown(const std::string& path, bool shown) const {
    if (engine::Object* o = part(path)) o->setActive(shown);
}

void SettlementSuccess::start() {
    if (!Global::mMusicEnable)
        if (auto* own = getComponent<engine::AudioSource>()) own->stop();
    ++Global::m_settlementCount;
    Global::m_requestInstil = true;
    mCanvas = object().findChild("Canvas");
    if (mMsgPanel) mMsgRoot = mMsgPanel->findChild("img_missionbg_1");
    if (engine::Object* cam = mainCamera(world()))
        mAudioSource = engine::Ref<engine::AudioSource>(cam->getComponent<engine::AudioSource>());

    const int k = PlayerData::mCurFightLevel;
    const zefCommon::LevelData* level = Global::mLevelData.find(k);
    if (!level || !mCanvas) {
        engine::log::error("the won mission {} has no record or screen", k);
        return;
    }
    zefCommon::androidMethd::onMissionSuccess(level->mName);

    // 4. The title drops in, the figure slides in.
    if (engine::Object* title = part("Title")) {
        const engine::Vec3 p = title->transform().localPosition();
        title->transform().setLocalPosition({p.x, p.y + 175, p.z});
        engine::Tween::localMove(*title, p, 0.5f).linkTo(*this).onComplete([this] { actionInComplete(); });
    }
    if (engine::Object* npc = part("npc")) {
        const engine::Vec3 p = npc->transform().localPosition();
        npc->transform().setLocalPosition({p.x - 300, p.y, p.z});
        engine::Tween::localMove(*npc, p, 0.5f).linkTo(*this);
    }
    if (Global::mAdsNum < 1) setShown("Title/btnjfq", false);

    // 6. The newest open mission won: the next one opens.
    const int linear = settlement::linearIndex(k);
    if (level->mType == 0 && linear == PlayerData::OpenedLevel()) {
        bool reached = false;
        for (auto slot : {zefCommon::achiveType_completeLevel4, zefCommon::achiveType_completeLevel6,
                          zefCommon::achiveType_completeLevel12, zefCommon::achiveType_completeLevel16})
            reached = PlayerData::addAchiveNum(slot, 1) || reached;
        if (reached) Global::m_notifyAchiveTime = 3;
        PlayerData::setOpenedLevel(PlayerData::OpenedLevel() + 1);
        Global::m_showpassEftInMissionSelected = true;
        if (k % 10 == 1 && !engine::Settings::current().hasKey("rate")) showRate = true;
    }
    // 7. The rate dialog every third settlement, for a while.
    if (!showRate && Global::m_showrateNum <= 3 && !engine::Settings::current().hasKey("rate") &&
        PlayerData::OpenedLevel() >= 4 && Global::m_settlementCount % 3 == 0)
        showRate = true;
    if (Global::mIsInTeachLevel) {
        if (PlayerData::addAchiveNum(zefCommon::achiveType_completeTeach, 1)) Global::m_notifyAchiveTime = 0;
        zefCommon::androidMethd::onEvent("teach_settlement", "param,1");
    }

    // 9-11. Stars, grade.
    int achieved = 0;
    judgeStars(level->mTaskIds, k, achieved);
    const settlement::Grade grade = settlement::gradeFor(achieved, Global::mGamePassTime, level->mTimeLimit);
    if (level->mType == 0 && linear >= 0) {
        if (PlayerData::mLevelScore.size() <= static_cast<std::size_t>(linear))
            PlayerData::mLevelScore.resize(static_cast<std::size_t>(linear) + 1, -1);
        PlayerData::mLevelScore[static_cast<std::size_t>(linear)] = grade.code;
    }

    // 12-13. Gold and experience.
    zefCommon::PlayerRole* role = nullptr;
    if (PlayerData::mCurUsedPlayIdx >= 0 &&
        static_cast<std::size_t>(PlayerData::mCurUsedPlayIdx) < PlayerData::mListRole.size())
        role = &PlayerData::mListRole[static_cast<std::size_t>(PlayerData::mCurUsedPlayIdx)];
    const settlement::Reward reward = settlement::rewardFor(*level, grade, role ? role->Level() : 0);
    PlayerData::setGold(PlayerData::Gold() + reward.gold);
    if (role) role->addExp(reward.experience);
    rewardgold = reward.gold;
    zefCommon::androidMethd::onPurchase("Cash", reward.gold, 0);
    if (role) {
        if (auto* t = textOf(part("level"))) t->setText(fmt::format("LV. {}", role->Level() + 1));
        if (auto* fill = imageOf(part("exppecent")))
            fill->setFillAmount(static_cast<float>(role->Experience()) /
                                static_cast<float>(role->nextLevelExp()));
    }
    if (auto* t = textOf(part("gold_num"))) t->setText(fmt::format("x {}", reward.gold));

    // 14. The strongboxes picked up; a first win before the training is done opens box 0.
    for (const auto& [boxId, count] : Global::mCollectedBoxNum)
        for (int i = 0; i < count; ++i) mCollectedBoxIds.push_back(boxId);
    if (mCollectedBoxIds.empty() && !PlayerData::mIsTeachGame0) mCollectedBoxIds.push_back(0);
    if (auto* t = textOf(part("boxNum"))) t->setText(fmt::format("X {}", mCollectedBoxIds.size()));
    if (auto* image = imageOf(part("box"))) image->setSprite(boxPicture(PlayerData::mCurFightLevel));
    // Boxes save after each reward; a win without boxes would otherwise stay unsaved.
    if (mCollectedBoxIds.empty()) PlayerData::savtoFile();

    // 15. The grade stamp lands once the title is in.
    if (engine::Object* score = part("score")) {
        if (auto* image = imageOf(score)) image->setSprite(settlement::gradePicture(grade.code));
        const engine::Vec3 s = score->transform().localScale();
        score->transform().setLocalScale(s * 2.5f);
        score->setActive(false);
        engine::Tween::scale(*score, s * 0.8f, 0.3f)
            .setDelay(0.7f)
            .setEase(engine::Ease::InQuint)
            .linkTo(*this)
            .onComplete([this, score, s] {
                engine::Tween::scale(*score, s, 0.05f).setDelay(1).linkTo(*this);
                engine::Tween::shakePosition(*score, 0.2f, 5, 10, 90).setDelay(1).linkTo(*this);
                showLight();
            });
    }
    // 16-18.
    if (engine::Object* light = part("light")) {
        engine::Tween::rotate(*light, 180, 1, engine::RotateMode::Beyond360)
            .setEase(engine::Ease::Linear)
            .setLoops(1000000, engine::LoopType::Incremental)
            .linkTo(*this);
        light->setActive(false);
    }
    for (const char* name : {"btn_back", "btn_next", "btnads"}) setShown(name, false);
    engine::Object* events = object().findChild("Canvas/EventSystem");
    if (!events) events = world().find("EventSystem");
    mEVnetSystem = engine::Ref<engine::Object>(events);
    if (events) events->setActive(false);
    hutui::fill(part("hutui"), "settlement_hutui");
}

void SettlementSuccess::judgeStars(const std::vector<int>& taskIds, int levelKey, int& achieved) {
    std::array<int, 3> missed{-1, -1, -1};
    auto& stars = PlayerData::mStarNum[levelKey];
    if (stars.size() < 3) stars.resize(3, 0);
    int s = 0;
    auto show = [this](int place, const zefCommon::levelStarTast& task, const char* picture) {
        if (auto* t = textOf(part("task" + std::to_string(place)))) t->setText(task.mDescrib);
        engine::Object* star = part("star" + std::to_string(place));
        if (auto* image = imageOf(star)) image->setSprite(picture);
        return star;
    };
    for (std::size_t i = 0; i < 3 && i < taskIds.size(); ++i) {
        const zefCommon::levelStarTast* task = Global::mStarTasks.find(taskIds[i]);
        if (!task) continue;
        if (!settlement::taskAchieved(*task, true)) {
            missed[i] = taskIds[i];
            continue;
        }
        stars[i] = 1;
        if (PlayerData::addAchiveNum(zefCommon::achiveType_completeAllStarTask, 1))
            Global::m_notifyAchiveTime = 2;
        if (engine::Object* star = show(s, *task, "UITexture/settle/settle_star")) {
            star->transform().setLocalScale({0, 0, 1});
            const float d = 0.3f * static_cast<float>(s);
            engine::Tween::scale(*star, 1.2f, 0.2f).setDelay(0.2f + d).linkTo(*this);
            engine::Tween::scale(*star, 1.0f, 0.1f).setDelay(0.4f + d).linkTo(*this);
        }
        ++s;
    }
    achieved = s;
    for (int id : missed) {
        if (id < 0) continue;
        if (const zefCommon::levelStarTast* task = Global::mStarTasks.find(id))
            show(s, *task, "UITexture/settle/settle_star2");
        ++s;
    }
}

void SettlementSuccess::actionInComplete() { setShown("score", true); }

void SettlementSuccess::showLight() {
    for (const char* name : {"light", "btn_back", "btn_next", "btnads"}) setShown(name, true);
    if (engine::Object* ads = part("btnads")) {
        engine::Tween pulse = engine::Tween::sequence();
        pulse.append(engine::Tween::scale(*ads, 1.1f, 0.8f).setEase(engine::Ease::Linear))
            .append(engine::Tween::scale(*ads, 1.0f, 0.8f).setEase(engine::Ease::Linear))
            .setLoops(-1)
            .linkTo(*ads);
    }
    if (auto* back = imageOf(part("btn_back"))) {
        back->setAlpha(0);
        engine::Tween::fade(*back, 1, 1).linkTo(*this);
    }
    auto* next = imageOf(part("btn_next"));
    if (!next) {
        openBox();
        return;
    }
    next->setAlpha(0);
    engine::Tween::fade(*next, 1, 1).linkTo(*this).onComplete([this] { openBox(); });
}

// ---------------------------------------------------------------------------------------------------
// Strongboxes.

const char* SettlementSuccess::boxAnimation(int levelKey) {
    const int m = levelKey % 10 + 4 * (levelKey / 10);
    if (m > 5 && PlayerData::mIsTeachGame0) return m <= 11 ? "open2" : "open3";
    return "open1";
}

const char* SettlementSuccess::boxPicture(int levelKey) {
    const std::string_view animation = boxAnimation(levelKey);
    if (animation == "open2") return "UITexture/box/box_purple";
    if (animation == "open3") return "UITexture/box/box_gold";
    return "UITexture/box/box_green";
}

int SettlementSuccess::pickWeighted(const std::vector<int>& weights, int roll) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= roll) return static_cast<int>(i);
    }
    return -1;
}

void SettlementSuccess::openBox() {
    if (mCollectedBoxIds.empty()) {
        resumeTouch();
        return;
    }
    const int boxId = mCollectedBoxIds[static_cast<std::size_t>(mBoxOpenIdx)];
    if (!mOpenBoxAnima && mCanvas) {
        engine::Object* view = engine::Resources::instantiate(world(), "Prefabs/UI_openbox", mCanvas);
        mOpenBoxView = engine::Ref<engine::Object>(view);
        if (auto* anima = view ? view->getComponentInChildren<engine::SkeletonGraphic>() : nullptr) {
            mOpenBoxAnima = engine::Ref<engine::SkeletonGraphic>(anima);
            view->transform().setLocalPosition({0, 500, 0});
            engine::Tween::localMove(*view, {0, 0, 0}, 0.3f).linkTo(*view);
            anima->onComplete(*this, [this](engine::TrackEntry&) { boxOpenCompelete(); });
        }
    }
    mCurOpenedBoxIdx = boxId;
    ++mBoxOpenIdx;
    if (auto* anima = mOpenBoxAnima.tryGet())
        anima->setAnimation(0, boxAnimation(PlayerData::mCurFightLevel), false);
    else
        boxOpenCompelete();  // no opening animation: the reward at once
    zefCommon::AudioManager::playAudio(mAudioSource.tryGet(), "openbox");
}

void SettlementSuccess::boxOpenCompelete() {
    const auto* found = Global::mBox.find(mCurOpenedBoxIdx);
    const zefCommon::structBox* box = found ? found->get() : nullptr;
    SellDialog* dialog = openPopup<SellDialog>(world(), SellDialog::prefabPath());
    if (dialog) dialog->DisSell();
    const bool teachDone = PlayerData::mIsTeachGame0;
    const std::string levelName = [] {
        const auto* level = Global::mLevelData.find(PlayerData::mCurFightLevel);
        return level ? level->mName : std::string();
    }();
    if (box) {
        const int typeIdx = std::max(0, pickWeighted(box->mDropTypeRdm, engine::Random::range(1, 100)));
        int kind = static_cast<std::size_t>(typeIdx) < box->mDropType.size()
                       ? box->mDropType[static_cast<std::size_t>(typeIdx)]
                       : 0;
        if (!teachDone) kind = 7;
        auto amount = [](int lo, int hi) { return hi > lo ? engine::Random::range(lo, hi) : lo; };
        auto show = [dialog](const std::string& icon, const std::string& name) {
            if (!dialog) return;
            dialog->setIcon(icon);
            dialog->setName(name);
        };
        switch (kind) {
            case 1: {
                const int a = amount(box->minBulletNum, box->maxBulletNum);
                show("UITexture/ammo_1", fmt::format("BuletNum +{}", a));
                if (PlayerData::mCurUsedPlayIdx >= 0 &&
                    static_cast<std::size_t>(PlayerData::mCurUsedPlayIdx) < PlayerData::mListRole.size())
                    for (int slot :
                         PlayerData::mListRole[static_cast<std::size_t>(PlayerData::mCurUsedPlayIdx)]
                             .mCurUsedWeapon)
                        if (slot != -1)
                            if (auto* gun = PlayerData::getWeaponByGetIdx(slot))
                                gun->setBulletNum(gun->BulletNum() + a);
                break;
            }
            case 2: {
                const int a = amount(box->minGoldNum, box->maxGoldNum);
                show("UITexture/gold_1", fmt::format("Cash +{}", a));
                PlayerData::setGold(PlayerData::Gold() + a);
                zefCommon::androidMethd::onPurchase("Cash", a, 0);
                break;
            }
            case 3:
            case 4:
            case 5: {
                const int a = amount(box->minNormalNum, box->maxNormalNum);
                if (kind == 3) {
                    show("UITexture/bom_1", fmt::format("Grenade +{}", a));
                    PlayerData::setBomb1(PlayerData::Bomb1() + a);
                    zefCommon::androidMethd::onPurchase("bomb1", a, 0);
                } else if (kind == 4) {
                    show("UITexture/bom_2", fmt::format("Cryo Grenade +{}", a));
                    PlayerData::setBomb2(PlayerData::Bomb2() + a);
                    zefCommon::androidMethd::onPurchase("bomb2", a, 0);
                } else {
                    show("UITexture/blood_1", fmt::format("HP +{}", a));
                    PlayerData::setHpNum(PlayerData::HpNum() + a);
                    zefCommon::androidMethd::onPurchase("HP", a, 0);
                }
                break;
            }
            case 6: {
                const int i = pickWeighted(box->mWpsRdm, engine::Random::range(1, 100));
                if (i >= 0 && static_cast<std::size_t>(i) < box->mDropWps.size()) {
                    zefCommon::playerWeapon& gun =
                        PlayerData::addWeapon(box->mDropWps[static_cast<std::size_t>(i)]);
                    const auto* record = Global::mWeapons.find(gun.mWeaponId);
                    const std::string name = record ? record->mName : std::string();
                    zefCommon::androidMethd::onPurchase(name, 1, 0);
                    zefCommon::androidMethd::onEvent("getWeapon",
                                                     "name," + name + ";des,openbox;level," + levelName);
                    if (dialog) dialog->mPwp = &gun;
                }
                mCurOpenedBoxIdx = -1;
                break;
            }
            case 7: {
                const int i = pickWeighted(box->mEpsRdm, engine::Random::range(1, 100));
                int equipId = -1;
                if (!teachDone)
                    equipId = 0;
                else if (i >= 0 && static_cast<std::size_t>(i) < box->mDropEps.size())
                    equipId = box->mDropEps[static_cast<std::size_t>(i)];
                if (equipId >= 0) {
                    zefCommon::playerEquip& piece = PlayerData::addEquip(equipId);
                    const auto* record = piece.getEquipData();
                    const std::string name = record ? record->mName : std::string();
                    if (dialog) {
                        dialog->mPequip = &piece;
                        if (!teachDone) dialog->disSell = true;
                    }
                    zefCommon::androidMethd::onPurchase(name, 1, 0);
                    zefCommon::androidMethd::onEvent("getEquip",
                                                     "name," + name + ";des,openbox;level," + levelName);
                }
                mCurOpenedBoxIdx = -1;
                break;
            }
            default:
                (void)amount(box->minNormalNum, box->maxNormalNum);
                break;
        }
    } else {
        engine::log::warn("no strongbox record {}", mCurOpenedBoxIdx);
    }
    if (!teachDone) {
        PlayerData::mIsTeachGame0 = true;
        for (auto& [id, gun] : PlayerData::mListWeapon)
            if (gun.mWeaponId == 4) {
                gun.mIsUsed = false;
                gun.mUsedRoleId = -1;
            }
        if (!PlayerData::mListRole.empty()) PlayerData::mListRole[0].mCurUsedWeapon[1] = -1;
    }
    if (dialog) dialog->mExitCallback = [this](bool selled) { sellDialogExit(selled); };
    PlayerData::savtoFile();
    if (!dialog) sellDialogExit(false);
}

void SettlementSuccess::sellDialogExit(bool) {
    if (Global::mIsInTeachLevel) zefCommon::androidMethd::onEvent("teach_openbox", "param,1");
    if (static_cast<std::size_t>(mBoxOpenIdx) < mCollectedBoxIds.size()) {
        openBox();
        return;
    }
    if (mCanvas)
        engine::Tween::localMove(*mCanvas, {0, 0, 0}, 0.2f).linkTo(*this).onComplete([this] {
            resumeTouch();
        });
    else
        resumeTouch();
    if (auto* view = mOpenBoxView.tryGet()) world().destroy(view);
}

void SettlementSuccess::resumeTouch() {
    if (auto* events = mEVnetSystem.tryGet()) events->setActive(true);
    Global::m_showRateOutGame = showRate;
    offers::open(world(), offers::afterWin(engine::Random::range(1, 100)));
}

// ---------------------------------------------------------------------------------------------------
// Buttons.

void SettlementSuccess::leave(bool nextLevel) {
    zefCommon::AdsScript::DisBanner();
    playClickSound(world());
    world().loadScene("UIScene");
    Global::mNextLevel = nextLevel;
    if (Global::mIsInTeachLevel) zefCommon::androidMethd::onEvent("teach-teachlevelback", "param,1");
    Global::mIsInTeachLevel = false;
}

void SettlementSuccess::keyBack() { leave(false); }
void SettlementSuccess::keyNext() { leave(true); }

bool SettlementSuccess::askVideo(void (SettlementSuccess::*handler)(bool, const std::string&)) {
    if (!zefCommon::AdsScript::mVideoCallback.empty()) return false;
    zefCommon::androidMethd::onEvent("click_ads", "view,successview");
    playClickSound(world());
    mVideoHandler = zefCommon::AdsScript::mVideoCallback.add(
        *this, [this, handler](bool ok, std::string platform) { (this->*handler)(ok, platform); });
    zefCommon::AdsScript::RequestVideo("");
    return true;
}

void SettlementSuccess::keyAds() { askVideo(&SettlementSuccess::adsCallBack); }
void SettlementSuccess::keyAdsGold() { askVideo(&SettlementSuccess::adsCallBack2); }

void SettlementSuccess::adsCallBack(bool success, const std::string&) {
    if (success) {
        zefCommon::androidMethd::onPurchase("Cash", rewardgold, 0);
        PlayerData::setGold(PlayerData::Gold() + rewardgold);
        PlayerData::savtoFile();
        setShown("btnads", false);
        DialogGet::open(world(), rewardgold, "UITexture/mission/mission_toolbar_6");
        zefCommon::androidMethd::onEvent("ads_reward_success", "view,successview");
    } else {
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view,successview");
        showMsgPanel();
    }
    zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
}

void SettlementSuccess::adsCallBack2(bool success, const std::string&) {
    if (success) {
        PlayerData::setDiamond(PlayerData::Diamond() + 2);
        PlayerData::savtoFile();
        DialogGet::open(world(), 2);
        --Global::mAdsNum;
        engine::Settings::current().setInt("AdsNum", Global::mAdsNum);
        engine::Settings::current().save();
        if (Global::mAdsNum <= 0) setShown("Title/btnjfq", false);
        zefCommon::androidMethd::onEvent("ads_reward_success", "view,successview");
    } else {
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view,successview");
        showMsgPanel();
    }
    zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
}

void SettlementSuccess::keyShare() {
    playClickSound(world());
    const engine::Config& config = engine::Config::current();
    zefCommon::FaceBookUtils::FaceBookInstance().shareLink(config.get(kShareLink), "Kestrova", "",
                                                           config.get(kSharePicture));
}

void SettlementSuccess::keyJfq() {
    playClickSound(world());
    zefCommon::AdsScript::showOfferWall();
    zefCommon::androidMethd::onEvent("offerwall_click_winpage", "param,1");
}

void SettlementSuccess::keyPackege() {
    playClickSound(world());
    offers::open(world(), {"UI_shopgift", Global::mPackageIdx, false});
}

void SettlementSuccess::keyHutuiAds() { hutui::press(world(), "click_settlemnt_hutui"); }

void SettlementSuccess::showMsgPanel() {
    if (auto* panel = mMsgPanel ? mMsgPanel->getComponent<MessagePanel>() : nullptr) panel->show("");
}

void SettlementSuccess::DisMsgPanel() {
    if (auto* panel = mMsgPanel ? mMsgPanel->getComponent<MessagePanel>() : nullptr) panel->keyClose();
    playClickSound(world());
}

void SettlementSuccess::onDestroy() {
    if (mVideoHandler >= 0) zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
}

}  // namespace zefUI
