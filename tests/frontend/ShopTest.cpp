// The shop and the dialogs it opens, played with taps on the shipped views: every tab's way of paying
// (bought, refused for lack of money, sent to the store and granted by the store's answer), the gift
// offers, the crates, the stamina quick-buy and the video buttons.

#include "ShopFixture.h"
#include "core/config/WallClock.h"
#include "core/progress/PlayerData.h"
#include "engine/storage/Settings.h"
#include "ui/dialogs/BoxData.h"
#include "ui/dialogs/BuyDialog.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/OpenBoxDialog.h"
#include "ui/dialogs/PackageLogic.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/dialogs/ShopDialog.h"
#include "ui/framework/Screens.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

/// The index of a shop item on its tab.
int cellOf(const ShopView& shop, int tab, int id) {
    // The result is a position in the tab's own list, the number that cells carry in mCllItemIdx,
    // so it holds only while that list keeps its order. An id the tab does not list gives -1,
    // which the caller must reject before using it as a cell.
    const auto& items = shop.tabItems(tab);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].mId == id) return static_cast<int>(i);
    return -1;
}

// openShop() is not used here because it closes the opening offer, and the offer is part of what
// is checked.
TEST_F(ShopTest, OpeningShowsTheAskedTabOnceTheOfferOfTheVisitAndBothCurrencies) {
    // Has to follow SetUp, which zeroes the request, and come before the menus open. The shop uses
    // the value up while opening, so it reads 0 again afterwards and the next visit does not
    // inherit it.
    ShopView::m_toPageIdx = 3;
    openMenus(zefCommon::ui_view_shop);
    run(0.6f);
    ShopView* shop = viewComponent<ShopView>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->page(), 3);
    EXPECT_EQ(ShopView::m_toPageIdx, 0);
    EXPECT_EQ(count<GiftDialog>(), 1);
    // Takes the dialog from the last root in the world, so nothing else may be created at root
    // level between the opening and this lookup.
    const auto* gift = world.roots().back()->getComponentInChildren<GiftDialog>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Shpoidx, 29);
    // The labels and the accessors use different words: the "gold_bg" label shows Gold(), which
    // the notes in these tests call cash, and "cash_bg" shows Diamond(), which they call gold.
    // Keep this in mind when reading any price or balance below.
    EXPECT_EQ(textOf("gold_bg/Text"), std::to_string(PlayerData::Gold()));
    EXPECT_EQ(textOf("cash_bg/Text"), std::to_string(PlayerData::Diamond()));
    // The cash tab lists the four cash packs.
    EXPECT_EQ(shop->ScrollCellNum(), 4);
    EXPECT_EQ(shop->ScrollCellNum(), static_cast<int>(shop->tabItems(3).size()));
}

// Each row starts from a freshly opened shop, taps the real button of one item and then compares
// money, tab, store requests and labels. For the first row Diamond() goes from 20 to 0 and Gold()
// from 0 to 10000, and the page stays on tab 3.
TEST_F(ShopTest, EachTabBuysSendsOrRefusesAsItsPayTypeSays) {
    // The gold fields are compared with Gold() and the diamond fields with Diamond(), while the
    // remarks beside the rows use the player's words, in which Gold() is cash and Diamond() is
    // gold.
    struct Case {
        int tab, id;
        int gold, diamond;  // the player's money before
        int goldAfter, diamondAfter;
        int tabAfter;  // a refusal shows the tab that sells the missing currency
        bool request;  // a store request went out
    };
    // Two items appear both at their exact price and one unit below it (20 and 19, 3000 and 2999).
    // This pins the limit: having just the price is enough, and one less is refused with the
    // balance untouched.
    const Case cases[] = {
        {3, 0, 0, 20, 10000, 0, 3, false},    // cash pack for 20 gold
        {3, 0, 0, 19, 0, 19, 2, false},       // short of gold: the gold tab
        {1, 12, 3000, 0, 0, 0, 1, false},     // a green crate for cash opens one crate
        {1, 12, 2999, 0, 2999, 0, 3, false},  // short of cash: the cash tab
        {0, 9, 0, 60, 0, 0, 0, false},        // the supply kit
        {2, 4, 100, 1, 100, 1, 2, true},      // gold pack: the store, nothing charged
        {4, 21, 100, 1, 100, 1, 4, true},     // gun pack: the store
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PlayerData::setGold(c.gold);
        PlayerData::setDiamond(c.diamond);
        ShopView* shop = openShop();
        ASSERT_NE(shop, nullptr);
        // Stamina is read, and the recorded host calls are cleared, after the shop has opened.
        // What is counted below therefore comes from this row's tap and not from the opening.
        const int hp = PlayerData::HpNum();
        services->activity.calls.clear();
        shop->keyPage(c.tab);
        run(0.1f);
        const int cell = cellOf(*shop, c.tab, c.id);
        ASSERT_GE(cell, 0);
        // Swipe the list until the cell is on screen.
        if (cell > 3) {
            // The finger goes from 300 right of the list's centre to 300 left of it in ten moves
            // of 60. It is lifted where the last move ended, so the release adds no extra jump.
            const engine::Vec3 list = part("ListView")->transform().position();
            press(1, {list.x + 300, list.y});
            for (int step = 1; step <= 10; ++step) move(1, {list.x + 300 - step * 60.0f, list.y});
            lift(1, {list.x - 300, list.y});
            run(0.2f);
        }
        // The cell is found by the item index it carries, not by its place among the children, and
        // inactive cells are passed over because a finger could not hit them.
        engine::Object* live = nullptr;
        for (auto* data : view()->getComponentsInChildren<ShopCellData>())
            if (data->mCllItemIdx == cell && data->object().activeInHierarchy()) live = &data->object();
        ASSERT_NE(live, nullptr);
        // Press and lift share one point, so the touch counts as a tap on the button and not as a
        // drag of the list.
        const engine::Vec3 at = live->findChild("Button")->transform().position();
        press(1, {at.x, at.y});
        lift(1, {at.x, at.y});
        run(0.1f);
        EXPECT_EQ(PlayerData::Gold(), c.goldAfter);
        EXPECT_EQ(PlayerData::Diamond(), c.diamondAfter);
        // A refusal moves the page: with 19 in Diamond() the cash pack leads from tab 3 to tab 2,
        // and with 2999 in Gold() the crate leads from tab 1 to tab 3. A sale or a store request
        // leaves the tab alone.
        EXPECT_EQ(shop->page(), c.tabAfter);
        EXPECT_EQ(requests().size(), c.request ? 1u : 0u);
        EXPECT_EQ(textOf("gold_bg/Text"), std::to_string(PlayerData::Gold()));
        EXPECT_EQ(textOf("cash_bg/Text"), std::to_string(PlayerData::Diamond()));
        if (c.id == 9) {
            EXPECT_EQ(PlayerData::HpNum(), hp + 20);
        }
        // Item 0 has two rows, and a final Gold() above zero marks the one that was paid. The
        // reported price is per unit, 20 / 10000 = 0.002, and the vectors are compared for exact
        // equality, so the expected value must be worked out in float as well.
        if (c.id == 0 && c.goldAfter > 0) {
            EXPECT_EQ(purchasePrices(), std::vector<float>{20.0f / 10000});  // gold a unit of cash
        }
        // Here a final Gold() of 0 marks the paid row, since 3000 was spent in full. The refused
        // row keeps its 2999 and must show no crate dialog.
        if (c.id == 12) {
            EXPECT_EQ(count<OpenBoxDialog>(), c.goldAfter == 0 ? 1 : 0);
        }
        closeMenus();
        // Dialogs are roots of their own and outlive closeMenus(). Without this sweep the crate
        // dialog of one row would be counted in the next. No row calls storeAnswers(), whose hub
        // object is also a root and would go with them.
        for (const auto& r : world.roots())
            if (r.get() != canvas) world.destroy(r.get());  // the dialogs it left open
        frame();
    }
}

TEST_F(ShopTest, AStoreItemChangesNoMoneyUntilTheStoreAnswersAndThenTheTitleFollows) {
    ShopView* shop = openShop();
    shop->keyPage(2);
    // The balance is remembered and later compared by difference, so the test does not depend on
    // what a new player starts with.
    const int diamond = PlayerData::Diamond();
    shop->keyBuy(4);
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].sku, "com.fortivale.100gold");
    EXPECT_FLOAT_EQ(requests()[0].price, 4.99f);
    EXPECT_EQ(requests()[0].reward, 100);
    // Time passes without an answer, which shows that neither the request nor waiting for it
    // grants anything.
    run(0.2f);
    EXPECT_EQ(PlayerData::Diamond(), diamond);
    // This sends the hub "4,1" and runs one frame. In that frame the title has to pick up the new
    // balance, as no further frame runs before the label is read.
    storeAnswers(4);
    EXPECT_EQ(PlayerData::Diamond(), diamond + 100);
    EXPECT_EQ(textOf("cash_bg/Text"), std::to_string(diamond + 100));
    // The second frame since the answer: the first, inside storeAnswers(), is the one in which the
    // screens may see mupdateBuy set.
    frame();
    EXPECT_FALSE(Global::mupdateBuy);  // one frame only
}

TEST_F(ShopTest, FiveGreenCratesOpenOneDialogOfFiveAndCountForTheAchievement) {
    ShopView* shop = openShop();
    PlayerData::setGold(20000);
    // Counters and owned goods are read before the purchase because the dialog's rewards are
    // already added when it opens, not when the crates are tapped.
    const int before = PlayerData::mAchiveValues[zefCommon::achiveType_20greenBox].get();
    const std::size_t owned = PlayerData::mListWeapon.size() + PlayerData::mListEquip.size();
    shop->keyBuy(15);
    frame();
    ASSERT_EQ(count<OpenBoxDialog>(), 1);
    const auto* dialog = world.roots().back()->getComponentInChildren<OpenBoxDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_BoxIdx, 0);
    EXPECT_EQ(dialog->m_BoxNum, 5);
    EXPECT_EQ(PlayerData::mAchiveValues[zefCommon::achiveType_20greenBox].get(), before + 5);
    // The rewards are in the progress from the moment the dialog opens.
    EXPECT_EQ(PlayerData::mListWeapon.size() + PlayerData::mListEquip.size(),
              owned + dialog->rewardlist.size());
    // Five crates cost 13500, which is 1500 less than five single ones at 3000, and leave 6500 of
    // the 20000.
    EXPECT_EQ(PlayerData::Gold(), 20000 - 13500);
}

TEST_F(ShopTest, OnTheCrateTabOnlyTheSecondAndThirdCellsOpenAnOffer) {
    ShopView* shop = openShop();
    shop->keyPage(1);
    run(0.1f);
    for (int cell = 0; cell < shop->ScrollCellNum(); ++cell) {
        // The touch handler gets an object that is not a real cell, so the index alone must decide
        // whether an offer opens. Indexes count from zero: 1 and 2 are the second and third cells.
        engine::Object dummy("cell");
        shop->cellTouched(dummy, cell);
        frame();
        EXPECT_EQ(count<GiftDialog>(), (cell == 1 || cell == 2) ? 1 : 0) << cell;
        // The offer is removed before the next cell is touched, so each count is 0 or 1 for that
        // cell alone.
        for (const auto& r : world.roots())
            if (r->getComponentInChildren<GiftDialog>()) world.destroy(r.get());
        frame();
    }
}

TEST_F(ShopTest, TheVideoButtonsStayAwayAtOpeningOnceTodaysVideosAreUsed) {
    // Both counts are set before the shop opens, because this test is about what the opening
    // itself shows. mAdsNum belongs to "btnads" and mAdsNum2 to "btnads2".
    Global::mAdsNum = 0;
    Global::mAdsNum2 = 2;
    openShop();
    // any() passes over inactive objects, so a null result means hidden as well as absent.
    EXPECT_EQ(any("btnads"), nullptr);
    EXPECT_NE(any("btnads2"), nullptr);
}

TEST_F(ShopTest, TheCashVideoPaysBetween2500And2999AndShowsThatAmount) {
    ShopView* shop = openShop();
    // One video left, so this reward is also the last one and has to take the button away.
    Global::mAdsNum2 = 1;
    const int gold = PlayerData::Gold();
    tapAny("btnads2");
    ASSERT_FALSE(zefCommon::AdsScript::mVideoCallback.empty());
    // A second button while one waits does nothing.
    shop->keyAdsGold();
    // The host reports the reward first and the closing second. The frame after them lets the page
    // settle before the balance is read.
    services->ads.listener.videoRewarded();
    services->ads.listener.videoClosed();
    frame();
    // The amount varies from run to run, so the test checks its range and then requires the label
    // to show the very sum that was paid.
    const int got = PlayerData::Gold() - gold;
    EXPECT_GE(got, 2500);
    EXPECT_LT(got, 3000);
    EXPECT_EQ(textOf("txt_num"), "x " + std::to_string(got));
    EXPECT_TRUE(zefCommon::AdsScript::mVideoCallback.empty());
    EXPECT_EQ(any("btnads2"), nullptr);  // the last of today's
    // The default of -1 tells a stored 0 from a key that was not written, so this proves that the
    // used-up count was saved.
    EXPECT_EQ(engine::Settings::current().getInt("AdsNum2", -1), 0);
}

TEST_F(ShopTest, TheGoldVideoPaysTwoGoldAndCountsOnlyItsOwnVideos) {
    openShop();
    Global::mAdsNum = 1;
    Global::mAdsNum2 = 3;
    // The locals follow the player's words: gold holds Diamond(), which must rise by 2, and cash
    // holds Gold(), which must not change.
    const int gold = PlayerData::Diamond(), cash = PlayerData::Gold();
    tapAny("btnads");
    services->ads.listener.videoRewarded();
    services->ads.listener.videoClosed();
    frame();
    EXPECT_EQ(PlayerData::Diamond() - gold, 2);
    EXPECT_EQ(PlayerData::Gold(), cash);
    EXPECT_TRUE(zefCommon::AdsScript::mVideoCallback.empty());
    EXPECT_EQ(any("btnads"), nullptr);  // the last of today's
    EXPECT_NE(any("btnads2"), nullptr);
    // The other button's count stays at 3, so watching one kind of video does not use up the
    // other.
    EXPECT_EQ(Global::mAdsNum2, 3);
    EXPECT_EQ(engine::Settings::current().getInt("AdsNum", -1), 0);
}

// A video that fails or cannot be shown grants nothing on any page that pays for one: the page shows
// its message panel and today's count stays; a press while a video plays asks for no second one.
TEST_F(ShopTest, AFailedOrMissingVideoGrantsNothingAndShowsTheMessagePanel) {
    struct Case {
        zefCommon::ui_view view;
        const char* button;
        bool messageBox;  // the page tells it in the message box rather than its own panel
    };
    const Case cases[] = {
        {zefCommon::ui_view_main, "btnads", false},
        {zefCommon::ui_view_choosemission, "btnjfq", false},
        {zefCommon::ui_view_shop, "btnads", false},
        {zefCommon::ui_view_shop, "btnads2", false},
        {zefCommon::ui_view_achive, "detail/btnads", true},
    };
    PlayerData::mIsTeachEquip = PlayerData::mIsTeachAddeuip = PlayerData::m_isteachMuliti = true;
    engine::Settings::current().setInt("jhk", 1);
    Global::mshowSaleShop = false;
    for (const Case& c : cases) {
        // In the first pass a video starts and is closed without a reward; in the second none can
        // be shown, so there is no closing to report.
        for (bool available : {true, false}) {
            SCOPED_TRACE(std::string(c.button) + " of view " + std::to_string(c.view) +
                         (available ? ", fails" : ", unavailable"));
            // Both counts are restored before each page opens. They have to read 3 again at the
            // end, which shows that a failed try costs nothing.
            Global::mAdsNum = Global::mAdsNum2 = 3;
            services->ads.videoReady = available;
            services->ads.videosShown = 0;
            if (c.view == zefCommon::ui_view_shop)
                openShop();
            else
                openMenus(c.view);
            run(2);
            shutOffers();
            // The panel must be absent before the tap, or finding it afterwards would prove
            // nothing.
            ASSERT_EQ(any("Canvas/MessagePanel"), nullptr);
            const int gold = PlayerData::Gold(), diamond = PlayerData::Diamond();
            tapAny(c.button);
            if (available) {
                // A second tap while the video plays: videosShown staying at 1 shows that it asked
                // for no other.
                tapAny(c.button);
                EXPECT_EQ(services->ads.videosShown, 1);
                // Closing without videoRewarded() before it is how a failed video looks to the
                // pages.
                services->ads.listener.videoClosed();
            }
            run(0.5f);
            EXPECT_EQ(PlayerData::Gold(), gold);
            EXPECT_EQ(PlayerData::Diamond(), diamond);
            EXPECT_EQ(Global::mAdsNum, 3);
            EXPECT_EQ(Global::mAdsNum2, 3);
            EXPECT_TRUE(zefCommon::AdsScript::mVideoCallback.empty());
            if (c.messageBox)
                EXPECT_NE(world.findComponent<MessageDialog>(), nullptr);
            else
                EXPECT_NE(any("Canvas/MessagePanel"), nullptr);
            EXPECT_NE(any(c.button), nullptr);
            closeMenus();
            // Also removes the message box, which the next round's search of the whole world would
            // otherwise find.
            for (const auto& r : world.roots())
                if (r.get() != canvas) world.destroy(r.get());
            frame();
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// The gift offer.

GiftDialog* openGift(engine::World& world, int item) {
    // The item is set right after the popup is created and before any frame runs, so callers must
    // let time pass before they read or tap the dialog. Callers that need the pointer can use it
    // until the offer closes.
    auto* gift = openPopup<GiftDialog>(world, GiftDialog::prefabPath());
    if (gift) gift->Shpoidx = item;
    return gift;
}

TEST_F(ShopTest,
       TheGiftOfferSellsTheSupplyKitAndCashPacksForGoldAndRefusesOtherCurrencyItemsWithoutCharging) {
    openMenus(zefCommon::ui_view_main);
    // Both balances are ample, so the refusal of item 13 cannot be put down to a lack of money.
    PlayerData::setDiamond(100);
    PlayerData::setGold(50000);
    // A crate offered here would be paid for nothing: refused, nothing charged.
    openGift(world, 13);
    run(0.6f);
    tapAny("img_shopgift1/btn_shopgift_1");
    EXPECT_EQ(PlayerData::Diamond(), 100);
    EXPECT_EQ(PlayerData::Gold(), 50000);
    tapAny("img_shopgift1/img_shopclose1");
    run(0.6f);
    EXPECT_EQ(count<GiftDialog>(), 0);

    // The cash bundle pays its 10000 cash for its 20 gold, as in the shop.
    openGift(world, 0);
    run(0.6f);
    tapAny("img_shopgift1/btn_shopgift_1");
    EXPECT_EQ(PlayerData::Diamond(), 80);
    EXPECT_EQ(PlayerData::Gold(), 60000);
    tapAny("img_shopgift1/img_shopclose1");
    run(0.6f);
    // The balance goes back to 100 so that one kit at 60 can be paid and a second cannot: 100 - 60
    // = 40, and 40 falls short of 60.
    PlayerData::setDiamond(100);

    openGift(world, 9);
    run(0.6f);
    const int hp = PlayerData::HpNum(), b1 = PlayerData::Bomb1(), b2 = PlayerData::Bomb2();
    tapAny("img_shopgift1/btn_shopgift_1");
    EXPECT_EQ(PlayerData::Diamond(), 40);
    // The kit adds 20 to each of the three stocks. Comparing them as one tuple shows all three
    // values if any of them is wrong.
    EXPECT_EQ(std::make_tuple(PlayerData::HpNum(), PlayerData::Bomb1(), PlayerData::Bomb2()),
              std::make_tuple(hp + 20, b1 + 20, b2 + 20));
    EXPECT_EQ(count<GiftDialog>(), 1);  // stays open
    // Short of gold: the toast, nothing changes.
    tapAny("img_shopgift1/btn_shopgift_1");
    EXPECT_EQ(PlayerData::Diamond(), 40);
    tapAny("img_shopgift1/btn_shopgift_1");
    EXPECT_EQ(PlayerData::Diamond(), 40);
    EXPECT_EQ(PlayerData::HpNum(), hp + 20);
}

TEST_F(ShopTest, ASaleOfferShowsItsPanelAndOldPriceRequestsTheSalePriceAndAnyPurchaseClosesIt) {
    openMenus(zefCommon::ui_view_main);
    // A sale item uses the second panel instead of the first. The old price of $19.99 is shown
    // only as text, while the request to the store carries 9.99.
    GiftDialog* gift = openGift(world, 100008);
    run(0.6f);
    ASSERT_NE(any("img_shopgift2"), nullptr);
    EXPECT_EQ(any("img_shopgift1"), nullptr);
    EXPECT_EQ(gift->mPriceWas->text(), "Was $19.99");
    EXPECT_TRUE(gift->mPriceWas->object().activeSelf());
    tapAny("img_shopgift2/btn_shopgift_1");
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].idx, 100008);
    EXPECT_EQ(requests()[0].sku, "com.fortivale.elitesuit.s");
    EXPECT_FLOAT_EQ(requests()[0].price, 9.99f);
    // The answer for another item closes it too.
    storeAnswers(4);
    run(0.6f);
    EXPECT_EQ(count<GiftDialog>(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Crates bought in the store, the package button and the crate dialog.

TEST_F(ShopTest, ABoughtCratePackIsOpenedOnceByThePurchaseItselfWhateverButtonsAreShown) {
    openMenus(zefCommon::ui_view_main);
    // The button is placed on the canvas to show that its presence does not lead to a second crate
    // dialog for the same purchase.
    auto* button = engine::Resources::instantiate(world, "Prefabs/PackageButton", canvas);
    ASSERT_NE(button, nullptr);
    run(0.1f);
    // The answer comes without an earlier request, so the item number in it is enough to grant the
    // pack.
    storeAnswers(11);
    run(0.5f);
    ASSERT_EQ(count<OpenBoxDialog>(), 1);
    const auto* dialog = world.roots().back()->getComponentInChildren<OpenBoxDialog>();
    ASSERT_NE(dialog, nullptr);
    // One dialog holds both halves of the pack, twenty crates of kind 4 followed by twenty of kind
    // 5.
    EXPECT_EQ(std::make_tuple(dialog->m_BoxIdx, dialog->m_BoxNum, dialog->m_BoxIdx2, dialog->m_BoxNum2),
              std::make_tuple(4, 20, 5, 20));
    // Gold packs bring no crates and no celebration on the button.
    storeAnswers(4);
    run(0.5f);
    // The first dialog is still open, so a count of 1 means that the gold pack added none.
    EXPECT_EQ(count<OpenBoxDialog>(), 1);
}

TEST_F(ShopTest, TwentyCratesOpenTenAtATimeAndTheSecondBatchStartsAtNone) {
    openMenus(zefCommon::ui_view_main);
    auto* dialog = OpenBoxDialog::open(world, 4, 20, 5, 20);
    ASSERT_NE(dialog, nullptr);
    run(0.6f);
    // The list covers the current batch alone: 20 rewards, not 40, although the second batch of
    // twenty is already queued.
    const std::size_t rewards = dialog->rewardlist.size();
    ASSERT_EQ(rewards, 20u);  // every group of kind 4 gives something
    tapAny("btn_openall");
    run(3);
    EXPECT_EQ(textOf("ui_openBoxDialog/Canvas/num"), "10 / 20");
    ASSERT_NE(any("Panel2"), nullptr);
    EXPECT_FLOAT_EQ(any("Panel2/Image0")->transform().localPosition().x, -380);
    // These are the ends of both rows of five. Images 0 and 4 lie in the upper row at y = 98,
    // images 5 and 9 in the lower one at y = -80.
    for (int k : {0, 4, 5, 9}) {
        const engine::Vec3 p = any("Panel2/Image" + std::to_string(k))->transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, OpenBoxDialog::gridPosition(k, 10, 20).x) << k;
        EXPECT_FLOAT_EQ(p.y, k < 5 ? 98 : -80) << k;
    }
    tapAny("Panel2/btn_ok");
    run(0.2f);
    EXPECT_EQ(any("btn_open"), nullptr);  // only "all" goes on past the first page
    ASSERT_NE(any("btn_openall"), nullptr);
    tapAny("btn_openall");
    // The count reaches 20 at the tap itself, before the opening has played. The label is checked
    // only after the three seconds that follow.
    EXPECT_EQ(dialog->m_OpenedBoxNum, 20);
    run(3);
    EXPECT_EQ(textOf("ui_openBoxDialog/Canvas/num"), "20 / 20");
    tapAny("Panel2/btn_ok");
    run(0.2f);
    // Confirming the last page of the first batch moves the dialog on to kind 5 with the counter
    // back at none, and the single-crate button returns.
    EXPECT_EQ(dialog->m_BoxIdx, 5);
    EXPECT_EQ(textOf("ui_openBoxDialog/Canvas/num"), "0 / 20");
    EXPECT_NE(any("btn_open"), nullptr);
    // One by one: the reward shows in the keep dialog.
    tapAny("btn_open");
    run(2);
    EXPECT_NE(any("UI_equipbox 1/Canvas/btn_keep"), nullptr);
    EXPECT_EQ(any("btn_sell2"), nullptr);
}

// Boxes that drew no group give nothing; the dialog still opens every box and closes, one by one
// or all at once, and what was drawn is kept.
TEST_F(ShopTest, ABatchWithFewerRewardsThanBoxesStillOpensEveryBoxAndCloses) {
    openMenus(zefCommon::ui_view_main);
    // The table is created here so that the test can change it. The frame lets it register as
    // s_Instance, and the check after it makes sure that the edited table is the registered one.
    auto* table = world.create("BoxData")->addComponent<BoxData>();
    frame();
    ASSERT_EQ(BoxData::s_Instance, table);
    ASSERT_GT(table->df.size(), 4u);
    // With every weight at zero no box draws a group by chance. A batch of 3 then gives nothing,
    // while a batch of 6 still gets the one forced reward, since that starts at 5 boxes.
    table->df[4].m_DropGroupRdm = {0, 0, 0};  // only the forced last box of a large batch
    for (bool all : {false, true}) {
        for (int num : {3, 6}) {
            SCOPED_TRACE(std::to_string(num) + (all ? " boxes, all at once" : " boxes, one by one"));
            const std::size_t guns = PlayerData::mListWeapon.size(), armour = PlayerData::mListEquip.size();
            // The reference turns false once the dialog is destroyed, which both the loop and the
            // final check rely on. The plain pointer made from it may be used only while the
            // reference still holds.
            engine::Ref<engine::Component> dialog(OpenBoxDialog::open(world, 4, num));
            ASSERT_TRUE(dialog);
            auto* box = static_cast<OpenBoxDialog*>(dialog.get());
            run(0.6f);  // rolled and saved on its first step
            const std::size_t drawn = box->rewardlist.size();
            EXPECT_EQ(drawn, num >= 5 ? 1u : 0u);
            // The drawn goods are already owned before the first box is opened, so the presses
            // below only reveal them.
            EXPECT_EQ(PlayerData::mListWeapon.size() + PlayerData::mListEquip.size(), guns + armour + drawn);
            // One press for each box is the most that can be needed. Opening all at once finishes
            // sooner, and the loop then stops because the dialog is gone.
            for (int press = 0; press < num && dialog; ++press) {
                if (all)
                    box->keyOpenAll();
                else
                    box->KeyOpenBox();
                run(2);
                // A reward opened singly waits in the keep-or-sell dialog, and a page of rewards
                // waits for its OK button. Either has to be answered before the next press, while
                // a box without a reward may show neither.
                if (SellDialog* shown = world.findComponent<SellDialog>()) shown->keyKeep();
                if (any("Panel2") && any("Panel2")->activeInHierarchy()) tapAny("Panel2/btn_ok");
                run(0.6f);
            }
            run(2);
            EXPECT_FALSE(dialog);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// The quick-buy dialogs.

TEST_F(ShopTest, StaminaCostsThreeGoldAndGrenadesTenWhoseLackOpensTheGoldOfferThatReportsGrenades) {
    openMenus(zefCommon::ui_view_main);
    // Nine pays for the stamina at 3 and leaves 6, which is too little for the second purchase at
    // 10. One starting sum thus covers both the sale and the refusal.
    PlayerData::setDiamond(9);
    auto* phy = openPopup<BuyDialog>(world, "Prefabs/ui_BuyPhy");
    ASSERT_NE(phy, nullptr);
    std::vector<int> heard;
    phy->buyCallback.add([&](buyType t) { heard.push_back(t); });
    run(0.6f);
    const int stamina = PlayerData::Phy();
    tapAny("ui_BuyPhy/Canvas/btn_sell2");
    EXPECT_EQ(PlayerData::Phy(), stamina + 5);
    EXPECT_EQ(PlayerData::Diamond(), 6);
    tapAny("ui_BuyPhy/Canvas/img_equipbox_1/btn_equipboxback_1");
    run(0.6f);

    auto* mines = openPopup<BuyDialog>(world, "Prefabs/ui_BuyDialog");
    // The kind is set before the dialog has run a frame. It differs from the kind heard at the
    // end: the refused purchase leads to the offer, and the listener is told buyType_bomb.
    mines->mBuyType = buyType_dilei;
    mines->buyCallback.add([&](buyType t) { heard.push_back(t); });
    run(0.6f);
    tapAny("ui_BuyDialog/Canvas/btn_sell2");
    EXPECT_EQ(PlayerData::Diamond(), 6);
    ASSERT_EQ(count<GiftDialog>(), 1);
    run(0.6f);
    tapAny("img_shopgift1/img_shopclose1");
    run(0.6f);
    // Both dialogs report into one list, so this checks the order and also that each was heard
    // just once.
    EXPECT_EQ(heard, (std::vector<int>{buyType_phy, buyType_bomb}));
    EXPECT_EQ(count<BuyDialog>(), 1);  // still open for another try
}

TEST_F(ShopTest, AThirdStaminaVideoOnOneDayIsRefusedAndAFailedOneDoesNotCount) {
    openMenus(zefCommon::ui_view_main);
    auto* phy = openPopup<BuyDialog>(world, "Prefabs/ui_BuyPhy");
    ASSERT_NE(phy, nullptr);
    run(0.6f);
    const int stamina = PlayerData::Phy();
    // The four rounds are a failed video, two that pay and one that is refused. Stamina rises by 2
    // x 5 = 10 and the stored count ends at 2, so the failure used up neither of the two.
    for (bool rewarded : {false, true, true, true}) {
        tapAny("ui_BuyPhy/Canvas/btn_ads");
        // An empty callback means that the tap started no video, so the host has nothing to
        // report. Sending a reward in that round would blur the refusal being tested.
        if (!zefCommon::AdsScript::mVideoCallback.empty()) {
            if (rewarded) services->ads.listener.videoRewarded();
            services->ads.listener.videoClosed();
        }
        frame();
    }
    EXPECT_EQ(PlayerData::Phy(), stamina + 10);
    EXPECT_EQ(engine::Settings::current().getInt("phyads", 0), 2);
}

TEST_F(ShopTest, TheQuickBuyPacksPayCashPacksInGoldAndSendGoldPacksToTheStore) {
    openMenus(zefCommon::ui_view_main);
    auto* shop = openPopup<ShopDialog>(world, ShopDialog::prefabPath());
    ASSERT_NE(shop, nullptr);
    int calls = 0;
    shop->mCallBack.add([&] { ++calls; });
    // One short of the price of 20: the first tap changes nothing and must not reach the callback
    // either, as the total of calls at the end shows.
    PlayerData::setDiamond(19);
    PlayerData::setGold(0);
    run(0.6f);
    tapAny("img_shopbg1/btn_shop1");  // pack 0, 20 gold
    EXPECT_EQ(PlayerData::Gold(), 0);
    PlayerData::setDiamond(20);
    // Clearing here leaves the second tap's report as the first entry, and the later count of
    // store requests starts from none.
    services->activity.calls.clear();
    tapAny("img_shopbg1/btn_shop1");
    EXPECT_EQ(PlayerData::Gold(), 10000);
    EXPECT_EQ(purchasePrices(), std::vector<float>{20.0f / 10000});
    EXPECT_EQ(PlayerData::Diamond(), 0);
    tapAny("img_shopbg2/btn_shop2");  // pack 4, the store
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].idx, 4);
    EXPECT_EQ(PlayerData::Diamond(), 0);
    storeAnswers(4);
    EXPECT_EQ(PlayerData::Diamond(), 100);
    tapAny("UI_shop1/Canvas/DialogBg/btnExit");
    // The refused tap and the sending of the store request do not count: a purchase is told when
    // it is granted, not when it is asked for.
    EXPECT_EQ(calls, 3);  // the cash pack, the store's answer, the close
    run(0.6f);
    EXPECT_EQ(count<ShopDialog>(), 0);
}

}  // namespace
}  // namespace zefUI::testing

namespace zefUI::testing {
namespace {

using zefCommon::Global;

TEST_F(ShopTest, TheMissionPackageCountsDownTwoHoursAndThenOffersAnotherPack) {
    // The clock reads this variable by reference, so raising it moves the time for every reader at
    // once and no real waiting is needed.
    double now = 1'000'000;
    zefCommon::WallClock::setSource([&] { return now; });
    Global::mSaleItemDelta = 7200;
    Global::mCurSaleItem = {100011};
    Global::mCurSaleItemTime = {now};
    openMenus(zefCommon::ui_view_main);
    engine::Object* holder = world.create("holder", canvas);
    // The holder is inactive while the button is created, so that m_isMissionView can be set
    // before the button first becomes active. Activating the holder afterwards lets it start with
    // the flag in place.
    holder->setActive(false);
    engine::Object* button = engine::Resources::instantiate(world, "Prefabs/PackageButton", holder);
    ASSERT_NE(button, nullptr);
    auto* logic = button->getComponent<PackageLogic>();
    logic->m_isMissionView = true;
    holder->setActive(true);
    frame();
    EXPECT_EQ(logic->getPackageIdx(), 100011);
    // After 0.5 seconds 7199.5 remain, and the label drops the fraction: 1 hour, 59 minutes and 59
    // seconds.
    now += 0.5;
    frame();
    EXPECT_EQ(textOf("PackageButton/time"), "01 : 59 : 59");
    // Now 7199.5 seconds have passed. The label already reads zero, but half a second is left and
    // the pack must still be the old one.
    now += 7199;
    frame();
    EXPECT_EQ(textOf("PackageButton/time"), "00 : 00 : 00");
    EXPECT_EQ(logic->getPackageIdx(), 100011);
    now += 0.5;  // exactly two hours
    frame();
    EXPECT_NE(logic->getPackageIdx(), 100011);  // never the pack it replaces
    // The new pack takes the place of the old one instead of joining it, and its time starts at
    // the moment of the change, so it gets a full period of its own.
    EXPECT_EQ(Global::mCurSaleItem.size(), 1u);
    EXPECT_EQ(Global::mCurSaleItemTime.front(), now);
    // The source refers to a local variable, so it must be taken out before the test returns.
    zefCommon::WallClock::setSource({});
}

}  // namespace
}  // namespace zefUI::testing
