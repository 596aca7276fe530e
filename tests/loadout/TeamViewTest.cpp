#include <gtest/gtest.h>

#include "../frontend/MenuRoadFixture.h"
#include "core/config/Global.h"
#include "core/config/LevelData.h"
#include "core/progress/PlayerData.h"
#include "core/progress/playerEquip.h"
#include "engine/ui/Image.h"
#include "frontend/ShopView.h"
#include "loadout/TeamView.h"
#include "ui/dialogs/BuyDialog.h"
#include "ui/dialogs/ShopDialog.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/GuidView.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

class TeamViewTest : public MenuRoadTest {
protected:
    /// A mission that asks for `power` more or less than the character played has.
    void chooseMissionAsking(int key, float powerOver) {
        const float power = PlayerData::mListRole[PlayerData::mCurUsedPlayIdx].getPower();
        zefCommon::LevelData level;
        level.mBattleValue = static_cast<int>(power + powerOver);
        ASSERT_TRUE(Global::mLevelData.add(key, level));
        PlayerData::mCurFightLevel = key;
    }
    TeamView* open() {
        openMenus(zefCommon::ui_view_team);
        run(0.6f);
        shutOffers();
        return viewComponent<TeamView>();
    }
    static constexpr int kFirstMissionKey = 70;  // above the shipped missions' keys
};

TEST_F(TeamViewTest, PlayTakesTwoStaminaAndEntersTheMissionOnlyWithEnoughStaminaAndPower) {
    struct Case {
        int stamina, openedLevel;
        float missionOverPower;  // the mission's battle value less the character's power
        bool checkPower;
        bool enters, powerWarning;
    };
    const Case cases[] = {
        {2, 0, 0, true, true, false},     // exactly 2 is enough and leaves 0
        {1, 5, 100, true, false, false},  // too little stamina: no power check at all
        {15, 1, 100, true, true, false},  // counter 0 or 1: no power check
        {15, 2, 0, true, true, false},    // equal power passes
        {15, 2, 1, true, false, true},    // below the mission: the warning
        {15, 2, 1, false, true, false},   // played anyway from the warning
        {1, 2, 1, false, false, false},   // ...which still needs the stamina
    };
    int key = kFirstMissionKey;
    for (const Case& c : cases) {
        SCOPED_TRACE("stamina " + std::to_string(c.stamina) + ", counter " + std::to_string(c.openedLevel) +
                     ", over " + std::to_string(c.missionOverPower) + (c.checkPower ? "" : ", anyway"));
        closeMenus();
        loadedScene.clear();
        PlayerData::setPhy(c.stamina);
        PlayerData::setOpenedLevel(c.openedLevel);
        chooseMissionAsking(key++, c.missionOverPower);
        TeamView::canIntoGame = true;
        TeamView* team = open();
        ASSERT_NE(team, nullptr);
        if (c.checkPower)
            tap("btnok");
        else
            team->keyBattleInPowerPanel();
        run(1.8f);
        EXPECT_EQ(loadedScene == "Loading", c.enters);
        EXPECT_EQ(PlayerData::Phy(), c.enters ? c.stamina - TeamView::kPlayCost : c.stamina);
        if (!c.enters) {
            EXPECT_EQ(parts::shown(part("PowerPanel")), c.powerWarning);
        }
        const auto quickBuys = world.findComponents<BuyDialog>();
        EXPECT_EQ(quickBuys.size(), c.stamina < TeamView::kPlayCost ? 1u : 0u)
            << "short of stamina: buy some";
        for (BuyDialog* d : quickBuys) world.destroy(d->object().root());
    }
}

TEST_F(TeamViewTest, EveryVisitOpensTheRunningSaleOfferOverTheView) {
    for (int visit = 0; visit < 2; ++visit) {
        closeMenus();
        openMenus(zefCommon::ui_view_team);
        run(0.6f);
        const auto offers = world.findComponents<GiftDialog>();
        ASSERT_EQ(offers.size(), 1u) << "visit " << visit;
        EXPECT_EQ(offers[0]->Shpoidx, Global::getCurSaleItem());
    }
}

TEST_F(TeamViewTest, WithoutAMissionChosenPlayIsHiddenAndBackLeadsToMissionSelect) {
    TeamView::canIntoGame = false;
    TeamView* team = open();
    ASSERT_NE(team, nullptr);
    EXPECT_FALSE(parts::shown(part("btnok")));
    run(1);  // the view has slid in
    EXPECT_FALSE(parts::shown(part("phyicon"))) << "nor the play button's stamina cost";
    team->keyPlay(true);
    run(0.6f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_choosemission);
    EXPECT_EQ(PlayerData::Phy(), 15);
}

TEST_F(TeamViewTest, TheFirstMissionsLessonLeavesOnlyPlayToPressAndGoesWithIt) {
    struct Case {
        int ol, stamina;
        bool lesson;
    };
    for (const Case c : {Case{0, 15, true}, Case{1, 15, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.ol) + ", stamina " + std::to_string(c.stamina));
        closeMenus();
        loadedScene.clear();
        for (BuyDialog* d : world.findComponents<BuyDialog>()) world.destroy(d->object().root());
        PlayerData::setOpenedLevel(c.ol);
        PlayerData::setPhy(c.stamina);
        PlayerData::mCurFightLevel = 0;
        TeamView::canIntoGame = true;
        open();
        const bool lesson = !world.findComponents<GuidView>().empty();
        EXPECT_EQ(lesson, c.lesson) << "short of stamina the player must be able to leave";
        if (lesson) {
            tap("equip_role_2");  // the overlay takes the press
            EXPECT_EQ(viewComponent<TeamView>()->selectedRole(), 0);
        }
        tap("btnok");
        frame();
        EXPECT_TRUE(world.findComponents<GuidView>().empty());
        run(1.8f);
        EXPECT_EQ(loadedScene == "Loading", c.stamina >= TeamView::kPlayCost);
    }
}

TEST_F(TeamViewTest, ALockedCharacterIsShownButTheLastUnlockedOnePlaysUntilItIsBought) {
    PlayerData::setOpenedLevel(1);  // past the first mission's lesson, which leaves only play to press
    TeamView::canIntoGame = true;
    TeamView* team = open();
    ASSERT_NE(team, nullptr);
    ASSERT_TRUE(PlayerData::mListRole[1].mLocked);
    tap("equip_role_2");
    EXPECT_EQ(team->selectedRole(), 1);
    EXPECT_EQ(PlayerData::mCurUsedPlayIdx, 0);
    ASSERT_TRUE(parts::shown(part("btnbuy")));
    const auto* data = PlayerData::mListRole[1].getRoleData();
    ASSERT_NE(data, nullptr);
    if (data->mbuyType != 0)
        PlayerData::setDiamond(data->Price());
    else
        PlayerData::setGold(data->Price());
    tap("btnbuy");
    EXPECT_FALSE(PlayerData::mListRole[1].mLocked);
    EXPECT_EQ(PlayerData::mCurUsedPlayIdx, 1);
    EXPECT_EQ(data->mbuyType != 0 ? PlayerData::Diamond() : PlayerData::Gold(), 0);
    const int gun = PlayerData::mListRole[1].mCurUsedWeapon[0];
    ASSERT_TRUE(PlayerData::mListWeapon.count(gun));
    EXPECT_EQ(PlayerData::mListWeapon[gun].mWeaponId, 0);
}

TEST_F(TeamViewTest, TheArmourTabShowsEachWornPieceAndTheOutlineOfAnEmptySlot) {
    zefCommon::playerEquip& vest = PlayerData::addEquip(0);
    PlayerData::mListRole[0].mCurUsedVest = vest.mId;
    PlayerData::mListRole[0].mCurUsedCap = -1;
    open();
    tap("btnequip");
    auto sprite = [&](const std::string& cell) {
        return part(cell + "/icon")->getComponent<engine::Image>()->sprite();
    };
    ASSERT_NE(vest.getEquipData(), nullptr);
    EXPECT_EQ(sprite("item1"), vest.getEquipData()->mIcon);
    EXPECT_EQ(parts::text(part("item1/textatk")), TeamView::number(vest.getHp()));
    EXPECT_EQ(parts::text(part("item1/rate")), TeamView::number(vest.getDef()));
    EXPECT_EQ(sprite("item0"), "UITexture/clothes_1");
    EXPECT_EQ(parts::text(part("item0/textatk")), " -");
    EXPECT_TRUE(parts::shown(part("item5")));
    EXPECT_FALSE(parts::shown(part("item5/icon"))) << "no sixth piece, no sixth outline";
    EXPECT_FALSE(parts::shown(part("item0/size")));

    tap("btnarm");  // back on the guns: the empty third slot shows its outline
    EXPECT_FALSE(parts::shown(part("item5")));
    ASSERT_LT(PlayerData::mListRole[0].mCurUsedWeapon[2], 0) << "a new game carries two guns";
    EXPECT_EQ(sprite("item2"), "UITexture/gun_3");
}

TEST_F(TeamViewTest, TheMoneyButtonsPickTheShopTabAndACharacterTooDearOffersThePacks) {
    TeamView* team = open();
    ASSERT_NE(team, nullptr);
    tap("equip_role_2");
    ASSERT_TRUE(PlayerData::mListRole[1].mLocked);
    PlayerData::setGold(0);
    PlayerData::setDiamond(0);
    tap("btnbuy");
    EXPECT_TRUE(PlayerData::mListRole[1].mLocked);
    EXPECT_EQ(world.findComponents<ShopDialog>().size(), 1u);
    for (ShopDialog* d : world.findComponents<ShopDialog>()) world.destroy(d->object().root());
    frame();

    team->keyShopDialog(1);
    EXPECT_EQ(ShopView::m_toPageIdx, 2) << "Diamond packs";
    run(0.6f);
    ASSERT_EQ(switcher->currentView(), zefCommon::ui_view_shop);
    ASSERT_NE(viewComponent<ShopView>(), nullptr);
    EXPECT_EQ(viewComponent<ShopView>()->page(), 2);
}

}  // namespace
}  // namespace zefUI::testing
