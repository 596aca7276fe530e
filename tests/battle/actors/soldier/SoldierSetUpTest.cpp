/*
 * Checks what a soldier sets up when it starts: which pictures of its rig are visible, its pool of
 * casings, the fog light, and who becomes the player. Looks are tested through the alpha of the
 * rig's pictures, with the armour table and the player's equipment filled in beforehand. The last
 * test creates one soldier per character and checks that those not chosen remove themselves, while
 * a soldier placed under a parent stays.
 */
#include <gtest/gtest.h>

#include "SoldierFixture.h"
#include "core/config/roleData.h"

namespace zefCommon::testing {
namespace {

class SoldierSetUpTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        for (auto [id, path] :
             {std::pair{0, "vest/vest_00"}, {15, "vest/vest_15"}, {3, "cap/cap_03"}, {16, "cap/cap_16"}}) {
            structEquip e;
            e.mId = id;
            e.mSpineTexture = path;
            Global::mEquips.add(id, e);
        }
    }
    /// The alpha of the picture at `path` on the soldier's skin; -1 when the rig has none.
    static float alpha(playerContral* s, const std::string& path) {
        for (engine::RegionAttachment* a : s->skeleton->regions())
            if (a->path == path) return a->color.a;
        return -1;
    }
    // Armour has two ids: equipId names the entry in the table, while the role stores the id of
    // the owned piece that addEquip returns. Ids 0 and 15 go to the vest and any other id to the
    // cap, so a new vest in the fixture must be added to this condition.
    static void wear(int role, int equipId) {
        PlayerRole& r = PlayerData::mListRole[static_cast<size_t>(role)];
        const int owned = PlayerData::addEquip(equipId).mId;
        (equipId == 0 || equipId == 15 ? r.mCurUsedVest : r.mCurUsedCap) = owned;
    }
};

TEST_F(SoldierSetUpTest, OnlyTheGunInUseAndTheWornArmourShowAndEachTeamMateHasItsOwnLooks) {
    // Equipment and the last used gun are set before the soldier exists, so that its first frame
    // already sees them.
    wear(0, 3);
    giveGun(0, 1, kSmg, 30, 90);
    Global::m_lastUsedGunIdx = 0;
    playerContral* player = makeSoldier("soldier_0", 0);
    frames(1);
    playerContral* mate = makeSoldier("soldier_1", 1, {1, 0});
    // These belong to the team-mate itself and are set before its next frames, so its looks need
    // not follow the player's equipment.
    mate->m_AiPlayerGunIdx = kLmg;
    mate->m_AiPlayerCap = 16;
    frames(2);

    struct Case {
        playerContral* who;
        const char* path;
        float expected;
    };
    // A missing picture would give -1, so an expected 0 also proves that the rig has the picture
    // and that it is hidden.
    const Case cases[] = {
        {player, "gun/gun_08", 1}, {player, "gun/gun_04", 0},   {player, "cap/cap_03", 1},
        {player, "cap/cap_16", 0}, {player, "vest/vest_00", 0}, {player, "soldier/s0_head", 1},
        {mate, "gun/gun_24", 1},   {mate, "gun/gun_08", 0},     {mate, "cap/cap_16", 1},
        {mate, "cap/cap_03", 0},   {mate, "vest/vest_15", 0},   {mate, "soldier/s1_head", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(alpha(c.who, c.path), c.expected) << c.path;

    player->changeGun(true);
    EXPECT_EQ(alpha(player, "gun/gun_04"), 1);
    EXPECT_EQ(alpha(player, "gun/gun_08"), 0);
    // The player's gun change must not touch the pictures of the team-mate.
    EXPECT_EQ(alpha(mate, "gun/gun_24"), 1);

    // A picture that no armour names is the bare look: it shows only while nothing of its kind is worn.
    EXPECT_FALSE(player->cheackCapShow("cap/bare"));
    EXPECT_TRUE(player->cheackVestShow("vest/bare"));
    // Vests match by part of the name, so a worn "vest_15" also shows a "vest_1".
    wear(0, 15);
    EXPECT_TRUE(player->cheackVestShow("vest/vest_1"));
    EXPECT_FALSE(player->cheackVestShow("vest/vest_00"));
}

TEST_F(SoldierSetUpTest, CasingsAreReusedAndGrowByOneAndTheFogLightFollowsTheZoneCount) {
    playerContral* s = makeSoldier("soldier_0", 0);
    frames(1);
    ASSERT_EQ(s->BulletDropEft.size(), 5u);
    for (const auto& c : s->BulletDropEft) EXPECT_FALSE(c->object().activeSelf());
    // No frame runs inside this loop, so no casing can come back in time. The first five calls use
    // up the waiting ones and the sixth has to add one.
    for (int i = 0; i < 6; ++i) s->addShell();
    EXPECT_EQ(s->BulletDropEft.size(), 6u);
    for (const auto& c : s->BulletDropEft) EXPECT_TRUE(c->object().activeSelf());
    // 120 frames are 2.4 s.
    frames(120);  // every casing's throw ends and it goes back to wait
    for (const auto& c : s->BulletDropEft) EXPECT_FALSE(c->object().activeSelf());

    // Three zones share one light. It stays on after two removals, because one zone is still
    // counted, and goes off with the third.
    for (int i = 0; i < 3; ++i) s->addFlog();
    ASSERT_TRUE(s->mFrogLight);
    EXPECT_EQ(s->mFrogLight->parent(), &s->object());
    s->RemoveFlog();
    s->RemoveFlog();
    EXPECT_TRUE(s->mFrogLight->activeSelf());
    s->RemoveFlog();
    EXPECT_FALSE(s->mFrogLight->activeSelf());
}

TEST_F(SoldierSetUpTest, OnlyTheChosenCharactersRootSoldierStaysAndTheFirstToWakeLeads) {
    for (int i = 0; i < 4; ++i) {
        roleData r;
        r.mId = i;
        r.mPrefab = "soldier_" + std::to_string(i);
        Global::mRoledata.add(i, r);
    }
    // Chosen before the soldiers wake, since they compare themselves with it; the prefab names
    // above tie each object to its character.
    PlayerData::mCurUsedPlayIdx = 2;
    for (int i = 0; i < 4; ++i) makeSoldier("soldier_" + std::to_string(i), i, {static_cast<float>(i), 0});
    frames(1);
    EXPECT_EQ(countNamed("soldier_0") + countNamed("soldier_1") + countNamed("soldier_3"), 0);
    ASSERT_EQ(countNamed("soldier_2"), 1);
    ASSERT_NE(Global::mCurControledRole.tryGet(), nullptr);
    EXPECT_EQ(Global::mCurControledRole->object().name(), "soldier_2");
    EXPECT_EQ(Global::mcurBattleRoleObjectName, "soldier_2");

    // A soldier with a parent is a map's own team-mate or captive and stays, whatever its character.
    engine::Object* o = world.create("mate", world.create("holder", map));
    // Switched off while it is put together, so that m_prefabs is already set when the soldier
    // wakes on setActive(true).
    o->setActive(false);
    o->addComponent<engine::Rigidbody>();
    o->addComponent<engine::Skeleton>()->setRig("rigs/soldier_0");
    auto* mate = o->addComponent<playerContral>();
    mate->m_prefabs = "soldier_0";
    o->setActive(true);
    frames(1);
    EXPECT_FALSE(mate->isPlayer());
    // The chosen soldier and this team-mate; the three that removed themselves hold no place.
    EXPECT_EQ(Global::players.size(), 2u);
}

}  // namespace
}  // namespace zefCommon::testing
