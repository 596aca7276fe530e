/*
 * Feeds purchase results to the hub as text of the form "index,state" and checks the goods, the
 * amount paid, the saved files and the flag that tells screens about a purchase. Only state 1
 * counts as bought. PauchesComplete applies the result at once and raises Global::mupdateBuy,
 * which the hub lowers again during later frame steps. Amounts paid add up in
 * Global::m_playerPayNumber in cents, so the tests compare differences or exact totals.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/services/HubFixture.h"
#include "engine/storage/Settings.h"

namespace zefCommon::testing {
namespace {

class PurchasesTest : public HubFixture {
protected:
    // Makes the hub on the first call and returns the same one afterwards, so the list of roles is
    // replaced once per test and later purchases build on earlier ones.
    MianCamera& hub() {
        if (!mHub) {
            mHub = &loadedHub();
            PlayerData::mListRole.clear();
            PlayerData::addRole(0).mLocked = false;
        }
        return *mHub;
    }
    MianCamera* mHub = nullptr;
};

// A snapshot of what the player owns, also used for the amounts a purchase should add. It is
// filled by position, so now() and the rows of the case table must keep the order of these fields.
struct Counts {
    int gold, diamond, bomb1, bomb2, hp, guns, armour;
    static Counts now() {
        return {PlayerData::Gold(),
                PlayerData::Diamond(),
                PlayerData::Bomb1(),
                PlayerData::Bomb2(),
                PlayerData::HpNum(),
                static_cast<int>(PlayerData::mListWeapon.size()),
                static_cast<int>(PlayerData::mListEquip.size())};
    }
};

TEST_F(PurchasesTest, EachShopIndexGrantsItsGoodsAndItsPrice) {
    struct Case {
        const char* text;
        Counts added;
        int cents;
        int gun;  // weapon record now owned, -1 none
    };
    // An index raised by 100000 selects the same goods under another offer: 8 and 100008 grant the
    // same, but count 1999 and 999 cents. Indexes 15 and 99 grant nothing and cost nothing here,
    // yet still count as completed purchases.
    const Case cases[] = {
        {"4,1", {0, 100, 0, 0, 0, 0, 0}, 499, -1},
        {"5,1", {0, 400, 0, 0, 0, 0, 0}, 1699, -1},
        {"8,1", {100000, 0, 15, 15, 15, 0, 5}, 1999, -1},
        {"100008,1", {100000, 0, 15, 15, 15, 0, 5}, 999, -1},
        {"10,1", {0, 0, 10, 10, 10, 0, 5}, 1299, -1},
        {"11,1", {0, 800, 30, 0, 30, 0, 0}, 4999, -1},
        {"100011,1", {0, 800, 30, 0, 30, 0, 0}, 2999, -1},
        {"20,1", {0, 0, 0, 0, 0, 0, 0}, 999, -1},
        {"21,1", {10000, 0, 5, 0, 3, 1, 0}, 299, 31},
        {"24,1", {20000, 0, 10, 0, 5, 1, 0}, 999, 29},
        {"100024,1", {20000, 0, 10, 0, 5, 1, 0}, 999, 29},
        {"30,1", {0, 1200, 30, 0, 30, 0, 0}, 2499, -1},
        {"33,1", {0, 50, 2, 0, 2, 0, 0}, 199, -1},
        {"35,1", {20000, 0, 10, 0, 5, 1, 0}, 1199, 38},
        {"15,1", {0, 0, 0, 0, 0, 0, 0}, 0, -1},
        {"99,1", {0, 0, 0, 0, 0, 0, 0}, 0, -1},
    };
    hub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases share one player and the goods pile up, so each case is judged by the
        // difference it makes.
        const Counts before = Counts::now();
        const int paid = Global::m_playerPayNumber;
        hub().PauchesComplete(c.text);
        const Counts after = Counts::now();
        EXPECT_EQ(after.gold - before.gold, c.added.gold);
        EXPECT_EQ(after.diamond - before.diamond, c.added.diamond);
        EXPECT_EQ(after.bomb1 - before.bomb1, c.added.bomb1);
        EXPECT_EQ(after.bomb2 - before.bomb2, c.added.bomb2);
        EXPECT_EQ(after.hp - before.hp, c.added.hp);
        EXPECT_EQ(after.guns - before.guns, c.added.guns);
        EXPECT_EQ(after.armour - before.armour, c.added.armour);
        EXPECT_EQ(Global::m_playerPayNumber - paid, c.cents);
        if (c.gun >= 0) {
            EXPECT_TRUE(PlayerData::isGetWeapon(c.gun));
        }
        EXPECT_TRUE(Global::mupdateBuy);
        // mcurBuyidx keeps the index as received, including the added 100000.
        EXPECT_EQ(std::to_string(Global::mcurBuyidx) + ",1", c.text);
        // Lowered by hand because no frame step runs in this loop; otherwise the next case would
        // find it already raised.
        Global::mupdateBuy = false;
    }
    // Set by the row for index 33, the only one priced at 199 cents, and kept in the settings as
    // well.
    EXPECT_EQ(PlayerData::m_isbuy199, 1);
    EXPECT_EQ(engine::Settings::current().getInt("buy199"), 1);
}

TEST_F(PurchasesTest, OnlyASuccessfulWellFormedResultCounts) {
    hub();
    const Counts before = Counts::now();
    // In turn: a failed state, an unknown state, no state, empty text, an index that is no number,
    // and a third field after a trailing comma. Each must leave the goods, the flag and the save
    // file untouched.
    for (const char* text : {"8,0", "8,2", "8", "", "x,1", "8,1,"}) {
        hub().PauchesComplete(text);
        EXPECT_FALSE(Global::mupdateBuy) << text;
    }
    EXPECT_EQ(Counts::now().gold, before.gold);
    EXPECT_FALSE(std::filesystem::exists(PlayerData::saveFilePath()));
    EXPECT_FALSE(Global::mBuySth);
}

TEST_F(PurchasesTest, TheStarterPackTwiceGrantsTwiceAndTheFirstPurchaseIsRemembered) {
    hub();
    const int gold = PlayerData::Gold();
    hub().PauchesComplete("31,1");
    EXPECT_TRUE(Global::mBuySth);
    EXPECT_EQ(engine::Settings::current().getString("buysth"), "True");
    // Replaces the stored value with a marker that a second write would overwrite, so its survival
    // shows that only the first purchase writes the setting.
    engine::Settings::current().setString("buysth", "marker");
    hub().PauchesComplete("31,1");
    EXPECT_EQ(engine::Settings::current().getString("buysth"), "marker");  // not written again
    // Each pack brings 5000 gold and counts 99 cents, so two give 10000 and 198.
    EXPECT_EQ(PlayerData::Gold() - gold, 10000);
    EXPECT_EQ(Global::m_playerPayNumber, 198);
    EXPECT_EQ(PlayerData::m_isbuy99, 1);
    EXPECT_EQ(engine::Settings::current().getInt("buy99"), 1);
    EXPECT_TRUE(std::filesystem::exists(PlayerData::saveFilePath()));

    // The amount paid is in the sale file at once.
    Global::m_playerPayNumber = 0;
    PlayerData::readSaleItem();
    EXPECT_EQ(Global::m_playerPayNumber, 198);
}

TEST_F(PurchasesTest, PaidBoxesAreOpenedOnceByThePurchase) {
    std::vector<int> opened;
    MianCamera::mOpenBoxDialog = [&](int index) { opened.push_back(index); };
    hub();
    // Index 4 has no box and 11 failed, so neither opens one. Index 33 opens a box in addition to
    // the goods it grants.
    for (const char* text : {"15,1", "4,1", "100016,1", "33,1", "11,0"}) hub().PauchesComplete(text);
    EXPECT_EQ(opened, (std::vector<int>{15, 100016, 33}));
}

/// Watches the purchase flag in its frame step, as a screen does.
class FlagWatcher : public engine::Component {
public:
    void update() override { seen += Global::mupdateBuy ? 1 : 0; }
    int seen = 0;
};

TEST_F(PurchasesTest, TheHubClearsThePurchaseFlagAfterScreensHadOneFrameWithIt) {
    hub();
    auto* watcher = world.create("screen")->addComponent<FlagWatcher>();
    hub().PauchesComplete("4,1");
    ASSERT_TRUE(Global::mupdateBuy);
    steps(5);
    // Exactly one frame may see the flag: 0 would mean that screens miss the purchase, and 2 that
    // they handle it twice.
    EXPECT_EQ(watcher->seen, 1);
    EXPECT_FALSE(Global::mupdateBuy);
}

}  // namespace
}  // namespace zefCommon::testing
