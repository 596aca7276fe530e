/*
 * Runs the multiplayer start screen, from its opening animation to the change to another view or
 * to a practice match. start() prepares the item tables, the name prompt and the loadout, then
 * picks at most one tutorial or ad step; the key methods answer the buttons. Keys that change the
 * view go through leave() and actionExit(), which fades out once and loads the queued view.
 * Practice takes its own way, from AiMode() to toAiMode() a second later. Progress lives in
 * PlayerData, Global and the settings, so it outlasts this screen.
 */
#include "multiplayer/frontend/MutiLaucher.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerEquip.h"
#include "core/progress/playerWeapon.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/storage/Config.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "frontend/ShopView.h"
#include "multiplayer/frontend/NameSet.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetLink.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/flow/SaleOffers.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {

using zefCommon::Global;
using zefCommon::NetLink;
using zefCommon::PlayerData;

namespace {
constexpr float kSlide = 300;
constexpr int kStarterGift = 31;

struct FreeRental {
    int id;
    std::uint8_t type;  // 0 gun, 1 armour
};
// An id is unique only within its type, so the pair is the key: {0, 0} is gun 0 and {0, 1} is
// armour 0. Guns 0 and 4 are also the fallbacks in copySinglePlayerLoadout(), so they need to stay
// in this list.
constexpr FreeRental kFreeRentals[] = {{0, 0}, {4, 0}, {3, 1}, {0, 1}, {6, 1}, {9, 1}, {12, 1}};

void saveSettings() { engine::Settings::current().save(); }
}  // namespace

// The method names are the strings by which buttons and invoke() reach this class, so renaming an
// entry cuts off whatever refers to it.
void MutiLaucher::describe(engine::Type<MutiLaucher>& type) {
    type.base<BaseUI>()
        .field("m_canvas", &MutiLaucher::m_canvas)
        .field("m_Title", &MutiLaucher::m_Title)
        .field("m_msgDialog", &MutiLaucher::m_msgDialog)
        .field("m_identity", &MutiLaucher::m_identity)
        .field("m_goldTxt", &MutiLaucher::m_goldTxt)
        .field("m_cashTxt", &MutiLaucher::m_cashTxt)
        .method("keyIdentity", &MutiLaucher::keyIdentity)
        .method("disIdentity", &MutiLaucher::disIdentity)
        .method("keyAds", &MutiLaucher::keyAds)
        .method("keyBack", &MutiLaucher::keyBack)
        .method("keyEquip", &MutiLaucher::keyEquip)
        .method("keyMuliti", &MutiLaucher::keyMuliti)
        .method("keyShop", &MutiLaucher::keyShop)
        .method("keyShopDialog", &MutiLaucher::keyShopDialog)
        .method("keyRuleDialog", &MutiLaucher::keyRuleDialog)
        .method("disRuleDialog", &MutiLaucher::disRuleDialog)
        .method("keyContral", &MutiLaucher::keyContral)
        .method("keyPackage", &MutiLaucher::keyPackage)
        .method("keyPve", &MutiLaucher::keyPve)
        .method("keyToFb", &MutiLaucher::keyToFb)
        .method("disMsgDialog", &MutiLaucher::disMsgDialog)
        .method("AiMode", &MutiLaucher::AiMode)
        .method("toAiMode", &MutiLaucher::toAiMode);
}

void MutiLaucher::grantFreeRentals() {
    // start() runs this on each visit, and the check keeps an item already rented from being added
    // again.
    for (const FreeRental& r : kFreeRentals)
        if (!PlayerData::isItemRended(r.id, r.type)) PlayerData::addRendItem(r.id, r.type);
}

// True until the first practice match has been started, which AiMode() records in m_isteachMuliti.
// AiMode() itself must not ask this, or the player could never get past the tutorial.
bool MutiLaucher::gated() const { return !PlayerData::m_isteachMuliti; }

void MutiLaucher::start() {
    // One instance stands for both tables, which are created together. This comes before the
    // loadout copy, which looks up guns in NetWeaponData.
    if (!zefCommon::NetWeaponData::s_Instance) {
        engine::Resources::instantiate(world(), zefCommon::NetEquipData::kPrefab);
        engine::Resources::instantiate(world(), zefCommon::NetWeaponData::kPrefab);
    }
    updateGold();
    updateCrystal();
    engine::Object* canvas = m_canvas.tryGet();
    engine::Object* online = parts::find(canvas, "btnMulity");
    engine::Object* practice = parts::find(canvas, "btnai");
    if (online) {
        const engine::Vec3 p = online->transform().localPosition();
        // The two buttons enter from opposite sides: each remembers its laid-out place, is moved
        // 300 away and slides back in half a second.
        online->transform().setLocalPosition({p.x - kSlide, p.y, p.z});
        engine::Tween::localMoveX(*online, p.x, 0.5f);
    }
    // Stays null when there is no practice button, which tells the tutorial step below whether it
    // has a slide to wait for. The tween itself is declared out here so that the pointer outlives
    // the block.
    engine::Tween* practiceSlide = nullptr;
    engine::Tween slide;
    if (practice) {
        const engine::Vec3 p = practice->transform().localPosition();
        practice->transform().setLocalPosition({p.x + kSlide, p.y, p.z});
        slide = engine::Tween::localMoveX(*practice, p.x, 0.5f);
        practiceSlide = &slide;
    }
    if (PlayerData::mPlayerName.empty()) {
        // The prompt closes after start() has filled in the header, so the new name needs a second
        // updateRoleData().
        if (NameSet* dialog = openPopup<NameSet>(world(), kNamePrefab))
            dialog->viewExit.add(*this, [this] { updateRoleData(); });
    }
    if (Global::mAdsNum < 1) parts::show(parts::find(canvas, "btnads"), false);
    if (Global::mFlushMulitiGun) {
        // Cleared on use, so one request copies the loadout once and later visits keep what the
        // player chose for multiplayer.
        Global::mFlushMulitiGun = false;
        copySinglePlayerLoadout();
    }
    engine::Settings& settings = engine::Settings::current();
    // First match wins. A new player is led to practice, with the online button dead; one who has
    // practised but not opened the loadout is led there; only after both may an interstitial be
    // requested.
    if (!PlayerData::m_isteachMuliti) {
        // pointArrowAt() reads the button's position at the moment it is called, so it has to wait
        // until the button has stopped moving.
        if (practiceSlide)
            practiceSlide->linkTo(*this).onComplete([this] { pointArrowAt("btnai"); });
        else
            pointArrowAt("btnai");
        parts::setTouchable(online, false);
    } else if (!settings.hasKey("teach_muili_equip")) {
        // This step repeats on each visit until keyEquip() writes the settings key.
        pointArrowAt("btnequip");
        if (PlayerData::m_isbuy99 == 0) {
            offers::open(world(), {"UI_shopgift", kStarterGift, false});
            playClickSound(world());
        }
        PlayerData::addAchiveNum(zefCommon::achiveType_startMuilitMode, 1);
    } else if (Global::mRequestIntisAds) {
        // A counter below zero is left as it is here, unlike in the branch above.
        if (PlayerData::getAchiveValues(zefCommon::achiveType_startMuilitMode) >= 0)
            PlayerData::addAchiveNum(zefCommon::achiveType_startMuilitMode, 1);
        // The flag is used up by one request, so returning to this screen does not ask again by
        // itself.
        Global::mRequestIntisAds = false;
        zefCommon::AdsScript::RequestInterstitial(false);
    }
    if (!settings.hasKey("teachmuliti") || Global::m_showMulitiTeach1)
        engine::Resources::instantiate(world(), kTeachPrefab, canvas);
    updateRoleData();
    grantFreeRentals();
    zefCommon::androidMethd::onEvent("inMuilView", "param,1");
}

void MutiLaucher::onDestroy() {
    // The callback holds this, so it must not stay registered after the component is gone. A
    // handler of -1 means that none is registered.
    if (mVideoHandler >= 0) zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
}

// Keeps a single arrow on screen by destroying the previous one. The new arrow starts large, 200
// above the canvas origin, and flies to the button while shrinking to normal size. It takes over
// the button's local position unchanged, which fits a button placed directly under the canvas.
void MutiLaucher::pointArrowAt(const char* button) {
    engine::Object* canvas = m_canvas.tryGet();
    engine::Object* target = parts::find(canvas, button);
    if (!canvas || !target) return;
    if (engine::Object* old = mArrow.tryGet()) world().destroy(old);
    engine::Object* arrow = engine::Resources::instantiate(world(), "Prefabs/teachArrow", canvas);
    if (!arrow) return;
    mArrow = engine::Ref<engine::Object>(arrow);
    parts::show(parts::find(arrow, "tipng"), false);
    arrow->transform().setLocalPosition({0, 200, 0});
    arrow->transform().setLocalScale({2.5f, 2.5f, 1});
    engine::Tween::localMove(*arrow, target->transform().localPosition(), 0.5f);
    engine::Tween::scale(*arrow, 1, 0.5f);
}

// Translates the single-player role into multiplayer choices. The role holds indices into the
// player's owned items, while multiplayer holds item ids, so each index is looked up first.
// Without a valid current role nothing changes.
void MutiLaucher::copySinglePlayerLoadout() {
    if (PlayerData::mCurUsedPlayIdx < 0 ||
        PlayerData::mCurUsedPlayIdx >= static_cast<int>(PlayerData::mListRole.size()))
        return;
    const zefCommon::PlayerRole& role =
        PlayerData::mListRole[static_cast<size_t>(PlayerData::mCurUsedPlayIdx)];
    zefCommon::NetWeaponData* guns = zefCommon::NetWeaponData::s_Instance;
    // A gun that is not owned, or that has no entry in the multiplayer table, gives way to the
    // fallback. If the table is missing, the fallback is used for any gun.
    auto gunId = [guns](int owned, int fallback) {
        const zefCommon::playerWeapon* w = PlayerData::getWeaponByGetIdx(owned);
        return w && guns && guns->getWeaponData(w->mWeaponId) ? w->mWeaponId : fallback;
    };
    if (role.mCurUsedWeapon[0] >= 0) PlayerData::m_curMulityUsedHandgun = gunId(role.mCurUsedWeapon[0], 0);
    // Multiplayer carries one gun besides the handgun, and slot 2 goes before slot 1. With slots
    // {5, 8, -1} slot 2 is empty, so owned gun 8 is taken; with {5, 8, 9} it is 9.
    const int second = role.mCurUsedWeapon[2] >= 0 ? role.mCurUsedWeapon[2] : role.mCurUsedWeapon[1];
    if (second >= 0) PlayerData::m_curMulityUsedOtherGunIdx = gunId(second, 4);
    // The order is that of m_curMulityUsedEquip: cap, vest, gloves, trousers, boots. A piece that
    // cannot be looked up leaves the multiplayer piece of that type as it was.
    const int armour[5] = {role.mCurUsedCap, role.mCurUsedVest, role.mCurUsedGloves, role.mCurUsedTrousers,
                           role.mCurUsedBoots};
    for (int type = 0; type < 5; ++type)
        if (const zefCommon::playerEquip* e = PlayerData::getEquipByGetIdx(armour[type]))
            PlayerData::m_curMulityUsedEquip[static_cast<size_t>(type)] = e->mEquipId;
}

// Mind the names: m_goldTxt shows Diamond(), while m_cashTxt below shows Gold().
void MutiLaucher::updateGold() { parts::setText(m_goldTxt.tryGet(), std::to_string(PlayerData::Diamond())); }
void MutiLaucher::updateCrystal() { parts::setText(m_cashTxt.tryGet(), std::to_string(PlayerData::Gold())); }

void MutiLaucher::updateRoleData() {
    // Avatar and level are stored from 0 but shown from 1: index 0 gives "choose_p_1" and level 0
    // gives "Lv.1". The rank picture uses getJunjie() as it is.
    const std::string head = "UITexture/choose_p_" + std::to_string(PlayerData::m_headIdx + 1);
    const std::string level = "Lv." + std::to_string(PlayerData::m_junjieLevel + 1);
    engine::Object* strip = parts::find(m_Title.tryGet(), "Head");
    parts::setSprite(parts::find(strip, "headImage"), head);
    parts::setText(parts::find(strip, "Name"), PlayerData::mPlayerName);
    parts::setText(parts::find(strip, "Lv"), level);
    parts::setSprite(parts::find(strip, "RankImage"),
                     "junjie/junjie" + std::to_string(PlayerData::getJunjie()));
    engine::Object* record = parts::find(m_identity.tryGet(), "Identity");
    parts::setSprite(parts::find(record, "Head"), head);
    parts::setText(parts::find(record, "Level"), level);
    parts::setText(parts::find(record, "Name"), PlayerData::mPlayerName);
    if (engine::Object* bar = parts::find(record, "TNL"))
        if (engine::Image* fill = bar->getComponent<engine::Image>()) {
            // Experience 150 of 600 fills a quarter of the bar. When no next amount is given, the
            // bar stays empty and the division is skipped; the cast keeps it from being a
            // whole-number division.
            const int next = PlayerData::nextJunjieLevelExp();
            fill->setFillAmount(next > 0 ? static_cast<float>(PlayerData::JunjieExperience()) / next : 0.f);
        }
    const int scores[4] = {PlayerData::m_MulityPlayNum, PlayerData::m_MulityFirstRankNum,
                           PlayerData::m_MulityHighestScore, PlayerData::m_MulityKillNum};
    // The order of scores decides the label: scores[0] goes to "Score1" and scores[3] to "Score4".
    for (int i = 0; i < 4; ++i)
        parts::setText(parts::find(record, "Score" + std::to_string(i + 1)), std::to_string(scores[i]));
}

// The record rests 500 above its reading position and is slid down by that much; disIdentity()
// takes the same 500 back.
void MutiLaucher::keyIdentity() {
    playClickSound(world());
    engine::Object* panel = m_identity.tryGet();
    engine::Object* record = parts::find(panel, "Identity");
    parts::show(panel, true);
    if (record)
        engine::Tween::localMoveY(*record, record->transform().localPosition().y - 500, 0.3f)
            .setEase(engine::Ease::OutBack);
}

void MutiLaucher::disIdentity() {
    playClickSound(world());
    engine::Object* record = parts::find(m_identity.tryGet(), "Identity");
    if (!record) return parts::show(m_identity.tryGet(), false);
    // The panel is hidden only when the slide has ended, or the record would vanish before moving.
    // The callback uses this, hence the link to the component.
    engine::Tween::localMoveY(*record, record->transform().localPosition().y + 500, 0.3f)
        .setEase(engine::Ease::OutBack)
        .linkTo(*this)
        .onComplete([this] { parts::show(m_identity.tryGet(), false); });
}

void MutiLaucher::keyAds() {
    // A callback still registered means that a video is already pending, so further taps are
    // ignored until its result has come in.
    if (gated() || !zefCommon::AdsScript::mVideoCallback.empty()) return;
    zefCommon::androidMethd::onEvent("click_ads", "view,MutiView");
    playClickSound(world());
    // Registered before the request, so that a result arriving at once still finds its listener.
    mVideoHandler = zefCommon::AdsScript::mVideoCallback.add(
        *this, [this](bool ok, const std::string& platform) { adsCallBack(ok, platform); });
    zefCommon::AdsScript::RequestVideo("");
}

// Settles one video request. Success pays 2 into the balance and spends one of the remaining
// videos; with mAdsNum at 1 it drops to 0 and the button goes. Failure changes no balance and
// shows a message.
void MutiLaucher::adsCallBack(bool success, const std::string&) {
    if (success) {
        if (DialogGet* d = DialogGet::open(world(), 2))
            mRewardDialog = engine::Ref<engine::Object>(&d->object());
        PlayerData::setDiamond(PlayerData::Diamond() + 2);
        --Global::mAdsNum;
        engine::Settings::current().setInt("AdsNum", Global::mAdsNum);
        saveSettings();
        // The reward is saved with the spent video, and the totals show it at once.
        PlayerData::savtoFile();
        updateGold();
        updateCrystal();
        if (Global::mAdsNum <= 0) parts::show(parts::find(m_canvas.tryGet(), "btnads"), false);
        zefCommon::androidMethd::onEvent("ads_reward_success", "view,mutiview");
        Global::mAdsTime = 30;
    } else {
        showMsgDialog("\nGet ads reward faild,please try later.");
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view,mutiview");
    }
    // Done after success and failure alike: keyAds() refuses to start while a callback is
    // registered.
    zefCommon::AdsScript::mVideoCallback.remove(mVideoHandler);
    mVideoHandler = -1;
}

// next is queued in the UIManager at once, while back waits in mNextView until the fade is over
// and is then given to loadQueuedView(). For the shop that is ui_view_shop with ui_view_mulity
// behind it; keyBack() passes none.
void MutiLaucher::leave(zefCommon::ui_view next, zefCommon::ui_view back) {
    if (UIManager* s = UIManager::find(world())) s->setNextView(next);
    mNextView = back;
    actionExit();
}

void MutiLaucher::keyBack() {
    if (gated()) return;
    playClickSound(world());
    leave(zefCommon::ui_view_main, zefCommon::ui_view_none);
}

void MutiLaucher::keyEquip() {
    if (gated()) return;
    playClickSound(world());
    engine::Settings& settings = engine::Settings::current();
    if (!settings.hasKey("teach_muili_equip")) {
        // Ends the loadout step of the tutorial, which start() shows as long as this key is
        // absent. It is saved before leaving, so closing the app on the next screen does not bring
        // the step back.
        settings.setInt("teach_muili_equip", 1);
        saveSettings();
        zefCommon::androidMethd::onEvent("teach_keyEquip_muliti", "param,1");
    }
    leave(zefCommon::ui_view_mutiEquip, zefCommon::ui_view_mulity);
}

void MutiLaucher::keyMuliti() {
    if (gated()) return;
    playClickSound(world());
    zefCommon::androidMethd::onEvent("muliti_keyMuliti", "param,1");
    // Online play passes through the loadout first; the lobby overlay connects from there.
    leave(zefCommon::ui_view_mutiEquip, zefCommon::ui_view_mulity);
}

void MutiLaucher::keyShop() {
    if (gated()) return;
    playClickSound(world());
    leave(zefCommon::ui_view_shop, zefCommon::ui_view_mulity);
}

void MutiLaucher::keyShopDialog(int idx) {
    if (gated()) return;
    playClickSound(world());
    // The page is a static of ShopView and is set before the shop opens. Index 0 gives page 3, any
    // other index page 2.
    ShopView::m_toPageIdx = idx == 0 ? 3 : 2;  // cash packs, or gold packs
    leave(zefCommon::ui_view_shop, zefCommon::ui_view_mulity);
}

void MutiLaucher::keyRuleDialog() {
    if (gated()) return;
    playClickSound(world());
    engine::Object* panel = parts::find(m_canvas.tryGet(), "RulePanel");
    parts::show(panel, true);
    if (engine::Object* msg = parts::find(panel, "RuleMsg")) {
        const engine::Vec3 p = msg->transform().localPosition();
        // The text starts 400 above its place and drops to the saved p.y, so opening it repeatedly
        // does not shift it.
        msg->transform().setLocalPosition({p.x, p.y + 400, p.z});
        engine::Tween::localMoveY(*msg, p.y, 0.3f).setEase(engine::Ease::OutBack);
    }
}

void MutiLaucher::disRuleDialog() { parts::show(parts::find(m_canvas.tryGet(), "RulePanel"), false); }

void MutiLaucher::keyContral() {
    if (gated()) return;
    playClickSound(world());
    engine::Resources::instantiate(world(), "Prefabs/" + Global::mResRoottPath + kAimPrefab);
}

void MutiLaucher::keyPackage() {
    playClickSound(world());
    offers::open(world(), {"UI_shopgift", Global::mPackageIdx, false});
    zefCommon::androidMethd::onEvent("muilit_keyPackage", "param,1");
}

void MutiLaucher::keyPve() {
    if (gated()) return;
    playClickSound(world());
    showMsgDialog("The mode will come soon,check our facebook for more information");
}

void MutiLaucher::keyToFb() {
    playClickSound(world());
    zefCommon::androidMethd::toWeb(engine::Config::current().get(kSocialPage));
    parts::show(m_msgDialog.tryGet(), false);
}

void MutiLaucher::disMsgDialog() {
    playClickSound(world());
    parts::show(m_msgDialog.tryGet(), false);
}

void MutiLaucher::showMsgDialog(const std::string& str) {
    engine::Object* dialog = m_msgDialog.tryGet();
    if (!dialog) return;
    dialog->setActive(true);
    engine::Object* box = parts::find(dialog, "msgDialog");
    parts::setText(parts::find(box, "txt_mission_1"), str);
    if (box) {
        // The box starts with no height and unfolds, so the text is set before it becomes visible.
        box->transform().setLocalScale({1, 0, 1});
        engine::Tween::scaleY(*box, 1, 0.3f);
    }
}

void MutiLaucher::shopDialogExit() {
    updateGold();
    updateCrystal();
}

void MutiLaucher::packageCallBack() {
    updateGold();
    updateCrystal();
}

// The one way out to another view. The first call wins: further taps during the one-second fade
// start no second load. Without a fade image the view is loaded at once.
void MutiLaucher::actionExit() {
    if (mLeaving) return;
    mLeaving = true;
    engine::Object* fade = parts::find(m_canvas.tryGet(), "Fade");
    engine::Image* image = fade ? fade->getComponent<engine::Image>() : nullptr;
    auto load = [this] {
        parts::show(parts::find(m_canvas.tryGet(), "Fade"), false);
        loadQueuedView(mNextView);
    };
    if (!image) return load();
    fade->setActive(true);
    engine::Tween::fade(*image, 1, 1).linkTo(*this).onComplete(load);
}

void MutiLaucher::AiMode() {
    // Repeated taps must not schedule toAiMode() twice or create a second overlay.
    if (mPractice) return;
    mPractice = true;
    net::RoomClient* c = NetLink::client(world());
    // Practice runs in offline mode, which toAiMode() switches on a second later, so a live
    // connection is given up first.
    if (c && c->connected()) c->disconnect();
    if (!PlayerData::m_isteachMuliti) {
        // Starting practice counts as finishing the first tutorial step, whatever the match
        // brings. It opens the keys that ask gated() and is saved at once.
        PlayerData::m_isteachMuliti = true;
        engine::Settings::current().setInt("isteachMuliti", 1);
        saveSettings();
        zefCommon::androidMethd::onEvent("teach_muliti_practice", "param,1");
    }
    zefCommon::androidMethd::onEvent("muliti_practice", "param,1");
    if (engine::Object* overlay = engine::Resources::instantiate(world(), kLoadingPrefab))
        Global::m_mulitiLoading = engine::Ref<engine::Object>(overlay);
    // The string must match the entry in describe().
    invoke("toAiMode", 1);
}

void MutiLaucher::toAiMode() {
    net::RoomClient* c = NetLink::client(world());
    if (!c) {
        world().loadScene(Global::m_MulitiModeScene);
        return;
    }
    // Offline mode has to be on before the join, so that "practice" is a local room and not one
    // asked of the service. LobbyView::Connect() turns it off again for online play. Without a
    // client the scene is loaded directly, with no room.
    c->setOfflineMode(true);
    c->setNickname(PlayerData::mPlayerName);
    c->joinRoom("practice");
    zefCommon::loadLevelFor(world(), Global::m_MulitiModeScene);
}

}  // namespace zefUI
