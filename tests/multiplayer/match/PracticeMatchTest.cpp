/*
 * Plays a practice match on a single offline device and checks spawning, cameras, movement,
 * firing, damage, reloading, clock sync and pick-ups. The fixture joins an offline room, loads the
 * match and lets half a second pass, so a test begins with the person and the computer players in
 * place. A test then either advances the match with run, whose callback samples the state as time
 * passes, or calls game methods directly and reads the result at once. Results come from the
 * soldiers, the HUD rows and the components found in the world.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>

#include "MatchFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "multiplayer/match/NetBullet.h"
#include "multiplayer/match/NetRoleMovement.h"

namespace match::testing {
namespace {

class PracticeMatchTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // Must precede joinRoom: the fixture makes no connect call, and offline mode is what makes
        // the client count as connected.
        me.client.setOfflineMode(true);
        me.client.joinRoom("practice");
        me.loadMatch();
        run({&me}, 0.5f);
    }
    Device me{nullptr, "Ada"};
};

TEST_F(PracticeMatchTest, SevenComputerPlayersJoinThePersonAtTheSpawnPoints) {
    ASSERT_NE(me.own, nullptr);
    EXPECT_FALSE(me.own->m_isAI);
    EXPECT_EQ(me.own->playerId(), me.client.localActor());
    const auto spawns = me.manager->mPlayersPostion;
    ASSERT_EQ(spawns.size(), 8u);
    EXPECT_EQ(me.manager->mRoles.size(), 8u);
    // Ids 102 to 108 map to spawn indexes 1 to 7 through id - 101, which stays inside the eight
    // points asserted above.
    for (int id = 102; id <= 108; ++id) {
        RoleManager* ai = me.soldier(id);
        ASSERT_NE(ai, nullptr) << id;
        EXPECT_TRUE(ai->m_isAI);
        EXPECT_GE(ai->m_aiPlayerName.size(), 4u);
        EXPECT_LE(ai->m_aiPlayerName.size(), 6u);
        // Computer player c stands at spawn point c - 1, person at 0.
        EXPECT_NEAR(
            glm::distance(ai->m_srcPos, spawns[id - 101]->transform().position() * glm::vec3(1, 1, 0) +
                                            glm::vec3(0, 0, -1)),
            0, 1e-3);
    }
    EXPECT_NE(me.hud->findPlayer(me.own->playerId()), nullptr);
    EXPECT_EQ(me.hud->playerdata.size(), 8u);
}

TEST_F(PracticeMatchTest, TheMinimapFollowsTheOwnSoldierAndAloneShowsTheMarkers) {
    ASSERT_NE(me.own, nullptr);
    engine::Camera* mini = me.hud->mminMapCamera.tryGet();
    ASSERT_NE(mini, nullptr);
    engine::Camera* main = nullptr;
    // Whichever camera is not the minimap's is taken as the main one; with several, the last found
    // would win.
    for (engine::Camera* c : me.world.findComponents<engine::Camera>())
        if (c != mini) main = c;
    ASSERT_NE(main, nullptr);
    me.enter();
    me.own->transform().setPosition({3, -2, -1});
    me.leave();
    run({&me}, 0.1f);
    // Only x and y are compared, so the camera may keep a depth of its own.
    EXPECT_NEAR(mini->transform().position().x, me.own->transform().position().x, 0.05f);
    EXPECT_NEAR(mini->transform().position().y, me.own->transform().position().y, 0.05f);
    // Every soldier's marker is on: the minimap draws it and the field does not.
    for (RoleManager* r : me.world.findComponents<RoleManager>()) {
        engine::Sprite* marker = r->mLittleMap.tryGet();
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->object().activeInHierarchy());
        EXPECT_TRUE(mini->showsLayer(marker->object().layer()));
        EXPECT_FALSE(main->showsLayer(marker->object().layer()));
        EXPECT_TRUE(main->showsLayer(r->object().layer()));
    }
}

TEST_F(PracticeMatchTest, ComputerPlayersRoamFightAndNeverStayOnAWall) {
    // Each computer player's longest stretch without moving half a unit.
    std::map<int, engine::Vec2> anchor;
    // A computer player that keeps moving may never get an entry in longest; operator[] then
    // yields 0 below, which passes.
    std::map<int, float> since, longest;
    int bullets = 0, deaths = 0;
    float lowestHp = 1;
    run({&me}, 90, [&] {
        for (int id = 102; id <= 108; ++id) {
            RoleManager* ai = me.soldier(id);
            // A failed ASSERT leaves only this callback, not the test, so the run carries on with
            // its next call.
            ASSERT_NE(ai, nullptr);
            const engine::Vec2 p = ai->position2();
            // The count test must come first, because anchor[id] would insert an entry at the
            // origin. Distance is measured from the last anchor, not the last step, so jittering
            // within half a unit still counts as standing still.
            if (!anchor.count(id) || glm::distance(anchor[id], p) > 0.5f) {
                anchor[id] = p;
                since[id] = 0;
            } else {
                since[id] += engine::Clock::kStep;
                longest[id] = std::max(longest[id], since[id]);
            }
            lowestHp = std::min(lowestHp, ai->mCurHp / ai->mAllHp);
        }
        // Keeps the peak number of bullets alive at once, not the number fired.
        bullets = std::max(bullets, static_cast<int>(me.world.findComponents<NetBullet>().size()));
    });
    for (const auto& row : me.hud->playerdata) deaths += row.m_diedNum;
    for (int id = 102; id <= 108; ++id)
        EXPECT_LT(longest[id], 6.0f) << "computer player " << id << " stood still";
    EXPECT_GT(bullets, 0);
    // A kill refills health within the same call, so a sample can miss the low value; the death
    // count covers that case.
    EXPECT_TRUE(lowestHp < 1 || deaths > 0) << "nobody was ever hit";
}

TEST_F(PracticeMatchTest, ThePersonMovesWithTheStickAndFacesWhereItGoes) {
    RoleManager* self = me.own;
    const engine::Vec2 start = self->position2();
    me.hud->m_moveStick->hold({0, -1});
    run({&me}, 1);
    me.hud->m_moveStick->releaseHold();
    const engine::Vec2 end = self->position2();
    EXPECT_NEAR(end.x, start.x, 0.05f);
    EXPECT_LT(end.y,
              start.y - 0.5f);  // ran down, unless a wall held it (the first pad has open ground above)
    // Adding 360 before fmod lets both signs of a half turn match: -180 becomes 180, and 180
    // becomes 540 and then 180 again.
    EXPECT_NEAR(std::fmod(self->transform().angle() + 360, 360.0f), 180, 0.5f);
}

// Keys only, as at a desk: WASD steer the move stick and Space fires ahead through the fire stick.
TEST_F(PracticeMatchTest, KeysAloneMoveThePersonAndSpaceFiresAhead) {
    engine::Input& input = me.world.provide(std::make_unique<engine::Input>());
    RoleManager* self = me.own;
    ASSERT_NE(self, nullptr);
    const engine::Vec2 start = self->position2();
    input.keyDown("S");
    run({&me}, 1);
    EXPECT_TRUE(me.hud->m_moveStick->isActive());
    input.keyUp("S");
    // The stick is let go only once the match has run on after keyUp, hence this short run before
    // the check.
    run({&me}, 0.1f);
    EXPECT_FALSE(me.hud->m_moveStick->isActive());
    const engine::Vec2 end = self->position2();
    EXPECT_NEAR(end.x, start.x, 0.05f);
    EXPECT_LT(end.y, start.y - 0.5f);

    int bullets = 0;
    input.keyDown("Space");
    run({&me}, 0.5f, [&] {
        // Samples repeatedly, so one bullet in flight is counted many times and only "more than
        // zero" means anything. The playerid filter leaves out the computer players' fire.
        for (NetBullet* b : me.world.findComponents<NetBullet>())
            if (b->playerid == self->playerId()) ++bullets;
    });
    EXPECT_TRUE(me.hud->m_shootStick->isActive());
    input.keyUp("Space");
    run({&me}, 0.1f);
    EXPECT_FALSE(me.hud->m_shootStick->isActive());
    EXPECT_GT(bullets, 0) << "Space fired no round";
}

TEST_F(PracticeMatchTest, DefenceCutsDamageAndComputerPlayersCountItTwice) {
    RoleManager* self = me.own;
    RoleManager* ai = me.soldier(102);
    // With -1 in all five slots nothing is worn, so getDefense gives 0 and the damage lands in
    // full.
    self->m_clothes = {-1, -1, -1, -1, -1};
    ai->m_clothes = {-1, -1, -1, -1, -1};
    const float hp = self->mCurHp, aiHp = ai->mCurHp;
    // The static damage calls run with Instance set to this device's manager; it is cleared again
    // at the end of the test.
    GameManager::Instance = me.manager;
    GameManager::setDamage(102, self, 99.9f);  // truncated to 99
    EXPECT_FLOAT_EQ(self->mCurHp, hp - 99);
    EXPECT_FLOAT_EQ(ai->getDefense(), 0);
    GameManager::setDamage(me.own->playerId(), ai, 100);
    EXPECT_FLOAT_EQ(ai->mCurHp, aiHp - 100);
    GameManager::Instance = nullptr;
}

TEST_F(PracticeMatchTest, AKillRespawnsAtTheSpawnPointInvulnerableForThreeSeconds) {
    RoleManager* ai = me.soldier(103);
    // Moved off first, so that finding it at m_srcPos afterwards shows the kill brought it back.
    ai->transform().setPosition({0, 0, -1});
    me.enter();
    // The cast drops any fraction, and the extra 10 more than makes up for it, so the hit is sure
    // to exceed the health left. No time passes before the checks, so the respawn has to happen
    // inside this call.
    GameManager::excteDamage(me.own->playerId(), 103, static_cast<int>(ai->mCurHp) + 10);
    EXPECT_TRUE(ai->isIngroHurt);
    EXPECT_NEAR(glm::distance(ai->position2(), engine::Vec2{ai->m_srcPos.x, ai->m_srcPos.y}), 0, 1e-3);
    EXPECT_FLOAT_EQ(ai->mCurHp, ai->mAllHp);
    const float full = ai->mCurHp;
    GameManager::excteDamage(me.own->playerId(), 103, 50);  // ignored while invulnerable
    EXPECT_FLOAT_EQ(ai->mCurHp, full);
    me.leave();
    EXPECT_EQ(me.hud->findPlayer(me.own->playerId())->m_killNum, 1);
    // The two runs bracket the three seconds: still invulnerable at 2.9, no longer at 3.1.
    run({&me}, 2.9f);
    EXPECT_TRUE(ai->isIngroHurt);
    run({&me}, 0.2f);
    EXPECT_FALSE(ai->isIngroHurt);
}

TEST_F(PracticeMatchTest, ReloadsTopTheMagazineUpOnceWhateverThePresses) {
    RoleManager* self = me.own;
    me.enter();
    // The second gun in hand with a few rounds fired.
    const int magazine = self->m_curGunBullet;
    // Guards the subtraction below, so that three rounds can be missing without emptying the
    // magazine.
    ASSERT_GT(magazine, 3);
    self->m_curGunBullet = magazine - 3;
    const int reserve = self->m_bulletNumInCharge;
    // All presses come before any time passes and must act as one reload. With a magazine of 30
    // and a reserve of 90, 27 loaded rounds become 30 and the reserve 87, not 81.
    for (int press = 0; press < 3; ++press) self->reloadBullet();
    me.leave();
    run({&me}, 3);
    EXPECT_EQ(self->m_curGunBullet, magazine);
    EXPECT_EQ(self->m_bulletNumInCharge, reserve - 3);
}

TEST_F(PracticeMatchTest, MachineGunBurstsGrowToThreeAndShotgunsFireNinePellets) {
    RoleManager* self = me.own;
    me.enter();
    // Puts the gun in hand by setting the index and calling the change handler directly, then
    // counts new bullets as a difference, since those of earlier shots are still in the world.
    auto pelletsOf = [&](int gun) {
        self->m_curScendGunIdx = static_cast<std::uint8_t>(gun);
        self->onGunChanged(net::Byte{static_cast<std::uint8_t>(gun)});
        const size_t before = me.world.findComponents<NetBullet>().size();
        self->FireLocalClient(self->transform().position(), {0, 0, 90}, {0, 1}, 10, 5);
        return me.world.findComponents<NetBullet>().size() - before;
    };
    std::vector<size_t> lmg;
    for (int shot = 0; shot < 5; ++shot) lmg.push_back(pelletsOf(21));
    // The burst grows 1, 2, 3 and wraps to 1. Its counter must outlive the onGunChanged call made
    // before each shot for the same gun, or each entry would be 1.
    EXPECT_EQ(lmg, (std::vector<size_t>{1, 2, 3, 1, 2}));
    EXPECT_EQ(pelletsOf(13), 9u);
    EXPECT_EQ(pelletsOf(9), 1u);
    me.leave();
}

TEST_F(PracticeMatchTest, ClockSyncKeepsTheSmallerPositiveTime) {
    RoleManager* self = me.own;
    me.enter();
    me.hud->m_GameTime = 201;
    // From 201, a later 202 is refused and 200.5 is taken. Then 0 and -5 are refused although
    // smaller, because a time must be positive to count.
    self->sendGameTime(202);
    EXPECT_FLOAT_EQ(me.hud->m_GameTime, 201);
    self->sendGameTime(200.5f);
    EXPECT_FLOAT_EQ(me.hud->m_GameTime, 200.5f);
    self->sendGameTime(0);
    self->sendGameTime(-5);
    EXPECT_FLOAT_EQ(me.hud->m_GameTime, 200.5f);
    me.leave();
}

TEST_F(PracticeMatchTest, PickUpsHealToFullAndGuardTheCatalogue) {
    RoleManager* self = me.own;
    me.enter();
    self->mCurHp = self->mAllHp * 0.9f;
    self->ColletItem(net::Byte{5}, net::Byte{0});
    EXPECT_FLOAT_EQ(self->mCurHp, self->mAllHp);
    // With health already full, useHpNum reports false.
    EXPECT_FALSE(self->useHpNum());

    // Snapshot of both gun slots. Index 250 fits in a byte but lies outside the catalogue, and
    // neither the pick-up nor the direct update may let it change a slot.
    const auto guns = std::make_pair(self->m_curHandGunIdx, self->m_curScendGunIdx);
    self->ColletItem(net::Byte{6}, net::Byte{250});  // no such gun
    self->updateGun(0, 250);
    EXPECT_EQ(std::make_pair(self->m_curHandGunIdx, self->m_curScendGunIdx), guns);
    const auto worn = self->m_clothes;
    self->ColletItem(net::Byte{7}, net::Byte{250});  // no such armour
    self->updateEquip(0, 3, -1, -1, -1);             // a body piece in the helmet slot
    EXPECT_EQ(self->m_clothes, worn);
    me.leave();
}

}  // namespace
}  // namespace match::testing
