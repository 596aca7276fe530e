// The rules under the shop's dialogs: what a store request carries, how loot boxes roll and lay out
// their reward grid, and the package button's draw and countdown. Taken from the shipped tables.

#include <deque>

#include <gtest/gtest.h>

#include "../../frontend/MenuRoadFixture.h"
#include "core/progress/PlayerData.h"
#include "support/LoggedErrors.h"
#include "ui/dialogs/BoxData.h"
#include "ui/dialogs/OpenBoxDialog.h"
#include "ui/dialogs/PackageLogic.h"
#include "ui/dialogs/StoreRequest.h"

namespace zefUI::testing {
namespace {

using zefCommon::PlayerData;

class StoreRulesTest : public MenuRoadTest {};

TEST_F(StoreRulesTest, ARequestCarriesTheProductRewardAndPriceInUnitsWithSaleCopiesUnderTheirBaseItem) {
    struct Case {
        int id;
        StoreScreen screen;
        const char* sku;
        float price;
        int reward;
    };
    const Case cases[] = {
        {100025, StoreScreen::GiftOffer, "com.ak47r14.99.s", 16.99f, 0},  // sale price, base product + ".s"
        {100008, StoreScreen::GiftOffer, "com.fortivale.elitesuit.s", 9.99f, 0},
        {20, StoreScreen::Shop, "com.fortivale.5midbox", 9.99f, 0},  // the product of item 16
        {32, StoreScreen::GiftOffer, "com.1200golds29.99", 29.99f, 1200},
        {32, StoreScreen::Shop, "com.1200golds29.99", 29.99f, 0},
        {8, StoreScreen::Shop, "com.fortivale.elitesuit", 19.99f, 0},  // 1999 cents
        {4, StoreScreen::QuickBuy, "com.fortivale.100gold", 4.99f, 100},
    };
    for (const Case& c : cases) {
        StoreRequest r;
        ASSERT_TRUE(buildStoreRequest(c.id, c.screen, r)) << c.id;
        EXPECT_EQ(r.idx, c.id);
        EXPECT_EQ(r.sku, c.sku) << c.id;
        EXPECT_FLOAT_EQ(r.price, c.price) << c.id;
        EXPECT_EQ(r.rewardgold, c.reward) << c.id;
    }
    StoreRequest none;
    EXPECT_FALSE(buildStoreRequest(99, StoreScreen::Shop, none));
}

// Rolls from a script: each call takes the next number.
struct Rolls {
    std::deque<int> left;
    int operator()() {
        const int r = left.empty() ? 1 : left.front();
        if (!left.empty()) left.pop_front();
        return r;
    }
};

TEST_F(StoreRulesTest, TheLastOfFiveGoldCratesIsRareWhenNoneWasAndLargeBatchesOnlyForceWhatIsMissing) {
    // Kind 2: groups 10 / 40 / 50. Four boxes of group A (roll 5) and B (roll 30), then the fifth rolls A.
    Rolls gold{{5, 1, 1, 30, 1, 1, 5, 1, 1, 30, 1, 1, 5, 1, 1}};
    auto five = OpenBoxDialog::getRewardData(2, 5, std::ref(gold));
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[4].sound, "drop_good");
    EXPECT_EQ(five[4].type, 1);  // gun chance 55, roll 1
    const auto* gun = PlayerData::getWeaponByGetIdx(five[4].ownedId);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->mWeaponId, 16);  // the first of group C's guns (roll 1)
    EXPECT_EQ(five[0].sound, "drop_bad");
    EXPECT_EQ(five[1].sound, "drop_good");  // group B of a gold crate sounds good

    // Twenty purple crates (kind 1: 30 / 50 / 20) with a B among the first nineteen: the last keeps A.
    Rolls purple;
    for (int i = 0; i < 20; ++i) purple.left.insert(purple.left.end(), {i == 3 ? 50 : 10, 99, 1});
    auto twenty = OpenBoxDialog::getRewardData(1, 20, std::ref(purple));
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_EQ(twenty[19].type, 0);
    EXPECT_EQ(PlayerData::getEquipByGetIdx(twenty[19].ownedId)->mEquipId, 0);  // group A armour

    // Four boxes never force a group: all four stay common.
    Rolls four{{5, 99, 1, 5, 99, 1, 5, 99, 1, 5, 99, 1}};
    for (const auto& r : OpenBoxDialog::getRewardData(2, 4, std::ref(four))) EXPECT_EQ(r.sound, "drop_bad");
    EXPECT_TRUE(OpenBoxDialog::getRewardData(2, 0, std::ref(four)).empty());
}

// A damaged box row stops the whole batch with an error: the boxes drawn before it keep their items
// in the progress, and none after it is drawn.
TEST_F(StoreRulesTest, ADamagedBoxRowStopsTheBatchAndKeepsWhatWasDrawn) {
    auto* table = world.create("BoxData")->addComponent<BoxData>();
    frame();
    ASSERT_EQ(BoxData::s_Instance, table);
    ASSERT_GT(table->df.size(), 2u);
    const std::vector<BoxData::DataInfo> shipped = table->df;
    struct Case {
        const char* what;
        void (*damage)(BoxData::DataInfo&);
        int secondGroupRoll;  // the second box's group: 30 is B, 60 is C
    };
    const Case cases[] = {
        {"armour ids without weights", [](BoxData::DataInfo& k) { k.m_DropEquipRdmB.pop_back(); }, 30},
        {"a gun id below 0", [](BoxData::DataInfo& k) { k.m_DropWeaponIdxC.assign(6, -1); }, 60},
        {"gun weights short of the roll", [](BoxData::DataInfo& k) { k.m_DropWeaponRdmC.assign(6, 1); }, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table->df = shipped;
        c.damage(table->df[2]);
        const std::size_t owned = PlayerData::mListWeapon.size() + PlayerData::mListEquip.size();
        // Box 1: group A, a gun, the first; box 2: the damaged group (a gun from C, armour from B);
        // box 3 would be group A again.
        Rolls rolls{{5, 1, 1, c.secondGroupRoll, c.secondGroupRoll == 30 ? 99 : 1, 99, 5, 1, 1}};
        testsupport::ExpectLoggedErrors errors;
        const auto rewards = OpenBoxDialog::getRewardData(2, 3, std::ref(rolls));
        EXPECT_EQ(errors.count(), 1);
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_NE(PlayerData::getWeaponByGetIdx(rewards[0].ownedId), nullptr);
        EXPECT_EQ(PlayerData::mListWeapon.size() + PlayerData::mListEquip.size(), owned + 1);
    }
}

TEST_F(StoreRulesTest, TheRewardGridCentresShortRowsAndStandsFullPagesInTwoRows) {
    const float full[] = {-380, -190, 0, 190, 380};
    for (int k = 0; k < 10; ++k) {
        const engine::Vec2 at = OpenBoxDialog::gridPosition(k, 10, 20);
        EXPECT_FLOAT_EQ(at.x, full[k % 5]);
        EXPECT_FLOAT_EQ(at.y, k < 5 ? 98 : -80);
    }
    // Seven of seventeen: a full first row, the second row of two centred.
    EXPECT_FLOAT_EQ(OpenBoxDialog::gridPosition(4, 7, 17).x, 380);
    EXPECT_FLOAT_EQ(OpenBoxDialog::gridPosition(5, 7, 17).x, -95);
    EXPECT_FLOAT_EQ(OpenBoxDialog::gridPosition(6, 7, 17).x, 95);
    // Three of three: one row at y 0, centred.
    EXPECT_FLOAT_EQ(OpenBoxDialog::gridPosition(0, 3, 3).x, -190);
    EXPECT_FLOAT_EQ(OpenBoxDialog::gridPosition(2, 3, 3).x, 190);
    EXPECT_FLOAT_EQ(OpenBoxDialog::gridPosition(2, 3, 3).y, 0);
}

TEST_F(StoreRulesTest, ThePackageDrawFollowsItsWeightsAndTheCountdownCutsToWholeSeconds) {
    const std::pair<int, int> draws[] = {{1, 8},   {17, 8},  {18, 10}, {30, 10}, {31, 11},
                                         {60, 11}, {61, 17}, {90, 17}, {91, 16}, {99, 16}};
    for (auto [roll, item] : draws) EXPECT_EQ(PackageLogic::drawPackage(roll), item) << roll;
    EXPECT_EQ(PackageLogic::countdownText(7199), "01 : 59 : 59");
    EXPECT_EQ(PackageLogic::countdownText(0.5), "00 : 00 : 00");
    EXPECT_EQ(PackageLogic::countdownText(3600 + 61), "01 : 01 : 01");
}

TEST_F(StoreRulesTest, BoughtPackagesBringTheirCratesAndOthersNone) {
    auto b = OpenBoxDialog::boxesOfPurchase(11);
    EXPECT_EQ(std::tie(b.kind, b.num, b.kind2, b.num2), std::make_tuple(4, 20, 5, 20));
    b = OpenBoxDialog::boxesOfPurchase(20);
    EXPECT_EQ(std::tie(b.kind, b.num), std::make_tuple(1, 5));
    b = OpenBoxDialog::boxesOfPurchase(33);
    EXPECT_EQ(std::tie(b.kind, b.num), std::make_tuple(2, 1));
    for (int none : {0, 4, 7, 8, 29, 100025}) EXPECT_EQ(OpenBoxDialog::boxesOfPurchase(none).num, 0) << none;
}

}  // namespace
}  // namespace zefUI::testing
