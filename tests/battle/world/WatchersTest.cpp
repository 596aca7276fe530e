// The laser tripwire, the sniper's sight and the fixed gun: the beam's blinking, sliding and alarm, the
// crosshair's creeping, pulses, shots and its removal with its map part, and the gun's aim.

#include <cmath>

#include "WorldFixture.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "battle/world/ShootLogic.h"
#include "battle/world/Sight.h"
#include "battle/world/Siren.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace zefCommon::testing {
namespace {

// Drops z, so a test can compare places in the plane while beam and crosshair sit at depths of
// their own.
engine::Vec2 flat(const engine::Object& o) {
    const engine::Vec3 p = o.transform().position();
    return {p.x, p.y};
}

// Adds the tripwire helpers to the world fixture. The sniper and fixed gun tests derive from it as
// well.
class WatchersTest : public WorldTest {
protected:
    /// The shipped tripwire with its emitters at `a` and `b`, watching `guards`.
    Siren* tripwire(engine::Vec2 a, engine::Vec2 b, const std::vector<MonsterAi*>& guards = {}) {
        // The emitters are moved straight after creation, and the tests run a frame before they
        // read the beam, because its length, middle and angle follow from the emitters' places.
        engine::Object* o = engine::Resources::instantiate(world, "Prefabs/level/laser_tripwire");
        o->findChild("emitter_a")->transform().setPosition({a.x, a.y, -0.5f});
        o->findChild("emitter_b")->transform().setPosition({b.x, b.y, -0.5f});
        auto* siren = o->findChild("beam")->getComponent<Siren>();
        // Only the guards listed here belong to this tripwire; a test that passes none checks the
        // beam alone.
        for (MonsterAi* m : guards) siren->mActivedMonster.emplace_back(m);
        return siren;
    }
    static std::string emitterAnimation(Siren* s, bool second) {
        // The emitter must still exist, since the result is used without a check. An emitter with
        // nothing on track 0 gives an empty name, which matches neither expected animation.
        engine::Object* e = (second ? s->EndPoint2 : s->EndPoint1).tryGet();
        auto entry = e->getComponent<engine::Skeleton>()->current(0);
        return entry ? entry->animationName() : "";
    }
    /// A camera sound played through the main camera's "playeSound" message.
    struct SoundLog : engine::Component {
        // Registering the method under its text name lets a message sent by that name reach it;
        // without this the log would stay empty.
        static void describe(engine::Type<SoundLog>& type) {
            type.method("playeSound", &SoundLog::playeSound);
        }
        void playeSound(const std::string& clip) { clips.push_back(clip); }
        std::vector<std::string> clips;
    };
};

TEST_F(WatchersTest, TheBeamStretchesBetweenItsEmittersAndBlinksTwoSecondsOnOneOff) {
    player({0, -3});
    Siren* s = tripwire({1, 1}, {4, -3});  // 5 units apart, pointing down to the right
    frames(1);
    // The emitters differ by (3, -4), so the length is sqrt(9 + 16) = 5. The middle is ((1 + 4) /
    // 2, (1 - 3) / 2) = (2.5, -1), and the angle is atan2(-4, 3), about -53.13 degrees.
    EXPECT_NEAR(s->transform().localScale().x, 5.0f, 1e-4f) << "collider width 1";
    EXPECT_NEAR(flat(s->object()).x, 2.5f, 1e-4f);
    EXPECT_NEAR(flat(s->object()).y, -1.0f, 1e-4f);
    EXPECT_NEAR(s->transform().position().z, -1.0f, 1e-4f);
    const float angle = s->transform().angle();
    // The angle may come back as 306.87 instead of -53.13, so values above 180 are brought down by
    // a full turn before comparing.
    EXPECT_NEAR(angle > 180 ? angle - 360 : angle, -53.1301f, 1e-2f);

    auto* beam = s->getComponent<engine::Sprite>();
    // The samples lie on either side of each switch: about 1.9 s is still shown, 2.1 s is hidden,
    // and 3.1 s is shown again.
    seconds(1.9f);
    EXPECT_TRUE(beam->enabled());
    seconds(0.2f);
    EXPECT_FALSE(beam->enabled()) << "hidden after 2 s";
    EXPECT_TRUE(s->getComponent<engine::BoxCollider>()->enabled()) << "the collider stays";
    seconds(1);
    EXPECT_TRUE(beam->enabled()) << "shown again after 1 s";
}

TEST_F(WatchersTest, ASlidingBeamCarriesItsEmittersOneUnitAndBack) {
    player({0, -3});
    Siren* s = tripwire({-1, 0}, {1, 0});
    // The beam starts at x = 0, the middle of its emitters, and covers one unit a second: x = 1
    // after 1 s, 0.5 on the way back at 1.5 s, and 0 at 2 s.
    s->mVec = {1, 0};
    frames(1);
    seconds(1);
    EXPECT_NEAR(flat(s->object()).x, 1.0f, 0.03f);
    seconds(0.5f);
    EXPECT_NEAR(flat(s->object()).x, 0.5f, 0.05f) << "turned at 1 unit";
    seconds(0.5f);
    EXPECT_NEAR(flat(s->object()).x, 0.0f, 0.05f);
    EXPECT_NEAR(flat(*s->EndPoint1).x - flat(s->object()).x, -1.0f, 1e-4f) << "emitters keep to the ends";
    EXPECT_NEAR(flat(*s->EndPoint2).x - flat(s->object()).x, 1.0f, 1e-4f);
}

TEST_F(WatchersTest, WalkingIntoTheShownBeamRaisesASixSecondAlarmAndAlertsOnlyCalmGuards) {
    // The log sits on the object tagged MainCamera, the one that receives the sound messages.
    auto* log = camera->addComponent<SoundLog>();
    camera->addComponent<engine::Camera>();
    playerContral* p = player({0, -2});
    MonsterAi* standing = monster({3, 3}, MONSTER_STATE_Standby, "standing");
    MonsterAi* dormant = monster({-3, 3}, MONSTER_STATE_DisActive, "dormant");
    MonsterAi* fighting = monster({0, 3}, MONSTER_STATE_Attack, "fighting");
    // The three guards cover the three reactions: a calm one becomes vigilant, a dormant one
    // leaves its dormant state, and one already attacking keeps its state.
    Siren* s = tripwire({-2, 0}, {2, 0}, {standing, dormant, fighting});
    frames(2);
    // The soldier has spent frames below the beam at y = -2, so this move to y = 0 is a fresh
    // entry into the collider.
    moveTo(p, {0, 0});
    frames(2);
    EXPECT_EQ(emitterAnimation(s, false), "animation3");
    EXPECT_EQ(emitterAnimation(s, true), "animation3");
    EXPECT_TRUE(s->showContact);
    EXPECT_EQ(log->clips, (std::vector<std::string>{"alarm", "gantanhao"}));
    EXPECT_EQ(standing->monsterState, MONSTER_STATE_Vigilance);
    EXPECT_NE(dormant->monsterState, MONSTER_STATE_DisActive) << "a dormant guard wakes";
    EXPECT_EQ(fighting->monsterState, MONSTER_STATE_Attack) << "left alone";

    moveTo(p, {0, -2});
    frames(2);
    moveTo(p, {0, 0});  // a second contact within the alarm: no new alarm
    frames(2);
    // The second entry adds just "gantanhao". That clip belongs to each contact, while "alarm" is
    // played when an alarm begins.
    EXPECT_EQ(log->clips, (std::vector<std::string>{"alarm", "gantanhao", "gantanhao"}));
    seconds(6);
    EXPECT_FALSE(s->showContact);
    EXPECT_EQ(emitterAnimation(s, false), "animation");
    EXPECT_EQ(emitterAnimation(s, true), "animation");
}

TEST_F(WatchersTest, AnEntryWhileTheBeamIsHiddenCountsEvenLaterForNothing) {
    playerContral* p = player({0, -2});
    MonsterAi* guard = monster({3, 3});
    Siren* s = tripwire({-2, 0}, {2, 0}, {guard});
    frames(1);
    // About 2.1 s in, the beam is in its hidden second, but its collider still works. The soldier
    // therefore enters now, and staying inside gives no new entry when the beam returns at 3 s.
    seconds(2.1f);
    ASSERT_FALSE(s->isShow);
    moveTo(p, {0, 0});
    seconds(1.5f);  // still inside when the beam shows again
    // Without this check the two expectations below would also hold for a beam that had simply
    // stayed hidden.
    ASSERT_TRUE(s->isShow);
    EXPECT_FALSE(s->showContact);
    EXPECT_EQ(guard->monsterState, MONSTER_STATE_Standby);
}

class SightTest : public WatchersTest {
protected:
    /// The shipped sniper inside a map part, with its crosshair's timing and aim set.
    Sight* sniper(float delta, float speed, float damage = 300) {
        // The sniper hangs below a part with a MapScript, and the part is kept in mapPart so that
        // a test can destroy it later.
        engine::Object* part = world.create("part");
        part->addComponent<MapScript>();
        engine::Object* o = engine::Resources::instantiate(world, "Prefabs/level/sniper_sight", part);
        auto* s = o->findChild("crosshair")->getComponent<Sight>();
        s->mFireDelta = delta;
        s->mMoveSpeed = speed;
        s->mDamage = damage;
        mapPart = part;
        return s;
    }
    engine::Object* mapPart = nullptr;
};

TEST_F(SightTest, TheCrosshairPulsesInTheLastTwoSecondsAndFiresFiveAndAHalfSecondsApart) {
    playerContral* p = player({0, 0});
    // Speed 0 pins the crosshair at the origin, so the soldier's x is his exact distance from the
    // aim. The places 0.31 and 0.29 then bracket the hit radius.
    Sight* s = sniper(5, 0);  // it stays where it starts: on the soldier
    frames(1);
    EXPECT_EQ(s->object().parent(), nullptr) << "the crosshair leaves its scope";
    moveTo(p, {0.31f, 0});
    const float hp = p->mCurHp;
    seconds(2.9f);
    EXPECT_FALSE(s->sq.isActive());
    seconds(0.2f);
    EXPECT_TRUE(s->sq.isActive()) << "pulsing from 3 s";
    seconds(1.8f);
    EXPECT_GT(s->mFireTiming, 4.8f);
    seconds(0.2f);
    // The timer restarts below zero after a shot. Climbing from -0.5 to 5 takes 5.5 s, which is
    // why the second shot falls near 10.5 s and not at 10 s.
    EXPECT_LT(s->mFireTiming, 0) << "fired at 5 s";
    EXPECT_EQ(p->mCurHp, hp) << "0.31 units from the centre is a miss";
    moveTo(p, {0.29f, 0});
    seconds(5.3f);
    EXPECT_GT(s->mFireTiming, 4.7f) << "not yet: the next shot comes 5.5 s after the first";
    seconds(0.3f);
    EXPECT_LT(s->mFireTiming, 0);
    EXPECT_LT(p->mCurHp, hp) << "0.29 units is a hit";
}

TEST_F(SightTest, TheCrosshairCreepsAtItsSpeedAndHoldsStillJustAfterAShot) {
    playerContral* p = player({0, 0});
    Sight* s = sniper(3, 1);
    frames(1);
    // At 4 units away the soldier is still about one unit ahead when the shot falls at 3 s, so the
    // halt checked below cannot come from having arrived.
    moveTo(p, {4, 0});
    seconds(1);
    EXPECT_NEAR(flat(s->object()).x, 1.0f, 0.05f) << "1 unit a second";
    EXPECT_NEAR(s->transform().position().z, -4.0f, 1e-4f);
    seconds(2.0f);  // the shot at 3 s
    const float at = flat(s->object()).x;
    seconds(0.4f);
    EXPECT_NEAR(flat(s->object()).x, at, 1e-4f) << "still for 0.5 s after the shot";
    seconds(0.6f);
    // The hold ends at about 3.5 s and this is about 4 s, so the crosshair has had half a second
    // to move, roughly 0.5 units.
    EXPECT_GT(flat(s->object()).x, at + 0.3f);
}

TEST_F(SightTest, OnTheSoldierAtTimeScaleZeroTheCrosshairStaysFinite) {
    player({0, 0});
    Sight* s = sniper(5, 2);
    frames(1);
    // The distance to the soldier is zero and now the frame's time is too, so a division by either
    // would turn the position into NaN and it would stay so.
    world.clock().timeScale = 0;
    frames(5);
    world.clock().timeScale = 1;
    const engine::Vec3 at = s->transform().position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_NEAR(at.x, 0, 1e-4f);
}

TEST_F(SightTest, TheDetachedCrosshairAndItsScopeGoWithTheirMapPart) {
    player({0, 0});
    Sight* s = sniper(5, 1);
    frames(1);
    // Refs are used because the objects die during the test; a plain pointer could not be asked
    // afterwards.
    engine::Ref<engine::Object> cross(&s->object());
    engine::Ref<engine::Object> scope = s->mJingtou;
    // gone() is also true for an empty reference, so the scope must be shown to exist first.
    ASSERT_TRUE(scope.tryGet());
    // The crosshair has had no parent since the first frame, so it is no longer in the part's tree
    // and needs a removal of its own.
    world.destroy(mapPart);
    frames(2);
    EXPECT_TRUE(gone(cross));
    EXPECT_TRUE(gone(scope));
}

TEST_F(SightTest, SwitchingTheCrosshairOffStopsTheSniperAndHidesItsScope) {
    playerContral* p = player({0, 0});
    Sight* s = sniper(1, 0);
    frames(1);
    const float hp = p->mCurHp;
    // Switched off before the first shot at 1 s. The crosshair lies on the soldier, so the 2 s
    // below would otherwise cost him health.
    s->object().setActive(false);
    // Checked with no frame in between: the scope is hidden at once.
    EXPECT_FALSE(s->mJingtou->activeSelf());
    seconds(2);
    EXPECT_EQ(p->mCurHp, hp);
}

// A gun rotation in degrees, counterclockwise, and the direction expected of its shot: up turned
// by r is (-sin r, cos r), so -90 gives (1, 0).
struct AimCase {
    float rotation;
    engine::Vec2 dir;
};

class FixedGunAim : public WatchersTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(FixedGunAim, TheGunFiresAPooledEnemyRoundAlongItsUpDirectionEachInterval) {
    // The soldier stands at the same place for every rotation, so a gun that aimed at him would
    // fail.
    player({-5, -5});
    engine::Object* o = engine::Resources::instantiate(world, "Prefabs/level/fixed_gun");
    o->transform().setAngle(GetParam().rotation);
    auto* gun = o->getComponent<ShootLogic>();
    frames(1);
    seconds(0.8f);  // one interval
    BulletLogic* shot = nullptr;
    // Rounds are looked for among the objects without a parent. Inactive ones are skipped, since a
    // pooled round may be waiting there unused.
    for (const auto& child : world.roots())
        if (auto* b = child->getComponent<BulletLogic>(); b && child->activeSelf()) shot = b;
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->isEnemy);
    EXPECT_TRUE(shot->mIngroMap);
    // Damage and range are compared with the gun's own fields, so the test holds when the prefab's
    // numbers change.
    EXPECT_EQ(shot->mDamage, gun->m_bulletDamage);
    EXPECT_EQ(shot->maxDis, gun->m_bulletMaxDistance);
    EXPECT_EQ(shot->shooter.tryGet(), o);
    EXPECT_NEAR(shot->dir.x, GetParam().dir.x, 1e-4f);
    EXPECT_NEAR(shot->dir.y, GetParam().dir.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Rotations, FixedGunAim,
                         ::testing::Values(AimCase{0, {0, 1}}, AimCase{-90, {1, 0}}, AimCase{90, {-1, 0}}));

}  // namespace
}  // namespace zefCommon::testing
