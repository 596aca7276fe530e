/*
 * Checks the arsenal shop in two parts: its plain rules for rows, pack guns and firing shows, and
 * the live view worked by taps. The view tests open the screen, choose an item from a list with
 * two items a row, press buy and compare the player's holdings before and after. PlayerData,
 * Global and Settings are shared state, so a test first sets the money and flags it depends on.
 * View changes, dialogs and shows need time, which is why many checks come after frame() or run().
 */
#include <gtest/gtest.h>

#include "LoadoutFixture.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/skeleton/Skeleton.h"
#include "loadout/ArsenalRules.h"
#include "loadout/ArsenalView.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/TabviewView.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;
using zefCommon::structWeapon;

// Two items share a row, so the count is (n + 1) / 2: 41 items need 21 rows, where plain halving
// would give 20 and leave the last item out of reach.
TEST(ArsenalRules, RowsRoundUpSoAnOddLastItemHasACell) {
    EXPECT_EQ(arsenal::rowCount(0), 0);
    EXPECT_EQ(arsenal::rowCount(1), 1);
    EXPECT_EQ(arsenal::rowCount(40), 20);
    EXPECT_EQ(arsenal::rowCount(41), 21);
}

TEST(ArsenalRules, PackGunsCannotBeBoughtHere) {
    for (int id = 0; id < 40; ++id) {
        // The loop ends at 39, so "id >= 33" covers 33 to 39 here and says nothing of higher ids;
        // a view test below buys a gun with id 90.
        const bool pack = id == 10 || id == 25 || id == 29 || id == 30 || id >= 33;
        EXPECT_EQ(arsenal::canBuyGunId(id), !pack) << id;
    }
}

TEST(ArsenalRules, EachKindOfGunHasItsMuzzleRecoilAndLength) {
    using namespace zefCommon;
    struct Case {
        GUN_TYPE type;
        int id;
        const char* muzzle;
        float recoil;
        float rate;
        int shots;
    };
    const Case cases[] = {
        {GUN_TYPE_HANDGUN, 2, "fire0_1", 15, 4, 4},      {GUN_TYPE_HANDGUN, 27, "fire0_2", 15, 4, 4},
        {GUN_TYPE_HANDGUN, 0, "fire0", 15, 4.5f, 4},     {GUN_TYPE_SUBMACHINE, 29, "fire2_1", 15, 10, 10},
        {GUN_TYPE_SUBMACHINE, 4, "fire2_2", 15, 10, 10}, {GUN_TYPE_SUBMACHINE, 5, "fire2", 15, 10, 10},
        {GUN_TYPE_RIFLE, 10, "fire1_1", 15, 7, 10},      {GUN_TYPE_RIFLE, 11, "fire1", 15, 7, 10},
        {GUN_TYPE_SANDANG, 34, "fire3", 20, 2, 2},       {GUN_TYPE_BAZOOKA, 20, "fire5", 35, 1, 1},
        {GUN_TYPE_LMG, 39, "fire4", 20, 0.9f, 0},  // below one shot a second: no shot at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.id));
        const auto style = arsenal::fireStyle(c.type, c.id);
        ASSERT_TRUE(style);
        EXPECT_EQ(style->muzzle, c.muzzle);
        EXPECT_EQ(style->recoil, c.recoil);
        // The number of shots depends on the kind as well as the rate. A handgun gets 4 shots at a
        // rate of 4 and also at 4.5, since only whole shots count, while a rifle at 7 gets 10.
        EXPECT_EQ(arsenal::showShots(*style, c.rate), c.shots);
    }
    // A kind without a show yields an empty result, so callers have to test it before reading
    // muzzle or recoil.
    EXPECT_FALSE(arsenal::fireStyle(GUN_TYPE_FIREGUN, 38));
}

class ArsenalViewTest : public LoadoutTest {
protected:
    void SetUp() override {
        LoadoutTest::SetUp();
        engine::Settings::current().setInt("jhk", 1);  // the first visit's message box is a test of its own
    }
    ArsenalView* open() {
        openMenus(zefCommon::ui_view_arsenal);
        // Gives the view change time to finish before the component is looked up.
        run(0.6f);
        return viewComponent<ArsenalView>();
    }
    // Presses and lifts at the object's own position, so the object must already be scrolled into
    // view; choose() sees to that for list cells.
    void tapObject(engine::Object* o) {
        ASSERT_NE(o, nullptr);
        const engine::Vec3 at = o->transform().position();
        press(1, {at.x, at.y});
        lift(1, {at.x, at.y});
    }
    /// Scrolls the item's row into view and taps its cell.
    void choose(int item) {
        auto* list = part("ListView")->getComponent<ScrollList>();
        // Integer division gives the row and the remainder the side: item 7 is in row 3 as
        // "item2". The list is scrolled by whole cell heights, and the frame after it lets the
        // list lay out that row before its cell is fetched.
        const int row = item / 2;
        list->setOffSet(static_cast<float>(row) * list->mCellItemSize.y);
        frame();
        engine::Object* cell = list->getCellAtIdx(row);
        ASSERT_NE(cell, nullptr) << "row " << row;
        tapObject(cell->findChild(item % 2 == 0 ? "item1" : "item2"));
    }
    // Turns a gun id into the position that choose() expects, as the two need not agree. The
    // result is -1 when the gun is not for sale.
    int indexOf(const ArsenalView& v, int gunId) const {
        const auto& guns = v.weaponsForSale();
        for (std::size_t i = 0; i < guns.size(); ++i)
            if (guns[i].mId == gunId) return static_cast<int>(i);
        return -1;
    }
    int owned(int gunId) const {
        int n = 0;
        // The player may hold several copies of one gun under different keys, so the entries are
        // counted by weapon id; each match adds 1.
        for (const auto& [id, g] : PlayerData::mListWeapon) n += g.mWeaponId == gunId;
        return n;
    }
};

TEST_F(ArsenalViewTest, AnOddLastItemHasItsCellAndCanBeBought) {
    structWeapon extra = *Global::mWeapons.find(0);
    extra.mId = 90;
    extra.setBuyType(0);
    extra.setPrice(100);
    ASSERT_TRUE(Global::mWeapons.add(90, extra));
    ArsenalView* v = open();
    ASSERT_NE(v, nullptr);
    const int count = static_cast<int>(v->weaponsForSale().size());
    // Guards the premise of the test: the added gun must make the count odd. If the weapon table
    // grows by one, the test stops here instead of passing without a spare cell to look at.
    ASSERT_EQ(count % 2, 1);
    EXPECT_EQ(v->numberOfList(), (count + 1) / 2);

    choose(count - 1);
    EXPECT_EQ(v->selectedIndex(), count - 1);
    auto* list = part("ListView")->getComponent<ScrollList>();
    // With an odd count, count / 2 is the index of the last row: 41 items give 20, the 21st row.
    EXPECT_FALSE(parts::shown(list->getCellAtIdx(count / 2)->findChild("item2")));  // the spare cell
    PlayerData::setGold(100);
    tap("bnt_bagbuy_1");
    EXPECT_EQ(owned(90), 1);
    EXPECT_EQ(PlayerData::Gold(), 0);
}

TEST_F(ArsenalViewTest, PackGunsShowThePackageAndTheBuyButtonRefuses) {
    ArsenalView* v = open();
    ASSERT_NE(v, nullptr);
    choose(indexOf(*v, 10));
    EXPECT_TRUE(parts::shown(part("package")));
    EXPECT_FALSE(parts::shown(part("txt_equipmentdata/Button")));
    // Both balances are ample, so a lack of money cannot be what stops the purchase.
    PlayerData::setGold(1000000);
    PlayerData::setDiamond(1000000);
    tapKey("Return");  // the buy button's key still reaches it under the package hint
    EXPECT_EQ(owned(10), 0);
    EXPECT_EQ(PlayerData::Gold(), 1000000);
    EXPECT_EQ(PlayerData::Diamond(), 1000000);
    EXPECT_FALSE(v->isLeaving());  // the shop is not opened for it either

    tap("package");
    GiftDialog* offer = world.findComponent<GiftDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Shpoidx, arsenal::kPackageShopItem);
    // The offer is removed directly and a frame is run, so it is gone before the page button is
    // tapped.
    world.destroy(&offer->object());
    frame();

    tap("btn_arsenalequip_1");
    EXPECT_EQ(v->page(), ArsenalView::upgrade_page_equip);
    EXPECT_TRUE(parts::shown(part("txt_equipmentdata/Button")));
    EXPECT_FALSE(parts::shown(part("package")));
}

TEST_F(ArsenalViewTest, TheLessonGunIsFreeOnceThenCostsItsPrice) {
    // Any copy already held is removed so that the counts of 1 and 2 below come from the two
    // purchases alone. The cleared flag puts the player back before the lesson, when the gun is
    // free.
    std::erase_if(PlayerData::mListWeapon,
                  [](const auto& e) { return e.second.mWeaponId == arsenal::kTutorialGun; });
    PlayerData::mIsTeachAddeuip = false;
    ArsenalView* v = open();
    ASSERT_NE(v, nullptr);
    choose(indexOf(*v, arsenal::kTutorialGun));
    const structWeapon& gun = *Global::mWeapons.find(arsenal::kTutorialGun);
    // A buy type of 0 means gold and any other value diamonds. Reading it from the gun keeps the
    // test valid if the table changes currency or price.
    const bool diamond = gun.BuyType() != 0;
    auto held = [diamond] { return diamond ? PlayerData::Diamond() : PlayerData::Gold(); };
    // Holding exactly one price tells the two purchases apart: the free one leaves the balance
    // whole, the second brings it to 0.
    diamond ? PlayerData::setDiamond(gun.Price()) : PlayerData::setGold(gun.Price());
    tap("bnt_bagbuy_1");
    EXPECT_EQ(owned(arsenal::kTutorialGun), 1);
    EXPECT_EQ(held(), gun.Price());
    SellDialog* shown = world.findComponent<SellDialog>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->disSell);  // it only shows the new gun
    world.destroy(&shown->object());
    frame();

    tap("bnt_bagbuy_1");
    EXPECT_EQ(owned(arsenal::kTutorialGun), 2);
    EXPECT_EQ(held(), 0);
}

TEST_F(ArsenalViewTest, ThePriceHeldBuysAndOneLessSendsToTheShop) {
    // Tests both sides of the price limit. For a price of 500, a balance of 500 buys the piece and
    // ends at 0, while 499 stays 499, adds nothing to the list and sends the player to the shop.
    for (int shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        closeMenus();
        // The purchase in the first round can leave its dialog open, which must not carry over
        // into the second.
        if (SellDialog* d = world.findComponent<SellDialog>()) world.destroy(&d->object());
        ArsenalView* v = open();
        ASSERT_NE(v, nullptr);
        tap("btn_arsenalequip_1");
        const auto& piece = v->equipsForSale().front();
        const bool diamond = piece.BuyType() != 0;
        diamond ? PlayerData::setDiamond(piece.Price() - shortBy)
                : PlayerData::setGold(piece.Price() - shortBy);
        const std::size_t before = PlayerData::mListEquip.size();
        tap("bnt_bagbuy_1");
        EXPECT_EQ(PlayerData::mListEquip.size(), before + (shortBy == 0 ? 1 : 0));
        EXPECT_EQ(diamond ? PlayerData::Diamond() : PlayerData::Gold(), shortBy == 0 ? 0 : piece.Price() - 1);
        EXPECT_EQ(v->isLeaving(), shortBy != 0);
        if (shortBy != 0) {
            EXPECT_EQ(switcher->NextView(), zefCommon::ui_view_shop);
        }
    }
    closeMenus();
}

TEST_F(ArsenalViewTest, TheFirstVisitExplainsTheArsenalOnce) {
    // Undoes the value written by SetUp, so that this opening counts as the first visit.
    engine::Settings::current().deleteKey("jhk");
    PlayerData::setOpenedLevel(1);
    open();
    MessageDialog* box = world.findComponent<MessageDialog>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMessageContent,
              "\nHere is the arsenal, you can buy the weapons and equipment you need here.");
    // The flag is stored while the box is still open, so the message counts as seen however the
    // box is closed.
    EXPECT_EQ(engine::Settings::current().getInt("jhk"), 1);
    world.destroy(&box->object());
    closeMenus();
    open();
    EXPECT_EQ(world.findComponent<MessageDialog>(), nullptr);
}

TEST_F(ArsenalViewTest, BackReturnsToTheQueuedViewElseToMissionSelect) {
    for (auto queued : {zefCommon::ui_view_none, zefCommon::ui_view_team}) {
        SCOPED_TRACE(queued);
        closeMenus();
        openWithReturn(zefCommon::ui_view_arsenal, queued);
        tap("btn_back");
        run(0.6f);
        EXPECT_EQ(switcher->currentView(),
                  queued == zefCommon::ui_view_none ? zefCommon::ui_view_choosemission : queued);
    }
}

TEST_F(ArsenalViewTest, AViewLeftWithAVideoPendingLetsTheNextScreenAsk) {
    Global::mAdsNum = 5;
    openWithReturn(zefCommon::ui_view_arsenal, zefCommon::ui_view_team);
    tap("btn_ads");
    EXPECT_FALSE(zefCommon::AdsScript::mVideoCallback.empty());
    tap("btn_back");
    run(0.6f);
    ASSERT_EQ(switcher->currentView(), zefCommon::ui_view_team);
    // Leaving the view has to drop its callback. A pending one blocks further requests, so the
    // team screen's button would otherwise ask for no video.
    EXPECT_TRUE(zefCommon::AdsScript::mVideoCallback.empty());

    const int gold = PlayerData::Diamond();
    tap("btn_ads");
    EXPECT_EQ(services->ads.videosShown, 2);
    videoEnds(true);
    // The local named gold holds the diamond count, which is what a finished video raises, here by
    // 2.
    EXPECT_EQ(PlayerData::Diamond(), gold + 2);
    EXPECT_EQ(Global::mAdsNum, 4);
    EXPECT_FLOAT_EQ(Global::mAdsTime, 30);
    EXPECT_TRUE(zefCommon::AdsScript::mVideoCallback.empty());
}

TEST_F(ArsenalViewTest, AFailedVideoSaysSoGrantsNothingAndASecondTapWhileWaitingAsksForNone) {
    Global::mAdsNum = 5;
    open();
    const int diamonds = PlayerData::Diamond();
    tap("btn_ads");
    tap("btn_ads");
    EXPECT_EQ(services->ads.videosShown, 1) << "one request at a time";
    videoEnds(false);
    frame();
    MessageDialog* box = world.findComponent<MessageDialog>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMessageContent, "\nGet ads reward faild,please try later.");
    EXPECT_EQ(PlayerData::Diamond(), diamonds);
    // A failed video does not use up one of the remaining tries; only the successful one above
    // lowers mAdsNum.
    EXPECT_EQ(Global::mAdsNum, 5);
    EXPECT_TRUE(zefCommon::AdsScript::mVideoCallback.empty()) << "the next tap may ask again";
}

TEST_F(ArsenalViewTest, AGunTappedFiresItsShowAndAnotherTapRestartsFromRest) {
    ArsenalView* v = open();
    ASSERT_NE(v, nullptr);
    auto* flash = part("fire_eft");
    EXPECT_FALSE(parts::shown(flash));  // a page change starts no show
    EXPECT_EQ(v->shotsLeft(), 0);

    engine::Object* gun = part("img_arsenalgun_1");
    const float rest = gun->transform().localPosition().x;
    // A shotgun: nine pellets a shot.
    int shotgun = -1;
    for (std::size_t i = 0; i < v->weaponsForSale().size(); ++i)
        if (v->weaponsForSale()[i].mGunType == zefCommon::GUN_TYPE_SANDANG) shotgun = static_cast<int>(i);
    ASSERT_GE(shotgun, 0);
    choose(shotgun);
    EXPECT_EQ(world.findComponents<zefCommon::BulletLogic>().size(), 9u);
    EXPECT_TRUE(parts::shown(flash));
    frame();
    EXPECT_LT(gun->transform().localPosition().x, rest);  // kicked back

    choose(0);  // mid-recoil: the new show starts from the rest position
    const structWeapon& g = v->weaponsForSale()[0];
    const auto style = arsenal::fireStyle(g.mGunType, g.mId);
    ASSERT_TRUE(style);
    const float rate = g.getFireRateByLecel(10);
    // The tap itself fires the first shot, and the counter then reads two below the total: a show
    // of 4 shots stands at 2 here.
    EXPECT_EQ(v->shotsLeft(), arsenal::showShots(*style, rate) - 2);  // one shot fired at once
    // The shots take their number divided by the rate, so 4 shots at 4 a second last 1 s. The
    // extra 0.2 s leaves room for the last recoil and flash to end.
    run(static_cast<float>(arsenal::showShots(*style, rate)) / rate + 0.2f);
    // A finished show reads -1, unlike the 0 seen above before any show had started.
    EXPECT_EQ(v->shotsLeft(), -1);
    EXPECT_FALSE(parts::shown(flash));
    EXPECT_FLOAT_EQ(gun->transform().localPosition().x, rest);

    // A light machine gun flashes with a copy a shot; every copy goes when its flash has played.
    int lmg = -1;
    for (std::size_t i = 0; i < v->weaponsForSale().size(); ++i)
        if (v->weaponsForSale()[i].mGunType == zefCommon::GUN_TYPE_LMG) lmg = static_cast<int>(i);
    ASSERT_GE(lmg, 0);
    choose(lmg);
    run(0.1f);
    auto copies = [this] {
        int n = 0;
        // The "(Clone)" suffix separates the copies from the original fire_eft, which stays in the
        // view and must not be counted.
        for (auto* g : world.findComponents<engine::SkeletonGraphic>())
            n += g->object().name() == "fire_eft(Clone)";
        return n;
    };
    EXPECT_GE(copies(), 1);
    run(8);
    EXPECT_EQ(v->shotsLeft(), -1);
    EXPECT_EQ(copies(), 0);
}

}  // namespace
}  // namespace zefUI::testing
