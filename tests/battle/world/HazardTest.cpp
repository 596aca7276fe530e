// The C-4 charge, the animated hazards and the contact hazards: the countdown, who the blast alerts and
// hurts, props blown away, the waits while the rigs are frozen, reach and lists.

#include "WorldFixture.h"
#include "battle/world/TimeBomb.h"
#include "engine/render/WorldText.h"

namespace zefCommon::testing {
namespace {

// Puts charges, enemies and props into the hazard yard, which is also made the current map. The
// tests step through each hazard's animation in seconds, since the strikes come from events inside
// it.
class HazardTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        soldier = player({-6, -3});
        yard = engine::Resources::instantiate(world, "Prefabs/maps/fixtures/hazard_yard");
        ASSERT_NE(yard, nullptr);
        Global::mMapObject = engine::Ref<engine::Object>(yard);
        // Saved because tests change this static flag, which outlives them; TearDown puts it back.
        teach = PlayerData::mIsTeachGame0;
        frames(1);
    }
    void TearDown() override {
        // Cleared before the base class tears the world down, so the global does not go on
        // referring to this yard.
        Global::mMapObject = {};
        Global::mIsInTeachLevel = false;
        PlayerData::mIsTeachGame0 = teach;
        WorldTest::TearDown();
    }
    TimeBomb* charge(engine::Vec2 at, float seconds) {
        engine::Object* o = engine::Resources::instantiate(world, "Prefabs/timeBomb");
        o->transform().setPosition({at.x, at.y, -0.99f});
        auto* bomb = o->getComponent<TimeBomb>();
        // Set before the first frame, so the countdown starts from this value and not from the
        // prefab's.
        bomb->WaiteTime = seconds;
        return bomb;
    }
    MonsterAi* enemyAt(engine::Vec2 at, MONSTER_STATE state = MONSTER_STATE_Standby) {
        MonsterAi* m = monster(at, state);
        m->mHp = 5000;
        // Enemies are also entered in the list of the map's script, which a bare monster() call
        // does not do here.
        yard->getComponent<MapScript>()->monsters.emplace_back(m);
        return m;
    }
    engine::Object* prop(const char* name, engine::Vec2 at, bool animated) {
        engine::Object* o = mark(name, at);
        o->setTag("prop");
        o->addComponent<engine::CircleCollider>()->setRadius(0.2f);
        // An animated prop carries a rig that has a "bomb" animation to play; a plain one has just
        // its collider.
        if (animated) o->addComponent<engine::Skeleton>()->setRig("rigs/time_bomb");
        return o;
    }
    static std::string playing(engine::Skeleton* s) {
        auto entry = s->current(0);
        return entry ? entry->animationName() : "";
    }

    playerContral* soldier = nullptr;
    engine::Object* yard = nullptr;
    bool teach = false;
};

// Seconds are cut off, not rounded: 9.9 shows 00:09 and 0.4 shows 00:00 although time is left.
TEST_F(HazardTest, TheCountdownShowsWholeSecondsWithTwoDigits) {
    for (const auto& [left, shown] : std::vector<std::pair<float, const char*>>{
             {25.7f, "00:25"}, {12.5f, "00:12"}, {10, "00:10"}, {9.9f, "00:09"}, {9.2f, "00:09"}, {0.4f, "00:00"}})
        EXPECT_EQ(TimeBomb::countdownText(left), shown) << left;
    TimeBomb* bomb = charge({0, -3}, 12.5f);
    frames(1);
    EXPECT_EQ(bomb->mTextTime->text(), "00:12");
}

TEST_F(HazardTest, AtZeroTheChargeAlertsTheNearGuardsAndItsBlastHurtsTheEnemiesInItsZone) {
    // The distances of 1.9 and 2.1 enclose the reach of the alert. The dead one lies at 0.3,
    // inside the blast, to show that he is neither roused nor hurt.
    MonsterAi* near = enemyAt({-1.9f, -3});
    MonsterAi* far = enemyAt({2.1f, -3});
    MonsterAi* dead = enemyAt({0.3f, -3}, MONSTER_STATE_DETH);
    TimeBomb* bomb = charge({0, -3}, 0.5f);
    engine::Ref<engine::Object> bombRef(&bomb->object());
    // Just past the countdown of 0.5 s: the alert has gone out, but the strike waits for its event
    // in the animation.
    seconds(0.54f);
    ASSERT_TRUE(bomb->isbomb);
    EXPECT_FALSE(bomb->mTextTime->object().activeSelf());
    EXPECT_EQ(near->monsterState, MONSTER_STATE_Vigilance);
    EXPECT_EQ(far->monsterState, MONSTER_STATE_Standby);
    seconds(0.2f);  // "attacking"
    EXPECT_EQ(dead->mHp, 5000);
    EXPECT_EQ(far->mHp, 5000) << "outside the zone";
    // About 3.04 s in all, past the 0.5 s of countdown plus the 2.4 s until removal.
    seconds(2.3f);
    EXPECT_TRUE(gone(bombRef)) << "removed 2.4 s after the countdown ran out";
}

TEST_F(HazardTest, TheSoldierOnTheChargeTakesItsDamageAndAKillNamesTheCharge) {
    PlayerData::mIsTeachGame0 = true;  // his low-health shield would swallow the hit
    moveTo(soldier, {0, -3});
    // Low enough for one blast to kill him, so that the cause of death is written.
    soldier->mCurHp = 50;
    charge({0, -3}, 0.2f);
    // Emptied first, so the text found afterwards can only come from this death.
    Global::faildType.clear();
    seconds(0.5f);
    EXPECT_LE(soldier->mCurHp, 0);
    EXPECT_EQ(Global::faildType, "killed by C4");
}

TEST_F(HazardTest, PropsInTheBlastAreBlownAwayAnimatedOnesAfterTheirBombAnimation) {
    engine::Ref<engine::Object> plain(prop("box", {0.5f, -3}, false));
    engine::Object* animated = prop("barrel", {-0.5f, -3}, true);
    engine::Ref<engine::Object> animatedRef(animated);
    charge({0, -3}, 0.2f);
    seconds(0.4f);
    EXPECT_TRUE(gone(plain));
    EXPECT_FALSE(gone(animatedRef));
    EXPECT_EQ(playing(animated->getComponent<engine::Skeleton>()), "bomb");
    // The blast removes the plain prop at once; the animated one stays until its animation has run
    // out.
    seconds(2.7f);
    EXPECT_TRUE(gone(animatedRef));
}

TEST_F(HazardTest, WhileTheRigsAreFrozenTheChargeNeitherCountsNorGoesWithoutItsStrike) {
    MonsterAi* guard = enemyAt({0.4f, -3}, MONSTER_STATE_Attack);  // not drawn off by the alert
    TimeBomb* bomb = charge({0, -3}, 1);
    engine::Ref<engine::Object> bombRef(&bomb->object());
    seconds(0.5f);
    engine::SkeletonBase::setPauseAll(true);  // a story dialogue
    // Half of the 1 s countdown has run. Frozen for 3 s it must not move, and 0.55 s after the
    // release it reaches zero.
    seconds(3);
    EXPECT_FALSE(bomb->isbomb);
    engine::SkeletonBase::setPauseAll(false);
    seconds(0.55f);
    ASSERT_TRUE(bomb->isbomb);
    engine::SkeletonBase::setPauseAll(true);
    // Longer than the 2.4 s until removal. If that wait ran on while the rigs stood still, the
    // charge would vanish before the event that strikes.
    seconds(4);
    EXPECT_FALSE(gone(bombRef)) << "the removal waits as well";
    EXPECT_EQ(guard->mHp, 5000);
    engine::SkeletonBase::setPauseAll(false);
    seconds(2.5f);
    EXPECT_LT(guard->mHp, 5000) << "the blast struck before the charge went";
    EXPECT_TRUE(gone(bombRef));
}

TEST_F(HazardTest, ASpikePlateStrikesAtItsEventAndDropsASoldierOutOfReachSparingTheNext) {
    auto* spikes = yard->findChild("spikes")->getComponent<DamagedBySpineEvent>();
    EXPECT_NEAR(spikes->maxdis, 0.68f, 1e-4f) << "the larger side of its box plus 0.2";
    playerContral* mate = makeSoldier("role_1", 1, {-3, 2});
    moveTo(soldier, {-3, 2.1f});
    frames(2);
    ASSERT_EQ(spikes->collderRole.size(), 2u);
    // The first listed soldier is carried off without a trigger exit (a teleport beyond the zone's edge
    // is seen at once, so list him by hand after moving him).
    moveTo(soldier, {-6, -3});
    frames(2);
    // Put at the front because the pass goes through the list in order and ends at the first
    // soldier out of reach; behind the other he would not spare him.
    spikes->collderRole.insert(spikes->collderRole.begin(), engine::Ref<engine::Object>(&soldier->object()));
    const float mateHp = mate->mCurHp;
    seconds(2.05f);  // one "attacking"
    EXPECT_EQ(mate->mCurHp, mateHp) << "spared: the pass ended at the soldier out of reach";
    // The one out of reach has been dropped, so at the next strike the mate is first in line.
    EXPECT_EQ(spikes->collderRole.size(), 1u);
    seconds(2);
    EXPECT_LT(mate->mCurHp, mateHp) << "the next strike reaches him";
}

TEST_F(HazardTest, AFallingBombPushesFarInTheTrainingAndNearElsewhereThenGoes) {
    for (const bool training : {true, false}) {
        Global::mIsInTeachLevel = training;
        // At 3.5 units the crate lies between the two reaches: it is pushed in the training and
        // left at rest elsewhere.
        engine::Object* crate = mark("crate", {3.5f, 0});
        crate->setTag("prop");
        auto* body = crate->addComponent<engine::Rigidbody>();
        crate->addComponent<engine::CircleCollider>()->setRadius(0.2f);
        engine::Object* bomb = engine::Resources::instantiate(world, "Prefabs/hazards/air_bomb");
        bomb->transform().setPosition({0, 0, -2});
        engine::Ref<engine::Object> bombRef(bomb);
        seconds(0.75f);
        EXPECT_EQ(glm::length(body->velocity()) > 0, training) << training;
        seconds(1);
        EXPECT_TRUE(gone(bombRef)) << "it goes when its animation ends";
        // Removed before the second round, so that one crate at a time stands in the bomb's reach.
        world.destroy(crate);
    }
}

TEST_F(HazardTest, ALivePlateHurtsAtOnceThenEverySecondAndDropsTheDead) {
    auto* plate = yard->findChild("shock_plate")->getComponent<DamagedByTime>();
    moveTo(soldier, {-3, -1});
    std::vector<float> hits;
    float hp = soldier->mCurHp;
    for (float t = 0; t < 2.5f; t += 0.02f) {
        frames(1);
        if (soldier->mCurHp < hp) hits.push_back(t);
        hp = soldier->mCurHp;
    }
    // Over 2.5 s the hits fall at about 0, 1 and 2 s. A plate that waited a full interval before
    // its first hit would give two.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_LT(hits[0], 0.1f) << "at once";
    EXPECT_NEAR(hits[1] - hits[0], 1, 0.05f);
    moveTo(soldier, {-6, -3});
    MonsterAi* m = enemyAt({-3, -1});
    frames(2);
    ASSERT_EQ(plate->colloderMonster.size(), 1u);
    // He dies lying on the plate and never leaves it, so the plate itself has to drop him; 1.1 s
    // covers its next strike.
    m->monsterState = MONSTER_STATE_DETH;
    seconds(1.1f);
    EXPECT_TRUE(plate->colloderMonster.empty());
}

}  // namespace
}  // namespace zefCommon::testing
