// The HUD's faults mended against the first design, one case each.

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "core/progress/PlayerData.h"
#include "engine/storage/Settings.h"

namespace zefCommon::testing {
namespace {

TEST_F(HudTest, TheFirstEndingStandsAndNothingReopensTheBattle) {
    makePlayer();
    hud->showMissionSuccess();
    EXPECT_EQ(Global::mGameState, Game_State_success);
    PlayerData::setBomb1(0);
    hud->showMissionFaild();
    hud->keyPause();
    hud->keyBuy99Package();
    hud->ThrowBomb();
    hud->showRelifeDialog();
    hud->BuyCashCallBack();
    hud->GunPackgeCallBack();
    frames(1);
    EXPECT_EQ(Global::mGameState, Game_State_success);
    EXPECT_EQ(hud->openDialog(), nullptr);
    EXPECT_EQ(countNamed("UI_paused(Clone)"), 0);
    EXPECT_EQ(countNamed("UI_relifeDialog(Clone)"), 0);
}

TEST_F(HudTest, ThePurchasePauseHoldsUntilTheQuickBuyDialogCloses) {
    Global::mResRoottPath = "testing/";  // a stand-in dialog
    playerContral* s = makePlayer();
    PlayerData::setGold(0);
    hud->buyBullet();
    ASSERT_NE(hud->openDialog(), nullptr);
    EXPECT_EQ(Global::mGameState, Game_State_BuyDialog);
    // A purchase inside the dialog refreshes the counters and keeps the battle held.
    PlayerData::setGold(5000);
    hud->BuyCashCallBack();
    EXPECT_EQ(text("cash/value"), "5000");
    frames(2);
    EXPECT_EQ(Global::mGameState, Game_State_BuyDialog);
    world.destroy(hud->openDialog());
    frames(2);
    EXPECT_EQ(Global::mGameState, Game_State_Runing);
    (void)s;
    Global::mResRoottPath.clear();
}

TEST_F(HudTest, ReloadingAPickedUpGunShowsTheGunInHand) {
    playerContral* s = makePlayer();
    s->PickUpGun(kSmg, 100);
    playerWeapon* picked = s->getCurUsedWeapon();
    picked->setBulletNumInCharger(4);
    picked->setBulletNum(50);
    hud->keyEquipBullet();
    EXPECT_EQ(text("rounds"), "0/54");
}

TEST_F(HudTest, NoReloadAnimationWithoutReloadTimeLeft) {
    playerContral* s = makePlayer();
    s->mBulletTime = 0;
    hud->showBulletEft();
    EXPECT_FALSE(shown("reload"));
}

TEST_F(HudTest, APickedUpCryoGrenadeIsCountedAtOnce) {
    makePlayer();
    PlayerData::mListRole[0].mCurUsedItem = used_ItemType_bomb2;
    PlayerData::setBomb2(3);
    canvas->sendMessage("updateBomb2Num");
    EXPECT_EQ(text("btn_prop_2/badge/count"), "3");
}

TEST_F(HudTest, WithOneGunTheKnifeOnlyLookSkipsTheMissingSwitchButtons) {
    makePlayer();
    frames(1);
    EXPECT_EQ(part("btn_gunbg_1"), nullptr);  // one gun carried: the switch is gone
    hud->setDisableGunUI();
    EXPECT_FALSE(shown("img_gunbg_1"));
    hud->setEnableGunUi();
    EXPECT_TRUE(shown("img_gunbg_1"));
    EXPECT_TRUE(shown("img_gunbg_3"));
}

TEST_F(HudTest, TheGunGiftFreesTheOwnedGunOfTheSlotNotThePickedUpOne) {
    playerContral* s = makePlayer();
    playerWeapon* own = PlayerData::getWeaponByGetIdx(PlayerData::mListRole[0].mCurUsedWeapon[0]);
    ASSERT_NE(own, nullptr);
    own->mUsedRoleId = 0;
    s->PickUpGun(kSmg, 100);
    s->PickUpGun(kLmg, 100);  // one picked-up gun swapped for another
    hud->mcruRequestBuyGunIdx = kShotgun;
    playerWeapon& bought = PlayerData::addWeapon(kShotgun);
    const int boughtId = bought.mId;
    Global::mupdateBuy = true;
    hud->GunPackgeCallBack();
    Global::mupdateBuy = false;
    EXPECT_EQ(Global::mGameState, Game_State_Runing);
    EXPECT_EQ(PlayerData::mListRole[0].mCurUsedWeapon[0], boughtId);
    EXPECT_FALSE(own->mIsUsed);
    EXPECT_EQ(own->mUsedRoleId, -1);
    playerWeapon* now = PlayerData::getWeaponByGetIdx(boughtId);
    EXPECT_TRUE(now->mIsUsed);
    EXPECT_EQ(now->mUsedRoleId, 0);
}

TEST_F(HudTest, TheC4ButtonPlantsACharge) {
    playerContral* s = makePlayer();
    PlayerData::setBombC4(1);
    hud->ThrowBomb2();
    EXPECT_TRUE(s->mIsEquipTimeBomb);
    EXPECT_TRUE(shown("taskBar"));
}

TEST_F(HudTest, ThrowablesThrowTheirOwnResourcesAndEndTheGrenadeStep) {
    makePlayer();
    Global::mIsTeachFlashBomb = true;
    PlayerData::setBomb1(1);
    PlayerData::setBomb2(0);
    hud->ThrowBomb();
    EXPECT_FALSE(Global::mIsTeachFlashBomb);
    EXPECT_EQ(engine::Settings::current().getString("bombteach"), "1");
    EXPECT_EQ(PlayerData::Bomb1(), 0);
    EXPECT_EQ(countNamed("bomb2(Clone)"), 1);  // the grenade is "bomb2"
    // The cryo grenade carried and none left opens the quick-buy, grenades in stock or not.
    PlayerData::mListRole[0].mCurUsedItem = used_ItemType_bomb2;
    PlayerData::setBomb1(5);
    hud->ThrowBomb();
    EXPECT_EQ(Global::mGameState, Game_State_BuyDialog);
    EXPECT_EQ(PlayerData::Bomb1(), 5);
}

TEST_F(HudTest, AMedkitAtFullHealthIsKept) {
    makePlayer();
    PlayerData::setHpNum(2);
    hud->keyAddhp();
    EXPECT_EQ(PlayerData::HpNum(), 2);
    EXPECT_FALSE(Global::m_isUseHpIngame);
}

TEST_F(HudTest, ALostTutorialLevelFadesOutAsWonAndStoresNoGunSlot) {
    Global::mIsInTeachLevel = true;
    makePlayer();
    hud->showMissionFaild();
    EXPECT_EQ(Global::mGameState, Game_State_success);
    EXPECT_TRUE(shown("screenPanel"));
    seconds(3.5f);
    EXPECT_FALSE(engine::Settings::current().hasKey("curusedgun"));
}

}  // namespace
}  // namespace zefCommon::testing
