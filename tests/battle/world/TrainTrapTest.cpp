// The train's stations and runs, and the trap's countdown and drain.

#include "WorldFixture.h"
#include "battle/world/Train.h"
#include "engine/render/WorldText.h"
#include "engine/resources/Resources.h"

namespace zefCommon::testing {
namespace {

// Fixture that lays out a train and its stations. Riders start switched off, so a rider that is on
// shows that its station was reached.
class TrainTest : public WorldTest {
protected:
    /// The shipped train at y 3, just above the floors' depth (1) as maps lay it, with one station a
    /// marker at each of `markers`, and a waiting enemy each.
    Train* train(const std::vector<engine::Vec2>& markers, float runTime = 5) {
        engine::Object* o = engine::Resources::instantiate(world, "Prefabs/level/train");
        o->transform().setPosition({0, 3, 0.95f});
        auto* t = o->getComponent<Train>();
        for (engine::Vec2 at : markers) {
            TrainStationTrigger station;
            station.mMarker = engine::Ref<engine::Object>(mark("marker", at));
            engine::Object* rider = mark("rider", at + engine::Vec2{0, 0.5f});
            rider->setActive(false);
            station.monsterInStation.emplace_back(rider);
            station.mRunTime = runTime;
            // The list keeps the order of the markers, and that order decides which station goes
            // first when several are in reach.
            t->mtrigger.push_back(station);
        }
        return t;
    }
    // Runs frame by frame, at most 500, so a train that fails to arrive fails the test instead of
    // hanging it.
    void untilOut(Train* t, int station) {
        for (int i = 0; i < 500 && !riderOut(t, station); ++i) frames(1);
        ASSERT_TRUE(riderOut(t, station));
    }
    // The train's speed is read from the play rate of its animation: 1 is full speed and 0 is
    // standing.
    static float speed(Train* t) { return t->getComponent<engine::Skeleton>()->timeScale(); }
    static bool riderOut(Train* t, int station) {
        return t->mtrigger[station].monsterInStation[0]->activeSelf();
    }
};

TEST_F(TrainTest, ARunGoesFullSpeedThreeSecondsThenStopsOverTwoAndLetsTheRidersOut) {
    // Starts 8 units from the marker, so nothing is set off until the soldier is moved.
    playerContral* p = player({-6, 0});
    Train* t = train({{2, 0}});
    frames(2);
    EXPECT_EQ(speed(t), 0) << "standing at first";
    EXPECT_EQ(t->mSkeletonLight->timeScale(), 0);
    // About 0.7 units from the marker at (2, 0). The x differs from the marker's on purpose, to
    // tell whether the train lines up with the soldier or with the station.
    moveTo(p, {2.5f, 0.5f});
    frames(1);
    EXPECT_EQ(t->mCurStationIdx, 0);
    EXPECT_NEAR(t->transform().position().x, 2.5f, 1e-4f) << "brought level with the soldier";
    EXPECT_NEAR(t->transform().position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(t->transform().position().z, 0.95f, 1e-4f) << "it stays above the floors it runs over";
    EXPECT_EQ(speed(t), 1);
    // The slowing starts 2 s before the end of the 5 s run, so at 2.9 s the train is still at full
    // speed.
    seconds(2.9f);
    EXPECT_EQ(speed(t), 1);
    seconds(1.1f);
    // At 4 s, 1 s of the last 2 s remains, which gives 1 / 2 = 0.5.
    EXPECT_NEAR(speed(t), 0.5f, 0.02f) << "halfway through the last 2 s";
    EXPECT_NEAR(t->mSkeletonLight->timeScale(), speed(t), 1e-6f);
    EXPECT_FALSE(riderOut(t, 0));
    seconds(1.02f);  // past 5 s, float steps aside
    EXPECT_EQ(speed(t), 0);
    EXPECT_TRUE(riderOut(t, 0));
    // -1 means that no run is under way, so the next station can be taken.
    EXPECT_EQ(t->mCurStationIdx, -1);
}

TEST_F(TrainTest, OverlappingStationsFireInListOrderEachOnceAndTheTrainThenSwitchesOff) {
    // Both markers lie 0.5 units from the soldier, so distance cannot decide between them.
    player({0, 0});
    Train* t = train({{0, 0.5f}, {0.5f, 0}}, 1);
    frames(2);
    EXPECT_EQ(t->mCurStationIdx, 0) << "the first of the list";
    untilOut(t, 0);
    EXPECT_FALSE(riderOut(t, 1));
    frames(1);
    EXPECT_EQ(t->mCurStationIdx, 1) << "the second, the soldier still within its reach";
    untilOut(t, 1);
    frames(1);
    // Finding no station left and switching off take two separate frames; the component is still
    // enabled in the first.
    EXPECT_TRUE(t->arriveEnd) << "no station left";
    EXPECT_TRUE(t->enabled());
    frames(1);
    EXPECT_FALSE(t->enabled()) << "off on the frame after";
}

class TrapTest : public WorldTest {
protected:
    Trap* trap() {
        engine::Object* o = engine::Resources::instantiate(world, "Prefabs/level/trap");
        return o->getComponent<Trap>();
    }
};

TEST_F(TrapTest, TheTrapFollowsTheSoldierCountsDownWhileRunningAndLosesAtSixty) {
    playerContral* p = player({1, 2});
    Trap* t = trap();
    frames(1);
    EXPECT_NEAR(t->transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(t->transform().position().z, -6, 1e-4f);
    // With the frame before it, slightly more than 0.5 s has gone from the limit of 60 s, and the
    // display drops the fraction.
    seconds(0.5f);
    EXPECT_EQ(t->m_textMesh->text(), "59") << "59.5 s left shows 59";
    Global::mGameState = Game_State_Pause;
    seconds(5);
    Global::mGameState = Game_State_Runing;
    EXPECT_NEAR(t->m_TimeLimit, 59.5f, 0.03f) << "the count waits while the game is paused";
    moveTo(p, {-2, 0});
    // Leaves about 0.2 s on the clock, so the game must still be running here and be lost within
    // the next 0.3 s.
    seconds(59.3f);
    EXPECT_EQ(Global::mGameState, Game_State_Runing);
    EXPECT_NEAR(t->transform().position().x, -2, 1e-4f);
    seconds(0.3f);
    EXPECT_NE(Global::mGameState, Game_State_Runing) << "lost through the HUD";
}

TEST_F(TrapTest, TheDrainTakesHitPointsOnlyWhileTheGameRuns) {
    playerContral* p = player({0, 0});
    Trap* t = trap();
    // A drain of 10 hit points a second, set before the trap's first frame.
    t->m_damageByTime = 10;
    frames(1);
    const float hp = p->mCurHp;
    seconds(1);
    const float lost = hp - p->mCurHp;
    EXPECT_GT(lost, 0);
    // The margin of 0.5 covers an extra frame's share, which is 0.2 at 0.02 s a frame.
    EXPECT_LE(lost, 10.5f) << "at most 10 a second, before the soldier's defence";
    Global::mCameraState = Camera_state_moveAction;
    seconds(1);
    Global::mCameraState = Camera_state_normal;
    EXPECT_NEAR(hp - p->mCurHp, lost, 1e-3f) << "a scripted camera move holds the drain";
}

}  // namespace
}  // namespace zefCommon::testing
