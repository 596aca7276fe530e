/*
 * Checks what a soldier meets on the arena in a single device's offline match, from monsters and
 * rounds to crates, mines, teleporters and vents. Apart from the drop test, which rolls plain drop
 * data with no world, each test starts from a fresh practice room that has already run for half a
 * second. A test typically looks a thing up by its arena name, puts a soldier near it, runs the
 * world for a set time and reads the outcome from the thing, the soldier or the score board.
 * Several timed checks stop just short of a limit and then pass it, so time run earlier in the
 * test counts. Where enter and leave are used, the pair is closed before the world runs.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include <glm/geometric.hpp>

#include "MatchFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "multiplayer/match/MapNetObject.h"
#include "multiplayer/match/NetBomb.h"
#include "multiplayer/match/NetBullet.h"
#include "multiplayer/match/NetDropItem.h"
#include "multiplayer/match/NetMonsterAi.h"
#include "multiplayer/match/NetRoleMovement.h"

namespace match::testing {
namespace {

using zefCommon::Global;

TEST(MatchDrops, ChancesAndListsAsRolled) {
    DropData none;
    // The result is random, so one empty roll would prove little; fifty in a row must hold.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(none.roll().empty());
    DropData all;
    all.mBomb1Rdm = all.mBulletRdm = all.mHpRdm = all.mGunRdm = all.mEquipRdm = 99;
    all.mDropGunIdx = {24, 10};
    // With a single entry the last is also the first, and it is still given: the rule that skips
    // the last entry needs at least two.
    all.mDropEquipIdx = {3};
    for (int i = 0; i < 50; ++i) {
        const auto drops = all.roll();
        ASSERT_EQ(drops.size(), 5u);
        EXPECT_EQ(drops[0].itemtype, 3);  // grenades first, then ammunition, health, gun, armour
        EXPECT_EQ(drops[3].idx, 24);      // a list's last entry is never drawn
        EXPECT_EQ(drops[4].idx, 3);
    }
    // A kind with nothing in its list is left out even at a chance of 99, so four of the five
    // drops remain.
    all.mDropGunIdx.clear();
    EXPECT_EQ(all.roll().size(), 4u);
    // The chance itself still counts as a drop: at 50, a draw of 50 gives one and 51 does not.
    EXPECT_TRUE(DropData::drops(50, 50));
    EXPECT_FALSE(DropData::drops(50, 51));
    const engine::Vec2 f = DropData::forceDir();
    EXPECT_NEAR(glm::length(f), 1, 1e-4f);
}

/// A practice match on the shipped arena, with its monsters and map devices.
class MatchObjectsTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // The device has no hub to talk to, so offline mode is set before the room is joined.
        me.client.setOfflineMode(true);
        me.client.joinRoom("practice");
        me.loadMatch();
        run({&me}, 0.5f);
        ASSERT_NE(me.own, nullptr);
        // The computer players stay out of the way: only the person walks the arena here.
        for (const auto& ref : me.manager->mRoles)
            if (RoleManager* r = ref.tryGet(); r && r->m_isAI)
                r->transform().setPosition({-11.5f, -7.5f, -1});
    }
    template <class T>
    T* find(const char* name) {
        // Takes the name relative to the arena's root and gives null both for a missing object and
        // for one without the component, hence the ASSERT_NE after the lookups.
        engine::Object* o = me.world.findPath(std::string("arena/") + name);
        return o ? o->getComponent<T>() : nullptr;
    }
    void place(RoleManager* r, engine::Vec2 at) {
        r->transform().setPosition({at.x, at.y, -1});
        // Speed left from earlier movement would carry the soldier off the chosen spot on the next
        // step.
        if (auto* body = r->getComponent<engine::Rigidbody>()) body->setVelocity({0, 0});
    }
    int pickups() { return me.count("net_prop_"); }
    Device me{nullptr, "Ada"};
};

TEST_F(MatchObjectsTest, AMonsterDiesForTheKillersScoreAndComesBackHomeAtFullHealth) {
    NetMonsterAi* gunner = find<NetMonsterAi>("gunner");
    ASSERT_NE(gunner, nullptr);
    EXPECT_EQ(me.manager->mMonsters.size(), 3u);
    const engine::Vec3 home = gunner->m_srcPosistion;
    me.enter();
    const int id = me.own->playerId();
    const int before = me.hud->findPlayer(id)->m_score;
    gunner->setDamage(gunner->m_AllHp / 2, id);
    EXPECT_EQ(gunner->target(), me.own);  // the shooter becomes its target
    // Half the health is already gone, so this full-sized hit overshoots; health stops at 0 rather
    // than going negative, as the check after the next hit shows.
    gunner->setDamage(gunner->m_AllHp, id);
    EXPECT_FALSE(gunner->atttackable);
    EXPECT_EQ(me.hud->findPlayer(id)->m_score, before + gunner->mDropScore);
    // A monster adds to the score alone; the kill count stays at 0.
    EXPECT_EQ(me.hud->findPlayer(id)->m_killNum, 0);
    gunner->setDamage(100, id);  // a dead monster takes nothing
    EXPECT_EQ(gunner->m_curHp, 0);
    me.leave();
    place(me.own, {-10.6f, -6.6f});
    // Stops one second before the monster is due back, so it must still be dead; the next 1.5
    // seconds go half a second past that moment.
    run({&me}, gunner->m_FlushDelta - 1);
    EXPECT_EQ(gunner->m_AnimaState, NetMonsterAi::kDead);
    run({&me}, 1.5f);
    EXPECT_EQ(gunner->m_AnimaState, NetMonsterAi::kStandby);
    EXPECT_FLOAT_EQ(gunner->m_curHp, gunner->m_AllHp);
    EXPECT_LT(glm::distance(gunner->position2(), engine::Vec2{home.x, home.y}), 0.05f);
}

TEST_F(MatchObjectsTest, AGrenadesMonsterKillCreditsNobody) {
    NetMonsterAi* brute = find<NetMonsterAi>("brute_s");
    ASSERT_NE(brute, nullptr);
    me.enter();
    const int id = me.own->playerId();
    const int before = me.hud->findPlayer(id)->m_score;
    // A killer id of -1 belongs to no player: the monster dies as usual, but no score is paid.
    brute->setDamage(brute->m_AllHp, -1);
    EXPECT_EQ(brute->m_AnimaState, NetMonsterAi::kDead);
    EXPECT_EQ(me.hud->findPlayer(id)->m_score, before);
    me.leave();
}

TEST_F(MatchObjectsTest, AMeleeMonsterChasesStrikesAndWalksHomeWhenLedAway) {
    NetMonsterAi* brute = find<NetMonsterAi>("brute_n");
    ASSERT_NE(brute, nullptr);
    const engine::Vec2 home = brute->position2();
    const float hp = me.own->mCurHp;
    place(me.own, home + engine::Vec2{1.5f, 0});
    run({&me}, 2);
    EXPECT_EQ(brute->target(), me.own);
    EXPECT_EQ(brute->m_AnimaState, NetMonsterAi::kAttack);
    ASSERT_EQ(brute->m_atkBox->m_CollisionRoles.size(), 1u);  // the soldier stands in its reach
    // Strikes by hand instead of waiting for the animation; the box deals its damage to the
    // soldiers it currently holds, which is why its list is checked first.
    brute->m_atkBox->excuteDamage(brute->m_damage);
    EXPECT_LT(me.own->mCurHp, hp);
    // Led far away, it drops the soldier and goes home.
    place(me.own, {10.6f, -6.6f});
    run({&me}, 8);
    EXPECT_EQ(brute->target(), nullptr);
    EXPECT_LT(glm::distance(brute->position2(), home), 0.5f);
}

TEST_F(MatchObjectsTest, ARoundEndsAtItsRangeWithItsHitEffectThere) {
    // Open ground east of the first spawn point; the shot starts on the shooter, which it passes.
    const engine::Vec2 from{-10.6f, -6.6f};
    place(me.own, from);
    me.enter();
    // The last argument is the range: fired from x -10.6 with a range of 5, the round should end
    // near x -5.6.
    me.own->FireLocalClient({from.x, from.y, -2.1f}, {0, 0, 0}, {1, 0}, 10, 5);
    me.leave();
    // The round is destroyed during the run, so it is held by a Ref, which then reads as empty,
    // and not by a raw pointer.
    engine::Ref<NetBullet> round;
    for (NetBullet* b : me.world.findComponents<NetBullet>())
        if (b->playerid == me.own->playerId()) round = engine::Ref<NetBullet>(b);
    ASSERT_TRUE(round);
    // Where the round was last seen in flight, then where its hit effect shows.
    engine::Vec2 last{};
    std::optional<engine::Vec2> hit;
    // While the round lives, each call only notes its place. Once it is gone, the first hit effect
    // within 0.2 of that place is kept, so an effect from a shot elsewhere is not mistaken for
    // this one.
    run({&me}, 1.2f, [&] {
        if (NetBullet* b = round.tryGet(); b && !b->object().destroyed()) {
            last = {b->transform().position().x, b->transform().position().y};
            return;
        }
        for (const auto& root : me.world.roots()) {
            const engine::Vec2 at{root->transform().position().x, root->transform().position().y};
            if (!hit && root->name().rfind("bulet_hiteft", 0) == 0 && glm::distance(at, last) < 0.2f)
                hit = at;
        }
    });
    EXPECT_FALSE(round.tryGet());
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->x - from.x, 5, 0.12f);
    EXPECT_NEAR(hit->y, from.y, 0.05f);
}

TEST_F(MatchObjectsTest, ACrateOpensForTheFirstSoldierGivesAtLeastAmmunitionAndClosesAfterTwentySeconds) {
    NetBox* crate = find<NetBox>("crate_s");
    ASSERT_NE(crate, nullptr);
    // Default drop data rolls nothing, so the single pick-up counted below is the ammunition a
    // crate gives in any case.
    crate->mDropData = DropData{};
    // The multiplication clears the crate's own depth, so the soldier ends at z -1, 0.6 to the
    // side of it.
    place(me.own, crate->transform().position() * engine::Vec3{1, 1, 0} + engine::Vec3{0.6f, 0, -1});
    run({&me}, 0.1f);
    EXPECT_TRUE(crate->m_isopened);
    EXPECT_EQ(pickups(), 1);
    // Whole seconds are reported: about 19.9 of the 20 remain, which reads as 19.
    EXPECT_EQ(crate->secondsLeft(), 19);
    place(me.own, {10.6f, -6.6f});
    // Brings the time since opening to about 19.6 seconds, still open; the next half second makes
    // it 20.1.
    run({&me}, 19.5f);
    EXPECT_TRUE(crate->m_isopened);
    run({&me}, 0.5f);
    EXPECT_FALSE(crate->m_isopened);
}

TEST_F(MatchObjectsTest, APickUpWaitsHalfASecondAndExpiresAfterTen) {
    me.enter();
    engine::Ref<engine::Object> kit(createPickup(me.world, {-8, 6, -0.3f}, {0, 0}, 5, 0, 0));
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->getComponent<NetDropItem>()->mPropType, 5);  // known before it starts
    me.leave();
    place(me.own, {-8, 6});
    const float hp = me.own->mAllHp / 2;
    // Health is halved first, since a full soldier could not show that the kit healed him.
    me.own->mCurHp = hp;
    run({&me}, 0.3f);
    EXPECT_TRUE(kit);
    // The kit is now 0.7 seconds old, past its half-second wait, and the soldier standing on it
    // takes it.
    run({&me}, 0.4f);
    EXPECT_FALSE(kit);
    EXPECT_GT(me.own->mCurHp, hp);

    me.enter();
    // Lies far from the soldier, who still stands at -8, 6, so expiry is what removes it: present
    // at 9.8 seconds, gone at 10.2.
    engine::Ref<engine::Object> box(createPickup(me.world, {8, -2, -0.3f}, {0, 0}, 1, 0, 0));
    me.leave();
    run({&me}, 9.8f);
    EXPECT_TRUE(box);
    run({&me}, 0.4f);
    EXPECT_FALSE(box);

    // A kind nobody can collect is only marked taken by the soldier on it, and still goes at its expiry.
    me.enter();
    engine::Ref<engine::Object> odd(createPickup(me.world, {-8, 6, -0.3f}, {0, 0}, 1, 0, 0));
    ASSERT_TRUE(odd);
    NetDropItem* item = odd->getComponent<NetDropItem>();
    // The kind is changed after creation, before the pick-up has run at all, so the soldier meets
    // it as kind 4.
    item->mPropType = 4;
    me.leave();
    const int grenades = Global::mColletcBombInMulity;
    run({&me}, 1);
    ASSERT_TRUE(odd);
    EXPECT_EQ(item->mAnimaIdx, 1);
    EXPECT_EQ(Global::mColletcBombInMulity, grenades);
    run({&me}, 9.2f);
    EXPECT_FALSE(odd);
}

TEST_F(MatchObjectsTest, AMineBlastsTheSoldierInItsLightOnceAndRearmsLater) {
    NetMine* mine = find<NetMine>("mine_s");
    ASSERT_NE(mine, nullptr);
    // The mine sets up its collider while the world runs, so it needs this short run before anyone
    // steps near.
    run({&me}, 0.1f);
    ASSERT_TRUE(mine->m_addcollider);
    const engine::Vec3 at = mine->transform().position();
    const float hp = me.own->mCurHp;
    place(me.own, {at.x, at.y + 0.8f});
    run({&me}, 0.2f);
    EXPECT_TRUE(mine->m_isBombed);
    const float after = me.own->mCurHp;
    EXPECT_LT(after, hp);
    EXPECT_GE(after, hp - 200);
    // Stepping out and back in makes a fresh entry, which a mine that has already gone off must
    // ignore.
    place(me.own, {at.x + 4, at.y + 0.5f});
    run({&me}, 0.2f);
    place(me.own, {at.x, at.y + 0.8f});
    run({&me}, 2);
    EXPECT_FLOAT_EQ(me.own->mCurHp, after);  // quiet until re-armed
    place(me.own, {-10.6f, 6.6f});
    bool rearmed = false;
    // The flag is watched throughout the run and latched, so a re-arming seen in any call counts,
    // whatever the mine's state is at the end.
    run({&me}, 2.3f + mine->m_reactiveDelta + 0.5f, [&] { rearmed = rearmed || !mine->m_isBombed; });
    EXPECT_TRUE(rearmed);
}

TEST_F(MatchObjectsTest, ACanopyFadesForTheOwnSoldierAndHidesOthersFromTheMinimap) {
    MaskLayer* zone = find<MaskLayer>("canopy_w");
    ASSERT_NE(zone, nullptr);
    const engine::Vec3 at = zone->transform().position();
    // The covered box is not centred on the object's position: 0.8 to the lower left is inside,
    // while 0.8 to the right is outside.
    EXPECT_TRUE(zone->inBox({at.x - 0.8f, at.y - 0.8f}));
    EXPECT_FALSE(zone->inBox({at.x + 0.8f, at.y}));
    RoleManager* other = nullptr;
    for (const auto& ref : me.manager->mRoles)
        if (ref.tryGet() && ref->m_isAI) other = ref.tryGet();
    ASSERT_NE(other, nullptr);
    place(me.own, {at.x, at.y});
    place(other, {at.x + 0.3f, at.y + 0.3f});
    run({&me}, 0.1f);
    EXPECT_TRUE(me.own->InMask());
    EXPECT_TRUE(other->InMask());
    EXPECT_FLOAT_EQ(zone->render.front()->color().a, 0.5f);
    ASSERT_NE(other->mLittleMap.tryGet(), nullptr);
    EXPECT_FALSE(other->mLittleMap->enabled());
    // Both soldiers go to far corners, so the fade and the hidden minimap mark must each be
    // undone.
    place(me.own, {-10.6f, -6.6f});
    place(other, {10.6f, -6.6f});
    run({&me}, 0.1f);
    EXPECT_FALSE(me.own->InMask());
    EXPECT_FLOAT_EQ(zone->render.front()->color().a, 1);
    EXPECT_TRUE(other->mLittleMap->enabled());
}

TEST_F(MatchObjectsTest, TeleportersMoveOnlyTheOwnPerson) {
    NetResetRolePos* pad = find<NetResetRolePos>("teleport_w");
    ASSERT_NE(pad, nullptr);
    RoleManager* other = nullptr;
    for (const auto& ref : me.manager->mRoles)
        if (ref.tryGet() && ref->m_isAI) other = ref.tryGet();
    const engine::Vec3 at = pad->transform().position();
    const engine::Vec3 to = pad->m_destPos->transform().position();
    // Both soldiers stand 0.2 from the pad's centre, one on each side, so distance cannot explain
    // why only one is moved.
    place(me.own, {at.x + 0.2f, at.y});
    place(other, {at.x - 0.2f, at.y});
    other->setAIState(GameManager::patrol);
    // Kept very short, so walking cannot account for where either soldier ends up.
    run({&me}, 0.05f);
    EXPECT_LT(glm::distance(me.own->position2(), engine::Vec2{to.x, to.y}), 0.3f);
    EXPECT_LT(glm::distance(other->position2(), engine::Vec2{at.x, at.y}), 0.5f);
}

TEST_F(MatchObjectsTest, TimedVentsSwitchOffAfterTheWaitAndTheirOnPhase) {
    NetTimeEvent* timer = find<NetTimeEvent>("vents");
    MapNetObject* vent = find<MapNetObject>("vent_w");
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(vent, nullptr);
    place(me.own, {0, -7});
    const float first = timer->m_waiteTime + timer->showTimeDelta;
    // The half second run in SetUp counts too, so this stops about 0.1 seconds before the first
    // switch-off, and the next second ends about 0.9 after it.
    run({&me}, first - 0.6f);
    EXPECT_TRUE(vent->m_enable);
    run({&me}, 1);
    EXPECT_FALSE(vent->m_enable);
    vent->excuteDamage(100);
    EXPECT_FLOAT_EQ(vent->info.mAllHp, 0);  // a hazard is never damaged
    // One whole off phase later the vents are about 0.9 seconds into their next on phase.
    run({&me}, timer->disTimeDelta);
    EXPECT_TRUE(vent->m_enable);
}

TEST_F(MatchObjectsTest, ADrumTakesHitsByStagesAndASwitchedOffOneNone) {
    MapNetObject* drum = find<MapNetObject>("drum_w");
    ASSERT_NE(drum, nullptr);
    drum->excuteDamage(90);
    EXPECT_EQ(drum->info.mCurStateIdx, 0);
    drum->RPCEventDisActive();
    drum->excuteDamage(100);
    // The first hit left 70, and the 100 dealt while switched off took nothing. Once switched on
    // again, the same 100 exceeds the 70 and moves the drum to its next stage.
    EXPECT_FLOAT_EQ(drum->info.mAllHp, 70);
    drum->RPCEventActive();
    drum->excuteDamage(100);
    EXPECT_EQ(drum->info.mCurStateIdx, 1);
    EXPECT_LE(drum->info.mAllHp, 0);
}

}  // namespace
}  // namespace match::testing
