// Buying, upgrading and wearing as the arsenal and the equipment view do it: what each costs, what the
// purse must hold, the top level, and which slot takes which gun.

#include "loadout/Gear.h"

#include <gtest/gtest.h>

#include "core/CoreTestBase.h"
#include "core/config/GameLoder.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerEquip.h"
#include "core/progress/playerWeapon.h"
#include "engine/resources/Resources.h"

namespace zefUI::gear {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

class GearTest : public zefCommon::testing::CoreTestBase {
protected:
    void SetUp() override {
        CoreTestBase::SetUp();
        ::core::setAssetRoot(engine::Resources::findDefaultRoot());
        ASSERT_TRUE(zefCommon::GameLoder::initData());
        zefCommon::GameLoder::setUpNewGame();
    }
    static zefCommon::PlayerRole& soldier() { return PlayerData::mListRole.front(); }
};

TEST_F(GearTest, BuyingPaysTheArsenalsPriceInItsMoneyOrNothingHappens) {
    const auto& glock = *Global::mWeapons.find(1);  // sold for cash
    const auto& packOnly = *Global::mWeapons.find(10);
    PlayerData::setGold(glock.Price() - 1);
    const std::size_t owned = PlayerData::mListWeapon.size();
    EXPECT_EQ(buy(glock), nullptr);
    EXPECT_EQ(PlayerData::Gold(), glock.Price() - 1);
    EXPECT_FALSE(priceOf(packOnly));
    PlayerData::setGold(100000);
    EXPECT_EQ(buy(packOnly), nullptr);
    EXPECT_EQ(PlayerData::mListWeapon.size(), owned);
    zefCommon::playerWeapon* bought = buy(glock);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->mWeaponId, 1);
    EXPECT_EQ(PlayerData::Gold(), 100000 - glock.Price());
    EXPECT_EQ(PlayerData::Diamond(), 10);
}

TEST_F(GearTest, AnUpgradeRaisesEveryPartForThePriceOfTheFirstAndStopsAtTheTop) {
    zefCommon::playerWeapon& gun = PlayerData::addWeapon(4);
    PlayerData::setGold(1000000);
    const int price = gun.getUpGradePrice(zefCommon::weapon_attr_idx_A);
    ASSERT_TRUE(upgrade(gun));
    EXPECT_EQ(PlayerData::Gold(), 1000000 - price);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(gun.getLevel(k), 1);
    while (upgrade(gun)) {
    }
    EXPECT_EQ(gun.getLevel(0), kMaxLevel);
    const int held = PlayerData::Gold();
    EXPECT_FALSE(upgradePrice(gun));
    EXPECT_FALSE(upgrade(gun));
    EXPECT_EQ(PlayerData::Gold(), held);  // nothing taken at the top

    zefCommon::playerEquip& vest = PlayerData::addEquip(0);
    PlayerData::setGold(*upgradePrice(vest) - 1);
    EXPECT_FALSE(upgrade(vest));
    EXPECT_EQ(vest.Level(0), 0);
}

TEST_F(GearTest, SlotsTakeTheirKindOfGunAndAPieceReplacesTheOneItsSlotHeld) {
    zefCommon::playerWeapon& glock = PlayerData::addWeapon(1);  // a handgun
    zefCommon::playerWeapon& rifle = PlayerData::addWeapon(8);
    EXPECT_FALSE(wear(soldier(), 1, glock));
    EXPECT_FALSE(wear(soldier(), 0, rifle));
    EXPECT_FALSE(wear(soldier(), 3, rifle));
    const int starter = soldier().mCurUsedWeapon[1];
    ASSERT_TRUE(wear(soldier(), 1, rifle));
    EXPECT_EQ(soldier().mCurUsedWeapon[1], rifle.mId);
    EXPECT_TRUE(rifle.mIsUsed);
    EXPECT_FALSE(PlayerData::getWeaponByGetIdx(starter)->mIsUsed);
    // Another character's gun stays with it.
    zefCommon::playerWeapon& theirs = PlayerData::addWeapon(4);
    theirs.mIsUsed = true;
    theirs.mUsedRoleId = 1;
    EXPECT_FALSE(wear(soldier(), 2, theirs));

    zefCommon::playerEquip& fieldVest = PlayerData::addEquip(0);
    zefCommon::playerEquip& plateVest = PlayerData::addEquip(1);
    ASSERT_TRUE(wear(soldier(), fieldVest));
    ASSERT_TRUE(wear(soldier(), plateVest));
    EXPECT_EQ(soldier().mCurUsedVest, plateVest.mId);
    EXPECT_FALSE(fieldVest.mIsUsed);
    EXPECT_EQ(soldier().getEquipedNum(), 1);
}

}  // namespace
}  // namespace zefUI::gear
