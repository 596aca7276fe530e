/*
 * Checks the small number helpers that the rest of the game builds on: masked integers and
 * fractions, the ammunition price tables, the rank badge, decimal cutting, blast push and a weapon
 * record's part values. A masked number is kept as a stored word and a key whose XOR gives the
 * value, and the price tables in Global use the same scheme. Keys are random, so the tests check
 * ranges and differences and not fixed words. The last test needs no fixture, because it calls
 * classInit itself and reads the defaults.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/CoreTestBase.h"
#include "core/config/MaskedFraction.h"
#include "core/config/MaskedInt.h"

namespace zefCommon::testing {
namespace {

class MaskedNumbersTest : public CoreTestBase {};

TEST_F(MaskedNumbersTest, AnIntegerReadsBackAndIsReKeyedAtEveryWrite) {
    MaskedInt price;
    std::set<std::int32_t> stored;
    for (int i = 0; i < 20; ++i) {
        price.set(500);
        EXPECT_EQ(price.get(), 500);
        EXPECT_EQ(price.stored() ^ price.key(), 500);
        EXPECT_GE(price.key(), 0);
        EXPECT_LT(price.key(), 65535);
        stored.insert(price.stored());
    }
    // Not 20, because two random keys may coincide and a coinciding key gives the same stored
    // word.
    EXPECT_GT(stored.size(), 15u);  // a new key each time, even for the same value
}

TEST_F(MaskedNumbersTest, KeysStayBelow65535) {
    // With 65535 possible keys, this many draws make a wrong bound likely to show, though not
    // certain. The assertions stop at the first bad key instead of reporting thousands.
    for (int i = 0; i < 100000; ++i) {
        const std::int32_t k = MaskedInt::drawKey();
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 65534);
    }
}

TEST_F(MaskedNumbersTest, FractionsKeepWholeHundredthsCutTowardsZero) {
    struct Case {
        float in;
        float out;
    };
    // The float nearest to 0.53 lies slightly below it, so times 100 it stays under 53 and is cut
    // to 52. 0.29f is below 0.29 too, but its product rounds to 29 in float arithmetic and
    // survives the cut. Doing the multiplication in double would turn 0.29 into 0.28.
    const Case cases[] = {{12.345f, 12.34f}, {-0.5f, -0.5f},   {0.29f, 0.29f},
                          {0.53f, 0.52f},    {1.9999f, 1.99f}, {0, 0}};
    for (const Case& c : cases) {
        MaskedFraction f;
        f.set(c.in);
        EXPECT_FLOAT_EQ(f.get(), c.out) << c.in;
    }
}

TEST_F(MaskedNumbersTest, TheDefaultPairHoldsZeroPlainly) {
    MaskedInt i;
    // Stored word and key both start at 0, and 0 ^ 0 is 0, so an unset number reads as zero before
    // a key has been drawn.
    EXPECT_EQ(i.stored(), 0);
    EXPECT_EQ(i.key(), 0);
    EXPECT_EQ(i.get(), 0);
}

TEST_F(MaskedNumbersTest, AmmunitionTablesHoldPlaceholdersUntilSetThenMaskedPrices) {
    for (int type = 0; type < 7; ++type) {
        EXPECT_EQ(Global::getBulletSellNum(type), 0);
        // An unset price does not read as zero: 111111 ^ 11 is 111116. Code that needs to know
        // whether prices are loaded cannot test for 0 here, although it can for the sell number.
        EXPECT_EQ(Global::getBulletPrice(type), 111111 ^ 11);
    }
    Global::setBulletPrice(2, 350);
    const std::int32_t firstStored = Global::bulletPrice[2];
    EXPECT_EQ(Global::getBulletPrice(2), 350);
    Global::setBulletPrice(2, 350);
    EXPECT_EQ(Global::getBulletPrice(2), 350);
    EXPECT_NE(Global::bulletPrice[2], firstStored);  // a new key (equal once in 65535 draws)
    // The plain price would be visible only with key 0, which is as rare as the repeated key
    // above.
    EXPECT_NE(Global::bulletPrice[2], 350);
    Global::setBulletSellNum(2, 150);
    EXPECT_EQ(Global::getBulletSellNum(2), 150);
}

TEST_F(MaskedNumbersTest, RankBadgeByLevel) {
    // The badges fit (level - 2) / 2 in whole numbers, held between 0 and 18: level 37 gives 35 /
    // 2 = 17, level 38 gives 18, and level 40 would give 19 but is capped.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0},   {1, 0},   {2, 0},   {3, 0},    {4, 1},
                                         {5, 1},  {37, 17}, {38, 18}, {40, 18}, {1000, 18}};
    for (auto [level, badge] : cases) EXPECT_EQ(Global::getJunjieByLevel(level), badge) << level;
}

TEST_F(MaskedNumbersTest, DecimalCutTruncatesTowardsZero) {
    EXPECT_FLOAT_EQ(Global::getFloatNum(1.239f, 2), 1.23f);
    // Rounding down would give -1.24 here; the cut drops the digits on either side of zero.
    EXPECT_FLOAT_EQ(Global::getFloatNum(-1.239f, 2), -1.23f);
    EXPECT_FLOAT_EQ(Global::getFloatNum(7.99f, 0), 7.0f);
    EXPECT_FLOAT_EQ(Global::absF(-2.5f), 2.5f);
}

TEST_F(MaskedNumbersTest, BlastPushIsFullAtTheCentreAndNoneAtTheEdge) {
    // The arguments are distance, radius, force and an angle in degrees. Angle 90 pushes along x
    // and angle 0 along y, and sine and cosine leave tiny remainders, hence the tolerances.
    const glm::vec2 centre = Global::blastPush(0, 1, 500, 90);
    EXPECT_NEAR(centre.x, 500, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    const glm::vec2 edge = Global::blastPush(1, 1, 500, 37);
    EXPECT_NEAR(edge.x, 0, 1e-4);
    EXPECT_NEAR(edge.y, 0, 1e-4);
    // The strength is force x (1 - distance / radius), so 500 x (1 - 2 / 1) = -500: beyond the
    // radius the sign turns and the push becomes a pull.
    const glm::vec2 outside = Global::blastPush(2, 1, 500, 0);  // reaches in, centre outside: reversed
    EXPECT_NEAR(outside.y, -500, 1e-3);
}

TEST_F(MaskedNumbersTest, WeaponPartChecksAndFireRateByLevel) {
    structWeapon w;
    w.setFireRate(2);
    // The second entry of each part's list belongs to the fire rate. Part C is left at its default
    // and adds nothing to the sum at the end.
    w.mPatrACoe = {1, 0.5f, 0, -1};
    w.mPatrBCoe = {0, 0.25f, 0, 0};
    w.mPatrDCoe = {0, 1, 0, 0};
    EXPECT_TRUE(w.cheackPartValueEnable(0, 0));
    EXPECT_TRUE(w.cheackPartValueEnable(0, 1));
    EXPECT_FALSE(w.cheackPartValueEnable(0, 2));  // exactly 0
    EXPECT_FALSE(w.cheackPartValueEnable(0, 3));  // negative
    EXPECT_FALSE(w.cheackPartValueEnable(4, 0));
    EXPECT_FALSE(w.cheackPartValueEnable(-1, 0));
    EXPECT_FLOAT_EQ(w.getFireRateByLecel(0), 2);
    // Level 10 is applied to all the parts at once: 0.5 x 10, 0.25 x 10 and 1 x 10 on top of the
    // base 2, 19.5 in all.
    EXPECT_FLOAT_EQ(w.getFireRateByLecel(10), 2 + 5 + 2.5f + 10);
}

}  // namespace
}  // namespace zefCommon::testing

namespace zefCommon::testing {
namespace {

TEST(GlobalDefaults, TheClassInitialisationSetsTheDocumentedDefaults) {
    // Both fields are moved off their defaults first, so the test sees classInit put them back and
    // not merely the values the program started with.
    Global::mNeedLoad = false;
    Global::mPackageIdx = 9;
    Global::classInit();
    EXPECT_TRUE(Global::mNeedLoad);
    EXPECT_FLOAT_EQ(Global::designWidth, 960);
    EXPECT_FLOAT_EQ(Global::designHeight, 540);
    EXPECT_EQ(Global::mAdsNum, 20);
    EXPECT_EQ(Global::mAdsNum2, 5);
    EXPECT_EQ(Global::maxPhy, 15);
    EXPECT_FLOAT_EQ(Global::mPhyTimeDelta, 300);
    EXPECT_EQ(Global::TaskLevel_Delta0, 900);
    EXPECT_EQ(Global::TaskLevel_Delta1, 600);
    EXPECT_EQ(Global::mSaleItemDelta, 7200);
    EXPECT_EQ(Global::m_intMaxPlayerInRoom, 8);
    EXPECT_EQ(Global::mPackageIdx, 0);
    EXPECT_EQ(Global::mGameState, Game_State_none);
    EXPECT_EQ(Global::mCurCinemaIdx, -1);
    EXPECT_EQ(Global::m_wpPackageInEuipView, -1);
    // True after the reset, yet false once a new game has been set up by GameLoder::initData.
    EXPECT_TRUE(Global::mIsTeachAddBullet);
    EXPECT_EQ(Global::m_MulitiModeScene, "MulitiGameScene");
    EXPECT_EQ(Global::faildType, "killed by monster");
    EXPECT_EQ(Global::m_names.front(), "donald");
    EXPECT_EQ(Global::m_names[7], "anthony");
    EXPECT_EQ(Global::m_names.back(), "justin3");

    PlayerData::classInit();
    EXPECT_EQ(PlayerData::mTaskLevelId0, -1);
    EXPECT_EQ(PlayerData::m_curMulityUsedOtherGunIdx, 4);
    EXPECT_EQ(PlayerData::m_curMulityUsedEquip, (std::array<std::int32_t, 5>{3, 0, 6, 9, 12}));
    EXPECT_EQ(PlayerData::mGold.key(), 0);
}

}  // namespace
}  // namespace zefCommon::testing
