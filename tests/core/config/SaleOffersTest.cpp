/*
 * Checks which offers the shop can draw and when it replaces them. The weighted pick is tested
 * alone with given rolls; the draws in Global are random, so they are repeated and the set of
 * results is compared. The sale offers and their start times sit in two lists that grow together,
 * and the test clock decides when an offer has run out. What the player has paid, owns and has
 * opened narrows the choice, so each test sets that state before it draws.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/CoreTestBase.h"
#include "core/config/WeightedPick.h"

namespace zefCommon::testing {
namespace {

class SaleOffersTest : public CoreTestBase {
protected:
    void SetUp() override {
        // The base comes first, because loadTables fills state that the base prepares.
        CoreTestBase::SetUp();
        loadTables();
    }
    // Collects the distinct results of a random draw. An offer with a chance of one in ten is
    // missed in 150 draws with a probability of about 0.9^150, roughly one in seven million, so
    // exact sets can be compared.
    std::set<std::int32_t> drawMany(const std::function<std::int32_t()>& draw, int times = 150) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < times; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(SaleOffersTest, SaleCopiesAreAboveTheirBase) {
    EXPECT_FALSE(Global::isSaleItem(100000));
    EXPECT_TRUE(Global::isSaleItem(100001));
    EXPECT_FALSE(Global::isSaleItem(17));
}

TEST_F(SaleOffersTest, MissingWeightIsSpreadEvenlyWithTheRemainderToTheLast) {
    // Without the first offer: 30, 10, 10 become 46, 26, 28.
    const std::vector<Candidate> c = {{100008, 30}, {100010, 10}, {17, 10}};
    // The weights add up to 50, so 50 is missing: 50 / 3 gives 16 to each and the remaining 2 to
    // the last. The running totals are 46, 72 and 100, and a roll belongs to the first total that
    // reaches it, which is why 46 and 47 differ.
    const std::pair<int, std::int32_t> rolls[] = {{1, 100008},  {46, 100008}, {47, 100010},
                                                  {72, 100010}, {73, 17},     {99, 17}};
    for (auto [roll, id] : rolls) EXPECT_EQ(weightedPick(c, roll), id) << roll;
    EXPECT_EQ(weightedPick({{5, 10}}, 99), 5);
    EXPECT_EQ(weightedPick({}, 50), -1);
    // Weights above 100 in sum are accepted: the first total is already 150, so roll 99 stops
    // there.
    EXPECT_EQ(weightedPick({{5, 150}, {6, 10}}, 99), 5);
}

TEST_F(SaleOffersTest, TheOfferDependsOnWhatWasPaidAndNeverRepeatsTheLastOne) {
    Global::m_playerPayNumber = 1299;
    EXPECT_EQ(drawMany([] {
                  // The argument is the offer to leave out, and -1 leaves out none. The new offer
                  // is appended, so back() is the one just drawn.
                  Global::AddSaleItem(100011);
                  return Global::mCurSaleItem.back();
              }),
              (std::set<std::int32_t>{100008, 100010, 17}));
    // 1299 and 1300 lie on the two sides of the limit where the list of offers changes.
    Global::m_playerPayNumber = 1300;
    EXPECT_EQ(drawMany([] {
                  Global::AddSaleItem(-1);
                  return Global::mCurSaleItem.back();
              }),
              (std::set<std::int32_t>{11, 8, 10, 17}));
    EXPECT_EQ(Global::mCurSaleItem.size(), Global::mCurSaleItemTime.size());
    EXPECT_TRUE(std::filesystem::exists(PlayerData::saleFilePath()));
}

TEST_F(SaleOffersTest, AnOfferLastsTwoHours) {
    Global::AddSaleItem(-1);
    const std::int32_t first = Global::mCurSaleItem[0];
    mNow = kNow + 7199.999;
    EXPECT_EQ(Global::getCurSaleItem(), first);
    EXPECT_EQ(Global::mCurSaleItem.size(), 1u);
    mNow = kNow + 7200;
    // Asking for the current offer is what draws a new one once 7200 seconds have passed.
    const std::int32_t next = Global::getCurSaleItem();
    ASSERT_EQ(Global::mCurSaleItem.size(), 2u);  // the expired one stays in the list
    EXPECT_EQ(next, Global::mCurSaleItem[1]);
    EXPECT_NE(next, -1);
}

TEST_F(SaleOffersTest, TheWeaponPackSkipsOwnedGuns) {
    // Gun numbers and shop item numbers are different things: gun 25 is owned here, yet item 25 is
    // still among the results.
    PlayerData::addWeapon(25);
    EXPECT_EQ(drawMany([] {
                  Global::AddWeaponSaleItem(-1);
                  return Global::m_wpPackageInEuipView;
              }),
              (std::set<std::int32_t>{34, 25, 24}));
    for (int gun : {39, 10, 29}) PlayerData::addWeapon(gun);
    // The file is removed so that its absence after the call proves this call did not write one.
    // All four guns are owned by now, and the result is item 25.
    std::filesystem::remove(PlayerData::saleFilePath());
    Global::AddWeaponSaleItem(-1);
    EXPECT_EQ(Global::m_wpPackageInEuipView, 25);
    EXPECT_FALSE(std::filesystem::exists(PlayerData::saleFilePath()));
}

TEST_F(SaleOffersTest, TheGiftDialogPickFollowsThePlayersCase) {
    // Newcomer who bought the small pack already and owns gun 31: no 31, no 21.
    PlayerData::m_isbuy99 = 1;
    PlayerData::addWeapon(31);
    const auto newcomer = drawMany(Global::getShopIdxForDialog);
    EXPECT_FALSE(newcomer.count(31));
    EXPECT_FALSE(newcomer.count(21));
    EXPECT_TRUE(newcomer.count(16));

    // High spender who owns gun 25 is never offered item 23.
    Global::m_playerPayNumber = 5000;
    PlayerData::setOpenedLevel(10);
    PlayerData::addWeapon(25);
    const auto high = drawMany(Global::getShopIdxForDialog);
    EXPECT_FALSE(high.count(23));
    EXPECT_TRUE(high.count(11));
    EXPECT_FALSE(high.count(-1));

    // The cases build on each other: guns 31 and 25 and opened level 10 remain from above, and
    // only the amount paid changes.
    Global::m_playerPayNumber = 1000;
    const auto middle = drawMany(Global::getShopIdxForDialog);
    EXPECT_TRUE(middle.count(17));
    EXPECT_TRUE(middle.count(8));
    EXPECT_FALSE(middle.count(16));  // a newcomer's item
}

TEST_F(SaleOffersTest, ThePromotionRotatesThroughAppsNotInstalled) {
    Global::m_hutuiApps = {"app.a", "app.b", "app.c", "app.d"};
    std::set<std::string> installed;
    // The set is captured by reference, so assigning to it below changes what counts as installed
    // without a new callback.
    Global::mIsAppInstalled = [&](std::string_view id) { return installed.count(std::string(id)) > 0; };
    EXPECT_EQ(Global::getHutuiUrl(), "");  // opened-level counter not above 1
    PlayerData::setOpenedLevel(2);
    // The empty answer above used up no turn, since the first app still comes first. The fifth
    // call wraps round.
    for (const char* app : {"app.a", "app.b", "app.c", "app.d", "app.a"})
        EXPECT_EQ(Global::getHutuiUrl(), app);

    installed = {"app.a", "app.c"};
    Global::m_hutuiCount = 0;
    for (const char* app : {"app.b", "app.d", "app.b"}) EXPECT_EQ(Global::getHutuiUrl(), app);
    // Two apps are left, and a counter of 2 gives one empty answer before the next call yields
    // app.d.
    Global::m_hutuiCount = 2;
    EXPECT_EQ(Global::getHutuiUrl(), "");
    EXPECT_EQ(Global::getHutuiUrl(), "app.d");
    EXPECT_EQ(Global::m_hutuiUrl, "app.d");
}

}  // namespace
}  // namespace zefCommon::testing
