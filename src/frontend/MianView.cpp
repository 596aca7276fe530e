/*
 * Runs the menu page with its scrolling row of buttons, from which the player reaches equipment,
 * missions, shop, team and achievements. Navigation handlers go through leave, which locks the
 * page, starts a fade and queues the next view; the fade's callback then loads it. Dialogs opened
 * over the page are mostly watched by mDialog, whose exit callbacks rewrite the gold and diamond
 * texts, since those labels do not follow PlayerData on their own. At the start, tutorial reads
 * the player's progress and picks the one button to point at.
 */
#include "frontend/MianView.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/DailyReward.h"
#include "frontend/activeCodeView.h"
#include "loadout/TeamView.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/ShopDialog.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/GuidView.h"

namespace zefUI {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

constexpr float kFadeTime = 0.5f;
constexpr float kTitleDrop = 200;
constexpr float kTextDelay = 0.3f;
constexpr int kOfferwallDailyCap = 39;  // Diamond from offerwalls today, above which the button goes

// Accepts null, so a button missing from the scene gives an empty reference instead of a failed
// lookup.
engine::Image* imageOf(engine::Object* o) { return o ? o->getComponent<engine::Image>() : nullptr; }

}  // namespace

// The strings are the binding names and must survive a rename of the C++ members. Six of them
// share the handler keyNothing, which keeps those names resolvable for buttons that refer to them.
void MianView::describe(engine::Type<MianView>& type) {
    type.base<BaseUI>()
        .field("mCanvas", &MianView::mCanvas)
        .field("mTitle", &MianView::mTitle)
        .field("mViewRoot", &MianView::mViewRoot)
        .field("mScrollRect", &MianView::mScrollRect)
        .field("mMsgPanel", &MianView::mMsgPanel)
        .field("mMsgRoot", &MianView::mMsgRoot)
        .field("mMsgText", &MianView::mMsgText)
        .field("AdsTimeText", &MianView::AdsTimeText)
        .method("keyEquip", &MianView::keyEquip)
        .method("keyUpgrade", &MianView::keyUpgrade)
        .method("keyMission", &MianView::keyMission)
        .method("keyAchivement", &MianView::keyAchivement)
        .method("keyArsenal", &MianView::keyArsenal)
        .method("keyShop", &MianView::keyShop)
        .method("keyTeam", &MianView::keyTeam)
        .method("keyBack", &MianView::keyBack)
        .method("keyActiveCode", &MianView::keyActiveCode)
        .method("keyShopDialog", &MianView::keyShopDialog)
        .method("keyAds", &MianView::keyAds)
        .method("DisMsgPanel", &MianView::DisMsgPanel)
        .method("keyDaily", &MianView::keyDaily)
        .method("keyPackage", &MianView::keyPackage)
        .method("keyAddPhy", &MianView::keyAddPhy)
        .method("keyJfq", &MianView::keyJfq)
        .method("keyDailyReward", &MianView::keyNothing)
        .method("keyFaceBook", &MianView::keyNothing)
        .method("keyInfo", &MianView::keyNothing)
        .method("keyTask1", &MianView::keyNothing)
        .method("keyTask2", &MianView::keyNothing)
        .method("keySet", &MianView::keyNothing);
}

engine::Object* MianView::button(const char* name) const { return parts::find(mViewRoot.tryGet(), name); }

void MianView::start() {
    zefCommon::AdsScript::showHuTui();
    parts::show(AdsTimeText.tryGet(), false);
    Global::mIsInTeachLevel = false;
    if (engine::Object* title = mTitle.tryGet()) {
        // The title is placed 200 units above its resting position and slides back, so the resting
        // position has to be read before the move.
        const engine::Vec3 home = title->transform().localPosition();
        title->transform().setLocalPosition({home.x, home.y + kTitleDrop, home.z});
        engine::Tween::localMove(*title, home, 0.5f);
    }
    img_arsenal = engine::Ref<engine::Image>(imageOf(button("btn_arsenal")));
    img_team = engine::Ref<engine::Image>(imageOf(button("btn_team")));
    img_upgrade = engine::Ref<engine::Image>(imageOf(button("btn_upgrade")));
    // Resting x positions are recorded before the scroll listener is added, because parallax
    // computes from them; a scroll arriving earlier would place the pictures relative to zero.
    if (img_arsenal) arsenal_srcposx = img_arsenal->object().transform().localPosition().x;
    if (img_team) team_srcposx = img_team->object().transform().localPosition().x;
    if (img_upgrade) upgrade_srcposx = img_upgrade->object().transform().localPosition().x;
    if (engine::ScrollRect* row = mScrollRect.tryGet())
        row->onValueChanged.add(*this, [this](engine::Vec2 at) { parallax(at.x); });
    updateCrystal();
    updateGold();
    if (Global::mAdsNum < 1) parts::show(parts::find(mTitle.tryGet(), "btnads"), false);
    // A total of 39 keeps the button and 40 hides it.
    if (Global::m_jfqReward > kOfferwallDailyCap) parts::show(parts::find(mTitle.tryGet(), "btnjfq"), false);
    // Comes last because it may open a guide panel or a message box over a page that is already
    // set up.
    tutorial();
}

// Shifts three button pictures with the scroll position for a sense of depth. Each x is worked out
// from the recorded home and not from the current place, so repeated scroll events do not add up:
// at x = 0 a picture is exactly home, at x = 1 it is kParallax away.
void MianView::parallax(float x) {
    auto place = [x](engine::Image* img, float home) {
        if (!img) return;
        const engine::Vec3 p = img->object().transform().localPosition();
        img->object().transform().setLocalPosition({home + x * kParallax, p.y, p.z});
    };
    place(img_arsenal.tryGet(), arsenal_srcposx);
    place(img_team.tryGet(), team_srcposx);
    place(img_upgrade.tryGet(), upgrade_srcposx);
}

// Picks one step from the saved progress flags. Before the training lesson the welcome box wins
// over everything else and the method stops. Once equipping has been taught, the opened level
// decides; until then, a non-empty equipment list sends the player to the equip button.
void MianView::tutorial() {
    const int ol = PlayerData::OpenedLevel();
    if (!PlayerData::mIsTeachGame0) {
        if (MessageDialog* box = MessageDialog::open(
                world(), "UITexture/frame/tutorial",
                "\nWelcome,soldier. Since you're new here. Let's start your Training Lesson"))
            box->mCallback.add(*this, [this] { StartTeachGame(); });
        return;
    }
    if (PlayerData::mIsTeachEquip) {
        // Level 0 points to the mission button, and so does level 1 once upgrading has been
        // taught. Level 1 without it falls to the next branch and points to upgrade, so the order
        // of these two tests matters.
        if (ol == 0 || (ol == 1 && PlayerData::mIsTeachUpgrade)) {
            parts::setTouchable(button("btn_equip"), false);
            pointAt(button("btn_mission"), "Now,it's time to start your first mission", {307, 30});
        } else if (ol == 1) {
            parts::setTouchable(button("btn_equip"), false);
            // The empty text leaves the guide without a caption; the pointer at the button is the
            // whole hint.
            pointAt(button("btn_upgrade"), "", {});
        } else if (ol == 2 && !PlayerData::mIsTeachAddeuip) {
            // Both other routes are made untouchable so that the player cannot step around the
            // lesson.
            parts::setTouchable(button("btn_upgrade"), false);
            parts::setTouchable(button("btn_mission"), false);
            pointAt(button("btn_equip"), "Try to change or add your weapon", {0, 0});
        }
        // Returns even when no branch matched, so from level 3 on, a player who has been taught to
        // equip sees no guide.
        return;
    }
    if (!PlayerData::mListEquip.empty()) {
        pointAt(button("btn_equip"), "Try to add your amor", {0, 0});
        parts::setTouchable(button("btn_upgrade"), false);
        parts::setTouchable(button("btn_mission"), false);
    }
}

void MianView::pointAt(engine::Object* target, const std::string& text, engine::Vec2 textPos) {
    // The reference is what update tests before opening the daily reward. If no panel opens, it
    // stays empty and the reward is not held back.
    if (engine::Object* panel = GuidView::open(mCanvas.tryGet(), target, text, kTextDelay, textPos))
        mTeachPanel = engine::Ref<engine::Object>(panel);
}

void MianView::update() {
    mDialog.poll();
    // The reward waits while a guide panel exists, so the two never compete for the player's
    // attention. showdaily limits the automatic opening to once per visit; keyDaily can still open
    // it by hand.
    if (PlayerData::mCanGetDailyReward && PlayerData::OpenedLevel() > 1 && !showdaily && !mExit &&
        !mTeachPanel) {
        showdaily = true;
        rewards::openDailyReward(world(), [this](bool got) { DailyRewardExit(got); });
    }
    if (Global::m_updategold) {
        Global::m_updategold = false;
        updateCrystal();
    }
}

// Pending video answers would otherwise call adsCallBack on a page that no longer exists.
void MianView::onDestroy() { rewards::dropVideoSubscribers(); }

void MianView::updateCrystal() {
    parts::setText(parts::find(mTitle.tryGet(), "cash_bg/Text"), std::to_string(PlayerData::Diamond()));
}

void MianView::updateGold() {
    parts::setText(parts::find(mTitle.tryGet(), "gold_bg/Text"), std::to_string(PlayerData::Gold()));
}

// Leaving.

void MianView::leave(zefCommon::ui_view next) {
    // The shared way out. The mExit test makes the first destination win: a second press during
    // the fade neither restarts it nor replaces the queued view.
    if (mExit) return;
    actionExit();
    playClickSound(world());
    if (UIManager* s = UIManager::find(world())) s->setNextView(next);
}

void MianView::actionExit() {
    // The reward popup is destroyed at once instead of fading with the page.
    if (engine::Object* pop = mRewardDialog.tryGet()) world().destroy(pop);
    // With the event system inactive, no button receives input during the fade.
    if (engine::Object* input = world().find("EventSystem")) input->setActive(false);
    parts::show(parts::find(mTitle.tryGet(), "btnads"), false);
    parts::show(parts::find(mTitle.tryGet(), "btnjfq"), false);
    mExit = true;
    // loadQueuedView is passed as the fade's callback, which gives leave time to queue the view
    // after this method returns.
    fadeOutTree(mCanvas.tryGet(), kFadeTime, "btn_back", [this] { loadQueuedView(); });
}

void MianView::keyEquip() {
    zefCommon::androidMethd::onEvent("equip_click_mainpage", "param,1");
    leave(zefCommon::ui_view_equip);
}

void MianView::keyUpgrade() {
    // The extra event marks a click made as part of the upgrade lesson, using the same state in
    // which tutorial points to this button. Upgrading shares the equip view, so both handlers
    // queue the same destination.
    if (PlayerData::OpenedLevel() == 1 && !PlayerData::mIsTeachUpgrade)
        zefCommon::androidMethd::onEvent("teach-mainview_clickUpgrade", "param,1");
    zefCommon::androidMethd::onEvent("upgrade_click_mainpage", "param,1");
    leave(zefCommon::ui_view_equip);
}

void MianView::keyMission() {
    const int ol = PlayerData::OpenedLevel();
    // These two tests match the states in which tutorial points to the mission button, which lets
    // the lesson steps be counted apart from ordinary clicks. Both must run before leave starts
    // the exit.
    if (ol == 0 && PlayerData::mIsTeachEquip)
        zefCommon::androidMethd::onEvent("teach-mainviw_cliakMission_0", "param,1");
    if (ol == 1 && PlayerData::mIsTeachUpgrade)
        zefCommon::androidMethd::onEvent("teach-mainviw_cliakMission_1", "param,1");
    zefCommon::androidMethd::onEvent("mission_click_mainpage", "param,1");
    leave(zefCommon::ui_view_choosemission);
}

void MianView::keyAchivement() { leave(zefCommon::ui_view_achive); }

void MianView::keyArsenal() {
    zefCommon::androidMethd::onEvent("arsenal_click_mainpage", "param,1");
    leave(zefCommon::ui_view_arsenal);
}

void MianView::keyShop() {
    zefCommon::androidMethd::onEvent("clickShopInMainView", "param,1");
    leave(zefCommon::ui_view_shop);
}

void MianView::keyTeam() {
    // The team view's play button then leads to mission select: a mission is chosen there.
    TeamView::canIntoGame = false;
    leave(zefCommon::ui_view_team);
}

void MianView::keyBack() { leave(zefCommon::ui_view_cover); }

void MianView::StartTeachGame() {
    auto& settings = engine::Settings::current();
    // An absent key reads as "0", so the first start sends the event and stores "1". MainView uses
    // the same key, so starting the lesson from either page counts once.
    if (settings.getString("startteach", "0") == "0") {
        zefCommon::androidMethd::onEvent("teach", "teachidx,idx0");
        settings.setString("startteach", "1");
        settings.save();
    }
    PlayerData::mCurFightLevel = 100000;
    Global::mIsInTeachLevel = true;
    world().loadScene("Loading");
}

// Dialogs that stay on the page.

void MianView::keyActiveCode() {
    playClickSound(world());
    engine::Object* dialog =
        rewards::openDialog(world(), "Prefabs/" + Global::mResRoottPath + "UI_activeCodeView", {});
    // A dialog that failed to open gives a null component here, and the callback is skipped.
    if (auto* codes = dialog ? dialog->getComponentInChildren<activeCodeView>(true) : nullptr)
        codes->mRewardCallBack =
            [page = engine::Ref<MianView>(this)] {  // the currencies, as soon as a code pays
                if (MianView* p = page.tryGet()) p->shopDialogExit();
            };
    // Refreshes once more when the dialog closes, whatever was redeemed in between.
    mDialog.watch(dialog, [this] { shopDialogExit(); });
}

void MianView::keyShopDialog() {
    engine::Object* dialog =
        rewards::openDialog(world(), "Prefabs/" + Global::mResRoottPath + "UI_shop1", {});
    // The currencies follow each pack bought while the dialog stays open, and once more when it goes.
    if (auto* packs = dialog ? dialog->getComponentInChildren<ShopDialog>(true) : nullptr)
        packs->mCallBack.add(*this, [this] { shopDialogExit(); });
    mDialog.watch(dialog, [this] { shopDialogExit(); });
    playClickSound(world());
}

// Rereads both balances from PlayerData, so calling it several times for one purchase does no
// harm.
void MianView::shopDialogExit() {
    updateGold();
    updateCrystal();
}

// The reward and offer buttons.

void MianView::keyAds() {
    // Pressing again while a video is pending would register another callback for the same reward.
    if (rewards::videoPending()) return;
    zefCommon::androidMethd::onEvent("click_ads", "view,cityView");
    playClickSound(world());
    rewards::requestVideo(*this, [this](bool ok) { adsCallBack(ok); });
}

void MianView::adsCallBack(bool success) {
    if (!success) {
        showMsgPanel();
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view,mianview");
        return;
    }
    if (DialogGet* pop = DialogGet::open(world(), rewards::kVideoDiamonds))
        mRewardDialog = engine::Ref<engine::Object>(&pop->object());
    const int left = rewards::payVideo();
    // Both labels are rewritten right below, so a refresh request raised by the payment is
    // withdrawn and update does not repeat the work.
    Global::m_updategold = false;
    updateGold();
    updateCrystal();
    if (left <= 0) parts::show(parts::find(mTitle.tryGet(), "btnads"), false);
    zefCommon::androidMethd::onEvent("ads_reward_success", "view,mainview");
}

void MianView::showMsgPanel() {
    parts::show(mMsgPanel.tryGet(), true);
    if (engine::Object* root = mMsgRoot.tryGet()) {
        // The message root unfolds from zero height to full height in 0.3 s; x and z stay at 1
        // throughout.
        root->transform().setLocalScale({1, 0, 1});
        engine::Tween::scaleY(*root, 1, 0.3f);
    }
}

void MianView::DisMsgPanel() {
    parts::show(mMsgPanel.tryGet(), false);
    playClickSound(world());
}

void MianView::keyDaily() {
    playClickSound(world());
    rewards::openDailyReward(world(), nullptr);
}

// The rating dialog needs a claimed reward, a level above kRateAbove, a reward day past the first
// and no stored "rate" key. The balances are reread in either case, so closing without a claim is
// harmless.
void MianView::DailyRewardExit(bool getreward) {
    if (getreward && PlayerData::OpenedLevel() > kRateAbove && !engine::Settings::current().hasKey("rate") &&
        PlayerData::mRewardDay > 1)
        rewards::openDialog(world(), "Prefabs/" + Global::mResRoottPath + "UI_appraise", {});
    updateGold();
    updateCrystal();
}

// The pack index comes from the offer button's object, and the gift dialog is watched so that
// packageCallBack updates the balances when it closes.
void MianView::keyPackage() {
    const int pack = rewards::packageOffered(parts::find(mCanvas.tryGet(), "btn_offer"));
    mDialog.watch(rewards::openGift(world(), pack), [this] { packageCallBack(); });
    playClickSound(world());
}

void MianView::packageCallBack() {
    updateGold();
    updateCrystal();
}

void MianView::keyAddPhy() {
    mDialog.watch(rewards::openStaminaBuy(world()), [this] { buyPhyExit(); });
    playClickSound(world());
}

void MianView::buyPhyExit() {
    // This page writes only gold and diamonds itself, so the stamina change is signalled through
    // the global flag. It is raised whenever the dialog closes, bought or not.
    Global::mUpdatePhy = true;
    updateGold();
    updateCrystal();
}

// The string names the analytics event for this entry point. The page stays open and keeps its
// state, as leave is not involved.
void MianView::keyJfq() {
    playClickSound(world());
    rewards::openOfferwall("offerwall_click_homepage");
}

}  // namespace zefUI
