/*
 * Checks that the daily reward, the achievements, the video and login rewards and the star boxes
 * pay what they promise, once, and that claims reach the save file; the briefing and the hub
 * follow at the end. Amounts are noted before a claim and compared after it. To prove a save, a
 * test spoils the value in memory and loads the file again, so the right value can only come from
 * there. That needs the start-up load marked as done, which the reward fixtures do in SetUp.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../core/services/FakeServices.h"
#include "MenuRoadFixture.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AdsScript.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Achivement.h"
#include "frontend/DailyReward.h"
#include "frontend/FrontRewards.h"
#include "frontend/MianView.h"
#include "frontend/MissionDialog.h"
#include "frontend/SelecteMission.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/flow/FlowTypes.h"
#include "ui/framework/Screens.h"
#include "ui/framework/ViewParts.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

/// Whether a text showing exactly `text` is on screen (toasts are plain texts on the canvas).
bool onScreen(engine::World& world, const std::string& text) {
    // The whole text has to match, and the object has to be active up to its root, so a hidden
    // label with the same words does not count.
    for (engine::Text* t : world.findComponents<engine::Text>())
        if (t->object().activeInHierarchy() && t->text() == text) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Daily reward.

class DailyRewardTest : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        registerFlowTypes();        // the keep-or-sell dialog
        Global::mNeedLoad = false;  // the start-up load has run: saves are written
    }
    /// Opens the dialog on a claimable or claimed day and lets the panel arrive.
    DailyReward* open(bool claimable) {
        // The claim happens as the dialog opens, so the flag has to be set first. Clearing `exits`
        // leaves the list to the callbacks of this one opening.
        PlayerData::mCanGetDailyReward = claimable;
        exits.clear();
        DailyReward* d = rewards::openDailyReward(world, [this](bool got) { exits.push_back(got); });
        run(0.6f);
        return d;
    }
    /// Lets the tick finish and closes the dialog with the back button's handler.
    void close(DailyReward* d) {
        // The back handler does nothing while the tick is playing, so an exit called at once would
        // leave the dialog open and `exits` empty.
        run(1.1f);
        d->keyExit();
        run(0.6f);
        // Removes a keep-or-sell dialog that a granted gun has brought, so the next day counts its
        // own alone.
        for (SellDialog* s : world.findComponents<SellDialog>()) world.destroy(&s->object());
        frame();
    }
    // One entry for each time the dialog reported its closing: true when that opening granted a
    // day, false when it only showed the claimed ones. Comparing the whole list also catches a
    // callback that ran twice.
    std::vector<bool> exits;
};

TEST_F(DailyRewardTest, SevenDaysGrantTheirRewardsOnceEachAndTheEighthStartsAgain) {
    // The words on screen differ from the names of the counters: what Gold() counts is called Cash
    // in the toasts, and what Diamond() counts is called Gold. Day 1 adds 1000 to Gold() and says
    // "Cash x1000", day 4 adds 50 to Diamond() and says "Gold x50".
    struct Day {
        int gold, diamond, bomb1, bomb2, guns, boxes;
        const char* toast;
    };
    const Day days[] = {
        {1000, 0, 0, 0, 0, 0, "Cash x1000"},
        {0, 0, 5, 5, 0, 0, "Grenade x5,Cryo Grenade X5"},
        {0, 0, 0, 0, 1, 0, nullptr},
        {0, 50, 0, 0, 0, 0, "Gold x50"},
        {50000, 0, 0, 0, 0, 0, "Cash 50000"},
        {0, 0, 0, 0, 0, 3},
        {0, 0, 0, 0, 0, 3},
    };
    // The eighth round proves the wrap: (8 - 1) % 7 = 0 picks the first row again, and the
    // expected reward day is 0 + 1 = 1.
    for (int d = 1; d <= 8; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        const Day& want = days[(d - 1) % 7];
        // Noted before the dialog opens, because opening it already pays the day.
        const int gold = PlayerData::Gold(), diamond = PlayerData::Diamond(), bomb1 = PlayerData::Bomb1(),
                  bomb2 = PlayerData::Bomb2();
        const auto guns = PlayerData::mListWeapon.size();
        DailyReward* dialog = open(true);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(PlayerData::mRewardDay, (d - 1) % 7 + 1);
        EXPECT_FALSE(PlayerData::mCanGetDailyReward);
        EXPECT_EQ(PlayerData::Gold() - gold, want.gold);
        EXPECT_EQ(PlayerData::Diamond() - diamond, want.diamond);
        EXPECT_EQ(PlayerData::Bomb1() - bomb1, want.bomb1);
        EXPECT_EQ(PlayerData::Bomb2() - bomb2, want.bomb2);
        EXPECT_EQ(PlayerData::mListWeapon.size() - guns, static_cast<std::size_t>(want.guns));
        EXPECT_EQ(dialog->boxnum2 + dialog->boxnum3, want.boxes) << "boxes wait for the tick";
        if (want.toast) {
            EXPECT_TRUE(onScreen(world, want.toast));
        }
        if (want.guns) {
            EXPECT_EQ(world.findComponents<SellDialog>().size(), 1u) << "the gun is shown";
        }
        // Brings the time since opening to 1.3 s. At 0.6 s the three boxes of days 6 and 7 were
        // still waiting, and by now the tick has rolled them. What they gave is not compared,
        // since only the box count is known beforehand.
        run(0.7f);
        EXPECT_EQ(dialog->boxnum2 + dialog->boxnum3, 0) << "the tick has rolled the boxes";
        close(dialog);
        EXPECT_EQ(exits, std::vector<bool>{true});

        // The same day again: the claimed days show, nothing more is granted.
        const int goldAfter = PlayerData::Gold(), dayAfter = PlayerData::mRewardDay;
        DailyReward* again = open(false);
        EXPECT_EQ(PlayerData::Gold(), goldAfter);
        EXPECT_EQ(PlayerData::mRewardDay, dayAfter);
        close(again);
        EXPECT_EQ(exits, std::vector<bool>{false});
    }
}

TEST_F(DailyRewardTest, AClaimIsSavedAtOnceAndARestartedCycleStillDrawsTheSevenDaysClaimed) {
    // A full cycle: the next claim starts again at day 1. All seven ticks are expected all the
    // same, so the drawing cannot be going by the new day number alone.
    PlayerData::mRewardDay = 7;
    DailyReward* dialog = open(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(PlayerData::mRewardDay, 1);
    for (int d = 1; d <= 7; ++d)
        EXPECT_TRUE(parts::shown(
            dialog->object().findChild("Canvas/img_registerbg_1/btn_register_" + std::to_string(d) + "/gou")))
            << d;
    // What was saved is what a restart reads.
    PlayerData::mRewardDay = 4;
    ASSERT_TRUE(PlayerData::loadDataFromFile());
    EXPECT_EQ(PlayerData::mRewardDay, 1);
    EXPECT_FALSE(PlayerData::mCanGetDailyReward);
}

TEST_F(DailyRewardTest, TheBackButtonWorksOnceTheDayIsMarkedAndClosesOnce) {
    DailyReward* dialog = open(true);
    ASSERT_NE(dialog, nullptr);
    dialog->keyExit();  // the tick is still playing: the back button is not wired yet
    run(0.6f);
    EXPECT_TRUE(exits.empty());
    run(0.5f);
    engine::Object* back = dialog->object().findChild("Canvas/img_registerbg_1/btn_registerback");
    ASSERT_NE(back, nullptr);
    // Clears any keep-or-sell dialog from the screen, so that the press below, which goes through
    // the hit test, can reach the back button.
    for (SellDialog* s : world.findComponents<SellDialog>()) world.destroy(&s->object());
    frame();
    const engine::Vec3 at = back->transform().position();
    press(1, {at.x, at.y});
    lift(1, {at.x, at.y});
    // A second exit right after the press, while the dialog is still closing. The single entry in
    // `exits` shows that it was ignored.
    dialog->keyExit();
    run(0.6f);
    EXPECT_EQ(exits, std::vector<bool>{true});
    EXPECT_TRUE(world.findComponents<DailyReward>().empty());
}

TEST_F(DailyRewardTest, TheMainPageOpensTheDayByItselfFromTheThirdMissionOnAndOnlyOnce) {
    PlayerData::mIsTeachGame0 = true;
    // The counter starts at 0, so 2 stands for the third mission. With 1 the day stays claimable
    // but the page does not open it.
    for (int ol : {1, 2}) {
        SCOPED_TRACE(ol);
        closeMenus();
        PlayerData::setOpenedLevel(ol);
        PlayerData::mCanGetDailyReward = true;
        openMenus(zefCommon::ui_view_main);
        run(0.5f);
        EXPECT_TRUE(world.findComponents<DailyReward>().empty()) << "not before the buttons have arrived";
        run(1.5f);
        EXPECT_EQ(world.findComponents<DailyReward>().size(), ol > 1 ? 1u : 0u);
    }
    // The first exit may come while the tick still plays and then has no effect. Two seconds later
    // the handler is wired, and the second loop closes whatever is left.
    for (DailyReward* d : world.findComponents<DailyReward>()) d->keyExit();
    run(2);
    for (DailyReward* d : world.findComponents<DailyReward>()) d->keyExit();
    run(1);
    for (SellDialog* s : world.findComponents<SellDialog>()) world.destroy(&s->object());
    PlayerData::mCanGetDailyReward = true;  // claimable again, but this page has shown it
    run(1);
    EXPECT_TRUE(world.findComponents<DailyReward>().empty());
}

// ---------------------------------------------------------------------------------------------------
// Achievements.

TEST(AchievementOrder, ClaimableFirstThenTheFeaturedThenTheRestThenTheClaimed) {
    // Goals are 5 throughout. Items 2 and 7 have reached theirs with 9 and 5 and lead the list.
    // The featured ones follow in their own order from 20 to 13, then the others from 4 upwards,
    // and 1, already claimed, comes last.
    std::vector<int> progress(38, 0), goal(38, 5);
    progress[7] = 5;
    progress[2] = 9;
    progress[1] = Achivement::kClaimed;
    const std::vector<int> order = Achivement::listOrder(progress, goal);
    ASSERT_EQ(order.size(), 38u);
    const std::vector<int> head(order.begin(), order.begin() + 12);
    EXPECT_EQ(head, (std::vector<int>{2, 7, 20, 19, 18, 5, 0, 3, 13, 4, 6, 8}));
    EXPECT_EQ(order.back(), 1);
    // Sorting a copy and finding 0 to 37 shows that the order neither loses an achievement nor
    // lists one twice.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 38; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
}

class AchievementsTest : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        registerFlowTypes();        // the keep-or-sell dialog
        Global::mNeedLoad = false;  // the start-up load has run: saves are written
    }
    Achivement* openView() {
        openMenus(zefCommon::ui_view_achive);
        run(0.6f);
        return viewComponent<Achivement>();
    }
    // The id has to exist in the achievement table, since the record found is used directly.
    static int goal(int id) { return Global::mAchives.find(id)->Values(); }
    // Takes the position in the list, not the achievement's id. A claim reorders the list, so the
    // same achievement sits in another cell afterwards.
    engine::Object* cell(int position) { return part("content/cell_" + std::to_string(position)); }
};

TEST_F(AchievementsTest, ClaimingOnePaysItOnceAndMovesItToTheEndMarkedClaimed) {
    const int id = 1;  // "Scrap Metal": 30 gold
    const auto* record = Global::mAchives.find(id);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->mRewardType, 4);
    // Progress equal to the goal makes the achievement claimable, which puts it at the front of
    // the list and therefore into cell 0.
    PlayerData::setAvhiveValue(id, goal(id));
    Achivement* view = openView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->listed().front(), id);
    EXPECT_EQ(parts::find(cell(0), "Button")->getComponent<engine::Image>()->sprite(),
              "UITexture/achivement/achivement_cmpt");
    const int diamond = PlayerData::Diamond();
    tap("content/cell_0/Button");
    EXPECT_EQ(PlayerData::Diamond(), diamond + record->RewadrNum());
    // A claimed achievement is stored as a negative progress value. The cell must not print it,
    // which is why the text below is expected to read goal/goal.
    EXPECT_LT(PlayerData::getAchiveValues(id), 0);
    EXPECT_EQ(view->listed().back(), id);
    engine::Object* last = cell(static_cast<int>(view->listed().size()) - 1);
    EXPECT_EQ(parts::find(last, "Button")->getComponent<engine::Image>()->sprite(),
              "UITexture/achivement/achivement_got");
    EXPECT_FALSE(parts::touchable(parts::find(last, "Button")));
    EXPECT_EQ(parts::text(parts::find(last, "Text_value")),
              std::to_string(goal(id)) + "/" + std::to_string(goal(id)));
    view->keyCell(static_cast<int>(view->listed().size()) - 1);  // by name: a claimed one pays nothing
    EXPECT_EQ(PlayerData::Diamond(), diamond + record->RewadrNum());
}

TEST_F(AchievementsTest, ClaimAllPaysEveryFinishedOneAndShowsTheirToastsLastFirstWithoutDialogs) {
    const int gun = 9;   // armour piece 15
    const int cash = 0;  // 3000 cash
    const int gold = 1;  // 30 gold
    // Three finished achievements with three kinds of reward: cash, gold and a piece of armour.
    // The toasts come out in reverse order of the claims, half a second apart, so the armour is
    // seen first and the cash last.
    for (int id : {cash, gold, gun}) PlayerData::setAvhiveValue(id, goal(id));
    Achivement* view = openView();
    ASSERT_NE(view, nullptr);
    const int cashBefore = PlayerData::Gold();
    const auto armour = PlayerData::mListEquip.size();
    tap("btn_getall");
    EXPECT_EQ(PlayerData::Gold(), cashBefore + Global::mAchives.find(cash)->RewadrNum());
    EXPECT_EQ(PlayerData::mListEquip.size(), armour + 1);
    // Armour claimed one by one may be offered for sale, but claiming everything together must not
    // stack dialogs over the page.
    EXPECT_TRUE(world.findComponents<SellDialog>().empty());
    const std::string armourToast = Global::mEquips.find(15)->mName + " X1";
    EXPECT_TRUE(onScreen(world, armourToast)) << "the last claimed shows first";
    run(0.5f);
    EXPECT_TRUE(onScreen(world, "Gold X30"));
    run(0.5f);
    EXPECT_TRUE(onScreen(world, "Cash X3000"));
    for (int id : {cash, gold, gun}) EXPECT_LT(PlayerData::getAchiveValues(id), 0);
}

TEST_F(AchievementsTest,
       GoOnTheMultiplayerAchievementsWaitsForMissionEightThenOpensTheLauncherInMultiplayerMode) {
    for (int id : {13, 16}) {
        SCOPED_TRACE(id);
        closeMenus();
        // The first pass ends in multiplayer mode. Without the reset the second one would find the
        // mode already set and prove nothing.
        Global::mGameMode = zefCommon::GAME_MODE_NORMAL;
        PlayerData::setOpenedLevel(7);
        Achivement* view = openView();
        ASSERT_NE(view, nullptr);
        const auto& list = view->listed();
        // keyCell expects a list position, so the id is searched in the order now shown.
        const int at = static_cast<int>(std::find(list.begin(), list.end(), id) - list.begin());
        view->keyCell(at);
        EXPECT_TRUE(onScreen(world, "mulitiMode will Open after finish mission 8"));
        EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_achive);

        // The counter changes while the view stays open, and the same cell now leads on, so the
        // limit is checked at each press and not when the page opens.
        PlayerData::setOpenedLevel(8);
        view->keyCell(at);
        frame();
        EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_mulity);
        EXPECT_EQ(Global::mGameMode, zefCommon::GAME_MODE_MULITY);
    }
}

TEST_F(AchievementsTest, TheLastVideoOfTheDayPaysTwoGoldSavesTheCountAndHidesTheButton) {
    // Stands in for the ad services while the test runs. It counts the videos and never finishes
    // one by itself, so the test decides when the callback fires.
    zefCommon::testing::FakeServices services;
    Global::mAdsNum = 1;
    Achivement* view = openView();
    ASSERT_NE(view, nullptr);
    const int diamond = PlayerData::Diamond();
    view->keyAds();
    view->keyAds();  // a second tap while the first waits subscribes nothing more
    EXPECT_EQ(zefCommon::AdsScript::mVideoCallback.count(), 1);
    EXPECT_EQ(services.ads.videosShown, 1);
    // Reports the video as watched by calling the callback directly. One subscription pays 2 gold;
    // a second one from the repeated tap would have made it 4.
    zefCommon::AdsScript::mVideoCallback(true, "desktop");
    EXPECT_EQ(PlayerData::Diamond(), diamond + 2);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Settings::current().getInt("AdsNum", -1), 0);
    EXPECT_FALSE(parts::shown(part("detail/btnads")));
    // The view has to unsubscribe after the payment, otherwise the next finished video would pay
    // here again.
    EXPECT_TRUE(zefCommon::AdsScript::mVideoCallback.empty());
    const int saved = PlayerData::Diamond();
    PlayerData::setDiamond(0);
    ASSERT_TRUE(PlayerData::loadDataFromFile());
    EXPECT_EQ(PlayerData::Diamond(), saved) << "the reward was saved at once";
}

TEST_F(AchievementsTest, TheSocialLoginRewardIsPaidOnceAndSavedAtOnce) {
    const int diamond = PlayerData::Diamond();
    // The answer tells whether anything was paid. The setting checked below remembers the payment,
    // so the second call returns false and the amount grows by 5 and not by 10.
    EXPECT_TRUE(rewards::payLoginReward());
    EXPECT_FALSE(rewards::payLoginReward());
    EXPECT_EQ(PlayerData::Diamond(), diamond + 5);
    EXPECT_EQ(engine::Settings::current().getInt("loginfb"), 1);
    EXPECT_FALSE(engine::Settings::current().dirty()) << "the setting is written";
    PlayerData::setDiamond(0);
    ASSERT_TRUE(PlayerData::loadDataFromFile());
    EXPECT_EQ(PlayerData::Diamond(), diamond + 5);
}

// ---------------------------------------------------------------------------------------------------
// Star boxes.

class StarBoxTest : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        registerFlowTypes();        // the keep-or-sell dialog
        Global::mNeedLoad = false;  // the start-up load has run: saves are written
    }
    SelecteMission* openWithStars(int stars) {
        PlayerData::mIsTeachEquip = PlayerData::mIsTeachAddeuip = PlayerData::m_isteachMuliti = true;
        PlayerData::setOpenedLevel(4);
        Global::mshowSaleShop = false;  // the sale offer a returning player meets on arrival stays shut
        for (int m = 0; m < 4; ++m) {
            std::vector<int> s(3, 0);
            // Hands the stars out from the first mission on, three to a mission. With 5 stars
            // mission 0 gets {1, 1, 1}, mission 1 gets {1, 1, 0}, and the other two get none.
            for (int i = 0; i < 3; ++i) s[static_cast<std::size_t>(i)] = m * 3 + i < stars ? 1 : 0;
            PlayerData::mStarNum[m] = s;
        }
        openMenus(zefCommon::ui_view_choosemission);
        run(0.6f);
        SelecteMission* screen = viewComponent<SelecteMission>();
        // A counter of 4 opens the page on stage 1, so one step to the left is needed to reach the
        // stage whose stars were set.
        if (screen) screen->keyL();  // stage 0
        run(0.4f);
        return screen;
    }
    std::string boxAnimation(int box) {
        auto* s = part("box" + std::to_string(box + 1))->getComponent<engine::SkeletonGraphic>();
        // With no animation on track 0 the result is empty, so a comparison fails instead of
        // reading through a null pointer.
        return s->current(0) ? s->current(0)->animationName() : std::string();
    }
};

TEST(StarBoxRules, TheBarFillsAThirdAtSixTwoThirdsAtTenAndWholeAtTwelve) {
    // The bar does not grow evenly over the twelve stars. 3 stars give 0.165, half of the third
    // reached at 6, while 11 give 11/12 = 0.917, which is more than the midpoint between 0.66 and
    // 1.
    const std::pair<int, float> cases[] = {{0, 0},      {3, 0.165f},     {6, 0.33f},
                                           {10, 0.66f}, {11, 11 / 12.f}, {12, 1}};
    for (auto [stars, fill] : cases) EXPECT_NEAR(SelecteMission::starBarFill(stars), fill, 1e-4f) << stars;
    // An unopened box changes its animation when its own limit is reached: the first one does so
    // between 5 and 6 stars, while the second still waits at 6. An opened box rests in its standby
    // animation even with 0 stars.
    EXPECT_STREQ(SelecteMission::boxAnimation(0, false, 5), "close02");
    EXPECT_STREQ(SelecteMission::boxAnimation(0, false, 6), "close2");
    EXPECT_STREQ(SelecteMission::boxAnimation(1, false, 6), "close04");
    EXPECT_STREQ(SelecteMission::boxAnimation(2, true, 0), "standby5");
}

TEST_F(StarBoxTest, FiveStarsOpenNoBoxAndSayHowManyAreMissing) {
    SelecteMission* screen = openWithStars(5);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(parts::text(part("staricon/starNum")), "5/12");
    // With 5 stars the boxes must look just as they do with none, since the first limit is 6. The
    // message below names the difference, 6 - 5 = 1.
    for (int b = 0; b < 3; ++b) EXPECT_EQ(boxAnimation(b), SelecteMission::boxAnimation(b, false, 0));
    tap("box1");
    EXPECT_EQ(PlayerData::m_starBoxState[0], 0);
    EXPECT_TRUE(parts::shown(part("msg2")));
    EXPECT_EQ(parts::text(part("msg2/box/txt_mission_1")), "Collect 1 more stars to get the Strongbox");
}

TEST_F(StarBoxTest, SixStarsOpenTheFirstBoxOnceOnItsStageAlone) {
    SelecteMission* screen = openWithStars(6);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(boxAnimation(0), "close2");
    EXPECT_EQ(boxAnimation(1), "close04");
    tap("box1");
    // The state is kept for each stage, so opening a box on stage 0 leaves the entry of stage 1 at
    // 0.
    EXPECT_EQ(PlayerData::m_starBoxState[0], 1);
    EXPECT_EQ(PlayerData::m_starBoxState[1], 0);
    EXPECT_EQ(boxAnimation(0), "standby2");
    screen->keyBox(0);  // opened: nothing more
    EXPECT_EQ(PlayerData::m_starBoxState[0], 1);
    PlayerData::m_starBoxState[0] = 0;
    ASSERT_TRUE(PlayerData::loadDataFromFile());
    EXPECT_EQ(PlayerData::m_starBoxState[0], 1) << "the claim was saved";
}

TEST_F(MenuRoadTest, OnAWhollyLockedStageTheBattleButtonIsOffAndPlayRefusesTheMission) {
    PlayerData::mIsTeachEquip = PlayerData::mIsTeachAddeuip = PlayerData::m_isteachMuliti = true;
    // With the counter at 2 all of stage 1 is locked. The arrow may still go there, but neither
    // the button nor the handler may start a mission from it.
    PlayerData::setOpenedLevel(2);
    openMenus(zefCommon::ui_view_choosemission);
    run(0.6f);
    SelecteMission* screen = viewComponent<SelecteMission>();
    ASSERT_NE(screen, nullptr);
    screen->keyR();
    run(0.4f);
    EXPECT_EQ(screen->selectedStage(), 1);
    EXPECT_FALSE(parts::touchable(part("mission_bg_2.png/btn_battle")));
    screen->keyPlay();  // by name, past the disabled button
    run(0.6f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_choosemission);
    EXPECT_FALSE(TeamView::canIntoGame);
}

// ---------------------------------------------------------------------------------------------------
// Briefing and hub.

TEST_F(MenuRoadTest, TheBriefingShowsTheEarnedStarsAndItsFightEmptiesOnlyTheSlotsThatNameTheMission) {
    PlayerData::mIsTeachGame0 = true;
    PlayerData::setOpenedLevel(3);
    PlayerData::mCurFightLevel = 2;
    // The middle star is missing on purpose. The briefing shows each star at its own task, unlike
    // the marks of mission select, which fill from the left.
    PlayerData::mStarNum[2] = {1, 0, 1};
    // Slot 0 names the mission about to be fought and slot 1 names another. The fight sets slot 0
    // to -1 and restarts its time, while the 11 and the 7 of slot 1 stay as they are.
    PlayerData::mTaskLevelId0 = 2;
    PlayerData::mTaskLevelTime0 = 5;
    PlayerData::mTaskLevelId1 = 11;
    PlayerData::mTaskLevelTime1 = 7;
    MissionDialog* dialog = openPopup<MissionDialog>(world, "Prefabs/UI_missionInfo");
    ASSERT_NE(dialog, nullptr);
    frame();
    engine::Object* canvas = dialog->object().findChild("Canvas");
    // The fight button appears after the dialog has arrived, so it is hidden on the first frame
    // and shown 0.6 s later.
    EXPECT_FALSE(parts::shown(canvas->findChild("btn_missionfight")));
    run(0.6f);
    EXPECT_TRUE(parts::shown(canvas->findChild("btn_missionfight")));
    auto star = [&](int i) {
        return canvas->findChild("img_missionbg_1/tasks/img_missionstar" + std::to_string(i))
            ->getComponent<engine::Image>()
            ->sprite();
    };
    EXPECT_EQ(star(1), "UITexture/city/city_star");
    EXPECT_EQ(star(2), "UITexture/city/city_star2");
    EXPECT_EQ(star(3), "UITexture/city/city_star");
    dialog->keyFight();
    frame();
    EXPECT_EQ(loadedScene, "LoadingScene");
    EXPECT_EQ(PlayerData::mTaskLevelId0, -1);
    EXPECT_EQ(PlayerData::mTaskLevelTime0, static_cast<float>(Global::TaskLevel_Delta0));
    EXPECT_EQ(PlayerData::mTaskLevelId1, 11);
    EXPECT_EQ(PlayerData::mTaskLevelTime1, 7);
}

class HubTest : public MenuRoadTest {
protected:
    MianView* openHub() {
        PlayerData::mIsTeachGame0 = true;
        MianView* hub = openPopup<MianView>(world, "Prefabs/UI_hub");
        run(0.6f);
        return hub;
    }
};

TEST_F(HubTest, TheTutorialPointsAtTheNextStepAndLocksTheButtonsAroundIt) {
    struct Case {
        int openedLevel;
        bool equipDone, upgradeDone, weaponDone, ownsArmour;
        bool prompt, equipTouchable, missionTouchable;
    };
    // The third and fourth cases differ in the armour alone. Without any there is nothing to put
    // on, so no prompt appears and both buttons stay open; with one piece the prompt comes and the
    // mission button is locked until the armour is dealt with.
    const Case cases[] = {
        {1, true, false, true, false, true, false, true},  // the upgrade button alone
        {2, true, true, true, false, false, true, true},   // nothing left to teach
        {2, false, true, true, false, false, true, true},  // no armour to put on: no prompt
        {2, false, true, true, true, true, true, false},   // armour owned: put it on
        {0, true, false, true, false, true, false, true},  // the first mission
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("opened " + std::to_string(c.openedLevel));
        // Removes the hub of the previous case and lets a frame pass, so that the next one is the
        // only hub in the world.
        for (MianView* h : world.findComponents<MianView>()) world.destroy(&h->object());
        frame();
        PlayerData::setOpenedLevel(c.openedLevel);
        PlayerData::mIsTeachEquip = c.equipDone;
        PlayerData::mIsTeachUpgrade = c.upgradeDone;
        PlayerData::mIsTeachAddeuip = c.weaponDone;
        // The armour list is shared by all cases, so a piece added for one would otherwise turn up
        // in the next.
        PlayerData::mListEquip.clear();
        if (c.ownsArmour) PlayerData::addEquip(0);
        MianView* hub = openHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->teachPanel() != nullptr, c.prompt);
        engine::Object* root = hub->object().findChild("Canvas/row/viewport/content");
        EXPECT_EQ(parts::touchable(root->findChild("btn_equip")), c.equipTouchable);
        EXPECT_EQ(parts::touchable(root->findChild("btn_mission")), c.missionTouchable);
    }
}

TEST_F(HubTest, ScrollingTheRowToItsEndShiftsThePicturesThirtyToTheRight) {
    MianView* hub = openHub();
    ASSERT_NE(hub, nullptr);
    engine::Object* arsenal = hub->object().findChild("Canvas/row/viewport/content/btn_arsenal");
    // Measured before any scrolling. The return to this place at 0 shows that the shift is worked
    // out from the home position and does not add up from call to call.
    const float home = arsenal->transform().localPosition().x;
    hub->parallax(1);
    EXPECT_FLOAT_EQ(arsenal->transform().localPosition().x, home + 30);
    hub->parallax(0);
    EXPECT_FLOAT_EQ(arsenal->transform().localPosition().x, home);
}

}  // namespace
}  // namespace zefUI::testing
