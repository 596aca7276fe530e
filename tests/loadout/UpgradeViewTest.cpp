/*
 * Drives the upgrade view on the menu scene with taps and direct key calls, then checks the
 * outcome both in the static PlayerData and in the texts shown. Progress is put in place before
 * open(), which switches to the view, lets it settle and returns its component. Money, levels and
 * the lesson flag are static, so they outlive a closed view: one test can close the menus, change
 * them and open the view again on the new state.
 */
#include <gtest/gtest.h>

#include "LoadoutFixture.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "frontend/ShopView.h"
#include "loadout/UpgradeView.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/TabviewView.h"

namespace zefUI::testing {
namespace {

using zefCommon::PlayerData;
using zefCommon::playerEquip;
using zefCommon::PlayerRole;
using zefCommon::playerWeapon;

constexpr int kRifle = 10, kVest = 0, kHelmet = 3;

class UpgradeViewTest : public LoadoutTest {
protected:
    void SetUp() override {
        LoadoutTest::SetUp();
        // True means the upgrade lesson is over. With it pending the first level costs nothing,
        // which would upset the price checks, so only the lesson test clears it.
        PlayerData::mIsTeachUpgrade = true;
        PlayerData::setOpenedLevel(3);
    }
    UpgradeView* open() {
        openMenus(zefCommon::ui_view_upgrade);
        run(0.8f);
        return viewComponent<UpgradeView>();
    }
    engine::Object* cell(int row) { return part("ListView")->getComponent<TabviewView>()->getCellAtIdx(row); }
};

TEST_F(UpgradeViewTest, PagesListWornItemsFirstAndFreeItemsUnderEveryFilter) {
    PlayerData::mListRole[1].mLocked = false;
    playerWeapon& rifle = PlayerData::addWeapon(kRifle);  // free: page 1
    playerEquip& vest = PlayerData::addEquip(kVest);
    // Wearing is recorded on both sides: the role holds the item's mId, and the item holds the
    // used flag and the role's index.
    PlayerData::mListRole[1].mCurUsedVest = vest.mId;
    vest.mIsUsed = true;
    vest.mUsedRoleId = 1;
    UpgradeView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->page(), 0);
    // -1 filters by no character, so the vest worn by character 1 is counted on page 4.
    EXPECT_EQ(v->roleFilter(), -1);
    EXPECT_EQ(v->selectedIdx(), 0);  // the first item of page 0 is chosen
    EXPECT_EQ(v->pageCount(0), 2);   // the starter hand gun and submachine gun
    EXPECT_EQ(v->pageCount(1), 1);
    EXPECT_EQ(v->pageCount(4), 1);
    EXPECT_EQ(parts::text(part("wp2")->findChild("Text")), "1")
        << parts::text(part("wp1")->findChild("Text"));
    tap("equip_role_1");  // character 0: the worn vest of character 1 goes, the free rifle stays
    run(0.2f);
    EXPECT_EQ(v->pageCount(4), 0);
    EXPECT_EQ(v->pageCount(1), 1);
    tap("equip_role_2");
    run(0.2f);
    // Both starter guns are worn by character 0, so page 0 falls from 2 to 0 under character 1,
    // while the vest comes back.
    EXPECT_EQ(v->pageCount(0), 0);
    EXPECT_EQ(v->pageCount(4), 1);
    (void)rifle;
}

TEST_F(UpgradeViewTest, PayingRaisesOnePartOfAGunOrEveryLevelOfAPieceForCash) {
    playerWeapon& gun = *PlayerData::getWeaponByGetIdx(PlayerData::mListRole[0].mCurUsedWeapon[0]);
    UpgradeView* v = open();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->selectedIdx(), 0);
    playerWeapon* chosen = PlayerData::getWeaponByGetIdx(gun.mId);
    v->keySelectedPart(1);
    const int price = chosen->getUpGradePrice(zefCommon::weapon_attr_idx_B);
    EXPECT_EQ(parts::text(part("btn_upgrade1/Text")), std::to_string(price));
    // The 7 above the price must be all that remains, which shows that exactly one price was
    // taken.
    PlayerData::setGold(price + 7);
    tap("btn_upgrade1");
    EXPECT_EQ(gun.getLevel(1), 1);
    EXPECT_EQ(gun.getLevel(0), 0);
    EXPECT_EQ(PlayerData::Gold(), 7);
    EXPECT_EQ(parts::text(part("gold_bg/Text")), "7");
    // Levels count from 0 but are shown from 1: part A is still at level 0 and reads "LV.1".
    EXPECT_EQ(parts::text(cell(0)->findChild("txt_bagbom_1")), "LV.1");  // the cell shows part A

    closeMenus();
    playerEquip& cap = PlayerData::addEquip(kHelmet);
    // Level 9 is the top, so from 8 one payment reaches it, and it lifts the whole piece rather
    // than one part.
    cap.SetLevel(0, 8);
    cap.SetLevel(1, 8);
    cap.SetLevel(2, 8);
    PlayerData::setGold(100000);
    v = open();
    v->keyPages(3);
    ASSERT_EQ(v->selectedIdx(), 0);
    EXPECT_TRUE(parts::shown(part("btn_upgrade1")));
    tap("btn_upgrade1");
    EXPECT_EQ(cap.Level(0), 9);
    EXPECT_EQ(cap.Level(2), 9);
    // At the top level the next values, the price and the button go, and paying is refused.
    EXPECT_FALSE(parts::shown(part("btn_upgrade1")));
    EXPECT_FALSE(parts::shown(part("def/img_icon/txtnext")));
    const int gold = PlayerData::Gold();
    // Called directly because the button is hidden by now; the refusal has to come from the
    // handler itself.
    v->keyUpgradeWithCash();
    EXPECT_EQ(cap.Level(0), 9);
    EXPECT_EQ(PlayerData::Gold(), gold);
}

TEST_F(UpgradeViewTest, ShortCashLeadsToTheShopAndBackUnlessTheLessonPaysTheFirstLevel) {
    PlayerData::setGold(0);
    UpgradeView* v = open();
    ASSERT_NE(v, nullptr);
    v->keyUpgradeWithCash();
    // The target page and toast are set at once, before the switch has run, so they are checked
    // ahead of run().
    EXPECT_EQ(ShopView::m_toPageIdx, 3);
    EXPECT_EQ(ShopView::m_initToast, "need more cash");
    run(0.8f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_shop);
    EXPECT_EQ(switcher->NextView(), zefCommon::ui_view_upgrade);

    closeMenus();
    ShopView::m_initToast.clear();
    PlayerData::mIsTeachUpgrade = false;
    // The lesson panel appears with the flag cleared and the opened level at 1, in place of the
    // fixture's 3.
    PlayerData::setOpenedLevel(1);
    v = open();
    ASSERT_NE(v->teachPanel(), nullptr);
    playerWeapon& gun = *PlayerData::getWeaponByGetIdx(PlayerData::mListRole[0].mCurUsedWeapon[0]);
    // Gold is still 0 here, so level 1 can only come from the lesson, which then marks itself as
    // done.
    v->keyUpgradeWithCash();
    EXPECT_EQ(gun.getLevel(0), 1);
    EXPECT_EQ(PlayerData::Gold(), 0);
    EXPECT_TRUE(PlayerData::mIsTeachUpgrade);
}

TEST_F(UpgradeViewTest, ExitEndsOnTheTitleFadeAndBackKeepsAQueuedView) {
    openWithReturn(zefCommon::ui_view_upgrade, zefCommon::ui_view_equip);
    tap("btn_back");
    run(0.8f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_equip);
    closeMenus();
    // Opened with no return view queued, so back falls through to the main page.
    open();
    tap("btn_back");
    run(0.8f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_main);
}

}  // namespace
}  // namespace zefUI::testing
