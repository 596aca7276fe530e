/*
 * Runs the mode-selection page as a chain of tweens: the ball shrinks into place, the mode buttons
 * slide in, and then offers, tutorial hints and touch are enabled. Handlers that leave the page
 * queue the next view in UIManager and call actionExit, whose closing animation ends in
 * loadQueuedView. mExit marks that the page is leaving and turns away further presses, while
 * m_cationIn marks the end of the intro and holds back the daily reward until then. Popups handed
 * to mDialog are polled every frame in update.
 */
#include "frontend/MainView.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "core/services/androidMethd.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "frontend/DailyReward.h"
#include "frontend/ShopView.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/StoreRequest.h"
#include "ui/framework/CurrencyBar.h"
#include "ui/framework/Screens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewParts.h"

namespace zefUI {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

// Child names looked up under mCanvas. buttonsIn also compares against them to choose the slide
// direction and the button whose arrival ends the intro, so a renamed button must be changed there
// too.
constexpr const char* kModes[] = {"SinglePlayer", "MutiPlayer", "EndlessMode"};
constexpr int kShopGoldTab = 2;  // the shop's tabs in row order: packs, crates, gold, cash, guns
constexpr int kShopCashTab = 3;

}  // namespace

// The strings are the names by which fields and handlers are bound from outside the class, so
// renaming a C++ member must leave its string alone. keyAddPhy and keyShopPage are absent because
// listenToCurrencyBar connects them in code.
void MainView::describe(engine::Type<MainView>& type) {
    type.base<BaseUI>()
        .field("mCanvas", &MainView::mCanvas)
        .field("mTitle", &MainView::mTitle)
        .field("m_ball", &MainView::m_ball)
        .field("m_ballspine", &MainView::m_ballspine)
        .field("mTeachPanel", &MainView::mTeachPanel)
        .field("mMsgPanel", &MainView::mMsgPanel)
        .field("mMsgText", &MainView::mMsgText)
        .field("ADsTimeText", &MainView::ADsTimeText)
        .method("keyMission", &MainView::keyMission)
        .method("keyMuti", &MainView::keyMuti)
        .method("keyEndless", &MainView::keyEndless)
        .method("StartTeachGame", &MainView::StartTeachGame)
        .method("DisMsgPanel", &MainView::DisMsgPanel)
        .method("keyAds", &MainView::keyAds)
        .method("keyDaily", &MainView::keyDaily)
        .method("keyPackage", &MainView::keyPackage)
        .method("keySeting", &MainView::keySeting)
        .method("keySocial", &MainView::keySocial);
}

void MainView::start() {
    zefCommon::AdsScript::showHuTui();
    listenToCurrencyBar();
    if (engine::Image* bg = parts::find(mCanvas.tryGet(), "Image")
                                ? parts::find(mCanvas.tryGet(), "Image")->getComponent<engine::Image>()
                                : nullptr) {
        bg->setColor({1, 1, 1, 0.33f});
        engine::Tween::fade(*bg, 1, 0.5f);
    }
    // The buttons stay hidden and untouchable through the intro: 0.8 s for the ball, then 0.6 s
    // for the slide, so buttonsArrived enables them about 1.4 s after the start.
    setModesTouchable(false);
    for (const char* name : kModes) parts::show(parts::find(mCanvas.tryGet(), name), false);
    engine::Object* ball = m_ball.tryGet();
    engine::Object* spine = m_ballspine.tryGet();
    if (ball) {
        // The ball's own scale is saved first because the tween has to return to it. A ball at 0.8
        // starts at 2.0 and shrinks back to 0.8, whereas the spine below is assumed to rest at 1.
        const engine::Vec3 s = ball->transform().localScale();
        ball->transform().setLocalScale({s.x * 2.5f, s.y * 2.5f, s.z});
        engine::Tween::scale(*ball, s, 0.8f);
    }
    if (spine) {
        spine->transform().setLocalScale({2.5f, 2.5f, 1});
        engine::Tween::scale(*spine, 1, 0.8f).linkTo(*this).onComplete([this] { buttonsIn(); });
    } else {
        // Without a spine there is no tween to carry the callback, so a delay of the same length
        // keeps the intro going; otherwise the buttons would stay hidden.
        engine::Tween::delay(0.8f).linkTo(*this).onComplete([this] { buttonsIn(); });
    }
}

void MainView::setModesTouchable(bool on) {
    for (const char* name : kModes) parts::setTouchable(parts::find(mCanvas.tryGet(), name), on);
}

void MainView::buttonsIn() {
    parts::show(ADsTimeText.tryGet(), false);
    Global::mIsInTeachLevel = false;
    if (Global::mAdsNum <= 0) parts::show(parts::find(mCanvas.tryGet(), "btnads"), false);
    // The button stays at 39 and goes at 40, the same limit MianView writes as "above 39".
    if (Global::m_jfqReward >= 40) parts::show(parts::find(mTitle.tryGet(), "btnjfq"), false);
    zefCommon::androidMethd::onEvent("mainpage_show", "param,1");
    for (const char* name : kModes) {
        engine::Object* b = parts::find(mCanvas.tryGet(), name);
        if (!b) continue;
        b->setActive(true);
        const engine::Vec3 home = b->transform().localPosition();
        // The multiplayer button enters from the left and the other two from the right. With a
        // home x of 100, it starts at -400 and they start at 600.
        const float dx = std::string_view(name) == "MutiPlayer" ? -500.f : 500.f;
        b->transform().setLocalPosition({home.x + dx, home.y, home.z});
        auto t = engine::Tween::localMove(*b, home, 0.6f).setEase(engine::Ease::OutBack);
        // The three slides last equally long, so one callback is enough; putting it on each button
        // would run buttonsArrived three times and could open several dialogs.
        if (std::string_view(name) == "EndlessMode") t.linkTo(*this).onComplete([this] { buttonsArrived(); });
    }
    // Stands in for the missing button's tween, so that touch is still enabled and m_cationIn
    // still set.
    if (!parts::find(mCanvas.tryGet(), "EndlessMode"))
        engine::Tween::delay(0.6f).linkTo(*this).onComplete([this] { buttonsArrived(); });
    // The picture on the button goes from opened level 4, the same level at which keyMuti stops
    // refusing.
    if (PlayerData::OpenedLevel() > kMultiplayerOpensAbove)
        parts::show(parts::find(mCanvas.tryGet(), "MutiPlayer/Image"), false);
}

void MainView::buttonsArrived() {
    const int ol = PlayerData::OpenedLevel();
    // Repeated failures in this run: every other one from the third brings a gift offer.
    if (Global::m_faildCount > 2 && Global::m_faildCount % 2 == 1 && !mTeachPanel.tryGet() && ol > 2 &&
        Global::m_showcitypackage) {
        // Cleared before the offer is chosen, so the chance is used up even when the index is
        // negative and no dialog opens. Index 27 has its own dialog; other indexes from 0 up go
        // through openGift.
        Global::m_showcitypackage = false;
        const int offer = Global::getShopIdxForDialog();
        if (offer == kM16GiftOffer)
            mDialog.watch(rewards::openDialog(world(), GiftDialog::prefabPath(true), {}), {});
        else if (offer >= 0)
            mDialog.watch(rewards::openGift(world(), offer), {});
    }
    setModesTouchable(true);
    if (PlayerData::mIsTeachGame0) {
        engine::Object* target = nullptr;
        if (ol <= 1)
            target = parts::find(mCanvas.tryGet(), "SinglePlayer");
        else if (!PlayerData::m_isteachMuliti && ol >= 4)
            target = parts::find(mCanvas.tryGet(), "MutiPlayer");
        // The arrow starts at the canvas origin and flies to the button's world position while
        // shrinking from 2.5 to 1. Checking that the prefab exists first makes the hint optional.
        if (target && engine::Resources::exists("Prefabs/teachArrow", {".xml"})) {
            if (engine::Object* arrow =
                    engine::Resources::instantiate(world(), "Prefabs/teachArrow", mCanvas.tryGet())) {
                arrow->transform().setLocalPosition({0, 0, 0});
                engine::Tween::move(*arrow, target->transform().position(), 0.5f);
                parts::show(parts::find(arrow, "tipng"), false);
                arrow->transform().setLocalScale({2.5f, 2.5f, 1});
                engine::Tween::scale(*arrow, 1, 0.5f);
                // Kept so that keyMission and keyMuti can remove the arrow once the player follows
                // it.
                m_teachobj = engine::Ref<engine::Object>(arrow);
            }
        }
    } else if (MessageDialog* box = MessageDialog::open(
                   world(), "UITexture/frame/tutorial",
                   "\nWelcome,soldier. Since you're new here. Let's start your Training Lesson")) {
        box->mCallback.add(*this, [this] { StartTeachGame(); });
    }
    m_cationIn = true;
    // The flag is static and outlives the page, so coming back to it in the same run makes no
    // second request.
    if (showinster) {
        showinster = false;
        zefCommon::AdsScript::RequestInterstitial(false);
    }
}

void MainView::StartTeachGame() {
    auto& settings = engine::Settings::current();
    // The stored "startteach" value makes the analytics event fire on the first start of the
    // lesson and not on repeats. The lesson itself can be started any number of times.
    if (settings.getString("startteach", "0") == "0") {
        zefCommon::androidMethd::onEvent("teach_StartTeachGame", "param,1");
        settings.setString("startteach", "1");
        settings.save();
    }
    // The level and the teaching flag are globals that carry the choice across the scene change,
    // so both are set before Loading is requested.
    PlayerData::mCurFightLevel = 100000;
    Global::mIsInTeachLevel = true;
    world().loadScene("Loading");
}

void MainView::keyMission() {
    if (mExit) return;
    actionExit();
    playClickSound(world());
    // Queuing after actionExit works because the view is loaded from a tween callback about 1.15 s
    // later, not inside actionExit itself.
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_choosemission);
    if (engine::Object* arrow = m_teachobj.tryGet()) world().destroy(arrow);
    Global::mGameMode = zefCommon::GAME_MODE_NORMAL;
    zefCommon::androidMethd::onEvent("mission_click_mainpage", "param,1");
}

void MainView::keyMuti() {
    if (mExit) return;
    // Opened level 3 still gets the message and 4 passes. The refusal comes before actionExit, so
    // the page remains usable.
    if (PlayerData::OpenedLevel() <= kMultiplayerOpensAbove) {
        showMessage("will Open after finish mission 4");
        return;
    }
    if (!PlayerData::m_isteachMuliti) {
        zefCommon::androidMethd::onEvent("teach_Muti_click_mainpage", "param,1");
        if (engine::Object* arrow = m_teachobj.tryGet()) world().destroy(arrow);
    }
    zefCommon::androidMethd::onEvent("Muti_click_mainpage", "param,1");
    Global::m_MulitiModeScene = "MulitiGameScene2";
    actionExit();
    playClickSound(world());
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_mulity);
    Global::mGameMode = zefCommon::GAME_MODE_MULITY;
}

void MainView::keyEndless() { showMessage("The mode will be open later, \nplease look forward to it"); }

void MainView::showMessage(const std::string& text) {
    playClickSound(world());
    parts::setText(mMsgText.tryGet(), text);
    showMsgPanel();
}

// Connects the currency bar found under the title to this page's handlers. Without a title or a
// bar the page works on, just without those shortcuts.
void MainView::listenToCurrencyBar() {
    engine::Object* title = mTitle.tryGet();
    auto* bar = title ? title->getComponentInChildren<CurrencyBar>(true) : nullptr;
    if (!bar) return;
    bar->onAddPhy.add(*this, [this] { keyAddPhy(); });
    bar->onAddCash.add(*this, [this] { keyShopPage(kShopCashTab); });
    bar->onAddGold.add(*this, [this] { keyShopPage(kShopGoldTab); });
}

void MainView::keyAddPhy() {
    // A popup still being watched blocks another one, so repeated presses cannot stack stamina
    // dialogs.
    if (mExit || mDialog.open()) return;
    mDialog.watch(rewards::openStaminaBuy(world()), {});
}

void MainView::keyShopPage(int page) {
    if (mExit) return;
    // The tab travels in a static member because this page is gone by the time the shop opens.
    ShopView::m_toPageIdx = page;
    if (UIManager* s = UIManager::find(world())) s->setNextView(zefCommon::ui_view_shop);
    actionExit();
}

void MainView::DisMsgPanel() {
    playClickSound(world());
    parts::show(mMsgPanel.tryGet(), false);
}

// Locks the page and plays the closing animation. Callers must test mExit beforehand, since this
// method does not, and a second call would start a second set of tweens with its own load.
void MainView::actionExit() {
    mExit = true;
    if (engine::Object* pop = mRewardDialog.tryGet()) world().destroy(pop);
    if (engine::Object* input = world().find("EventSystem")) input->setActive(false);
    parts::show(parts::find(mCanvas.tryGet(), "btnads"), false);
    parts::show(parts::find(mTitle.tryGet(), "btnjfq"), false);
    engine::Object* bgObject = parts::find(mCanvas.tryGet(), "Image");
    engine::Image* bg = bgObject ? bgObject->getComponent<engine::Image>() : nullptr;
    auto load = [this] { loadQueuedView(); };
    // The steps follow one another: buttons flatten until 0.15 s, the ball and spine shrink and
    // drop until 0.65 s, and the background fades until 1.15 s. The plain delay equals 0.65 + 0.5,
    // so the load comes at the same moment without a background.
    if (bg)
        engine::Tween::fade(*bg, 0, 0.5f).setDelay(0.65f).linkTo(*this).onComplete(load);
    else
        engine::Tween::delay(1.15f).linkTo(*this).onComplete(load);
    for (const char* name : kModes)
        if (engine::Object* b = parts::find(mCanvas.tryGet(), name)) engine::Tween::scaleY(*b, 0, 0.15f);
    for (engine::Object* o : {m_ball.tryGet(), m_ballspine.tryGet()}) {
        if (!o) continue;
        engine::Tween::scale(*o, 0, 0.5f).setDelay(0.15f);
        engine::Tween::localMoveY(*o, -220, 0.5f).setDelay(0.15f);
    }
}

// The reward and offer buttons.

void MainView::update() {
    mDialog.poll();
    // showdaily belongs to the page object, so the dialog opens by itself at most once per visit.
    // Opened level must be at least 2, and a page that is already leaving does not start it.
    if (PlayerData::mCanGetDailyReward && PlayerData::OpenedLevel() > 1 && !showdaily && !mExit &&
        m_cationIn) {
        showdaily = true;
        rewards::openDailyReward(world(), [this](bool got) { DailyRewardExit(got); });
    }
    // A pack bought this frame is celebrated here; the purchase handler opens the boxes it holds.
    if (Global::mupdateBuy && Global::mcurBuyidx > 7) playBuySuccess(world(), mCanvas.tryGet(), "buy1");
}

// Video requests carry a callback into this page, so the subscribers are dropped before the page
// object goes away.
void MainView::onDestroy() { rewards::dropVideoSubscribers(); }

void MainView::keyAds() {
    // One video request at a time: while an answer is pending, further presses do nothing.
    if (mExit || rewards::videoPending()) return;
    zefCommon::androidMethd::onEvent("click_ads", "view,cityView");
    playClickSound(world());
    rewards::requestVideo(*this, [this](bool ok) { adsCallBack(ok); });
}

void MainView::adsCallBack(bool success) {
    if (!success) {
        parts::setText(mMsgText.tryGet(), "Get ads reward faild,please try later.");
        showMsgPanel();
        zefCommon::androidMethd::onEvent("ads_reward_faild", "view,mianview");
        return;
    }
    // The popup is remembered so that actionExit can destroy it if the player leaves with it still
    // open.
    if (DialogGet* pop = DialogGet::open(world(), rewards::kVideoDiamonds))
        mRewardDialog = engine::Ref<engine::Object>(&pop->object());
    // payVideo grants the reward and returns what is left; at zero or below the button is hidden.
    if (rewards::payVideo() <= 0) parts::show(parts::find(mCanvas.tryGet(), "btnads"), false);
    zefCommon::androidMethd::onEvent("ads_reward_success", "view,mainview");
}

void MainView::showMsgPanel() {
    engine::Object* panel = mMsgPanel.tryGet();
    if (!panel) return;
    panel->setActive(true);
    // The box unfolds from zero height, so the panel must be active first. A panel without a "box"
    // child simply appears.
    if (engine::Object* box = parts::find(panel, "box")) {
        box->transform().setLocalScale({1, 0, 1});
        engine::Tween::scaleY(*box, 1, 0.3f);
    }
}

void MainView::keyDaily() {
    playClickSound(world());
    rewards::openDailyReward(world(), nullptr);
}

// After a claimed reward, shows at most one further dialog. The rating request comes first and
// needs opened level 4, a reward day above 1 and no stored "rate" key; otherwise a sale pack may
// follow from opened level 3. Clearing mshowSaleShop keeps that pack from being shown again after
// the next claim.
void MainView::DailyRewardExit(bool getreward) {
    if (!getreward) return;
    const int ol = PlayerData::OpenedLevel();
    if (ol > 3 && !engine::Settings::current().hasKey("rate") && PlayerData::mRewardDay > 1) {
        rewards::openDialog(world(), "Prefabs/" + Global::mResRoottPath + "UI_appraise", {});
    } else if (Global::mshowSaleShop && Global::isSaleItem(Global::mPackageIdx) && ol > 2) {
        Global::mshowSaleShop = false;
        keyPackage();
    }
}

void MainView::keyPackage() {
    const int pack = rewards::packageOffered(parts::find(mCanvas.tryGet(), "btngift"));
    mDialog.watch(rewards::openGift(world(), pack), {});
    playClickSound(world());
}

void MainView::keySeting() {
    if (mExit) return;
    playClickSound(world());
    engine::Resources::instantiate(world(), "Prefabs/" + Global::mResRoottPath + "UI_seting");
}

// Like the settings panel, this one is not handed to mDialog, so mDialog.open() does not count it.
void MainView::keySocial() {
    if (mExit) return;
    playClickSound(world());
    engine::Resources::instantiate(world(), "Prefabs/" + Global::mResRoottPath + "UI_facebook");
}

}  // namespace zefUI
