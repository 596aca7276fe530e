/*
 * Builds the achievements list from the records in Global::mAchives and the progress held by
 * PlayerData, and pays out the finished ones. updateAchivement() sorts the ids into m_achives and
 * writes them into numbered cells; the click handlers carry a list position, so list and cells
 * have to be rebuilt together. A claim runs through getAchiveReward(), is then marked with
 * kClaimed and saved, and the screen is drawn again. mLeaving is set once a way out is chosen and
 * blocks claims and further exits. Popups from the top bar are watched through mDialog, which
 * update() polls.
 */
#include "frontend/Achivement.h"

#include <algorithm>

#include "core/config/AchivementData.h"
#include "core/config/Enums.h"
#include "core/config/Global.h"
#include "core/config/structEquip.h"
#include "core/config/structWeapon.h"
#include "core/progress/PlayerData.h"
#include "core/progress/playerEquip.h"
#include "core/progress/playerWeapon.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "frontend/ShopView.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {
namespace {

using zefCommon::AchivementData;
using zefCommon::Global;
using zefCommon::PlayerData;

// The order of this array is the order on screen, not the order of the ids. An entry is listed
// here while it is still running; a finished or claimed one falls into another group of
// listOrder().
constexpr int kFeatured[] = {zefCommon::achiveType_20EliteBox,  zefCommon::achiveType_20Box,
                             zefCommon::achiveType_20greenBox,  zefCommon::achiveType_completeLevel4,
                             zefCommon::achiveType_StealthKill, zefCommon::achiveType_AllKillNum,
                             zefCommon::achiveType_winMulitNum};
// The test is a strict "greater than", so a counter of 8 is the first that opens multiplayer.
constexpr int kMultiplayerOpensAbove = 7;  // opened-level counter
constexpr engine::Color kWhite{1, 1, 1, 1};

// The values are matched against mRewardType and index the labels in rewardLabel(). kCash to kGold
// must stay one unbroken run, because getAchiveReward() tests them as a range to tell countable
// rewards from guns and armour.
enum RewardKind { kCash = 0, kGrenades = 1, kCryo = 2, kHealth = 3, kGold = 4, kGun = 5, kArmour = 6 };

/// The picture at its own size, shrunk to the reward slot when it is larger (a gun's side view).
void fitNative(engine::Image& img, engine::Transform& slot) {
    constexpr float kMaxW = 96, kMaxH = 44;
    img.setNativeSize();
    // A reference, so the scaled size written below lands in the slot itself. setNativeSize() has
    // to come first, or a rebuild would scale the already shrunken size.
    engine::Vec2& size = slot.rect().sizeDelta;
    // The smallest of the three factors keeps the proportions and never enlarges. A picture of 192
    // by 66 gives min(1, 0.5, 0.67) = 0.5 and ends up 96 by 33. The inner max keeps a zero size
    // from dividing by zero.
    const float k = std::min({1.f, kMaxW / std::max(size.x, 1.f), kMaxH / std::max(size.y, 1.f)});
    size = {size.x * k, size.y * k};
}

}  // namespace

void Achivement::describe(engine::Type<Achivement>& type) {
    // mCancas, m_layout and the other object refs are assigned nowhere else in the class, so they
    // depend on these names. A string changed here has to be changed wherever a prefab uses it.
    type.base<BaseUI>()
        .field("mCancas", &Achivement::mCancas)
        .field("m_txtGold", &Achivement::m_txtGold)
        .field("m_txtCash", &Achivement::m_txtCash)
        .field("m_layout", &Achivement::m_layout)
        .field("mTitle", &Achivement::mTitle)
        .field("m_adsBtn", &Achivement::m_adsBtn)
        .field("m_icon", &Achivement::m_icon)
        .field("m_name", &Achivement::m_name)
        .field("m_des", &Achivement::m_des)
        .field("m_value", &Achivement::m_value)
        .method("keyCell", &Achivement::keyCell)
        .method("selectCell", &Achivement::selectCell)
        .method("keyGetAll", &Achivement::keyGetAll)
        .method("keyGamePlay", &Achivement::keyGamePlay)
        .method("keyAds", &Achivement::keyAds)
        .method("keyBack", &Achivement::keyBack)
        .method("keyShopbtn1", &Achivement::keyShopbtn1)
        .method("keyAddPhy", &Achivement::keyAddPhy)
        .method("keyPackage", &Achivement::keyPackage);
}

// Four passes append to one list, and `listed` keeps an id from being taken twice. With progress
// {1, 4, 0, 2} and goal {5, 4, 3, 6}, id 1 is claimable, 0 and 3 are featured and running, 2 is
// left over, which gives {1, 0, 3, 2}.
std::vector<int> Achivement::listOrder(const std::vector<int>& progress, const std::vector<int>& goal) {
    // Ids beyond the shorter of the two vectors are left out.
    const int n = static_cast<int>(std::min(progress.size(), goal.size()));
    std::vector<int> order;
    std::vector<bool> listed(static_cast<std::size_t>(n), false);
    auto put = [&](int id) {
        order.push_back(id);
        listed[static_cast<std::size_t>(id)] = true;
    };
    auto p = [&](int id) { return progress[static_cast<std::size_t>(id)]; };
    auto g = [&](int id) { return goal[static_cast<std::size_t>(id)]; };
    // Goals must not be negative: a claimed entry stays out of this pass because its progress lies
    // below its goal, and the last pass does not look at `listed`.
    for (int id = 0; id < n; ++id)
        if (p(id) >= g(id)) put(id);
    // The bound is tested first, since a featured id can be larger than a short table and would
    // index past its end.
    for (int id : kFeatured)
        if (id < n && !listed[static_cast<std::size_t>(id)] && p(id) >= 0) put(id);
    for (int id = 0; id < n; ++id)
        if (!listed[static_cast<std::size_t>(id)] && p(id) >= 0) put(id);
    for (int id = 0; id < n; ++id)
        if (p(id) < 0) put(id);
    return order;
}

std::string Achivement::rewardLabel(int kind) {
    // Same order as RewardKind from kCash to kGold. The amount is appended by the caller, so 50 of
    // kind 0 reads "Cash X50".
    static constexpr const char* kLabels[] = {"Cash X", "Grenades X", "FrozenBomb X", "HP X", "Gold X"};
    return kind >= 0 && kind < 5 ? kLabels[kind] : "";
}

engine::Object* Achivement::cell(int position) const {
    // Cells are found by name, "cell_0" for the first position. updateAchivement() skips a
    // position that has no cell.
    return parts::find(m_layout.tryGet(), "cell_" + std::to_string(position));
}

void Achivement::start() {
    if (engine::Object* title = mTitle.tryGet()) {
        // The resting place is read before the title is lifted by 200, so the half-second slide
        // ends exactly where the layout put it.
        const engine::Vec3 home = title->transform().localPosition();
        title->transform().setLocalPosition({home.x, home.y + 200, home.z});
        engine::Tween::localMove(*title, home, 0.5f);
    }
    updateCurrency();
    updateAchivement();
    // Without video rewards left in mAdsNum the button is hidden from the start; adsCallBack()
    // hides it later on the same kind of limit.
    if (Global::mAdsNum <= 0) parts::show(m_adsBtn.tryGet(), false);
}

void Achivement::update() {
    mDialog.poll();
    // The flag is read but not cleared here, so the labels are rewritten on every update for as
    // long as it stays set.
    if (Global::mupdateBuy) updateCurrency();
}

// keyAds() hands out a callback that captures this view, so the video subscriptions are dropped
// together with it.
void Achivement::onDestroy() { rewards::dropVideoSubscribers(); }

void Achivement::updateCurrency() {
    // The names cross over: what PlayerData calls Gold is shown as cash, and Diamond is shown as
    // gold. getAchiveReward() follows the same pairing for kCash and kGold.
    parts::setText(m_txtCash.tryGet(), std::to_string(PlayerData::Gold()));
    parts::setText(m_txtGold.tryGet(), std::to_string(PlayerData::Diamond()));
}

void Achivement::updateAchivement() {
    std::vector<int> progress, goal;
    for (const auto& [id, record] : Global::mAchives) {
        const auto i = static_cast<std::size_t>(id);
        // The vectors are indexed by id, so they grow to the highest one and ids must not be
        // negative. An id without a record keeps kClaimed against a goal of 0, sorts among the
        // claimed ones and is skipped when the cells are filled.
        if (progress.size() <= i) {
            progress.resize(i + 1, kClaimed);
            goal.resize(i + 1, 0);
        }
        progress[i] = PlayerData::getAchiveValues(id);
        goal[i] = record.Values();
    }
    m_achives = listOrder(progress, goal);
    for (std::size_t i = 0; i < m_achives.size(); ++i) {
        const AchivementData* record = Global::mAchives.find(m_achives[i]);
        engine::Object* c = cell(static_cast<int>(i));
        if (!record || !c) continue;
        const int value = PlayerData::getAchiveValues(record->mId);
        const bool claimed = value < 0;
        // kClaimed lies far below a goal of zero or more, so a claimed entry does not count as
        // done again.
        const bool done = value >= record->Values();
        parts::setText(parts::find(c, "Text_name"), record->mName);
        engine::Object* button = parts::find(c, "Button");
        parts::setSprite(button, claimed ? "UITexture/achivement/achivement_got"
                                         : (done ? "UITexture/achivement/achivement_cmpt"
                                                 : "UITexture/achivement/achivement_go"));
        parts::setTouchable(button, !claimed);
        // A claimed entry has lost its real progress to kClaimed, so the goal stands in for it:
        // with a goal of 20 the text reads 20/20.
        parts::setText(parts::find(c, "Text_value"), std::to_string(claimed ? record->Values() : value) +
                                                         "/" + std::to_string(record->Values()));
        // For guns and armour RewadrNum() is not a count but the argument for addWeapon() or
        // addEquip(), so no "X" number is shown.
        const bool item = record->mRewardType == kGun || record->mRewardType == kArmour;
        parts::setText(parts::find(c, "Text_reward"), item ? "" : "X" + std::to_string(record->RewadrNum()));
        if (engine::Object* icon = parts::find(c, "reward_icon")) {
            parts::setSprite(icon, record->m_rewardicon);
            // Runs after setSprite(), since the native size depends on the picture that was just
            // set.
            if (engine::Image* img = icon->getComponent<engine::Image>()) fitNative(*img, icon->transform());
        }
        const int position = static_cast<int>(i);
        if (engine::Button* b = parts::button(c)) {
            // This method runs again after claims. Without the clear, one press would call the
            // handlers of earlier rebuilds as well.
            b->onClick.clear();
            b->onClick.add(*this, [this, position] { selectCell(position); });
        }
        if (engine::Button* b = parts::button(button)) {
            b->onClick.clear();
            b->onClick.add(*this, [this, position] { keyCell(position); });
        }
    }
    selectCell(0);  // puts the cell selected before the rebuild back to the plain picture
}

void Achivement::selectCell(int idx) {
    if (idx < 0 || idx >= static_cast<int>(m_achives.size())) return;
    // The old cell is reset before the new one is lit. In the other order, selecting the same cell
    // twice would leave it with the plain picture.
    parts::setSprite(m_curSelectedCellImg.tryGet(), "UITexture/achivement/achivement_cellbg2");
    engine::Object* c = cell(idx);
    parts::setSprite(c, "UITexture/achivement/achivement_cellbg1");
    m_curSelectedCellImg = engine::Ref<engine::Object>(c);
    // Points into Global::mAchives and is not owned, so it holds only while that table keeps its
    // records in place.
    m_curSelectedAchive = Global::mAchives.find(m_achives[static_cast<std::size_t>(idx)]);
    const AchivementData* record = m_curSelectedAchive;
    if (!record) return;
    parts::setSprite(m_icon.tryGet(), record->mIcon);
    parts::setText(m_name.tryGet(), record->mName);
    parts::setText(m_des.tryGet(), record->mDescrib);
    const int value = PlayerData::getAchiveValues(record->mId);
    parts::setText(m_value.tryGet(), std::to_string(value < 0 ? record->Values() : value) + "/" +
                                         std::to_string(record->Values()));
}

// Takes a position in m_achives, not an achievement id. A finished entry is claimed on the spot;
// for a running one the id decides between a toast, multiplayer, the shop and going back.
void Achivement::keyCell(int idx) {
    playClickSound(world());
    if (mLeaving || idx < 0 || idx >= static_cast<int>(m_achives.size())) return;
    const AchivementData* record = Global::mAchives.find(m_achives[static_cast<std::size_t>(idx)]);
    if (!record) return;
    const int value = PlayerData::getAchiveValues(record->mId);
    if (value < 0) return;  // claimed: its button takes no press
    if (value >= record->Values()) {
        getAchiveReward(*record, false);
        rewards::playRewardSound(world());
        // Marked after the reward and before the save, so one write to file holds both the goods
        // and the claim. The redraw comes last because it reads the new progress back from
        // PlayerData.
        PlayerData::setAvhiveValue(record->mId, kClaimed);
        PlayerData::savtoFile();
        updateCurrency();
        updateAchivement();
        return;
    }
    engine::Object* canvas = mCancas.tryGet();
    auto toast = [&](const std::string& text) {
        if (canvas) ShowToast(*canvas, text, kWhite, kToastBackground, kToastFontSize);
    };
    switch (record->mId) {
        case zefCommon::achiveType_endlessMaxTurn:
        case zefCommon::achiveType_muilitSaveNum:
        case zefCommon::achiveType_startEndlessMode:
            toast("this mode will be open later,please look forward to it");
            break;
        case zefCommon::achiveType_winMulitNum:
        case zefCommon::achiveType_startMuilitMode:
            if (PlayerData::OpenedLevel() > kMultiplayerOpensAbove) {
                // The launcher's match then runs the multiplayer pause menu and disconnects on quit.
                Global::mGameMode = zefCommon::GAME_MODE_MULITY;
                if (UIManager* s = UIManager::find(world())) {
                    // This exit skips leaveTo() and its fade, so it has to set the flag itself.
                    mLeaving = true;
                    s->setNextView(zefCommon::ui_view_mulity);
                    s->loadView();
                }
            } else {
                toast("mulitiMode will Open after finish mission 8");
            }
            break;
        case zefCommon::achiveType_20greenBox:
            zefCommon::androidMethd::onEvent("achievement_greenbox_go", "param,1");
            keyShopbtn1(2);
            break;
        case zefCommon::achiveType_20Box:
            zefCommon::androidMethd::onEvent("achievement_purplebox_go", "param,1");
            keyShopbtn1(2);
            break;
        case zefCommon::achiveType_20EliteBox:
            zefCommon::androidMethd::onEvent("achievement_goldbox_go", "param,1");
            keyShopbtn1(2);
            break;
        // Achievements without a place of their own lead out through keyBack(), which also
        // refreshes the claimable flag.
        default:
            keyBack();
            break;
    }
}

// Grants the reward but does not mark the achievement as claimed; both callers do that right
// afterwards. With `getall` set, a line is pushed to m_rewardToast instead of opening a popup, so
// that many rewards don't stack up dialogs.
void Achivement::getAchiveReward(const AchivementData& record, bool getall) {
    switch (record.mId) {
        case zefCommon::achiveType_20EliteBox:
            zefCommon::androidMethd::onEvent("achievement_goldbox_getall", "param,1");
            break;
        case zefCommon::achiveType_20Box:
            zefCommon::androidMethd::onEvent("achievement_pruplebox_getall", "param,1");
            break;
        case zefCommon::achiveType_20greenBox:
            zefCommon::androidMethd::onEvent("achievement_greenbox_getall", "param,1");
            break;
        default:
            break;
    }
    zefCommon::androidMethd::onEvent("achievement_reward", "param," + record.mName);
    const int amount = record.RewadrNum();
    switch (record.mRewardType) {
        case kCash:
            PlayerData::setGold(PlayerData::Gold() + amount);
            break;
        case kGrenades:
            PlayerData::setBomb1(PlayerData::Bomb1() + amount);
            break;
        case kCryo:
            PlayerData::setBomb2(PlayerData::Bomb2() + amount);
            break;
        case kHealth:
            PlayerData::setHpNum(PlayerData::HpNum() + amount);
            break;
        case kGold:
            PlayerData::setDiamond(PlayerData::Diamond() + amount);
            break;
        default:
            break;
    }
    if (record.mRewardType >= kCash && record.mRewardType <= kGold) {
        if (getall)
            m_rewardToast.push_back(rewardLabel(record.mRewardType) + std::to_string(amount));
        else
            DialogGet::open(world(), amount, record.m_rewardicon);
        return;
    }
    // A kind outside the enum grants nothing and opens no popup.
    if (record.mRewardType != kGun && record.mRewardType != kArmour) return;
    std::string name;
    SellDialog* dialog = nullptr;
    if (!getall) {
        // The popup opens before the piece exists and gets its pointer further down. It may be
        // null, so each use is tested and the piece is granted either way.
        dialog = openPopup<SellDialog>(world(), SellDialog::prefabPath());
        if (dialog) dialog->DisSell();
    }
    if (record.mRewardType == kGun) {
        zefCommon::playerWeapon& gun = PlayerData::addWeapon(amount);
        const auto* data = Global::mWeapons.find(gun.mWeaponId);
        name = data ? data->mName : std::string();
        // Looked up by mId, which belongs to the owned piece; mWeaponId above names the entry in
        // the weapon table.
        if (dialog) dialog->mPwp = PlayerData::getWeaponByGetIdx(gun.mId);
    } else {
        zefCommon::playerEquip& piece = PlayerData::addEquip(amount);
        const auto* data = Global::mEquips.find(piece.mEquipId);
        name = data ? data->mName : std::string();
        if (dialog) dialog->mPequip = PlayerData::getEquipByGetIdx(piece.mId);
    }
    if (getall) {
        // One piece is granted per reward, hence the fixed X1. The purchase and "getWeapon" or
        // "getEquip" events below are sent for single claims alone.
        m_rewardToast.push_back(name + " X1");
        return;
    }
    zefCommon::androidMethd::onPurchase(name, 1, 0);
    zefCommon::androidMethd::onEvent(record.mRewardType == kGun ? "getWeapon" : "getEquip",
                                     "name," + name + ";des,achivement");
}

void Achivement::keyGetAll() {
    playClickSound(world());
    if (mLeaving) return;
    // Read before the loop adds lines: if toasts are still queued, a running chain will pick up
    // the new ones, and starting another would show them at double pace.
    const bool waiting = !m_rewardToast.empty();
    const std::vector<int> order = m_achives;
    for (int id : order) {
        const AchivementData* record = Global::mAchives.find(id);
        // Claimed entries drop out here too, because kClaimed is below the goal.
        if (!record || PlayerData::getAchiveValues(id) < record->Values()) continue;
        getAchiveReward(*record, true);
        PlayerData::setAvhiveValue(id, kClaimed);
        // Saved inside the loop, so rewards already paid stay recorded together with their claims
        // if the loop does not reach its end.
        PlayerData::savtoFile();
    }
    if (!waiting && !m_rewardToast.empty()) {
        rewards::playRewardSound(world());
        showNextToast();
        updateCurrency();
        updateAchivement();
    }
}

void Achivement::showNextToast() {
    if (m_rewardToast.empty()) return;
    // Taken from the back, so the last reward pushed appears first. Three lines show at 0, 0.5 and
    // 1 second.
    const std::string text = m_rewardToast.back();
    m_rewardToast.pop_back();
    if (engine::Object* canvas = mCancas.tryGet())
        ShowToast(*canvas, text, kWhite, kToastBackground, kToastFontSize);
    // The next call is scheduled only while lines remain, which ends the chain. The delay is
    // linked to the view because its callback uses `this`.
    if (!m_rewardToast.empty())
        engine::Tween::delay(kToastGap).linkTo(*this).onComplete([this] { showNextToast(); });
}

void Achivement::keyGamePlay() { playClickSound(world()); }

void Achivement::keyAds() {
    // One request at a time; a press while a video is pending does nothing, not even a click
    // sound.
    if (rewards::videoPending()) return;
    playClickSound(world());
    zefCommon::androidMethd::onEvent("click_ads", "view,achivementview");
    rewards::requestVideo(*this, [this](bool ok) { adsCallBack(ok); });
}

void Achivement::adsCallBack(bool success) {
    if (success) {
        DialogGet::open(world(), rewards::kVideoDiamonds);
        // payVideo() comes before updateCurrency(), so the labels show the balance after payment.
        if (rewards::payVideo() <= 0) parts::show(m_adsBtn.tryGet(), false);
        updateCurrency();
        zefCommon::androidMethd::onEvent("ads_reward_success", "view,achivementview");
    } else {
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view,achivementview");
        MessageDialog::open(world(), "UITexture/frame/message_bg_1",
                            "\nGet ads reward faild,please try later.");
    }
}

void Achivement::keyShopbtn1(int idx) {
    if (mLeaving) return;
    // The three callers' indices run against the shop's pages: 0 opens page 3, 1 opens page 2, and
    // other values open page 1. keyCell() passes 2 for the box achievements. The page is a static
    // of ShopView, set before the view changes.
    ShopView::m_toPageIdx = idx == 0 ? 3 : (idx == 1 ? 2 : 1);
    playClickSound(world());
    leaveTo(zefCommon::ui_view_shop, zefCommon::ui_view_achive);
}

void Achivement::keyAddPhy() {
    playClickSound(world());
    // The callback is held by mDialog, which is polled from update(). It raises mUpdatePhy for the
    // stamina display and redraws the currency, which the popup may have changed.
    mDialog.watch(rewards::openStaminaBuy(world()), [this] {
        Global::mUpdatePhy = true;
        updateCurrency();
    });
}

void Achivement::keyPackage() {
    playClickSound(world());
    mDialog.watch(rewards::openGift(world(), Global::mPackageIdx), [this] { updateCurrency(); });
}

void Achivement::keyBack() {
    if (mLeaving) return;
    // Rebuilt from nothing on the way out: it ends up true if at least one finished achievement is
    // still unclaimed.
    Global::hasAchivement = false;
    for (const auto& [id, record] : Global::mAchives)
        if (PlayerData::getAchiveValues(id) >= record.Values()) Global::hasAchivement = true;
    playClickSound(world());
    leaveTo(zefCommon::ui_view_none, zefCommon::ui_view_none);
}

// `view` is the next screen and `thenQueue` the one passed on to loadQueuedView(); the shop is
// opened with the achievements queued behind it.
void Achivement::leaveTo(int view, int thenQueue) {
    mLeaving = true;
    // Turning the event system off keeps presses from reaching the view while it fades out.
    if (engine::Object* input = world().find("EventSystem")) input->setActive(false);
    fadeOutTree(mCancas.tryGet(), kFadeTime, "", [this, view, thenQueue] {
        UIManager* s = UIManager::find(world());
        if (!s) return;
        if (view != zefCommon::ui_view_none)
            s->setNextView(static_cast<zefCommon::ui_view>(view));
        else if (s->NextView() == zefCommon::ui_view_none)
            s->setNextView(zefCommon::ui_view_choosemission);
        loadQueuedView(static_cast<zefCommon::ui_view>(thenQueue));
        if (view == zefCommon::ui_view_none) zefCommon::AdsScript::showHuTui();
    });
}

}  // namespace zefUI
