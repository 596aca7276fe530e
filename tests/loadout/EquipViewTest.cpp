#include <gtest/gtest.h>

#include "LoadoutFixture.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "engine/storage/Settings.h"
#include "frontend/ShopView.h"
#include "loadout/EquipView.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/TabviewView.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;
using zefCommon::playerEquip;
using zefCommon::PlayerRole;
using zefCommon::playerWeapon;

// Gun and armour records of the shipped tables.
constexpr int kHandGun = 0, kOtherHandGun = 2, kSubmachineGun = 4, kRifle = 10;
constexpr int kVest = 0, kHelmet = 3, kGloves = 6;

class EquipViewTest : public LoadoutTest {
protected:
    void SetUp() override {
        LoadoutTest::SetUp();
        // The lessons are done unless a test asks for one.
        PlayerData::mIsTeachEquip = PlayerData::mIsTeachAddeuip = PlayerData::mIsTeachUpgrade = true;
        Global::m_wpPackageInEuipView = 17;
        Global::mNeedLoad = false;  // the progress in memory is the player's: changes are saved
    }
    PlayerRole& soldier(int n = 0) { return PlayerData::mListRole[n]; }
    playerWeapon& wear(int gunId, int role, int slot) {
        playerWeapon& g = PlayerData::addWeapon(gunId);
        PlayerRole& r = soldier(role);
        if (playerWeapon* old = PlayerData::getWeaponByGetIdx(r.mCurUsedWeapon[slot])) old->mIsUsed = false;
        r.mCurUsedWeapon[slot] = g.mId;
        g.mIsUsed = true;
        g.mUsedRoleId = role;
        return g;
    }
    EquipView* open() {
        openMenus(zefCommon::ui_view_equip);
        run(0.8f);
        return viewComponent<EquipView>();
    }
    engine::Vec2 at(const std::string& path) {
        engine::Object* o = part(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        const engine::Vec3 p = o->transform().position();
        return {p.x, p.y};
    }
    engine::Vec2 cellAt(int row) {
        TabviewView* list = part("ListView")->getComponent<TabviewView>();
        engine::Object* cell = list->getCellAtIdx(row);
        EXPECT_NE(cell, nullptr) << "row " << row;
        if (!cell) return {};
        const engine::Vec3 p = cell->transform().position();
        return {p.x, p.y};
    }
    /// A finger lifts the cell with an upward pull and lets it go at `to`.
    void dragCell(int row, engine::Vec2 to) {
        const engine::Vec2 from = cellAt(row);
        press(1, from);
        move(1, {from.x, from.y + 30});
        move(1, {from.x, from.y + 70});
        move(1, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        move(1, to);
        lift(1, to);
    }
    void drag(engine::Vec2 from, engine::Vec2 to) {
        press(1, from);
        move(1, {from.x + (to.x - from.x) / 4, from.y + (to.y - from.y) / 4});
        move(1, to);
        lift(1, to);
    }
    /// Every owned gun and piece sits in at most one slot, and its marks agree with the slots.
    static void expectConsistent() {
        std::map<int, int> gunSlots, armourSlots;
        for (const PlayerRole& r : PlayerData::mListRole) {
            bool anyGun = false;
            for (int id : r.mCurUsedWeapon)
                if (id >= 0) {
                    anyGun = true;
                    ++gunSlots[id];
                    const playerWeapon* g = PlayerData::getWeaponByGetIdx(id);
                    ASSERT_NE(g, nullptr);
                    EXPECT_TRUE(g->mIsUsed);
                    EXPECT_EQ(g->mUsedRoleId, r.mRoleId);
                }
            if (!r.mLocked) {
                EXPECT_TRUE(anyGun) << "character " << r.mRoleId << " has no gun";
            }
            for (int id :
                 {r.mCurUsedCap, r.mCurUsedVest, r.mCurUsedGloves, r.mCurUsedTrousers, r.mCurUsedBoots})
                if (id >= 0) ++armourSlots[id];
        }
        for (const auto& [id, g] : PlayerData::mListWeapon)
            EXPECT_EQ(g.mIsUsed, gunSlots[id] == 1) << "gun " << id;
        for (const auto& [id, e] : PlayerData::mListEquip)
            EXPECT_EQ(e.mIsUsed, armourSlots[id] == 1) << "piece " << id;
        for (const auto& [id, n] : gunSlots) EXPECT_LE(n, 1);
    }
};

TEST_F(EquipViewTest, ListsOfferTheCharactersOwnItemsFirstThenFreeOnesButNoOtherCharactersItems) {
    soldier(1).mLocked = false;
    const int worn0 = soldier(0).mCurUsedWeapon[0];
    const playerWeapon& freeHand = PlayerData::addWeapon(kOtherHandGun);
    const playerWeapon& rifleOf1 = wear(kRifle, 1, 1);
    const playerWeapon& worn2 = wear(kSubmachineGun, 0, 2);
    EquipView* v = open();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->handGuns().size(), 2u);
    EXPECT_EQ(v->handGuns()[0]->mId, worn0);
    EXPECT_EQ(v->handGuns()[1]->mId, freeHand.mId);
    // The last worn gun met comes first; the other character's rifle is left out.
    ASSERT_EQ(v->otherGuns().size(), 2u);
    EXPECT_EQ(v->otherGuns()[0]->mId, worn2.mId);
    for (const playerWeapon* g : v->otherGuns()) EXPECT_NE(g->mId, rifleOf1.mId);

    tap("equip_role_2");
    run(0.2f);
    EXPECT_EQ(v->shownRole(), 1);
    ASSERT_EQ(v->otherGuns().size(), 1u);
    EXPECT_EQ(v->otherGuns()[0]->mId, rifleOf1.mId);
}

TEST_F(EquipViewTest, TheStartSlotComesFromTheCellTypeOnce) {
    struct Case {
        int cellType;
        EquipView::List_Cell opened;
        bool giftOffer;
    };
    const Case cases[] = {{6, EquipView::List_Cell_shoutao, false},
                          {9, EquipView::List_Cell_toukui, false},
                          {1, EquipView::List_Cell_gunother0, false},
                          {3, EquipView::List_Cell_handgun, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cell type " + std::to_string(c.cellType));
        closeMenus();
        for (GiftDialog* d : world.findComponents<GiftDialog>()) world.destroy(&d->object());
        frame();
        EquipView::m_cellType = c.cellType;
        EquipView* v = open();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->listType(), c.opened);
        EXPECT_EQ(EquipView::m_cellType, -1);
        EXPECT_EQ(!world.findComponents<GiftDialog>().empty(), c.giftOffer);
    }
}

TEST_F(EquipViewTest, DroppingAFreeGunOnTheSlotReplacesTheWornOneWhichReturnsToTheList) {
    const int oldHand = soldier(0).mCurUsedWeapon[0];
    const playerWeapon& candidate = PlayerData::addWeapon(kOtherHandGun);
    EquipView* v = open();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->listType(), EquipView::List_Cell_handgun);
    ASSERT_EQ(v->handGuns().size(), 2u);
    // A sideways swipe scrolls and lifts nothing.
    const engine::Vec2 from = cellAt(1);
    drag(from, {from.x - 220, from.y + 10});
    EXPECT_EQ(soldier(0).mCurUsedWeapon[0], oldHand);
    run(0.5f);
    dragCell(1, at("equip_btn_1"));
    EXPECT_EQ(soldier(0).mCurUsedWeapon[0], candidate.mId);
    EXPECT_FALSE(PlayerData::getWeaponByGetIdx(oldHand)->mIsUsed);
    ASSERT_EQ(v->handGuns().size(), 2u);
    EXPECT_EQ(v->handGuns()[0]->mId, candidate.mId);
    EXPECT_EQ(v->handGuns()[1]->mId, oldHand);
    expectConsistent();
    // Saved at once.
    PlayerData::mListRole.clear();
    ASSERT_TRUE(PlayerData::loadDataFromFile());
    EXPECT_EQ(soldier(0).mCurUsedWeapon[0], candidate.mId);
}

TEST_F(EquipViewTest, AReloadComparisonShowsTheDifferenceOfTheShownTimesGreenWhenShorter) {
    struct Case {
        float worn, candidate;
        const char* text;
        bool green;
    };
    const Case cases[] = {
        {0.8f, 0.6f, "-0.2", true}, {0.6f, 0.8f, "+0.2", false}, {1.1f, 0.7f, "-0.4", true}};
    int id = 91;  // above the shipped guns' ids
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        closeMenus();
        PlayerData::mListWeapon.clear();
        zefCommon::structWeapon record = *Global::mWeapons.find(kHandGun);
        record.setBulletTime(c.worn);
        const int wornId = id++, candidateId = id++;
        ASSERT_TRUE(Global::mWeapons.add(wornId, record));
        record.setBulletTime(c.candidate);
        ASSERT_TRUE(Global::mWeapons.add(candidateId, record));
        soldier(0).mCurUsedWeapon = {-1, -1, -1};
        const playerWeapon& worn = wear(wornId, 0, 0);
        const playerWeapon& candidate = PlayerData::addWeapon(candidateId);
        ASSERT_FLOAT_EQ(worn.getBulletTime(), c.worn);
        ASSERT_FLOAT_EQ(candidate.getBulletTime(), c.candidate);
        EquipView* v = open();
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->handGuns().size(), 2u);
        ASSERT_EQ(v->handGuns()[1]->mId, candidate.mId);
        v->cellTouched(part("ListView")->getComponent<TabviewView>()->getCellAtIdx(1), 1);
        engine::Object* cmp = part("txt_character data/img_replace/txt_reload_cmp");
        ASSERT_NE(cmp, nullptr);
        EXPECT_EQ(parts::text(cmp), c.text);
        const engine::Color colour = cmp->getComponent<engine::Text>()->color();
        EXPECT_EQ(colour.g > colour.r, c.green);
    }
}

TEST_F(EquipViewTest, TappingAFreeRowShowsItWithItsSellButton) {
    PlayerData::addWeapon(kOtherHandGun);
    EquipView* v = open();
    ASSERT_NE(v, nullptr);
    const engine::Vec2 cell = cellAt(1);
    press(1, cell);
    lift(1, cell);
    EXPECT_EQ(v->selectedRow(), 1);
    EXPECT_EQ(parts::text(part("img_equipgun_1/txt_equipgun_1")), "USP .45");
    EXPECT_TRUE(parts::shown(part("img_equipgun_1/btn_sell_1")));
    EXPECT_TRUE(parts::touchable(part("img_equipgun_1/btn_sell_1")));
}

TEST_F(EquipViewTest, TheLastGunStaysAndAnEmptySlotGivesNothingBack) {
    EquipView* v = open();
    ASSERT_NE(v, nullptr);
    const int hand = soldier(0).mCurUsedWeapon[0];
    const int smg = soldier(0).mCurUsedWeapon[1];
    // The empty third slot, with the worn gun of slot 1 chosen in its list: the button frees nothing.
    tap("equip_btn_3");
    run(0.3f);
    v->cellTouched(part("ListView")->getComponent<TabviewView>()->getCellAtIdx(0), 0);
    v->keyPutOn();
    EXPECT_EQ(soldier(0).mCurUsedWeapon[1], smg);
    expectConsistent();
    // Taking off the second gun works; the hand gun is then the last and stays.
    tap("equip_btn_2");
    run(0.3f);
    v->keyPutOn();
    EXPECT_EQ(soldier(0).mCurUsedWeapon[1], -1);
    EXPECT_FALSE(PlayerData::getWeaponByGetIdx(smg)->mIsUsed);
    tap("equip_btn_1");
    run(0.3f);
    v->keyPutOn();
    drag(at("equip_btn_1"), {at("equip_btn_1").x + 200, at("equip_btn_1").y});
    EXPECT_EQ(soldier(0).mCurUsedWeapon[0], hand);
    expectConsistent();
}

TEST_F(EquipViewTest, ArmourGoesOnAnywhereOnTheFigureAndComesOffOutsideIt) {
    const playerEquip& cap = PlayerData::addEquip(kHelmet);
    EquipView* v = open();
    ASSERT_NE(v, nullptr);
    tap("equip_btn_5");
    run(0.3f);
    ASSERT_EQ(v->armour(0).size(), 1u);
    const engine::Vec2 body = at("body");
    dragCell(0, {body.x + 40, body.y - 100});  // over the legs, far from the helmet's button
    EXPECT_EQ(soldier(0).mCurUsedCap, cap.mId);
    EXPECT_TRUE(PlayerData::getEquipByGetIdx(cap.mId)->mIsUsed);
    run(0.3f);
    // Let go between the figure's edges: it stays; left of them: it comes off.
    const engine::Vec2 head = at("body/cap");
    drag(head, {200, head.y - 80});
    EXPECT_EQ(soldier(0).mCurUsedCap, cap.mId);
    drag(head, {100, head.y});
    EXPECT_EQ(soldier(0).mCurUsedCap, -1);
    EXPECT_FALSE(PlayerData::getEquipByGetIdx(cap.mId)->mIsUsed);
    expectConsistent();
}

TEST_F(EquipViewTest, NoSeriesOfDragsAndTakeOffsLosesOrDoublesAnItemOrLeavesTheSoldierUnarmed) {
    soldier(1).mLocked = false;
    wear(kRifle, 1, 0);
    for (int id : {kOtherHandGun, kSubmachineGun, kRifle}) PlayerData::addWeapon(id);
    for (int id : {kVest, kHelmet, kGloves, kVest}) PlayerData::addEquip(id);
    const size_t guns = PlayerData::mListWeapon.size(), pieces = PlayerData::mListEquip.size();
    EquipView* v = open();
    ASSERT_NE(v, nullptr);
    const char* slots[] = {"equip_btn_1", "equip_btn_2", "equip_btn_3",
                           "equip_btn_5", "equip_btn_6", "equip_btn_7"};
    std::uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    auto slotsOf = [](const PlayerRole& r) {
        return std::vector<int>{r.mCurUsedWeapon[0], r.mCurUsedWeapon[1], r.mCurUsedWeapon[2],
                                r.mCurUsedCap,       r.mCurUsedVest,      r.mCurUsedGloves};
    };
    int changed = 0;
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const auto before = slotsOf(soldier(0)), before1 = slotsOf(soldier(1));
        const std::string slot = slots[next(6)];
        switch (next(5)) {
            case 0:
                tap("equip_role_" + std::to_string(1 + next(2)));
                break;
            case 1:
                tap(slot);
                break;
            case 2:
                v->keyPutOn();
                break;
            case 3: {
                TabviewView* list = part("ListView")->getComponent<TabviewView>();
                const int row = next(3);
                if (list->getCellAtIdx(row)) dragCell(row, next(2) ? at(slot) : at("body"));
                break;
            }
            default:
                drag(at(slot), {at(slot).x + 200, at(slot).y - 60});
                break;
        }
        run(0.1f);
        ASSERT_EQ(PlayerData::mListWeapon.size(), guns);
        ASSERT_EQ(PlayerData::mListEquip.size(), pieces);
        expectConsistent();
        if (slotsOf(soldier(0)) != before || slotsOf(soldier(1)) != before1) ++changed;
    }
    EXPECT_GE(changed, 5);  // the series did put on and take off
}

TEST_F(EquipViewTest, UpgradeRaisesEveryPartByOneForThePartAPriceAndStopsAtNine) {
    playerWeapon& gun = *PlayerData::getWeaponByGetIdx(soldier(0).mCurUsedWeapon[0]);
    const int levels[4] = {3, 5, 0, 9};
    for (int k = 0; k < 4; ++k) gun.setLevel(k, levels[k]);
    const int price = gun.getUpGradePrice(zefCommon::weapon_attr_idx_A);
    PlayerData::setGold(price + 5);
    for (int n = 0; n < 8; ++n) PlayerData::addWeapon(kOtherHandGun);
    EquipView* v = open();
    ASSERT_NE(v, nullptr);
    // The worn gun's cell scrolled out of sight: no row is chosen, and the slot's own gun is upgraded.
    part("ListView")->getComponent<TabviewView>()->setOffSet(-470);
    frame();
    v->keySelectedGetItem();
    ASSERT_EQ(v->selectedRow(), -1);
    v->keyUpgrade();
    EXPECT_EQ(gun.getLevel(0), 4);
    EXPECT_EQ(gun.getLevel(1), 6);
    EXPECT_EQ(gun.getLevel(2), 1);
    EXPECT_EQ(gun.getLevel(3), 9);
    EXPECT_EQ(PlayerData::Gold(), 5);
    // Too little cash: the shop's cash page, nothing raised.
    v->keyUpgrade();
    EXPECT_EQ(gun.getLevel(0), 4);
    EXPECT_EQ(ShopView::m_toPageIdx, 3);
    run(0.8f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_shop);
}

TEST_F(EquipViewTest, TheGiftOfferPicksAnItemWhenNoneIsChosenYet) {
    Global::m_wpPackageInEuipView = -1;
    EquipView* v = open();
    ASSERT_NE(v, nullptr);
    v->keyPackage();
    frame();
    EXPECT_GE(Global::m_wpPackageInEuipView, 0);
    GiftDialog* gift = world.findComponent<GiftDialog>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Shpoidx, Global::m_wpPackageInEuipView);
}

TEST_F(EquipViewTest, TheArmourLessonEndsOnlyWithABodyPieceAndLeavesNoOverlayBehind) {
    PlayerData::mIsTeachEquip = false;
    {
        SCOPED_TRACE("a helmet first: nothing could end the lesson, so it counts as done");
        PlayerData::addEquip(kHelmet);
        EquipView* v = open();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->teachPanel(), nullptr);
        EXPECT_TRUE(PlayerData::mIsTeachEquip);
        EXPECT_EQ(engine::Settings::current().getString("teachequip", ""), "True");
        closeMenus();
    }
    PlayerData::mIsTeachEquip = false;
    PlayerData::mListEquip.clear();
    const playerEquip& vest = PlayerData::addEquip(kVest);
    PlayerData::addEquip(kGloves);
    EquipView* v = open();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->teachPanel(), nullptr);
    tap("equip_btn_6");
    run(1.2f);
    dragCell(0, at("body"));
    EXPECT_EQ(soldier(0).mCurUsedVest, vest.mId);
    EXPECT_TRUE(PlayerData::mIsTeachEquip);
    // The weapon lesson is done too, so the overlay goes and the back button answers.
    frame();
    EXPECT_EQ(v->teachPanel(), nullptr);
    switcher->setNextView(zefCommon::ui_view_team);
    tap("btn_back");
    run(0.8f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_team);
}

TEST_F(EquipViewTest, BackLeadsToTheQueuedViewOrToMissionSelect) {
    openWithReturn(zefCommon::ui_view_equip, zefCommon::ui_view_team);
    tap("btn_back");
    run(0.8f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_team);
    closeMenus();
    open();
    tap("btn_back");
    run(0.8f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_choosemission);
}

}  // namespace
}  // namespace zefUI::testing
