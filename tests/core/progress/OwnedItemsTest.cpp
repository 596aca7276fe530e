/*
 * Checks how owned guns, armour and characters work out their stats and prices. An owned item
 * keeps the number of its table record and its own upgrade levels; the base values and
 * coefficients are looked up in Global's tables on each question, so the fixtures fill these
 * tables by hand. A character in turn holds the ids of owned items and finds them through
 * PlayerData. The records use simple numbers so that every expected value can be worked out on
 * paper.
 */
#include <gtest/gtest.h>

#include "core/CoreTestBase.h"

namespace zefCommon::testing {
namespace {

class OwnedItemsTest : public CoreTestBase {
protected:
    // Gun 1 and armour 1 do not clash, as the two kinds live in separate tables.
    static constexpr int kGun = 1;
    static constexpr int kShotgun = 2;
    static constexpr int kArmour = 1;

    void SetUp() override {
        CoreTestBase::SetUp();
        structWeapon w;
        w.mId = kGun;
        w.mGunType = GUN_TYPE_RIFLE;
        w.setAtk(10);
        w.setFireRate(1.5f);
        w.setBulletNUm(30);
        w.setBulletTime(2.0f);
        w.setSellGold(500);
        // The positions in each list are attack, fire rate, magazine size and bullet time. One
        // level of part A adds 1 attack and 0.1 fire rate, B 1.5 rounds, C 2 attack, and D 0.5
        // attack while it takes 0.05 off the bullet time.
        w.mPatrACoe = {1, 0.1f, 0, 0};
        w.mPatrBCoe = {0, 0, 1.5f, 0};
        w.mPatrCCoe = {2, 0, 0, 0};
        w.mPatrDCoe = {0.5f, 0, 0, 0.05f};
        w.setPartAUpgradeCash(100);
        w.setPartBUpgradeCash(50);
        w.setPartCUpgradeCash(100);
        w.setPartDUpgradeCash(100);
        Global::mWeapons.add(kGun, w);
        // The same record is changed and added again, so the two guns differ in id and type alone
        // and a difference in power can come only from the type.
        w.mId = kShotgun;
        w.mGunType = GUN_TYPE_SANDANG;
        Global::mWeapons.add(kShotgun, w);

        structEquip e;
        e.mId = kArmour;
        e.setAddHp(50);
        e.setHpCoe(12.5f);
        e.setDefense(4);
        e.setDefenseCoe(1.25f);
        e.setHpCash(100);
        e.setDefCash(200);
        e.setSellGold(300);
        Global::mEquips.add(kArmour, e);
    }

    // Returns a loose gun that is not in PlayerData's list, which is enough for stats that need
    // just the record and the levels.
    playerWeapon gun(int weapon = kGun) {
        playerWeapon g;
        g.mWeaponId = weapon;
        return g;
    }
    playerEquip armour() {
        playerEquip e;
        e.mEquipId = kArmour;
        return e;
    }
};

TEST_F(OwnedItemsTest, ANewGunHasTheRecordsStats) {
    const playerWeapon g = gun();
    EXPECT_FLOAT_EQ(g.getAtk(), 10);
    EXPECT_FLOAT_EQ(g.getFireRate(), 1.5f);
    EXPECT_EQ(g.getMaxBulletNumInCharge(), 30);
    EXPECT_FLOAT_EQ(g.getBulletTime(), 2.0f);
    EXPECT_EQ(g.getSellPrice(), 500);
}

TEST_F(OwnedItemsTest, PartLevelsRaiseTheGunsStats) {
    playerWeapon g = gun();
    g.setLevel(weapon_attr_idx_B, 3);
    EXPECT_EQ(g.getMaxBulletNumInCharge(), 34);  // 30 + 4.5, cut
    g.setLevel(weapon_attr_idx_D, 4);
    EXPECT_FLOAT_EQ(g.getBulletTime(), 1.8f);  // 2.0 - 0.05 x 4
    g.setLevel(weapon_attr_idx_A, 2);
    g.setLevel(weapon_attr_idx_C, 1);
    // Three parts contribute: 2 from A at level 2, 2 from C at level 1 and 2 from D at level 4, 16
    // in all.
    EXPECT_FLOAT_EQ(g.getAtk(), 10 + 1 * 2 + 2 * 1 + 0.5f * 4);
    EXPECT_FLOAT_EQ(g.getFireRate(), 1.5f + 0.1f * 2);
    // Without a part, the given level replaces the levels of all the parts, so the gun's own 2, 3,
    // 1 and 4 do not matter.
    EXPECT_FLOAT_EQ(g.getAtkByLevel(5), 10 + 5 + 10 + 2.5f);
    // 30 + 1.5 x 5 is 37.5, and the fraction is cut.
    EXPECT_EQ(g.getMaxBulletNumInChargeByLevel(5), 37);
}

TEST_F(OwnedItemsTest, APreviewChangesOnlyThePartAsked) {
    playerWeapon g = gun();
    g.setLevel(weapon_attr_idx_C, 2);
    g.setLevel(weapon_attr_idx_D, 1);
    // Part D at 5: C's coefficient times 2, D's times 5.
    EXPECT_FLOAT_EQ(g.getAtkByLevel(5, weapon_attr_idx_D), 10 + 2 * 2 + 0.5f * 5);
    EXPECT_FLOAT_EQ(g.getBulletTimeByLevel(5, weapon_attr_idx_D), 2.0f - 0.05f * 5);
    EXPECT_EQ(g.getMaxBulletNumInChargeByLevel(3, weapon_attr_idx_B), 34);
    EXPECT_FLOAT_EQ(g.getFireRateByLecel(4, weapon_attr_idx_A), 1.5f + 0.4f);
    // The gun's own levels would give 14.5, so an unknown part drops them too and does not fall
    // back to the current attack.
    EXPECT_FLOAT_EQ(g.getAtkByLevel(5, static_cast<weapon_attr_idx>(7)), 10);  // outside: the base
}

TEST_F(OwnedItemsTest, GunPowerCountsShotgunPellets) {
    playerWeapon rifle = gun(kGun), shotgun = gun(kShotgun);
    EXPECT_FLOAT_EQ(rifle.getPower(), 15);     // 10 x 1.5
    EXPECT_FLOAT_EQ(shotgun.getPower(), 135);  // 9 x 10 x 1.5
}

TEST_F(OwnedItemsTest, GunUpgradePricesGrowWithTheNextLevelSquared) {
    const playerWeapon g = gun();
    // The price is base x (1 + 0.12 x n x n), where n is the next level: level 0 gives 1.12 x 100
    // and level 3 gives 2.92 x 100. At n = 7 the exact result is 688, but the float product falls
    // just short and is cut to 687; 1071 arises the same way.
    const int base100[] = {112, 148, 208, 292, 400, 532, 687, 868, 1071, 1300};
    const int base50[] = {56, 74, 104, 146, 200, 266, 343, 434, 535, 650};
    for (int level = 0; level < 10; ++level) {
        EXPECT_EQ(g.getUpGradePriceByLevel(weapon_attr_idx_A, level), base100[level]) << level;
        EXPECT_EQ(g.getUpGradePriceByLevel(weapon_attr_idx_B, level), base50[level]) << level;
    }
    EXPECT_EQ(g.getUpGradePriceByLevel(static_cast<weapon_attr_idx>(4), 0), 0);
    playerWeapon upgraded = gun();
    upgraded.setLevel(weapon_attr_idx_A, 3);
    // The price from level 3 to 4, the same entry as base100[3].
    EXPECT_EQ(upgraded.getUpGradePrice(weapon_attr_idx_A), 292);
    // A fifth of what the upgrades cost comes back on top of the record's price: 468 x 0.2 is
    // 93.6.
    EXPECT_EQ(upgraded.getSellPrice(), 500 + 93);  // (112 + 148 + 208) x 0.2, cut
}

TEST_F(OwnedItemsTest, ArmourStatsFollowItsLevels) {
    playerEquip e = armour();
    EXPECT_FLOAT_EQ(e.getHp(), 50);
    EXPECT_FLOAT_EQ(e.getDef(), 4);
    e.SetLevel(equip_attr_idx_hp, 4);
    e.SetLevel(equip_attr_idx_def, 4);
    // 50 + 12.5 x 4 for health, and 4 + 1.25 x 4 for defence below.
    EXPECT_FLOAT_EQ(e.getHp(), 100);
    EXPECT_FLOAT_EQ(e.getDef(), 9);
    // Power is health / (1 - r / 100) with r the square root of the defence: 9 gives 3, so 100 /
    // 0.97 is about 103.1.
    EXPECT_FLOAT_EQ(e.getPower(), 100 / (1 - 3.0f / 100));
    EXPECT_FLOAT_EQ(e.getHpByLevel(0), 50);
}

TEST_F(OwnedItemsTest, ArmourPricesUseTheCurrentLevelSquared) {
    playerEquip e = armour();
    // The guns' formula with the current level instead of the next one, so the series starts at
    // the plain base of 100 and lags one step behind.
    const int hp100[] = {100, 112, 148, 208, 292, 400, 532, 687, 868, 1071};
    // Here the factor is cut to a whole number before it is multiplied: 1.48 becomes 1 and 2.92
    // becomes 2. The two price functions therefore disagree at most levels, and one cannot stand
    // in for the other.
    const int truncated100[] = {100, 100, 100, 200, 200, 400, 500, 600, 800, 1000};
    for (int level = 0; level < 10; ++level) {
        e.SetLevel(equip_attr_idx_hp, level);
        EXPECT_EQ(e.getUpgradePrice(equip_attr_idx_hp), hp100[level]) << level;
        EXPECT_EQ(e.getUpgradePriceByLevel(equip_attr_idx_hp, level), truncated100[level]) << level;
    }
    e.SetLevel(equip_attr_idx_def, 3);
    EXPECT_EQ(e.getUpgradePrice(equip_attr_idx_def), 416);  // 2.08 x 200
    EXPECT_EQ(e.getUpgradePriceByLevel(equip_attr_idx_def, 3), 400);
}

TEST_F(OwnedItemsTest, ArmourSellPrice) {
    playerEquip e = armour();
    EXPECT_EQ(e.getSellPrice(), 300);
    e.SetLevel(equip_attr_idx_hp, 3);
    e.SetLevel(equip_attr_idx_def, 2);
    // The refund adds up the truncated prices: three health steps of 100 and two defence steps of
    // 200. With the exact prices the sum would be 784 and the result 456.
    EXPECT_EQ(e.getSellPrice(), 440);  // 300 + (300 + 400) x 0.2
}

TEST_F(OwnedItemsTest, ArmourPowerWithNoDefenceIsItsHealth) {
    structEquip bare;
    bare.mId = 2;
    bare.setAddHp(500);
    Global::mEquips.add(2, bare);
    playerEquip e;
    e.mEquipId = 2;
    // The root of 0 is 0, so health is divided by 1.
    EXPECT_FLOAT_EQ(e.getPower(), 500);
    bare.mId = 3;
    bare.setDefense(25);
    Global::mEquips.add(3, bare);
    e.mEquipId = 3;
    // Health is still 500 from the first record; defence 25 has the root 5, so 500 / 0.95.
    EXPECT_NEAR(e.getPower(), 526.3f, 0.05f);
}

// Adds one character and three skills to the gear records of the base fixture, whose SetUp has to
// run first.
class CharacterTest : public OwnedItemsTest {
protected:
    void SetUp() override {
        OwnedItemsTest::SetUp();
        roleData r;
        r.mId = 0;
        r.setHP(300);
        r.setMoveSpd(300);
        // Skill 13 stands in both lists, which lets a test see which of them is searched first.
        r.mNormalSkill = {10, 11, 12, 13, 14};
        r.mSpecilSkill = {20, 13, 22, 23, 24};
        Global::mRoledata.add(0, r);
        structSkill s;
        s.mId = 10;
        s.mDescrib = "Deals %A more, %A in all";
        s.setValues1(10);
        s.setValues1coe(2.5f);
        Global::mSkills.add(10, s);
        s.mId = 11;
        s.mDescrib = "Heals %B";
        s.setValues2(0.35f);
        s.setValues2coe(0);
        Global::mSkills.add(11, s);
        s.mId = 12;
        s.mDescrib = "No numbers";
        Global::mSkills.add(12, s);
        // Points at the character inside PlayerData and not at a copy, so changes made through it
        // are changes to the player's state.
        role = &PlayerData::addRole(0);
    }
    PlayerRole* role = nullptr;
};

TEST_F(CharacterTest, ExperienceGainsLevelsAndReportsEach) {
    std::vector<int> reported;
    PlayerRole::sLevelReached = [&](int level) { reported.push_back(level); };
    EXPECT_EQ(role->nextLevelExp(), 204);
    EXPECT_FALSE(role->addExp(100));
    EXPECT_EQ(role->Experience(), 100);
    // Clears the 100 points from the refused step, so that the next amount is counted from zero.
    role->setExperience(0);
    // 600 - 468 leaves 132, below the 524 that the third step needs, so the climb stops at level
    // 2.
    EXPECT_TRUE(role->addExp(600));  // 204 + 264 = 468
    EXPECT_EQ(role->Level(), 2);
    EXPECT_EQ(role->Experience(), 132);
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
    EXPECT_EQ(role->nextLevelExp(), 524);
    role->setLevel(3);
    EXPECT_EQ(role->nextLevelExp(), 1224);
    // The callback is static and refers to the local vector, so it must be removed before that
    // vector goes out of scope.
    PlayerRole::sLevelReached = nullptr;
}

TEST_F(CharacterTest, SkillLevelsAndDescriptions) {
    role->setNormalSkillLevel(0, 2);
    EXPECT_EQ(role->getNormalSkillLevel(0), 2);
    EXPECT_NE(role->mNormalSkillLevel[0], 2);  // held encoded in memory
    // 10 + 2.5 x 2, put in at both places where %A stands.
    EXPECT_EQ(role->getNormalSkillDesData(0), "Deals 15 more, 15 in all");
    EXPECT_EQ(role->getNormalSkillDesDataByLevel(0, 0), "Deals 10 more, 10 in all");
    EXPECT_EQ(role->getNormalSkillDesData(1), "Heals 0.35");
    EXPECT_EQ(role->getNormalSkillDesData(2), "No numbers");
    // Skill 13 is normal 3 and special 1; special 1 comes first in the search.
    role->setNormalSkillLevel(3, 4);
    role->setSpecialSkillLevel(1, 1);
    EXPECT_EQ(role->getSkillLevel(13), 1);
    EXPECT_TRUE(role->cheachSkillIsOpen(13));
    // 14 is in the character's list but was not raised, so being listed does not make a skill
    // open.
    EXPECT_FALSE(role->cheachSkillIsOpen(14));
    EXPECT_EQ(role->getSkillLevel(99), -1);
    EXPECT_FALSE(role->cheachSkillIsOpen(99));
}

TEST_F(CharacterTest, StatsSumTheCarriedGunsAndWornArmour) {
    EXPECT_FLOAT_EQ(role->getPower(), 0);
    EXPECT_FLOAT_EQ(role->getDef(), 0);
    EXPECT_FLOAT_EQ(role->getMaxDamage(), 0);
    EXPECT_FLOAT_EQ(role->getRoleHp(), 300);
    // The record's 300 is divided by 100 on the way out.
    EXPECT_FLOAT_EQ(role->getMoveSpeed(2), 3.0f);

    // Both references are used after the second add, so the list must not move its entries when it
    // grows.
    playerWeapon& shotgun = PlayerData::addWeapon(kShotgun);  // power 135
    playerWeapon& rifle = PlayerData::addWeapon(kGun);        // power 15
    // Slots hold owned ids, and -1 marks an empty one, which the sums must skip.
    role->mCurUsedWeapon = {-1, shotgun.mId, -1};
    EXPECT_FLOAT_EQ(role->getPower(), 135);
    EXPECT_FLOAT_EQ(role->getMaxDamage(), 10);
    EXPECT_FLOAT_EQ(role->getDamage(0), 0);
    EXPECT_EQ(role->getMaxBulletNum(1), 30);
    role->mCurUsedWeapon = {rifle.mId, -1, shotgun.mId};
    // 135 and not 150: the powers of two carried guns are not added together.
    EXPECT_FLOAT_EQ(role->getPower(), 135);

    playerEquip& helmet = PlayerData::addEquip(kArmour);
    playerEquip& boots = PlayerData::addEquip(kArmour);
    role->mCurUsedCap = helmet.mId;
    role->mCurUsedBoots = boots.mId;
    EXPECT_EQ(role->getEquipedNum(), 2);
    EXPECT_FLOAT_EQ(role->getRoleHp(), 300 + 50 + 50);
    EXPECT_FLOAT_EQ(role->getDef(), 8);
    // Armour, unlike guns, is summed. Each piece has 50 / (1 - 2 / 100), about 51.02, so the total
    // is near 237.04.
    EXPECT_FLOAT_EQ(role->getPower(), 135 + 2 * helmet.getPower());
}

}  // namespace
}  // namespace zefCommon::testing
