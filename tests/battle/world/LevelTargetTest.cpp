// The objectives: each task kind won, and lost where it can be, in a small yard of its own
// (Prefabs/maps/fixtures); the time limit, the status line, the arrows and the end dialogues.

#include <functional>

#include "WorldFixture.h"
#include "battle/actors/map/CivilianLogic.h"
#include "engine/render/Sprite.h"

namespace zefCommon::testing {
namespace {

// Loads a small map, gives it a soldier and steps the world until the battle state or the screen
// texts can be compared with what the objectives should produce. load() sets soldier, root and
// target, which the other helpers and the tests rely on, so it comes first in each test that
// touches them. The table of kinds drives one parameterized test that plays a fixture twice, to a
// win and then to a loss. The plain tests below it cover clock, texts, arrows and dialogues. The
// outcome is read from Global, which the two runs share and which is therefore reset between them.
class LevelTargetTest : public WorldTest {
protected:
    // The soldier is made before the map, and one frame runs before the objectives are handed
    // back. A missing fixture is only recorded as a failure and yields null, so the parameterized
    // test asserts on the result before using it.
    LevelTarget* load(const std::string& fixture) {
        soldier = player();
        root = engine::Resources::instantiate(world, "Prefabs/maps/fixtures/" + fixture);
        EXPECT_NE(root, nullptr) << fixture;
        target = root ? root->findChild("objectives")->getComponent<LevelTarget>() : nullptr;
        frames(1);
        return target;
    }
    engine::Object* named(const char* name) const { return root->findChild(name); }
    // This is the first entry of the list, not the one the mission has reached. The reference
    // points into the vector, so inserting or removing tasks makes it invalid.
    LevelTarget::taskInfo& task() const { return target->tasks.front(); }
    /// A second soldier (character 1) for the tasks that protect or free one.
    playerContral* comrade(const char* name, engine::Vec2 at) {
        playerContral* s = makeSoldier(name, 1, at);
        frames(1);
        return s;
    }
    /// Runs until the battle is decided or `limit` seconds have passed.
    Game_State outcome(float limit = 12) {
        // The limit is turned into frames of 0.02 s: 12 s give 600 steps. When they run out the
        // undecided state is returned, so the caller's comparison fails instead of the test
        // hanging.
        for (int i = 0; i < static_cast<int>(limit / 0.02f); ++i) {
            if (Global::mGameState == Game_State_success || Global::mGameState == Game_State_faild) break;
            frames(1);
        }
        return Global::mGameState;
    }

    playerContral* soldier = nullptr;
    engine::Object* root = nullptr;
    LevelTarget* target = nullptr;
};

// Declared ahead because the signatures in KindCase name the class, while the class itself needs
// KindCase as its parameter type.
class ObjectiveKinds;

struct KindCase {
    const char* fixture;
    std::function<void(ObjectiveKinds&)> win;
    std::function<void(ObjectiveKinds&)> lose;  // empty where the kind cannot be lost
    const char* cause;                          // the failure cause written when lost
};

// Opens the fixture's protected helpers to the lambdas of kKinds, which are no members and could
// not reach them otherwise.
class ObjectiveKinds : public LevelTargetTest, public ::testing::WithParamInterface<KindCase> {
public:
    using LevelTargetTest::named;
    using LevelTargetTest::world;
    void moveRole(engine::Vec2 at) { moveTo(soldier, at); }
    void destroy(const char* name) { world.destroy(named(name)); }
    void wait(float s) { seconds(s); }
    LevelTarget::taskInfo& current() { return task(); }
    playerContral* makeComrade(const char* name, engine::Vec2 at) { return comrade(name, at); }
    MapScript* map() { return root->getComponent<MapScript>(); }
};

// An empty lambda and nullptr mean different things here. As a win step, an empty lambda says that
// waiting is enough. As a lose step, it says that doing nothing lets the time run out, which is
// still a loss to be tested. Only nullptr leaves the function empty and skips the second half. The
// survival case loses by raising its mFloatValue to 60, so that the time limit comes first.
const KindCase kKinds[] = {
    {"kill_boss", [](ObjectiveKinds& t) { t.destroy("boss"); }, [](ObjectiveKinds&) {}, "time over"},
    {"save_civilian", [](ObjectiveKinds&) { Global::mSaveCivilianNum = 1; },
     [](ObjectiveKinds& t) { t.destroy("driver"); }, "killed by monster"},
    {"clear_enemy",
     [](ObjectiveKinds& t) {
         // The enemy list is filled by hand. With the guard alive in it the task stays open, which
         // is all the losing case needs; the wait lets a check see him before he is destroyed.
         t.map()->monsters = {engine::Ref<MonsterAi>(t.named("guard")->getComponent<MonsterAi>())};
         t.wait(1.2f);
         t.destroy("guard");
     },
     [](ObjectiveKinds& t) {
         t.map()->monsters = {engine::Ref<MonsterAi>(t.named("guard")->getComponent<MonsterAi>())};
     },
     "time over"},
    {"find_something", [](ObjectiveKinds& t) { t.destroy("ledger"); }, [](ObjectiveKinds&) {}, "time over"},
    {"move_to",
     [](ObjectiveKinds& t) {
         t.moveRole({4.2f, 0});
     },
     [](ObjectiveKinds&) {}, "time over"},
    {"find_vip",
     [](ObjectiveKinds& t) {
         t.moveRole({3, 0.3f});
     },
     [](ObjectiveKinds&) {}, "time over"},
    {"search_prop",
     [](ObjectiveKinds& t) {
         // Both places have to be visited, and the wait keeps him at the first one long enough for
         // a check to notice. The losing case goes to the first place only and runs out of time.
         t.moveRole({2, 0});
         t.wait(1.2f);
         t.moveRole({0, 2});
     },
     [](ObjectiveKinds& t) {
         t.moveRole({2, 0});
     },
     "time over"},
    {"protect_prop", [](ObjectiveKinds&) {}, [](ObjectiveKinds& t) { t.destroy("drum_1"); },
     "target prop destory"},
    {"clear_objs",
     [](ObjectiveKinds& t) {
         // Both radios must go: the losing case destroys just one, and the task stays open until
         // the time is over.
         t.destroy("radio_1");
         t.destroy("radio_2");
     },
     [](ObjectiveKinds& t) { t.destroy("radio_1"); }, "time over"},
    {"survival", [](ObjectiveKinds&) {}, [](ObjectiveKinds& t) { t.current().mFloatValue = 60; },
     "time over"},
    {"kill_num",
     [](ObjectiveKinds& t) {
         // The task has to become current before the kills are added, because it counts from the
         // number it finds then. The losing case adds five at once, right after loading, and gets
         // no credit for them.
         t.wait(1.2f);
         Global::mKillNum += 2;
     },
     [](ObjectiveKinds&) { Global::mKillNum += 5; },  // kills before the task became current do not count
     "time over"},
    {"save_target",
     [](ObjectiveKinds& t) {
         t.current().mTargetObject = engine::Ref<engine::Object>(&t.makeComrade("medic", {2, 2})->object());
     },
     [](ObjectiveKinds& t) {
         playerContral* medic = t.makeComrade("medic", {2, 2});
         t.current().mTargetObject = engine::Ref<engine::Object>(&medic->object());
         // The medic is there for the first checks, so the failure comes from losing him and not
         // from a target that was never set.
         t.wait(1.2f);
         t.world.destroy(&medic->object());
     },
     "mission faild - SaveTarget"},
    {"save_player",
     [](ObjectiveKinds& t) {
         // The captive is a second soldier held still by mIsStatic. He stands at (3, 0), and the
         // move to (2.2, 0) brings the player within 0.8 of him.
         playerContral* mate = t.makeComrade("captive", {3, 0});
         mate->mIsStatic = true;
         t.current().mObjList = {engine::Ref<engine::Object>(&mate->object())};
         t.wait(1.2f);
         t.moveRole({2.2f, 0});
     },
     nullptr, ""},
    {"download", [](ObjectiveKinds&) {}, [](ObjectiveKinds& t) { t.destroy("terminal"); },
     "mission faild - DownloadFile"},
    {"destroy_object", [](ObjectiveKinds&) {}, [](ObjectiveKinds& t) { t.destroy("jammer"); },
     "mission faild - DestoryObject"},
    {"follow",
     [](ObjectiveKinds& t) {
         t.wait(1.2f);
         t.named("courier")->transform().setPosition({1, 2.8f, 0});
     },
     [](ObjectiveKinds& t) {
         t.wait(1.2f);
         // Running off to x = 8 loses the courier. This failure opens a dialogue first, which the
         // loop in the test below has to tap away.
         t.moveRole({8, 0});
     },
     "mission faild - followMonster"},
    {"equip_c4", [](ObjectiveKinds&) {}, nullptr, ""},
};

// Plays the same fixture twice in one world. Everything the first run left behind, objects as well
// as global state, has to be gone before the second load.
TEST_P(ObjectiveKinds, IsWonByDoingItAndLostWhereItCanBe) {
    const KindCase& c = GetParam();
    {
        SCOPED_TRACE("won");
        ASSERT_NE(load(c.fixture), nullptr);
        // A Ref turns empty once its component is gone, so it can be asked after the objectives
        // have removed themselves; the raw target pointer could not.
        engine::Ref<LevelTarget> objectives(target);
        c.win(*this);
        EXPECT_EQ(outcome(), Game_State_success) << "tasks done: " << target->mCurTaskIdx;
        frames(1);
        EXPECT_FALSE(objectives) << "the objectives remove themselves";
    }
    if (!c.lose) return;
    SCOPED_TRACE("lost");
    world.destroy(root);
    world.destroy(&soldier->object());
    frames(2);
    Global::mGameState = Game_State_Runing;
    // The cause and the counters go back to their starting values, so that nothing from the won
    // run can be taken for a result of the lost one. The controlled role and its name are cleared
    // as well, since they belonged to the soldier just destroyed.
    Global::faildType = "killed by monster";
    Global::mSaveCivilianNum = Global::mKillNum = 0;
    Global::mCurControledRole.reset();
    Global::mcurBattleRoleObjectName.clear();
    ASSERT_NE(load(c.fixture), nullptr);
    c.lose(*this);
    // 1000 frames are 20 s. outcome() would not do here, because an open dialogue holds the
    // failure back and has to be closed while the frames run.
    for (int i = 0; i < 20 * 50 && Global::mGameState != Game_State_faild; ++i) {
        frames(1);
        if (auto* view = world.findComponent<CinemaView>(); view && !view->m_exit)
            for (int tap = 0; tap < 4; ++tap) view->nextCinema();  // the follow task's dialogue 3
    }
    EXPECT_EQ(Global::mGameState, Game_State_faild);
    EXPECT_EQ(Global::faildType, c.cause);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ObjectiveKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             // The fixture name becomes part of the test's name, so it must be
                             // unique in the table and hold only letters, digits and underscores.
                             return std::string(info.param.fixture);
                         });

TEST_F(LevelTargetTest, TheTimeLimitShowsAClockThatStopsAtZeroAndTheTaskTextIsTheEnglishOne) {
    load("move_to");
    seconds(1.2f);
    EXPECT_EQ(hud->mTaskMsg, "Reach the gate");
    EXPECT_EQ(hud->mStatusMsg, "00:05");
    // The clock drops fractions, so 00:05 means less than six seconds were left. Six more take it
    // past zero, where it must neither go negative nor wrap.
    seconds(6);
    EXPECT_EQ(hud->mStatusMsg, "00:00");
    EXPECT_TRUE(target->mGameFaild);
}

TEST_F(LevelTargetTest, TheLastTaskDoneLeavesItsTextUpAndOpensNoEmptyBannerForTheClock) {
    load("move_to");
    seconds(1.2f);
    moveTo(soldier, {5, 0});
    seconds(0.5f);
    // Index 1 is the time limit that follows the only real task. It has no text to show, so the
    // old one stays.
    EXPECT_EQ(target->mCurTaskIdx, 1);
    EXPECT_EQ(hud->mTaskMsg, "Reach the gate");
}

TEST_F(LevelTargetTest, TheClockWritesMinutesAndSeconds) {
    // Fractions are cut off, not rounded, so 9.9 gives 9. There is no hours field: 6000 s are 100
    // minutes, and the minutes simply grow to three digits.
    EXPECT_EQ(clockText(65), "01:05");
    EXPECT_EQ(clockText(600), "10:00");
    EXPECT_EQ(clockText(9.9f), "00:09");
    EXPECT_EQ(clockText(6000), "100:00");
}

TEST_F(LevelTargetTest, TheChineseSettingShowsTheLastAlternative) {
    Global::resType = res_Location_ch;
    load("move_to");
    seconds(1.2f);
    EXPECT_EQ(hud->mTaskMsg, "任務");
}

TEST_F(LevelTargetTest, ATimeLimitOrUnknownKindStandingFirstIsNeverPassed) {
    load("move_to");
    // The new first entry blocks the list, although the soldier stands at the gate and the task
    // behind it would be done. The real limit at the back is raised to 1000 so that the mission
    // does not end during the four seconds.
    target->tasks.insert(target->tasks.begin(), LevelTarget::taskInfo{});
    target->tasks.front().mType = LevelTarget_passLevelTime;
    target->tasks.back().mFloatValue = 1000;
    moveTo(soldier, {5, 0});
    seconds(4);
    EXPECT_EQ(target->mCurTaskIdx, 0);
    EXPECT_FALSE(target->taskClear());
}

TEST_F(LevelTargetTest, ASearchForNothingIsDoneAtItsFirstCheck) {
    load("search_prop");
    task().mIntValue = 0;
    task().mObjList.clear();
    seconds(1.1f);
    EXPECT_EQ(target->mCurTaskIdx, 1);
}

TEST_F(LevelTargetTest, AnEdgeArrowSlidesAlongTheScreensEdgeTowardsAFarTarget) {
    load("move_to");
    engine::Object* far = mark("far", {10, 1});
    target->setMapGuid(0, far);
    engine::Object* arrow = target->mapguids[0].tryGet();
    ASSERT_NE(arrow, nullptr);
    // The target at x = 10 lies beyond the edge, so the arrow's x is held at 4.8 while its y stays
    // at the target's 1. A target on the screen, like the near one below, gets its arrow right on
    // it.
    EXPECT_EQ(arrow->transform().position(), engine::Vec3(4.8f, 1, -6));
    target->setMapGuid(2, mark("near", {-1, -1}));
    // Index 2 was set without index 1, so the list has to grow over the gap.
    ASSERT_EQ(target->mapguids.size(), 3u);
    EXPECT_EQ(target->mapguids[2]->transform().position(), engine::Vec3(-1, -1, -6));
}

TEST_F(LevelTargetTest, ThePointerCirclesTheSoldierTowardsTheTarget) {
    load("move_to");
    seconds(1.2f);
    auto* pointer = target->getComponent<engine::Sprite>();
    EXPECT_TRUE(pointer->enabled());
    // The gate lies straight along +x, so the pointer sits half a unit to the right at angle 0.
    // From (5, -2) the gate is straight above and the angle becomes 90, after a single frame.
    EXPECT_NEAR(target->transform().position().x, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(target->transform().position().z, -0.1f);
    moveTo(soldier, {5, -2});
    frames(1);
    EXPECT_NEAR(target->transform().angle(), 90, 1e-3) << "pointing up at the gate";
}

TEST_F(LevelTargetTest, ARescuePointsAtTheWaitingHostageThenAtTheExitOfTheOneBeingLed) {
    load("save_civilian");
    auto* hostage = named("driver")->addComponent<CivilianLogic>();
    hostage->mdestnation = engine::Ref<engine::Object>(mark("exit", {0, -5}));
    seconds(1.2f);
    auto* pointer = target->getComponent<engine::Sprite>();
    EXPECT_TRUE(pointer->enabled());
    // Seen from the soldier at the origin, atan2(2, 3) is 33.69 degrees. Once mSaved is set the
    // aim changes to the exit at (0, -5), straight down, which is 270.
    EXPECT_NEAR(target->transform().angle(), 33.69f, 0.01f) << "towards the driver at (3, 2)";
    hostage->mSaved = true;
    frames(1);
    EXPECT_TRUE(pointer->enabled());
    EXPECT_NEAR(target->transform().angle(), 270, 0.01f) << "down to the driver's exit";
}

TEST_F(LevelTargetTest, ATaskThatNamesADialogueOpensItAndTheChecksWaitForIt) {
    load("move_to");
    task().mEndCinemaId = 3;
    moveTo(soldier, {4.5f, 0});
    seconds(1.2f);
    ASSERT_EQ(Global::mCurCinemaIdx, 3);
    EXPECT_FALSE(moveStick->enabled());
    // Ten seconds are longer than the fixture's time limit, so a clock that kept running would
    // have failed the mission by now.
    seconds(10);
    EXPECT_EQ(Global::mGameState, Game_State_Pause) << "no countdown while the dialogue is open";
    auto* view = world.findComponent<CinemaView>();
    for (int i = 0; i < 4; ++i) view->nextCinema();
    EXPECT_TRUE(moveStick->enabled());
    EXPECT_EQ(outcome(), Game_State_success);
}

TEST_F(LevelTargetTest, AReplayOfAWonMissionOpensNoEndDialogue) {
    LevelData level;
    level.mType = 0;
    Global::mLevelData.add(2, level);
    // Level 2 is being fought while level 5 is already opened, which is what makes this a replay.
    // The dialogue id is set as in the test before, yet the index stays at -1 and the win needs no
    // taps.
    PlayerData::mCurFightLevel = 2;
    PlayerData::setOpenedLevel(5);
    load("move_to");
    task().mEndCinemaId = 3;
    moveTo(soldier, {4.5f, 0});
    seconds(2);
    EXPECT_EQ(Global::mCurCinemaIdx, -1);
    EXPECT_EQ(outcome(), Game_State_success);
}

TEST_F(LevelTargetTest, BeingSeenTooOftenFailsTheMissionAfterDialogueThree) {
    load("move_to");
    // With a limit of zero the first check already counts as seen too often. The cause is written
    // at once, but the state turns to failed only after the dialogue has been tapped through.
    root->getComponent<MapScript>()->mRoleHideFaildNum = 0;
    seconds(1.2f);
    EXPECT_EQ(Global::faildType, "killed by exposed too many times");
    ASSERT_EQ(Global::mCurCinemaIdx, 3);
    seconds(6);
    EXPECT_NE(Global::mGameState, Game_State_faild) << "the countdown starts once the dialogue has closed";
    auto* view = world.findComponent<CinemaView>();
    for (int i = 0; i < 4; ++i) view->nextCinema();
    EXPECT_EQ(outcome(), Game_State_faild);
}

}  // namespace
}  // namespace zefCommon::testing
