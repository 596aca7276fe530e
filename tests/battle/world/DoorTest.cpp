// Doors: opening by distance and by a pushing enemy, keys, damage stages, fire, darkness and the
// enemies behind, and the door nearest to the soldier.

#include "WorldFixture.h"
#include "engine/render/Sprite.h"

namespace zefCommon::testing {
namespace {

// Builds doors of any kind from one prefab and reads them from outside: the animation on track 0,
// the collider and the door state. These change at different moments, which is what the timing
// checks rely on.
class DoorTest : public WorldTest {
protected:
    DoorLogic* door(engine::Vec2 at, DOOR_TYPE kind, const char* prefab = "Prefabs/doors/gate") {
        engine::Object* o = engine::Resources::instantiate(world, prefab);
        o->transform().setPosition({at.x, at.y, 0});
        auto* d = o->getComponent<DoorLogic>();
        d->mType = kind;
        // Must follow the kind, because destructible() is asked here: breakable doors start as
        // normal, opening ones as closed.
        d->mState = d->destructible() ? DOOR_STATE_NORMAL : DOOR_STATE_CLOSE;
        return d;
    }
    static std::string playing(DoorLogic* d) {
        auto entry = d->getComponent<engine::Skeleton>()->current(0);
        // An empty name means that nothing is playing, which the tests read as a door that has not
        // begun to open.
        return entry ? entry->animationName() : "";
    }
    static bool solid(DoorLogic* d) { return d->getComponent<engine::BoxCollider>()->enabled(); }
};

TEST_F(DoorTest, AnAutomaticDoorOpensNearAndClosesOnlyAfterItsOpeningAndHold) {
    playerContral* p = player({5, 0});
    DoorLogic* d = door({0, 0}, DOOR_TYPE_AUTO);
    engine::Object* dark = mark("dark_room", {0, 3});
    dark->addComponent<engine::Sprite>();
    mark("corner", {1, 3}, dark)->addComponent<engine::Sprite>();
    d->objetBlackLayer = engine::Ref<engine::Object>(dark);
    engine::Ref<engine::Object> darkRef(dark);
    MonsterAi* behind = monster({0, 3}, MONSTER_STATE_DisActive);
    // The enemy is listed with the state it is to take when the door opens; until then it stays
    // inactive.
    d->ManagedMonster.push_back({engine::Ref<MonsterAi>(behind), MONSTER_STATE_Standby});
    frames(2);
    EXPECT_EQ(d->doorState(), DOOR_STATE_CLOSE);
    EXPECT_TRUE(solid(d));

    moveTo(p, {1, 0});
    frames(1);
    EXPECT_EQ(playing(d), "move");
    seconds(0.3f);
    EXPECT_EQ(playing(d), "open") << "\"open\" follows the end of \"move\"";
    moveTo(p, {5, 0});  // leaves while the door still opens
    // About 0.97 s after he came near. Walking off early must not cut the opening short, and the
    // door stops blocking once its state is open.
    seconds(0.65f);
    EXPECT_EQ(d->doorState(), DOOR_STATE_OPEN);
    EXPECT_FALSE(solid(d));
    EXPECT_EQ(behind->monsterState, MONSTER_STATE_Standby) << "the room's enemy wakes";
    EXPECT_EQ(playing(d), "open") << "held open for 1 s from the start of \"open\"";
    seconds(1.1f);
    EXPECT_TRUE(gone(darkRef)) << "the darkness fades in 1 s and goes";
    // Playing "standby" is not yet being closed: the state and the collider are checked 0.7 s
    // later, about 2.8 s after he came near.
    EXPECT_EQ(playing(d), "standby");
    seconds(0.7f);
    EXPECT_EQ(d->doorState(), DOOR_STATE_CLOSE);
    EXPECT_TRUE(solid(d));
}

TEST_F(DoorTest, AnEnemyPushingAClosedAutomaticDoorOpensItWithTheSoldierFarAway) {
    // Twenty units away, so that distance cannot be what opens the door.
    player({20, 0});
    DoorLogic* d = door({0, 0}, DOOR_TYPE_AUTO);
    MonsterAi* m = monster({0, -1});
    auto* body = m->object().getComponent<engine::Rigidbody>();
    // A dynamic body is moved by its velocity and meets the door as a solid contact; with rotation
    // frozen the bump cannot turn it.
    body->setBodyType(engine::BodyType::Dynamic);
    body->setFreezeRotation(true);
    frames(1);
    body->setVelocity({0, 3});
    frames(20);
    EXPECT_NE(playing(d), "") << "the bump starts the door's opening";
    seconds(1);
    EXPECT_EQ(d->doorState(), DOOR_STATE_OPEN);
}

TEST_F(DoorTest, AKeyDoorWaitsForEveryKeyAndThenNeverCloses) {
    // He stands within reach throughout, so only the keys can keep the door shut.
    playerContral* p = player({0.5f, 0});
    DoorLogic* d = door({0, 0}, DOOR_TYPE_NEEDKEY);
    MonsterAi* guard = monster({4, 4});
    guard->object().setTag("monster");
    engine::Object* crate = mark("crate", {-4, 4});
    d->mKeyObject = {engine::Ref<engine::Object>(&guard->object()), engine::Ref<engine::Object>(crate)};
    seconds(1);
    EXPECT_EQ(playing(d), "") << "a living guard and a crate hold it";
    // The two keys are released differently: the guard by his dead state, although his object is
    // still there, and the crate by being switched off.
    guard->monsterState = MONSTER_STATE_DETH;
    seconds(1);
    EXPECT_EQ(playing(d), "") << "the crate still holds it";
    crate->setActive(false);
    seconds(1.2f);
    EXPECT_EQ(d->doorState(), DOOR_STATE_OPEN);
    moveTo(p, {6, 0});
    // Longer than an automatic door takes to open, hold and close again, so one that could close
    // would have done so.
    seconds(3);
    EXPECT_EQ(d->doorState(), DOOR_STATE_OPEN);
}

TEST_F(DoorTest, DamageStagesPlayOnceAndTheDoorIsDestroyedWhenTheLastEnds) {
    player({5, 0});
    // A stage is entered when the health is at or below its value, and the list runs downwards.
    // From 1000, a hit of 150 leaves 850 and no stage; 50 more leaves exactly 800 and enters stage
    // 0.
    const std::vector<AtkedDoorStateInfo> stages{{800, "damage1"}, {400, "damage2"}, {0, "broken"}};
    DoorLogic* worn = door({0, 0}, DOOR_TYPE_NEEDATTACKBYROLE);
    DoorLogic* hidden = door({0, 3}, DOOR_TYPE_NEEDATTACKBYALL);
    for (DoorLogic* d : {worn, hidden}) {
        d->info.mAllHp = 1000;
        d->info.states = stages;
    }
    hidden->mIsHideDoor = true;
    MonsterAi* behind = monster({0, 5}, MONSTER_STATE_DisActive);
    hidden->ManagedMonster.push_back({engine::Ref<MonsterAi>(behind), MONSTER_STATE_Attack});
    frames(1);

    worn->excuteDamage(150, false);
    EXPECT_EQ(worn->info.mCurStateIdx, -1);
    worn->excuteDamage(50, false);
    EXPECT_EQ(worn->info.mCurStateIdx, 0);
    EXPECT_EQ(playing(worn), "damage1");
    // The stage index changes with the hit, while the broken state is checked after the stage's
    // animation has had time to run.
    seconds(0.4f);
    EXPECT_EQ(worn->doorState(), DOOR_STATE_BROKEN);

    // Health falls from 1000 to 0, which meets all three values at once; the last stage counts and
    // the two before it are not played. The collider and the enemy react within this same call,
    // before a frame has run.
    hidden->excuteDamage(1000, false);
    EXPECT_EQ(hidden->info.mCurStateIdx, 2) << "one heavy hit skips to the last stage";
    EXPECT_EQ(playing(hidden), "broken");
    EXPECT_FALSE(solid(hidden));
    EXPECT_TRUE(Global::mOpenHideDoor);
    // Checked as no longer inactive, not as one exact state.
    EXPECT_NE(behind->monsterState, MONSTER_STATE_DisActive) << "its enemy is sent to attack at once";
    EXPECT_EQ(hidden->doorState(), DOOR_STATE_NORMAL) << "destroyed only when the stage's animation ends";
    seconds(0.6f);
    EXPECT_EQ(hidden->doorState(), DOOR_STATE_DESTORY);
    hidden->excuteDamage(100, false);
    // Staying at 0 and not -100 shows that the hit was refused, not just hidden.
    EXPECT_FLOAT_EQ(hidden->info.mAllHp, 0) << "a destroyed door takes no more damage";
}

TEST_F(DoorTest, FlameLightsOneFireThatGoesOutAfterFiveSeconds) {
    player({5, 0});
    DoorLogic* d = door({0, 0}, DOOR_TYPE_NEEDATTACKBYALL);
    frames(1);
    // The second argument marks the hit as flame. The second such hit must find the fire already
    // burning and add no other.
    d->excuteDamage(10, true);
    d->excuteDamage(10, true);
    int fires = 0;
    for (const auto& c : d->object().children()) fires += c->name() == "fire";
    EXPECT_EQ(fires, 1);
    engine::Ref<engine::Object> fire(d->object().findChild("fire"));
    seconds(5.1f);
    EXPECT_TRUE(gone(fire));
}

TEST_F(DoorTest, OnlyOpeningAndBreakableDoorsCompeteForNearestAndABrokenOneStaysUntilBeaten) {
    playerContral* p = player({0, 0});
    DoorLogic* keyed = door({0.5f, 0}, DOOR_TYPE_NEEDKEY);
    DoorLogic* never = door({-0.5f, 0}, DOOR_TYPE_NEEDATTACKBYMONSTER);
    DoorLogic* breakable = door({0, 2}, DOOR_TYPE_NEEDATTACKBYROLE);
    // The key stays active, so the keyed door remains shut. It and the monsters' door are each 0.5
    // away, nearer than the breakable one at 2, and must still be passed over.
    keyed->mKeyObject = {engine::Ref<engine::Object>(mark("key", {9, 9}))};
    frames(2);
    EXPECT_EQ(DoorLogic::mNearestToRole.tryGet(), &breakable->object());
    breakable->excuteDamage(5000, false);
    seconds(1);
    EXPECT_EQ(breakable->doorState(), DOOR_STATE_DESTORY);
    EXPECT_EQ(DoorLogic::mNearestToRole.tryGet(), &breakable->object()) << "kept until another is found";
    DoorLogic* autoDoor = door({0, -6}, DOOR_TYPE_AUTO);
    // From here the automatic door is 3 away and the destroyed one 5, so a valid candidate takes
    // the place that the wreck had kept.
    moveTo(p, {0, -3});
    frames(2);
    EXPECT_EQ(DoorLogic::mNearestToRole.tryGet(), &autoDoor->object());
    (void)never;
}

}  // namespace
}  // namespace zefCommon::testing
