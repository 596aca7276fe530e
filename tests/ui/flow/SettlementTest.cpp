/*
 * Opens the screens shown after a won or lost mission in a test world and checks what they pay,
 * store, show and offer. Each case first writes the outcome of a battle into the statics of Global
 * and PlayerData, then won() or lost() instantiates the screen's prefab and steps one frame, after
 * which rewards and texts can be read. That order matters, as the screen settles the mission when
 * it starts. Other tests go on to press the screen's buttons, end a video, open strongboxes or
 * sell a gun, and a few call the rules for tasks, boxes and offers directly.
 */
#include <gtest/gtest.h>

#include <array>

#include "FlowFixture.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/ui/Image.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/flow/SaleOffers.h"
#include "ui/flow/SettlementFaild.h"
#include "ui/flow/SettlementRules.h"
#include "ui/flow/SettlementSuccess.h"
#include "ui/framework/MessagePanel.h"
#include "ui/framework/Screens.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

// FlowTest::SetUp calls resetGame through the virtual, so the mission below exists before each
// test body. Tests with several cases call it again to start each one afresh.
class SettlementTest : public FlowTest {
protected:
    // The base goes first because it runs classInit on Global and PlayerData; tables filled before
    // it could be lost. Settings are already open by then, as SetUp opens them before it calls
    // this.
    void resetGame() override {
        FlowTest::resetGame();
        addTask(10, zefCommon::star_task_type_passLevel, 0, "Complete the mission");
        addTask(11, zefCommon::star_task_type_hpPecent, 50, "Finish with half your health");
        addTask(12, zefCommon::star_task_type_timelimite, 260, "Finish within 260 s");
        // mission(10) refers to the tasks 10, 11 and 12 added above: the base number and the two
        // after it.
        Global::mLevelData.add(1, mission(10));  // stage 0, mission 1
        PlayerData::mCurFightLevel = 1;
        PlayerData::setOpenedLevel(1);
        PlayerData::mStarNum[1] = {0, 0, 0};
        // -1 stands for a mission without a grade; the grades stored by a win run from 1 for D to
        // 5 for S.
        PlayerData::mLevelScore.assign(16, -1);
        PlayerData::setGold(1000);
        engine::Settings::current().setInt("rate", 1);  // no rate dialog in these cases
    }

    // The game state is set before the prefab is instantiated, so the screen finds a won battle
    // when it starts. The result is null when the prefab gives no object or lacks the component,
    // so callers assert on it first.
    SettlementSuccess* won() {
        Global::mGameState = zefCommon::Game_State_success;
        engine::Object* screen = engine::Resources::instantiate(world, "Prefabs/UI_MissionSuccess");
        frame();
        return screen ? screen->getComponent<SettlementSuccess>() : nullptr;
    }
    // Unlike won() this leaves the game state as it is.
    SettlementFaild* lost() {
        engine::Object* screen = engine::Resources::instantiate(world, "Prefabs/UI_MissionFaild");
        frame();
        return screen ? screen->getComponent<SettlementFaild>() : nullptr;
    }
};

// Gold = multiplier x (600 + 40 L), experience = multiplier x (0.5 L^3 + 150), in single precision.
struct WonCase {
    const char* what;
    float hp;        // share of health left: task 11 wants 50 %
    float passTime;  // task 12 wants at most 260 s; S wants at most 240 s (80 % of 300)
    int level;       // the character's level before the reward
    int stars;
    int grade;
    int gold;
    int experience;  // paid; what is left on the bar after any level reached
    int levelAfter;  // a level is reached at 4 (L + 1)^4 + 200 experience
    int experienceLeft;
};

TEST_F(SettlementTest, AWonMissionPaysByItsGrade) {
    // Gold and experience have multipliers of their own. S at level 0 pays 1.4 x 600 = 840 gold
    // and 1.4 x 150 = 210 experience; level 1 costs 4 x 1 + 200 = 204, which leaves 6. A at level
    // 2 pays 1.4 x 680 = 952 gold but 1.2 x 154 = 184.8 experience, cut to 184. That is below the
    // 4 x 81 + 200 = 524 for the next level, so the level stays.
    const WonCase cases[] = {
        {"three tasks in exactly 80 % of the time: S", 1.0f, 240, 0, 3, 5, 840, 210, 1, 6},
        {"three tasks but slower: A", 1.0f, 250, 2, 3, 4, 952, 184, 2, 184},
        {"two tasks: B", 0.3f, 150, 3, 2, 3, 864, 179, 3, 179},
        {"one task: C", 0.3f, 270, 1, 1, 2, 640, 158, 1, 158},
        {"no task met (none of kind 0): D", 0.3f, 270, 0, 0, 1, 600, 150, 0, 150},
    };
    for (const WonCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetGame();
        // The battle's results are written after resetGame, since that runs Global::classInit.
        Global::mHpPecnet = c.hp;
        Global::mGamePassTime = c.passTime;
        // The usual mission cannot give zero stars on a win, because its first task is simply to
        // complete it. This case needs a level of its own, whose two health tasks ask for 50 and
        // 60 % while only 30 % is left.
        if (c.stars == 0) {  // a level whose first task is of no kind
            addTask(30, zefCommon::star_task_type_none, 0, "Nothing");
            addTask(31, zefCommon::star_task_type_hpPecent, 50, "Half health");
            addTask(32, zefCommon::star_task_type_hpPecent, 60, "More health");
            Global::mLevelData.add(2, mission(30));
            PlayerData::mCurFightLevel = 2;
            PlayerData::mStarNum[2] = {0, 0, 0};
        }
        // The reference is taken anew in each round, as resetGame assigns the list of characters
        // again.
        zefCommon::PlayerRole& role = PlayerData::mListRole[0];
        role.setLevel(c.level);
        SettlementSuccess* screen = won();
        ASSERT_NE(screen, nullptr);
        // 1000 is the gold that resetGame hands out before the reward.
        EXPECT_EQ(PlayerData::Gold(), 1000 + c.gold);
        EXPECT_EQ(textOf("gold_num"), "x " + std::to_string(c.gold));
        EXPECT_EQ(role.Level(), c.levelAfter);
        EXPECT_EQ(role.Experience(), c.experienceLeft);
        // Levels are stored from 0 and shown from 1.
        EXPECT_EQ(textOf("level"), "LV. " + std::to_string(c.levelAfter + 1));
        const auto& stars = PlayerData::mStarNum[PlayerData::mCurFightLevel];
        EXPECT_EQ(stars[0] + stars[1] + stars[2], c.stars);
        // Grades are indexed by the mission's running number and not by its id. An id is stage x
        // 10 + mission with four missions to a stage, so 11 gives 1 x 4 + 1 = 5.
        EXPECT_EQ(PlayerData::mLevelScore[static_cast<std::size_t>(
                      settlement::linearIndex(PlayerData::mCurFightLevel))],
                  c.grade);
        // The old screen must be gone at once, because textOf takes the first active object of a
        // name and could read the previous case's labels.
        world.destroyImmediate(&screen->object());
    }
}

TEST_F(SettlementTest, TheNewestMissionWonOpensTheNextAndStarsStayEarned) {
    PlayerData::mStarNum[1] = {0, 0, 1};  // earned before
    // With 20 % health and 400 s only the first task is met, so this win earns the first star. The
    // third, earned before, must survive it.
    Global::mHpPecnet = 0.2f;
    Global::mGamePassTime = 400;
    ASSERT_NE(won(), nullptr);
    // Mission 1 was the newest one open, so winning it moves the mark from 1 to 2.
    EXPECT_EQ(PlayerData::OpenedLevel(), 2);
    EXPECT_TRUE(Global::m_showpassEftInMissionSelected);
    EXPECT_EQ(PlayerData::mStarNum[1], (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(PlayerData::mLevelScore[1], 2);  // C, though the earlier grade may have been better
    // The achieved task comes first, the missed ones after it in the level's order.
    EXPECT_EQ(textOf("task0"), "Complete the mission");
    EXPECT_EQ(textOf("task1"), "Finish with half your health");
    EXPECT_EQ(textOf("task2"), "Finish within 260 s");
    EXPECT_EQ(named("star1")->getComponent<engine::Image>()->sprite(), "UITexture/settle/settle_star2");

    // An older mission won again opens nothing.
    world.destroyImmediate(named("UI_MissionSuccess(Clone)"));
    resetGame();
    // Mission 1 is played while 5 is already open; the mark must neither move on nor fall back to
    // 2.
    PlayerData::setOpenedLevel(5);
    ASSERT_NE(won(), nullptr);
    EXPECT_EQ(PlayerData::OpenedLevel(), 5);
    EXPECT_FALSE(Global::m_showpassEftInMissionSelected);
}

TEST_F(SettlementTest, ALevelOfAnotherTypeStoresNoGradeButPays) {
    // The second argument makes this a mission of type 2. It is also the newest open one, so only
    // its type can keep the next from opening.
    Global::mLevelData.add(3, mission(10, 2));
    PlayerData::mCurFightLevel = 3;
    PlayerData::setOpenedLevel(3);
    ASSERT_NE(won(), nullptr);
    EXPECT_EQ(PlayerData::OpenedLevel(), 3);
    EXPECT_EQ(PlayerData::mLevelScore[3], -1);
    EXPECT_GT(PlayerData::Gold(), 1000);
    // The star for completing the mission is recorded even though no grade is.
    EXPECT_EQ(PlayerData::mStarNum[3][0], 1);
}

TEST_F(SettlementTest, AWinWithoutBoxesIsSavedAtOnce) {
    // The data folder is emptied in SetUp, so a file found later must come from the win.
    ASSERT_FALSE(std::filesystem::exists(PlayerData::saveFilePath()));
    ASSERT_NE(won(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(PlayerData::saveFilePath()));
}

TEST_F(SettlementTest, TouchesStayOffUntilTheClosingOffer) {
    SettlementSuccess* screen = won();
    ASSERT_NE(screen, nullptr);
    engine::Object* events = named("UI_MissionSuccess(Clone)")->findChild("Canvas");
    ASSERT_NE(events, nullptr);
    // named() passes over inactive objects, so the event system is reached by findChild from the
    // canvas, which is active.
    EXPECT_FALSE(events->findChild("EventSystem")->activeSelf());
    run(4);  // title, stamp, buttons: no box to open, so the offer follows
    EXPECT_TRUE(events->findChild("EventSystem")->activeSelf());
    EXPECT_TRUE(named("btn_next") != nullptr);
    screen->keyNext();
    frame();
    // The scene loader of the fixture only notes the name, so the change of scene can be checked
    // without loading anything.
    EXPECT_EQ(loadedScenes.back(), "UIScene");
    EXPECT_TRUE(Global::mNextLevel);
}

// A video that fails or cannot be shown pays nothing and shows the message panel; a press while a
// video is still playing asks for no second one.
TEST_F(SettlementTest, AFailedOrMissingVideoPaysNothingOnEitherScreen) {
    struct Case {
        const char* what;
        bool wonMission;
        void (*press)(engine::Component&);
    };
    // The casts are unchecked: wonMission decides which screen is opened and has to match the
    // class each press casts to.
    const Case cases[] = {
        {"won: the gold video", true,
         [](engine::Component& c) { static_cast<SettlementSuccess&>(c).keyAds(); }},
        {"won: the diamond video", true,
         [](engine::Component& c) { static_cast<SettlementSuccess&>(c).keyAdsGold(); }},
        {"lost: the diamond video", false,
         [](engine::Component& c) { static_cast<SettlementFaild&>(c).keyAds(); }},
    };
    for (const Case& c : cases) {
        for (bool available : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (available ? ", fails" : ", unavailable"));
            resetGame();
            // The fake services live through the whole test and resetGame does not touch them, so
            // their state is set by hand in every round.
            services->ads.videoReady = available;
            services->ads.videosShown = 0;
            engine::Component* screen = nullptr;
            if (c.wonMission)
                screen = won();
            else
                screen = lost();
            ASSERT_NE(screen, nullptr);
            // Taken after the screen has opened, since a win has already paid its normal reward by
            // then. Only what the video would add is under test.
            const int gold = PlayerData::Gold(), diamond = PlayerData::Diamond(), adsNum = Global::mAdsNum;
            c.press(*screen);
            if (available) {
                c.press(*screen);  // the first is still playing
                EXPECT_EQ(services->ads.videosShown, 1);
                // Closes the video without the reward call, as when the player breaks it off.
                videoEnds(false);
            }
            frame();
            EXPECT_EQ(PlayerData::Gold(), gold);
            EXPECT_EQ(PlayerData::Diamond(), diamond);
            EXPECT_EQ(Global::mAdsNum, adsNum);
            // A callback left behind would still be waiting when the next video ends.
            EXPECT_TRUE(zefCommon::AdsScript::mVideoCallback.empty());
            engine::Object* panel = named("MessagePanel");
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(panel->getComponent<MessagePanel>()->isShown());
            world.destroyImmediate(&screen->object());
        }
    }
}

TEST_F(SettlementTest, ALostMissionPaysAndRecordsNothing) {
    addTask(20, zefCommon::star_task_type_passLevel, 0, "Complete the mission");
    addTask(21, zefCommon::star_task_type_timelimite, 999, "Finish in time");  // holds, yet missed here
    addTask(22, zefCommon::star_task_type_hpPecent, 10, "Keep some health");
    Global::mLevelData.add(4, mission(20));
    PlayerData::mCurFightLevel = 4;
    PlayerData::mStarNum[4] = {0, 0, 0};
    // 10 s is far within the limit of 999, so the time task would count on a win. It is shown as
    // missed only because the mission was lost.
    Global::mGamePassTime = 10;
    Global::mHpPecnet = 1;
    SettlementFaild* screen = lost();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(PlayerData::Gold(), 1000);
    EXPECT_EQ(PlayerData::OpenedLevel(), 1);
    EXPECT_EQ(PlayerData::mStarNum[4], (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Global::m_faildCount, 1);
    // The health task is met and shows first; a lost mission was not completed.
    EXPECT_EQ(textOf("task0"), "Keep some health");
    EXPECT_EQ(textOf("task1"), "Complete the mission");
    EXPECT_EQ(textOf("task2"), "Finish in time");
    // A loss pays nothing but the progress is still written.
    EXPECT_TRUE(std::filesystem::exists(PlayerData::saveFilePath()));

    screen->keyRetry();
    frame();
    // Retrying loads the same scene as going on to the next mission; the flag tells the two apart.
    EXPECT_TRUE(Global::mRetryGame);
    EXPECT_EQ(loadedScenes.back(), "UIScene");
}

TEST_F(SettlementTest, StarTasksJudgeTheBattleByKind) {
    struct Case {
        int kind, value;
        bool won, lost;
    };
    Global::m_ExposeNum = 2;
    Global::mHpPecnet = 0.5f;
    Global::m_bombKillNum = 3;
    Global::mGamePassTime = 120.9f;
    // The limits differ by kind. Exposure must stay strictly below its value, so 2 passes for 3
    // but fails for 2. Health, time and bomb kills include theirs: 50 for 50 %, 120 for 120 s, 3
    // for 3. After a loss only exposure and health can still be met, and a kind without a rule,
    // such as 16, is never met.
    const Case cases[] = {
        {zefCommon::star_task_type_none, 0, false, false},
        {zefCommon::star_task_type_passLevel, 0, true, false},  // a lost mission was not completed
        {zefCommon::star_task_type_exposeNUm, 3, true, true},
        {zefCommon::star_task_type_exposeNUm, 2, false, false},
        {zefCommon::star_task_type_hpPecent, 50, true, true},
        {zefCommon::star_task_type_timelimite, 120, true, false},  // 120.9 s counts as 120
        {zefCommon::star_task_type_bombkillNum, 3, true, false},   // at most, not at least
        {zefCommon::star_task_type_bombkillNum, 2, false, false},
        {16, 0, false, false},
    };
    for (const Case& c : cases) {
        zefCommon::levelStarTast task;
        task.mType = c.kind;
        task.mValue = c.value;
        EXPECT_EQ(settlement::taskAchieved(task, true), c.won) << c.kind << " " << c.value;
        EXPECT_EQ(settlement::taskAchieved(task, false), c.lost) << c.kind << " " << c.value;
    }
}

TEST_F(SettlementTest, StrongboxesOpenOneByOneAndAmmunitionGoesToEveryCarriedGun) {
    auto box = std::make_shared<zefCommon::structBox>();
    box->mDropType = {1};
    // One drop type with a weight of 100 leaves the roll nothing else to choose, so the result
    // does not hang on the random seed.
    box->mDropTypeRdm = {100};
    // The upper bound is not reached: 30 to 31 is expected to give exactly 30 rounds from each
    // box.
    box->minBulletNum = 30;
    box->maxBulletNum = 31;
    Global::mBox.add(5, box);
    Global::mCollectedBoxNum[5] = 2;
    zefCommon::playerWeapon& a = PlayerData::addWeapon(0);
    zefCommon::playerWeapon& b = PlayerData::addWeapon(4);
    // The middle slot is empty and must be passed over when the rounds are handed out.
    PlayerData::mListRole[0].mCurUsedWeapon = {a.mId, -1, b.mId};
    a.setBulletNum(10);
    b.setBulletNum(0);
    SettlementSuccess* screen = won();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(textOf("boxNum"), "X 2");
    for (int opened = 1; opened <= 2; ++opened) {
        SCOPED_TRACE(opened);
        // Steps until the next box's dialog is up. The limit of 400 frames turns a dialog that
        // never comes into a failed check and not an endless loop.
        for (int i = 0; i < 400 && world.findComponent<SellDialog>() == nullptr; ++i) frame();
        SellDialog* dialog = world.findComponent<SellDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->disSell);
        // Each gun gets the full amount, not a share of it. The first goes from 10 to 40 to 70 and
        // the second from 0 to 30 to 60.
        EXPECT_EQ(a.BulletNum(), 10 + 30 * opened);
        EXPECT_EQ(b.BulletNum(), 30 * opened);
        run(0.6f);
        dialog->keyKeep();
        // Lets the closed dialog disappear; otherwise the search in the next round could find it
        // again and take it for the next box's.
        run(0.6f);
    }
    EXPECT_EQ(world.findComponent<SellDialog>(), nullptr);
}

// Each box's reward is in the saved progress while its dialog shows; a gun roll that no weight
// reaches adds no gun and the chain goes on.
TEST_F(SettlementTest, ABoxRewardIsSavedBeforeItShowsAndAnUnreachedGunRollGivesNone) {
    auto cash = std::make_shared<zefCommon::structBox>();
    cash->mDropType = {2};
    cash->mDropTypeRdm = {100};
    // Equal bounds fix the cash at 70.
    cash->minGoldNum = cash->maxGoldNum = 70;
    Global::mBox.add(5, cash);
    auto gun = std::make_shared<zefCommon::structBox>();
    gun->mDropType = {6};
    gun->mDropTypeRdm = {100};
    gun->mDropWps = {30};
    // A weight of 0 means no roll can land on the only gun in the box.
    gun->mWpsRdm = {0};
    Global::mBox.add(6, gun);
    Global::mCollectedBoxNum[5] = 1;
    Global::mCollectedBoxNum[6] = 1;
    Global::mRoledata.add(0, zefCommon::roleData());  // the save names the character's record
    const std::size_t guns = PlayerData::mListWeapon.size();
    ASSERT_NE(won(), nullptr);
    for (int opened = 1; opened <= 2; ++opened) {
        SCOPED_TRACE(opened);
        for (int i = 0; i < 400 && world.findComponent<SellDialog>() == nullptr; ++i) frame();
        SellDialog* dialog = world.findComponent<SellDialog>();
        ASSERT_NE(dialog, nullptr);
        const int gold = PlayerData::Gold();
        // The gold is wiped before loading, so the right sum can come only from the file. Had the
        // box been saved later, the sum read back would lack its reward.
        PlayerData::setGold(0);
        ASSERT_TRUE(PlayerData::loadDataFromFile());  // what a restart now would read
        EXPECT_EQ(PlayerData::Gold(), gold);
        if (opened == 2) {
            EXPECT_EQ(PlayerData::mListWeapon.size(), guns);
            // The dialog still opens for the empty roll, with no gun attached, and keyKeep below
            // has to cope with that.
            EXPECT_EQ(dialog->mPwp, nullptr);
        }
        run(0.6f);
        dialog->keyKeep();
        run(0.6f);
    }
    EXPECT_EQ(world.findComponent<SellDialog>(), nullptr);
}

TEST_F(SettlementTest, SellingAGunPaysItsPlainPriceAndClearsOnlyTheSlotThatHeldIt) {
    zefCommon::structWeapon record;
    record.mId = 7;
    record.mName = "Test Rifle";
    record.setSellGold(1500);
    Global::mWeapons.add(7, record);
    PlayerData::mListRole.assign(2, zefCommon::PlayerRole());
    // Three guns share record 7 and differ only in mId, so a sale that matched slots by record
    // would clear the wrong ones.
    zefCommon::playerWeapon& kept = PlayerData::addWeapon(7);
    zefCommon::playerWeapon& spare = PlayerData::addWeapon(7);
    zefCommon::playerWeapon& sold = PlayerData::addWeapon(7);
    PlayerData::mListRole[0].mCurUsedWeapon = {kept.mId, -1, -1};
    // Both characters carry the same kept gun, which shows that selling another one leaves shared
    // slots alone.
    PlayerData::mListRole[1].mCurUsedWeapon = {kept.mId, sold.mId, -1};
    sold.mIsUsed = true;
    const std::array<std::int32_t, 3> first = PlayerData::mListRole[0].mCurUsedWeapon;
    struct Case {
        zefCommon::playerWeapon* gun;
        std::array<std::int32_t, 3> second;  // the second character's slots after the sale
    };
    const Case cases[] = {
        {&spare, {kept.mId, sold.mId, -1}},  // used by nobody: every slot stays
        {&sold, {kept.mId, -1, -1}},         // the second character's second slot alone
    };
    // Carried through both sales: 1000, then 2500, then 4000.
    int gold = PlayerData::Gold();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun == &spare ? "spare" : "in use");
        // Copied beforehand, because the sale removes the gun from the list and the pointer must
        // not be followed afterwards.
        const int id = c.gun->mId;
        SellDialog* dialog = openPopup<SellDialog>(world, SellDialog::prefabPath());
        ASSERT_NE(dialog, nullptr);
        // The gun is attached before any frame runs, so the dialog has its price to show when the
        // text is checked.
        dialog->mPwp = c.gun;
        run(0.6f);
        EXPECT_EQ(textOf("txt_sell"), "1500");
        dialog->keySell();
        EXPECT_EQ(PlayerData::Gold(), gold += 1500);
        EXPECT_EQ(PlayerData::mListWeapon.count(id), 0u);
        EXPECT_EQ(PlayerData::mListRole[0].mCurUsedWeapon, first);
        EXPECT_EQ(PlayerData::mListRole[1].mCurUsedWeapon, c.second);
        run(0.6f);
        EXPECT_EQ(world.findComponent<SellDialog>(), nullptr);
    }
}

TEST_F(SettlementTest, TheBoxAnimationFollowsTheMission) {
    // The box changes every six missions by running number: 0 to 5 open the first, 6 to 11 the
    // second, and 12 begins the third. Raw ids would put the steps elsewhere, since 11 and 12 are
    // neighbours on either side of one.
    EXPECT_STREQ(SettlementSuccess::boxAnimation(0), "open1");
    EXPECT_STREQ(SettlementSuccess::boxAnimation(11), "open1");  // linear 5
    EXPECT_STREQ(SettlementSuccess::boxAnimation(12), "open2");  // linear 6
    EXPECT_STREQ(SettlementSuccess::boxAnimation(23), "open2");  // linear 11
    EXPECT_STREQ(SettlementSuccess::boxAnimation(30), "open3");  // linear 12
    // The box beside the count is the one that opens.
    EXPECT_STREQ(SettlementSuccess::boxPicture(11), "UITexture/box/box_green");
    EXPECT_STREQ(SettlementSuccess::boxPicture(12), "UITexture/box/box_purple");
    EXPECT_STREQ(SettlementSuccess::boxPicture(30), "UITexture/box/box_gold");
    // Until the training is done the first box is used whatever the mission; resetGame marks it as
    // done for the checks above.
    PlayerData::mIsTeachGame0 = false;
    EXPECT_STREQ(SettlementSuccess::boxAnimation(30), "open1");
    EXPECT_STREQ(SettlementSuccess::boxPicture(30), "UITexture/box/box_green");
}

TEST_F(SettlementTest, TheClosingOfferDependsOnTheMissionAndThePlayer) {
    // The tutorial flag is judged ahead of the mission, which is still number 1 here. It has to be
    // cleared again for the offers below to show.
    Global::mIsInTeachLevel = true;
    EXPECT_EQ(offers::afterWin(1).item, 100034);
    Global::mIsInTeachLevel = false;
    PlayerData::mCurFightLevel = 0;
    EXPECT_EQ(offers::afterWin(1).dialog, "UI_M16gift");
    PlayerData::mCurFightLevel = 3;
    Global::m_playerPayNumber = 0;
    EXPECT_EQ(offers::afterWin(60).item, 100008);
    // Mission and argument stay the same, so the change from 100008 to 8 comes from the number of
    // payments alone.
    Global::m_playerPayNumber = 1;
    EXPECT_EQ(offers::afterWin(60).item, 8);
    EXPECT_EQ(offers::pick(true, 99), 17);
    EXPECT_EQ(offers::pick(false, 99), 17);
    PlayerData::mCurFightLevel = 12;
    Global::m_showweaponPackageIdx = 5;  // no row: the dialog keeps its own offer
    // The item is optional: an empty one leaves the dialog as it is, while the comparisons with a
    // number also demand that a value is present.
    EXPECT_FALSE(offers::afterWin(1).item.has_value());
    Global::m_showweaponPackageIdx = 31;
    EXPECT_EQ(offers::afterWin(1).item, 21);
}

}  // namespace
}  // namespace zefUI::testing
