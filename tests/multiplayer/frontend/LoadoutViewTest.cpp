// The arena loadout as shipped, on the menu scene: its lists and free rentals, renting, dragging items
// onto their slots (and the touches that must not drag), the comparison panels, buying an item and
// grenades, the gift offer, and the ways back.

#include <algorithm>
#include <cmath>

#include "../../frontend/MenuRoadFixture.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "multiplayer/frontend/NetEquipData.h"
#include "multiplayer/frontend/NetWeaponData.h"
#include "multiplayer/frontend/PvPequip_View.h"
#include "ui/dialogs/BuyDialog.h"
#include "ui/dialogs/DialogGet.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/SellDialog.h"
#include "ui/dialogs/ShopDialog.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/TabviewView.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

class LoadoutViewTest : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        zefCommon::NetWeaponData::s_Instance = nullptr;
        zefCommon::NetEquipData::s_Instance = nullptr;
        Global::mNeedLoad = false;  // as after the start-up load: the progress may be written
        PlayerData::mListRendItem.clear();
    }
    void open() {
        openMenus(zefCommon::ui_view_mutiEquip);
        run(1);
        ASSERT_NE(loadout(), nullptr);
    }
    PvPequip_View* loadout() const { return viewComponent<PvPequip_View>(); }
    ScrollList* list() const { return loadout()->mscroll.tryGet(); }
    template <class Record>
    static int rowOf(const std::vector<Record>& rows, int id) {
        auto it = std::find_if(rows.begin(), rows.end(), [id](const Record& r) { return r.mId == id; });
        return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
    }
    engine::Vec2 at(engine::Object* o) const {
        const engine::Vec3 p = o->transform().position();
        return {p.x, p.y};
    }
    /// Brings row `idx` into view and taps it through the list.
    engine::Object* showRow(int idx) {
        list()->setOffSet(std::max(0.f, 150.f * idx - 300));
        frame();
        engine::Object* cell = list()->getCellAtIdx(idx);
        EXPECT_NE(cell, nullptr) << "row " << idx;
        return cell;
    }
    /// A tap on row `idx` through the list.
    void tapRow(int idx) {
        engine::Object* cell = showRow(idx);
        if (!cell) return;
        press(1, at(cell));
        lift(1, at(cell));
        frame();
        EXPECT_EQ(loadout()->mcurSelectedIdx, idx);
    }
    /// A finger on row `idx`: moved by each offset from where it pressed, then to `target`, and lifted
    /// there.
    void dragRow(int idx, std::initializer_list<engine::Vec2> offsets, engine::Vec2 target) {
        engine::Object* cell = showRow(idx);
        if (!cell) return;
        const engine::Vec2 start = at(cell);
        press(1, start);
        for (engine::Vec2 d : offsets) move(1, {start.x + d.x, start.y + d.y});
        move(1, target);
        lift(1, target);
        run(1);  // any coasting of the list settles
    }
    engine::Vec2 partAt(const std::string& name) { return at(part(name)); }
    std::string textOf(const std::string& path) { return parts::text(part(path)); }
    float fillOf(const std::string& path) {
        engine::Object* o = part(path);
        return o ? o->getComponent<engine::Image>()->fillAmount() : -1;
    }
};

TEST_F(LoadoutViewTest, ListsHoldTheWornItemFirstEveryItemOnceAndRentTheFreeOnes) {
    PlayerData::addWeapon(1);  // owned and in the catalogue
    PlayerData::addWeapon(1);  // owned twice: listed once
    PlayerData::addRendItem(1, 0);
    // A free catalogue piece that is neither worn nor owned is rented as the lists are built.
    PlayerData::m_curMulityUsedHandgun = 1;
    PlayerData::m_curMulityUsedEquip[zefCommon::EQUIP_TYPE_CLOTH] = 1;
    open();
    PvPequip_View* v = loadout();
    EXPECT_FALSE(PlayerData::isGetEquip(0));
    EXPECT_TRUE(PlayerData::isItemRended(0, 1));
    ASSERT_FALSE(v->mUnUsedHandGun.empty());
    EXPECT_EQ(v->mUnUsedHandGun.front().mId, PlayerData::m_curMulityUsedHandgun);
    EXPECT_EQ(v->mUnUsedOtherGun.front().mId, PlayerData::m_curMulityUsedOtherGunIdx);
    EXPECT_EQ(std::count_if(v->mUnUsedHandGun.begin(), v->mUnUsedHandGun.end(),
                            [](const zefCommon::structWeapon& w) { return w.mId == 1; }),
              1);
    // Every catalogue gun is listed, each in the list of its gun type.
    for (const auto& entry : zefCommon::NetWeaponData::s_Instance->mWeapons) {
        const bool hand = Global::mWeapons.find(entry.m_WeaponId)->mGunType == zefCommon::GUN_TYPE_HANDGUN;
        EXPECT_GE(rowOf(hand ? v->mUnUsedHandGun : v->mUnUsedOtherGun, entry.m_WeaponId), 0)
            << entry.m_WeaponId;
    }

    // The view opens on the hand-gun list: row 0 carries the worn mark, a gun to rent the lock.
    EXPECT_TRUE(parts::shown(parts::find(part("equip_btn_1"), "selected")));
    EXPECT_EQ(list()->cellCount(), static_cast<int>(v->mUnUsedHandGun.size()));
    engine::Object* worn = list()->getCellAtIdx(0);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->findChild("useflag")->getComponent<engine::Image>()->sprite(), "UITexture/equip_1");
    const int locked = rowOf(v->mUnUsedHandGun, 3);
    ASSERT_GT(locked, 0);
    engine::Object* cell = showRow(locked);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->findChild("useflag")->getComponent<engine::Image>()->sprite(), "UITexture/equip_lucked");

    // The throwable list has the grenade alone, whatever the other stocks.
    PlayerData::setBomb1(4);
    PlayerData::setBomb2(7);
    tap("equip_btn_4");
    EXPECT_EQ(list()->cellCount(), 1);
    EXPECT_EQ(parts::text(list()->getCellAtIdx(0)->findChild("txt_bagbom_1")), "Grenades X4");
    EXPECT_TRUE(parts::shown(part("bomb_hit")));
    EXPECT_FALSE(parts::shown(part("txt_character data")));
    EXPECT_EQ(textOf("img_gold_1/Text"), "10");
}

TEST_F(LoadoutViewTest, RentingTakesTheCashOnceAndNeverAgainForWhatIsHeld) {
    open();
    PvPequip_View* v = loadout();
    const int row = rowOf(v->mUnUsedHandGun, 3);
    ASSERT_GT(row, 0);
    tapRow(row);
    const int cost = zefCommon::NetWeaponData::s_Instance->getWeaponData(3)->Price();
    const size_t rentals = PlayerData::mListRendItem.size();

    // Short of cash: the cash pop-up with its toast, nothing taken or rented.
    PlayerData::setGold(cost - 1);
    tap("img_equipgun_1/btn_rent");
    ShopDialog* shop = world.findComponent<ShopDialog>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->initToast, "need more Cash");
    EXPECT_EQ(PlayerData::Gold(), cost - 1);
    EXPECT_FALSE(PlayerData::isItemRended(3, 0));
    world.destroy(&shop->object());
    frame();

    // Exactly the price: rented, cash 0, saved, unlocked in place.
    PlayerData::setGold(cost);
    tap("img_equipgun_1/btn_rent");
    EXPECT_EQ(PlayerData::Gold(), 0);
    EXPECT_TRUE(PlayerData::isItemRended(3, 0));
    EXPECT_EQ(PlayerData::mListRendItem.size(), rentals + 1);
    EXPECT_EQ(textOf("mTitle/gold_bg/Text"), "0");
    EXPECT_EQ(rowOf(v->mUnUsedHandGun, 3), row);
    EXPECT_FALSE(parts::shown(list()->getCellAtIdx(row)->findChild("useflag")));

    // Renting it again, or an owned gun, takes nothing and adds no record.
    PlayerData::setGold(cost * 3);
    v->keyRent();
    PlayerData::addWeapon(1);
    const int owned = rowOf(v->mUnUsedHandGun, 1);
    ASSERT_GT(owned, 0);
    tapRow(owned);
    v->keyRent();
    EXPECT_EQ(PlayerData::Gold(), cost * 3);
    EXPECT_EQ(PlayerData::mListRendItem.size(), rentals + 1);

    // On the throwable list renting does nothing.
    v->keyItem();
    v->keyRent();
    EXPECT_EQ(PlayerData::Gold(), cost * 3);
}

TEST_F(LoadoutViewTest, DraggingAnItemOntoItsSlotPutsItOnAndOtherTouchesDoNot) {
    PlayerData::addRendItem(3, 0);
    PlayerData::addRendItem(1, 1);  // a body armour piece beside the worn one
    open();
    PvPequip_View* v = loadout();
    const int row = rowOf(v->mUnUsedHandGun, 3);
    ASSERT_GT(row, 0);

    // Sideways first: a scroll, never a drag, even when it then goes up.
    dragRow(row, {{210, 0}, {210, 120}}, partAt("equip_btn_1"));
    EXPECT_EQ(PlayerData::m_curMulityUsedHandgun, 0);

    // A hand gun dropped on the second-gun slot changes neither slot.
    dragRow(row, {{0, 60}}, partAt("equip_btn_2"));
    EXPECT_EQ(PlayerData::m_curMulityUsedHandgun, 0);
    EXPECT_EQ(PlayerData::m_curMulityUsedOtherGunIdx, 4);
    EXPECT_FALSE(parts::shown(part("DragImg")));

    // Up first, then far sideways onto the slot: a drag; the gun is worn and row 0.
    const int rowNow = rowOf(v->mUnUsedHandGun, 3);
    dragRow(rowNow, {{0, 60}, {400, 60}}, partAt("equip_btn_1"));
    EXPECT_EQ(PlayerData::m_curMulityUsedHandgun, 3);
    EXPECT_EQ(v->mUnUsedHandGun.front().mId, 3);
    EXPECT_EQ(parts::find(part("equip_btn_1"), "img_gun")->getComponent<engine::Image>()->sprite(),
              Global::mWeapons.find(3)->mIcon);
    EXPECT_TRUE(list()->isScrollEnable());

    // The worn row, a locked row and the throwable never drag.
    dragRow(0, {{0, 60}}, partAt("equip_btn_1"));
    EXPECT_EQ(PlayerData::m_curMulityUsedHandgun, 3);
    const int locked = rowOf(v->mUnUsedHandGun, 26);
    ASSERT_GT(locked, 0);
    dragRow(locked, {{0, 60}}, partAt("equip_btn_1"));
    EXPECT_EQ(PlayerData::m_curMulityUsedHandgun, 3);

    // Armour dropped on the figure fills its slot; the figure shows it.
    tap("equip_btn_6");
    const auto& body = v->mUnUsedEquip[zefCommon::EQUIP_TYPE_CLOTH];
    const int piece = rowOf(body, 1);
    ASSERT_GT(piece, 0);
    dragRow(piece, {{0, 60}}, partAt("body"));
    EXPECT_EQ(PlayerData::m_curMulityUsedEquip[zefCommon::EQUIP_TYPE_CLOTH], 1);
    EXPECT_EQ(part("body/vest")->getComponent<engine::Image>()->sprite(), Global::mEquips.find(1)->mRoleIcon);

    // Every release saved the slots: a fresh load reads them back.
    PlayerData::classInit();
    ASSERT_TRUE(PlayerData::loadDataFromFile());
    EXPECT_EQ(PlayerData::m_curMulityUsedHandgun, 3);
    EXPECT_EQ(PlayerData::m_curMulityUsedEquip[zefCommon::EQUIP_TYPE_CLOTH], 1);
}

TEST_F(LoadoutViewTest, PanelsCompareTheSelectedItemWithTheWornOne) {
    open();
    PvPequip_View* v = loadout();
    const auto* worn = zefCommon::NetWeaponData::s_Instance->getWeaponData(0);
    const auto* other = zefCommon::NetWeaponData::s_Instance->getWeaponData(1);
    ASSERT_NE(worn, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_GT(other->mDamage, worn->mDamage);
    // The worn gun selected: its own values, nothing compared.
    EXPECT_EQ(textOf("txt_hit"), PvPequip_View::statText(worn->mDamage));
    EXPECT_EQ(textOf("txt_hit_cmp"), "");
    EXPECT_EQ(fillOf("image_hit1"), 0);
    EXPECT_NEAR(fillOf("image_hit3"), std::log(worn->mDamage) / std::log(520.f), 1e-5);

    const int row = rowOf(v->mUnUsedHandGun, 1);
    tapRow(row);
    EXPECT_EQ(textOf("txt_hit"), PvPequip_View::statText(worn->mDamage));
    EXPECT_EQ(textOf("txt_hit_cmp"), "+" + PvPequip_View::statText(other->mDamage - worn->mDamage));
    EXPECT_EQ(part("txt_hit_cmp")->getComponent<engine::Text>()->color().g, 1);
    EXPECT_NEAR(fillOf("image_hit1"), std::log(other->mDamage) / std::log(520.f), 1e-5);
    EXPECT_EQ(fillOf("image_hit4"), 0);
    // A shorter reload is better: green, bar 4 holding the selected gun's level.
    ASSERT_LT(other->mBuletTime, worn->mBuletTime);
    EXPECT_EQ(part("txt_reload_cmp")->getComponent<engine::Text>()->color().r, 0);
    // (A reload under 1.5 s is past the top of the bar: the bar shows full.)
    EXPECT_NEAR(fillOf("txt_reload4"), std::min(1.f, std::log(15.f) / std::log(other->mBuletTime * 10)),
                1e-5);
    EXPECT_EQ(fillOf("txt_reload1"), 0);
    // Not owned: the buy button with the single-player price and its currency.
    const zefCommon::structWeapon* record = Global::mWeapons.find(1);
    EXPECT_TRUE(parts::shown(part("btnbuyItem")));
    EXPECT_EQ(textOf("img_gold_1/Text"), std::to_string(record->Price()));
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(parts::shown(part("img_equipgun_1/star" + std::to_string(i))), record->xingji >= i);

    // Armour compares defence and hit points the same way, each row on its own.
    auto* catalogue = zefCommon::NetEquipData::s_Instance;
    auto* wornPiece = catalogue->getEquipData(1);
    auto* candidate = catalogue->getEquipData(0);
    wornPiece->m_Defense = 25;
    wornPiece->m_Hp = 400;
    candidate->m_Defense = 20;
    candidate->m_Hp = 500;
    PlayerData::addRendItem(1, 1);
    PlayerData::m_curMulityUsedEquip[zefCommon::EQUIP_TYPE_CLOTH] = 1;
    tap("equip_btn_6");
    tapRow(rowOf(v->mUnUsedEquip[zefCommon::EQUIP_TYPE_CLOTH], 0));
    EXPECT_EQ(textOf("txt_def"), "25");
    EXPECT_EQ(textOf("txt_def_cmp"), "-5");
    EXPECT_EQ(part("txt_def_cmp")->getComponent<engine::Text>()->color().r, 1);
    EXPECT_NEAR(fillOf("img_def4"), std::log(20.f) / std::log(86.f), 1e-5);
    EXPECT_EQ(fillOf("img_def1"), 0);
    EXPECT_EQ(textOf("txt_hp"), "400");
    EXPECT_EQ(textOf("txt_hp_cmp"), "+100");
    EXPECT_EQ(part("txt_hp_cmp")->getComponent<engine::Text>()->color().g, 1);
    EXPECT_GT(fillOf("img_hp1"), 0.99f);  // past the top of the bar
    EXPECT_EQ(fillOf("img_hp4"), 0);

    EXPECT_EQ(PvPequip_View::statText(12.5f), "12.5");
    EXPECT_EQ(PvPequip_View::statText(30), "30");
    EXPECT_EQ(PvPequip_View::statText(0.8f), "0.8");
}

TEST_F(LoadoutViewTest, BuyingAGunWithExactlyThePriceMakesItOwnedAndShowsIt) {
    open();
    PvPequip_View* v = loadout();
    const int row = rowOf(v->mUnUsedHandGun, 1);
    tapRow(row);
    const zefCommon::structWeapon* record = Global::mWeapons.find(1);
    const bool inGold = record->BuyType() != 0;
    auto setMoney = [inGold](int n) { inGold ? PlayerData::setDiamond(n) : PlayerData::setGold(n); };
    auto money = [inGold] { return inGold ? PlayerData::Diamond() : PlayerData::Gold(); };

    setMoney(record->Price() - 1);
    tap("btnbuyItem");
    EXPECT_FALSE(PlayerData::isGetWeapon(1));
    EXPECT_TRUE(inGold ? world.findComponent<GiftDialog>() != nullptr
                       : world.findComponent<ShopDialog>() != nullptr);

    setMoney(record->Price());
    v->keyBuyBomb();
    EXPECT_EQ(money(), 0);
    EXPECT_TRUE(PlayerData::isGetWeapon(1));
    SellDialog* shown = world.findComponent<SellDialog>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->disSell);
    EXPECT_FALSE(parts::shown(part("btnbuyItem")));
    EXPECT_EQ(rowOf(v->mUnUsedHandGun, 1), row);
    EXPECT_EQ(PlayerData::m_curMulityUsedHandgun, 0);
}

TEST_F(LoadoutViewTest, BuyingGrenadesShowsTheNewTotalsAndCount) {
    open();
    tap("equip_btn_4");
    PlayerData::setDiamond(9);
    tap("btnbuyItem");
    ShopDialog* shop = world.findComponent<ShopDialog>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->initToast, "need more gold");
    world.destroy(&shop->object());
    frame();

    PlayerData::setDiamond(10);
    PlayerData::setBomb1(2);
    tap("btnbuyItem");
    BuyDialog* buy = world.findComponent<BuyDialog>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->mBuyType, buyType_bomb);
    run(1);
    buy->keyBuy();
    frame();
    EXPECT_EQ(PlayerData::Diamond(), 0);
    EXPECT_EQ(textOf("mTitle/cash_bg/Text"), "0");
    EXPECT_EQ(parts::text(list()->getCellAtIdx(0)->findChild("txt_bagbom_1")),
              "Grenades X" + std::to_string(PlayerData::Bomb1()));
    EXPECT_GT(PlayerData::Bomb1(), 2);
    world.destroy(&buy->object());
    frame();

    // Carry puts the grenade in the character's throwable slot and marks its row.
    auto& role = PlayerData::mListRole[static_cast<size_t>(PlayerData::mCurUsedPlayIdx)];
    role.mCurUsedItem = 2;
    loadout()->keyItem();
    EXPECT_FALSE(parts::shown(list()->getCellAtIdx(0)->findChild("useflag")));
    tap("btn_puton");
    EXPECT_EQ(role.mCurUsedItem, 0);
    EXPECT_TRUE(parts::shown(list()->getCellAtIdx(0)->findChild("useflag")));
}

TEST_F(LoadoutViewTest, TheGiftOfferIsDrawnFirstWhenNoneWasAndTheWaysBackHold) {
    open();
    Global::m_wpPackageInEuipView = -1;
    loadout()->keyPackage();
    GiftDialog* gift = world.findComponent<GiftDialog>();
    ASSERT_NE(gift, nullptr);
    EXPECT_NE(gift->Shpoidx, -1);
    EXPECT_TRUE(Global::mShopDatas.contains(gift->Shpoidx));
    world.destroy(&gift->object());
    frame();

    // The day's last video: two gold, the button goes, "AdsNum" is stored as 0.
    Global::mAdsNum = 1;
    const int gold = PlayerData::Diamond();
    loadout()->adsCallBack(true, "test");
    EXPECT_EQ(PlayerData::Diamond(), gold + 2);
    EXPECT_EQ(textOf("mTitle/cash_bg/Text"), std::to_string(gold + 2));
    EXPECT_FALSE(parts::shown(part("mTitle/btn_ads")));
    EXPECT_EQ(engine::Settings::current().getInt("AdsNum", -1), 0);
    for (DialogGet* d = world.findComponent<DialogGet>(); d; d = nullptr) world.destroy(&d->object());
    frame();

    // Opened from the launcher: back leads there.
    switcher->setNextView(zefCommon::ui_view_mulity);
    tap("mTitle/btn_back");
    run(1);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_mulity);
}

TEST_F(LoadoutViewTest, BackWithNothingQueuedGoesToTheMainPageAndTheShopComesBack) {
    open();
    loadout()->keyShopDialog(0);
    run(1);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_shop);
    EXPECT_EQ(switcher->NextView(), zefCommon::ui_view_mutiEquip);
    closeMenus();
    open();
    loadout()->keyBack();
    run(1);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_main);
}

}  // namespace
}  // namespace zefUI::testing
