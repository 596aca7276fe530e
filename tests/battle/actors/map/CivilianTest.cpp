// Hostages: the rescue by standing still, the chain that follows the soldier, the exit, death, and the
// guide to the nearest waiting hostage.

#include <gtest/gtest.h>

#include "../soldier/SoldierFixture.h"
#include "battle/actors/map/CivilianLogic.h"
#include "core/config/Global.h"

namespace zefCommon::testing {
namespace {

// Each test starts with a running game, one soldier at the origin and an exit mark 20 units to the
// left, far enough away that a hostage reaches it only when a test puts it there.
class CivilianTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        Global::mGameState = Game_State_Runing;
        PlayerData::mIsTeachGame0 = true;
        soldier = makeSoldier("soldier_0", 0, {0, 0});
        exitMark = world.create("way_out", map);
        exitMark->transform().setPosition({-20, 0, 0});
        frames(1);
    }
    void TearDown() override {
        // The guide's two values are static and outlive the world. Left alone, the next test would
        // measure its hostages against the distance of one that no longer exists.
        CivilianLogic::mNearestToRole.reset();
        CivilianLogic::mNearestDisToRole = 100000;
        SoldierTest::TearDown();
    }
    /// A hostage of the shipped prefab on the map, woken now.
    CivilianLogic* hostage(engine::Vec2 at, const char* name = "hostage") {
        engine::Object* o = engine::Resources::instantiate(world, "Prefabs/civilian", map);
        EXPECT_NE(o, nullptr);
        o->setName(name);
        o->transform().setPosition({at.x, at.y, 0});
        auto* c = o->getComponent<CivilianLogic>();
        // Set before the first frame, so the hostage already knows its exit when it starts to run.
        c->mdestnation = engine::Ref<engine::Object>(exitMark);
        frames(1);
        return c;
    }
    void place(engine::Vec2 at) { soldier->transform().setPosition({at.x, at.y, -1}); }
    // Adding a half before the cast rounds to the nearest frame. The cast alone cuts off, so a
    // quotient a hair under 160 would run 159 frames.
    void seconds(float s) { frames(static_cast<int>(s / 0.02f + 0.5f)); }
    /// Frees `c` by standing beside it through the whole task.
    void rescue(CivilianLogic* c) {
        const engine::Vec3 p = c->transform().position();
        place({p.x + 0.6f, p.y});
        // Long enough for the whole task. The ASSERT below leaves only this helper when it fails;
        // the calling test goes on.
        seconds(3.2f);
        ASSERT_TRUE(c->mSaved);
    }
    static float distance(const engine::Component* a, const engine::Component* b) {
        const engine::Vec3 p = a->transform().position(), q = b->transform().position();
        return glm::distance(engine::Vec2{p.x, p.y}, engine::Vec2{q.x, q.y});
    }
    // Gives an empty string when there is no skeleton or nothing plays on track 0, so a comparison
    // with a name fails instead of crashing.
    static std::string animationOf(const CivilianLogic* c) {
        auto* sk = c->getComponent<engine::Skeleton>();
        auto entry = sk ? sk->current(0) : nullptr;
        return entry ? std::string(entry->animationName()) : "";
    }

    playerContral* soldier = nullptr;
    engine::Object* exitMark = nullptr;
};

TEST_F(CivilianTest, StandingStillBesideAHostageFreesItAfterTheTaskAndWalkingAwayBreaksItOff) {
    CivilianLogic* c = hostage({3, 0});
    EXPECT_FLOAT_EQ(c->mcurHp, c->mHp);

    // Walking past within reach starts nothing.
    place({2, 0.5f});
    // The soldier's speed is what keeps the rescue from starting here.
    soldier->mRigibody->setVelocity({2.5f, 0});
    frames(1);
    EXPECT_FALSE(soldier->mIsSaveCivilian);

    // Stopping there starts the rescue; walking off to 1.0 or more before it ends stops it.
    soldier->mRigibody->setVelocity({0, 0});
    place({2.3f, 0});
    frames(2);
    ASSERT_TRUE(soldier->mIsSaveCivilian);
    EXPECT_EQ(soldier->mCurSaveObject.tryGet(), &c->object());
    seconds(1);
    // 1.5 units from the hostage, past the limit of 1.0. The break has to drop the progress
    // counter too, or the task would finish without the soldier.
    place({1.5f, 0});
    frames(1);
    EXPECT_FALSE(soldier->mIsSaveCivilian);
    EXPECT_EQ(soldier->mProgressCounter, nullptr);
    seconds(3);
    EXPECT_FALSE(c->mSaved);

    // A fresh attempt must run to its end, which shows that the broken one left nothing behind to
    // block it.
    rescue(c);
    ASSERT_EQ(Global::savedCivilian.size(), 1u);
    EXPECT_EQ(Global::savedCivilian[0].tryGet(), c);
    EXPECT_EQ(c->mFollowObj.tryGet(), &soldier->object());
    EXPECT_FALSE(soldier->mIsSaveCivilian);
}

TEST_F(CivilianTest, PlantingATimeBombBesideAHostageStartsNoRescue) {
    // The soldier is already busy with a progress task, and the rescue may not replace it. The
    // hostage stands 0.7 away, the same distance at which a rescue starts in the test above.
    ASSERT_TRUE(soldier->addProgressTask(Role_TimerCounter_dingshizhadang));
    CivilianLogic* c = hostage({0.7f, 0});
    frames(2);
    EXPECT_FALSE(soldier->mIsSaveCivilian);
    EXPECT_FALSE(c->mSaved);
}

TEST_F(CivilianTest, FreedHostagesFormAChainThatClosesUpWhenOneDies) {
    CivilianLogic* first = hostage({3, 0}, "first");
    CivilianLogic* second = hostage({3, 3}, "second");
    // The order of the rescues makes the chain: the first follows the soldier, the second follows
    // the first.
    rescue(first);
    rescue(second);
    EXPECT_EQ(first->mFollowObj.tryGet(), &soldier->object());
    EXPECT_EQ(second->mFollowObj.tryGet(), &first->object());

    // Health of exactly 0 already counts as death. The one behind then takes over the dead
    // hostage's target, so the chain has no gap.
    first->excuteDamage(first->mcurHp);  // exactly its health
    EXPECT_TRUE(first->isdie);
    EXPECT_EQ(second->mFollowObj.tryGet(), &soldier->object());
    ASSERT_EQ(Global::savedCivilian.size(), 1u);
    EXPECT_EQ(Global::savedCivilian[0].tryGet(), second);
    EXPECT_EQ(animationOf(first), "die");

    // The dead ignore further hits and the rescue message, and are gone 3 s later.
    first->excuteDamage(10);
    // Without the check for death this would put the body back into the list of saved hostages.
    first->Saved();
    EXPECT_EQ(Global::savedCivilian.size(), 1u);
    engine::Ref<engine::Object> body(&first->object());
    seconds(3.2f);
    EXPECT_TRUE(!body.tryGet() || body->destroyed());
}

TEST_F(CivilianTest, AFreedHostageKeepsItsDistanceAndJumpsToTheSoldierWhenFarBehind) {
    CivilianLogic* c = hostage({3, 0});
    rescue(c);
    ASSERT_FLOAT_EQ(c->mDisToRole, 2);
    struct Case {
        float gap;
        bool moves;
    };
    // The hostage stops somewhere between these gaps: at 1.5 it still closes in, at 0.9 it stands.
    // Velocity and animation are checked together so that it neither slides nor walks on the spot.
    for (const Case& k : {Case{1.5f, true}, Case{0.9f, false}}) {
        SCOPED_TRACE(k.gap);
        c->transform().setPosition({10 + k.gap, 0, 0});
        place({10, 0});
        frames(1);
        auto* body = c->getComponent<engine::Rigidbody>();
        EXPECT_EQ(glm::length(body->velocity()) > 0, k.moves);
        EXPECT_EQ(animationOf(c), k.moves ? "move" : "standby");
    }

    // Three following distances are 3 * 2 = 6, so a gap of 7 makes it jump instead of walk. It
    // lands up to 0.3 to the right of and above the soldier, and the bounds leave a little room
    // for movement within the frame.
    c->transform().setPosition({17, 0, 0});  // 7 behind, more than three following distances
    place({10, 0});
    frames(1);
    const engine::Vec3 p = c->transform().position();
    EXPECT_GE(p.x, 10);
    EXPECT_LE(p.x, 10.3f + 0.1f);
    EXPECT_GE(p.y, -0.05f);
    EXPECT_LE(p.y, 0.35f);
}

TEST_F(CivilianTest, AHostageAtItsExitIsSavedAndTheOnesBehindCloseUp) {
    CivilianLogic* first = hostage({3, 0}, "first");
    CivilianLogic* second = hostage({3, 3}, "second");
    rescue(first);
    rescue(second);
    // Set to 0 after the rescues, so the count below comes from the exit alone.
    Global::mSaveCivilianNum = 0;
    engine::Ref<engine::Object> gone(&first->object());
    // The distance to the exit is sqrt(1 + 0.25), about 1.12. The hostage that leaves has to hand
    // its place to the one behind, just as in a death.
    first->transform().setPosition({-19, 0.5f, 0});  // within 1.5 of the exit, first of the chain
    frames(2);
    EXPECT_EQ(Global::mSaveCivilianNum, 1);
    EXPECT_TRUE(!gone.tryGet() || gone->destroyed());
    EXPECT_EQ(second->mFollowObj.tryGet(), &soldier->object());
    ASSERT_EQ(Global::savedCivilian.size(), 1u);
}

TEST_F(CivilianTest, AtTheEndOfTheBattleFreedHostagesLeaveAndWaitingOnesStay) {
    CivilianLogic* freed = hostage({3, 0}, "freed");
    CivilianLogic* waiting = hostage({-5, 4}, "waiting");
    rescue(freed);
    // The end of the battle hides the hostages in the chain; the one nobody freed keeps its place
    // on the map.
    Global::mGameState = Game_State_end;
    frames(1);
    EXPECT_FALSE(freed->object().activeSelf());
    EXPECT_TRUE(waiting->object().activeSelf());
}

TEST_F(CivilianTest, TheGuideNamesTheNearestHostageStillWaitingAfterEachRescue) {
    CivilianLogic* nearOne = hostage({3, 0}, "near");
    CivilianLogic* farOne = hostage({-6, 0}, "far");
    frames(1);
    EXPECT_EQ(CivilianLogic::mNearestToRole.tryGet(), &nearOne->object());
    // A freed hostage no longer counts for the guide, however near it is, so the name passes to
    // the one still waiting.
    rescue(nearOne);
    frames(1);
    EXPECT_EQ(CivilianLogic::mNearestToRole.tryGet(), &farOne->object());
    // With one freed and the other dead, nobody is waiting, and the guide has to become empty
    // rather than keep its last name.
    farOne->excuteDamage(1000);
    frames(1);
    EXPECT_EQ(CivilianLogic::mNearestToRole.tryGet(), nullptr);
}

}  // namespace
}  // namespace zefCommon::testing
