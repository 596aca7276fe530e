/*
 * Plays the ways a mission can begin, halt and end: the revive dialog, the pause menu, the endings
 * and the loading screen. Control runs through Global::mGameState, which the HUD and its dialogs
 * change and which the tests read back, together with the recorded scene loads. Most steps are
 * timed, so the tests run the world for a little less or more than a delay to see both sides of
 * it. Counters and settings are static, so they are set before the screen that reads them opens.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "battle/actors/pickups/UAVLogic.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/LoggedErrors.h"
#include "ui/dialogs/ui_relifeDialog.h"
#include "ui/flow/LoadingScene.h"
#include "ui/flow/PauseView.h"

namespace zefUI::testing {
namespace {

using zefCommon::Game_State_faild;
using zefCommon::Game_State_HeroDie;
using zefCommon::Game_State_Pause;
using zefCommon::Game_State_Runing;
using zefCommon::Game_State_success;
using zefCommon::Global;
using zefCommon::PlayerData;

/// The battle HUD over an empty battle, its revive dialog and its pause menu.
class BattleFlowTest : public FlowTest {
protected:
    // The mission record and the current level are in place before the HUD is made. The running
    // state is set after the HUD's first frame, so the test starts from it whatever that frame
    // did.
    void SetUp() override {
        FlowTest::SetUp();
        Global::mLevelData.add(1, mission(10));
        PlayerData::mCurFightLevel = 1;
        hud =
            engine::Resources::instantiate(world, "Prefabs/CanvasView")->getComponent<zefCommon::BattleUi>();
        frame();
        Global::mGameState = Game_State_Runing;
    }
    void TearDown() override {
        // The name is static and some tests replace it, so it is put back for the next one.
        ui_relifeDialog::sQuickBuyDialog = "UI_shop1";
        FlowTest::TearDown();
    }

    // Opens the revive dialog and waits until it counts. Returns null when the HUD refused to open
    // one. The pointer must not be read once the dialog has closed; pass it to gone() instead.
    ui_relifeDialog* fall() {
        hud->showRelifeDialog();
        frame();
        auto* dialog = world.findComponent<ui_relifeDialog>();
        run(0.6f);  // the box opens and the count starts
        return dialog;
    }
    // Compares addresses without reading the dialog, so it also works after the dialog was
    // destroyed.
    bool gone(ui_relifeDialog* dialog) { return world.findComponent<ui_relifeDialog>() != dialog; }

    zefCommon::BattleUi* hud = nullptr;
};

// The price is 10 of what Diamond() holds. Paying leaves 0 and the player with one of each bomb
// and one medkit; with 9 nothing is taken, the revive count stays at 1 from the first fall, and
// the countdown stops.
TEST_F(BattleFlowTest, TenGoldRevivesAndNineDoNot) {
    PlayerData::setDiamond(10);
    ui_relifeDialog* dialog = fall();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Global::mGameState, Game_State_HeroDie);
    EXPECT_TRUE(dialog->counting());
    dialog->keyRelife();
    EXPECT_EQ(PlayerData::Diamond(), 0);
    EXPECT_EQ(PlayerData::Bomb1(), 1);
    EXPECT_EQ(PlayerData::Bomb2(), 1);
    EXPECT_EQ(PlayerData::HpNum(), 1);
    EXPECT_EQ(Global::mRelifeNum, 1);
    run(0.6f);
    EXPECT_TRUE(gone(dialog));
    EXPECT_NE(Global::mGameState, Game_State_faild);

    PlayerData::setDiamond(9);
    dialog = fall();
    ui_relifeDialog::sQuickBuyDialog = "UI_watchad";  // any dialog stands in for the quick-buy
    dialog->keyRelife();
    EXPECT_EQ(PlayerData::Diamond(), 9);
    EXPECT_EQ(Global::mRelifeNum, 1);
    EXPECT_FALSE(dialog->counting());
}

TEST_F(BattleFlowTest, TheCountWaitsForTheQuickBuyDialogToClose) {
    ui_relifeDialog::sQuickBuyDialog = "UI_watchad";
    ui_relifeDialog* dialog = fall();
    dialog->keyRelife();
    engine::Object* shop = named("UI_watchad(Clone)");
    ASSERT_NE(shop, nullptr);
    const int count = dialog->mtimeCount;
    // Three seconds would take several steps off the count if the purchase flag resumed it. Only
    // the dialog's disappearance does, within two frames of its being destroyed.
    Global::mupdateBuy = true;  // a purchase on the way does not resume it
    run(3);
    EXPECT_FALSE(dialog->counting());
    EXPECT_EQ(dialog->mtimeCount, count);
    world.destroy(shop);
    frame();
    frame();
    EXPECT_TRUE(dialog->counting());
}

TEST_F(BattleFlowTest, AVideoRevivesAtMostTwiceAMission) {
    ui_relifeDialog* dialog = fall();
    // Asking for a video stops the count and registers a callback; the video's end uses that
    // callback up. A successful one raises both the video counter and the general revive counter.
    dialog->keyAds();
    EXPECT_FALSE(dialog->counting());
    ASSERT_FALSE(zefCommon::AdsScript::mVideoCallback.empty());
    videoEnds(true);
    EXPECT_TRUE(zefCommon::AdsScript::mVideoCallback.empty());
    EXPECT_EQ(Global::mVideoRelifeNum, 1);
    EXPECT_EQ(Global::mRelifeNum, 1);
    run(0.6f);
    EXPECT_TRUE(gone(dialog));

    // The limit is set directly instead of watching two videos. It is set before the dialog opens,
    // because the dialog then hides the video button and centres the revive button at x 0.
    Global::mVideoRelifeNum = 2;
    dialog = fall();
    EXPECT_FALSE(dialog->btnAds->object().activeSelf());
    EXPECT_FLOAT_EQ(dialog->btnRelife->transform().localPosition().x, 0);
    dialog->keyAds();  // the key still reaches it: refused
    EXPECT_TRUE(zefCommon::AdsScript::mVideoCallback.empty());
    EXPECT_TRUE(dialog->counting());
}

TEST_F(BattleFlowTest, AFailedVideoHoldsTheCountUntilThePanelCloses) {
    ui_relifeDialog* dialog = fall();
    dialog->keyAds();
    videoEnds(false);
    EXPECT_EQ(Global::mVideoRelifeNum, 0);
    const int count = dialog->mtimeCount;
    run(2);
    EXPECT_EQ(dialog->mtimeCount, count);
    dialog->DisMsgPanel();
    // Just over one second, so exactly one step is taken once the message panel is closed.
    run(1.05f);
    EXPECT_EQ(dialog->mtimeCount, count - 1);
}

TEST_F(BattleFlowTest, TheCountRunningOutLosesTheMission) {
    ui_relifeDialog* dialog = fall();
    // The count shows two digits and loses one a second. From 6 it runs out well within the next 8
    // s, which also cover the closing of the box.
    run(1);
    EXPECT_EQ(dialog->mTextTime->text(), "06");
    run(8);
    EXPECT_TRUE(gone(dialog));  // gone, so its count is not read any more
    EXPECT_EQ(Global::mGameState, Game_State_faild);
}

TEST_F(BattleFlowTest, TheDialogEmptiesTheVideoDelegateWhenItGoes) {
    ui_relifeDialog* dialog = fall();
    // This callback is not the dialog's own, which shows that closing empties the whole delegate.
    zefCommon::AdsScript::mVideoCallback.add([](bool, std::string) {});
    dialog->keyExit();
    run(0.6f);
    EXPECT_TRUE(zefCommon::AdsScript::mVideoCallback.empty());
}

TEST_F(BattleFlowTest, TheFirstEndingStands) {
    hud->showMissionSuccess();
    EXPECT_EQ(Global::mGameState, Game_State_success);
    // Failure, pause and revive are all requested after the win, and the HUD has to turn down the
    // three of them.
    hud->showMissionFaild();
    hud->keyPause();
    hud->showRelifeDialog();
    frame();
    EXPECT_EQ(Global::mGameState, Game_State_success);
    EXPECT_EQ(world.findComponent<PauseView>(), nullptr);
    EXPECT_EQ(world.findComponent<ui_relifeDialog>(), nullptr);
    run(3);  // the banner (2.6 s) ends: the settlement
    ASSERT_FALSE(loadedScenes.empty());
    EXPECT_EQ(loadedScenes.back(), "Settlement");
    // The fallback of -1 tells a stored gun 0 from a setting that was never written.
    EXPECT_EQ(engine::Settings::current().getInt("curusedgun", -1), 0);

    // A revive dialog still open when the battle was won neither revives nor loses.
    resetGame();
    // The member has to point at the new HUD, because fall() works through it.
    hud = engine::Resources::instantiate(world, "Prefabs/CanvasView")->getComponent<zefCommon::BattleUi>();
    frame();
    Global::mGameState = Game_State_Runing;
    ui_relifeDialog* dialog = fall();
    // The state is set by hand while the dialog is open, so its exit meets a battle that is
    // already decided and must not turn it into a failure.
    Global::mGameState = Game_State_success;
    dialog->keyExit();
    run(0.6f);
    EXPECT_EQ(Global::mGameState, Game_State_success);
}

TEST_F(BattleFlowTest, PauseFreezesTimeAfterItsEntranceAndQuitCountsAsAFailure) {
    hud->keyPause();
    auto* pause = world.findComponent<PauseView>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(Global::mGameState, Game_State_Pause);
    frame();
    EXPECT_EQ(textOf("txt_target_1"), "Hold the range.");
    // Time is stopped only after the entrance has played; freezing it at once would hold up an
    // animation that runs on the same clock.
    run(1);
    EXPECT_EQ(world.clock().timeScale, 0);
    pause->keyResume();
    EXPECT_EQ(world.clock().timeScale, 1);
    EXPECT_EQ(Global::mGameState, Game_State_Runing);
    // Gives the resumed pause view a frame to go, so the next search finds the new one.
    frame();

    Global::mRequestIntisAds = true;  // after any settlement: time is not frozen
    hud->keyPause();
    pause = world.findComponent<PauseView>();
    run(1);
    EXPECT_EQ(world.clock().timeScale, 1);
    pause->keyQuit();
    frame();
    // Besides recording the reason, quitting sets mNextLevel, the flag the menu's switcher looks
    // at first when it picks a view after a battle.
    EXPECT_EQ(Global::faildType, "user quit");
    EXPECT_TRUE(Global::mNextLevel);
    EXPECT_EQ(loadedScenes.back(), "UIScene");
}

TEST_F(BattleFlowTest, TheAimModeLessonsPauseShowsNoAdNoQuitButtonAndKeepsTimeRunning) {
    PlayerData::setOpenedLevel(3);
    // Pausing uses this flag up. Time goes on for the arrow, yet the state is Pause, so code that
    // must hold still during this lesson has to go by mGameState and not by the time scale.
    Global::isteachingChangeContral = true;
    hud->keyPause();
    frame();
    EXPECT_FALSE(Global::isteachingChangeContral) << "only the first pause teaches";
    EXPECT_EQ(services->ads.interstitialsShown + services->ads.interstitialLoads, 0);
    EXPECT_EQ(named("btn_paused_quit"), nullptr);
    EXPECT_NE(named("Panel"), nullptr);
    run(1);
    EXPECT_EQ(world.clock().timeScale, 1) << "the arrow keeps time running";
    EXPECT_EQ(Global::mGameState, Game_State_Pause);
}

// Needs sound to be on at the start: a single click must leave the flag false and show the "un"
// picture.
TEST_F(BattleFlowTest, TheSwitchesFlipTheirFlags) {
    hud->keyPause();
    frame();
    engine::Object* sound = named("btn_paused_sfx");
    ASSERT_NE(sound, nullptr);
    sound->getComponent<engine::Button>()->click();
    EXPECT_FALSE(Global::mSoundEnable);
    EXPECT_EQ(sound->getComponent<engine::Image>()->sprite(), "UITexture/paused/paused_unsfx");
}

// Has no battle HUD, since the loading screen comes before the battle; each test adds its own
// mission record.
class LoadingTest : public FlowTest {};

TEST_F(LoadingTest, ResetsTheBattleAndOpensItFourSecondsAfterTheMap) {
    Global::mLevelData.add(1, mission(10));
    PlayerData::mCurFightLevel = 1;
    Global::m_curSelectedLodingLevelIdx = 1;
    // Leftovers of an earlier mission. Every value differs from the one expected after the reset,
    // so a field that was skipped shows up.
    Global::mKillNum = 9;
    Global::mRelifeNum = Global::mVideoRelifeNum = 2;
    Global::mHpPecnet = 0.2f;
    Global::mKeepUseHandGun = false;
    Global::m_showweaponPackageIdx = 31;
    Global::mCollectedBoxNum[0] = 3;
    Global::m_usedBulletInGame = 40;
    Global::mCurCinemaIdx = 5;
    zefCommon::UAVLogic::cancollect = false;  // a drone was serving when the last mission ended
    engine::Object* screen = engine::Resources::instantiate(world, "Prefabs/UI_loading");
    ASSERT_NE(screen, nullptr);
    frame();
    EXPECT_EQ(Global::mKillNum, 0);
    EXPECT_EQ(Global::mRelifeNum, 0);
    EXPECT_EQ(Global::mVideoRelifeNum, 0);
    EXPECT_FLOAT_EQ(Global::mHpPecnet, 1);
    EXPECT_TRUE(Global::mKeepUseHandGun);
    EXPECT_EQ(Global::m_showweaponPackageIdx, -1);
    EXPECT_TRUE(Global::mCollectedBoxNum.empty());
    EXPECT_EQ(Global::m_usedBulletInGame, 0);
    EXPECT_EQ(Global::mCurCinemaIdx, -1);
    EXPECT_TRUE(Global::m_requestInstil);
    EXPECT_TRUE(zefCommon::UAVLogic::cancollect);
    EXPECT_EQ(textOf("line"), "");  // the line types in from nothing
    EXPECT_EQ(screen->findChild("Canvas/picture")->getComponent<engine::Image>()->sprite(),
              "UITexture/loading/loading_01");

    auto* loading = screen->getComponent<LoadingScene>();
    // Turns false when the component is destroyed, which lets the check further down ask before
    // reading it.
    engine::Ref<engine::Component> loadingAlive(loading);
    // The map is made early but kept inactive while the loading screen is still up.
    run(0.2f);
    ASSERT_TRUE(loading->misinstanceMap);
    ASSERT_TRUE(Global::mMapObject);
    EXPECT_FALSE(Global::mMapObject->activeSelf());
    // About 3.9 s have passed here and the scene may not open yet; the next 0.4 s carry the clock
    // past 4 s.
    run(3.7f);
    auto async = loading->async;  // outlives the loading screen, which the battle replaces
    EXPECT_FALSE(async->allowActivation);
    EXPECT_NE(textOf("line").find("customs officers"), std::string::npos);
    run(0.4f);
    // The order matters: mapLoad is read only if the loading screen still exists.
    EXPECT_TRUE(!loadingAlive || loading->mapLoad);
    EXPECT_TRUE(async->allowActivation);
    world.destroyImmediate(Global::mMapObject.get());
}

TEST_F(LoadingTest, UntilTheTrainingIsDoneEveryMissionShowsTheTraining) {
    PlayerData::mIsTeachGame0 = false;
    Global::mLevelData.add(1, mission(10));
    PlayerData::mCurFightLevel = 1;
    engine::Object* screen = engine::Resources::instantiate(world, "Prefabs/UI_loading");
    // Long enough for the line to have typed itself out, since it is compared whole.
    run(2.2f);
    EXPECT_EQ(screen->findChild("Canvas/picture")->getComponent<engine::Image>()->sprite(),
              LoadingScene::kTeachPicture);
    EXPECT_EQ(textOf("line"), LoadingScene::kTeachLine);
    // The map is held by a global and not by the screen, so the test removes it, if it was made at
    // all.
    if (Global::mMapObject) world.destroyImmediate(Global::mMapObject.get());
}

TEST_F(LoadingTest, AMissingMissionOrMapIsLoggedAndGoesBackToTheMenus) {
    auto missing = mission(10);
    missing.mPrefab = "Prefabs/testing/noSuchMap";
    Global::mLevelData.add(2, missing);
    // Key 7 was never added to the level table, while key 2 has a record that names a map which
    // does not exist.
    for (int key : {7, 2}) {  // no record; a record whose map is not there
        SCOPED_TRACE(key);
        // Cleared in each pass because the list is compared whole: exactly one load, and that of
        // the menus.
        loadedScenes.clear();
        PlayerData::mCurFightLevel = key;
        testsupport::ExpectLoggedErrors errors;
        // Held by a reference because the screen may be gone after the run; it is destroyed below
        // only if it is still there.
        engine::Ref<engine::Object> screen(engine::Resources::instantiate(world, "Prefabs/UI_loading"));
        run(0.5f);
        EXPECT_GE(errors.count(), 1);
        EXPECT_EQ(loadedScenes, std::vector<std::string>{"UIScene"});  // and never "GameScene"
        EXPECT_FALSE(Global::mMapObject);
        if (screen) world.destroyImmediate(screen.get());
    }
}

}  // namespace
}  // namespace zefUI::testing
