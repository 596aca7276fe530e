// The HUD's faults mended against the first design, one case each.

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "battle/world/CinemaView.h"
#include "battle/world/WorldTypes.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/storage/Settings.h"

namespace zefCommon::testing {
namespace {

TEST_F(HudTest, TheFirstEndingStandsAndNothingReopensTheBattle) {
    makePlayer();
    hud->showMissionSuccess();
    EXPECT_EQ(Global::mGameState, Game_State_success);
    // With no grenade left a throw could only lead to an offer to buy, and after the ending even
    // that dialog must stay away.
    PlayerData::setBomb1(0);
    hud->showMissionFaild();
    hud->keyPause();
    hud->keyBuy99Package();
    hud->ThrowBomb();
    hud->showRelifeDialog();
    hud->BuyCashCallBack();
    hud->GunPackgeCallBack();
    // One frame passes so that a dialog opened by any of the calls would be there to be counted.
    frames(1);
    EXPECT_EQ(Global::mGameState, Game_State_success);
    EXPECT_EQ(hud->openDialog(), nullptr);
    EXPECT_EQ(countNamed("UI_paused(Clone)"), 0);
    EXPECT_EQ(countNamed("UI_relifeDialog(Clone)"), 0);
}

TEST_F(HudTest, ThePurchasePauseHoldsUntilTheQuickBuyDialogCloses) {
    Global::mResRoottPath = "testing/";  // a stand-in dialog
    playerContral* s = makePlayer();
    // Without gold the rounds cannot be paid for, so buyBullet opens the quick-buy dialog.
    PlayerData::setGold(0);
    hud->buyBullet();
    ASSERT_NE(hud->openDialog(), nullptr);
    EXPECT_EQ(Global::mGameState, Game_State_BuyDialog);
    // A purchase inside the dialog refreshes the counters and keeps the battle held.
    PlayerData::setGold(5000);
    hud->BuyCashCallBack();
    EXPECT_EQ(text("cash/value"), "5000");
    // The dialog is still up, so further frames must not let the battle run on by themselves.
    frames(2);
    EXPECT_EQ(Global::mGameState, Game_State_BuyDialog);
    // The dialog is destroyed from outside, without a call to the HUD. The HUD has to notice that
    // it is gone and resume the battle within two frames.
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
    // The 4 rounds left in the charger go back to the 50 in reserve, so the counter reads 0/54
    // while the reload runs.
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
    // Setting the stock does not touch the badge; this message does. It is sent by name, so the
    // HUD's method has to keep that exact name.
    canvas->sendMessage("updateBomb2Num");
    EXPECT_EQ(text("btn_prop_2/badge/count"), "3");
}

TEST_F(HudTest, WithOneGunTheKnifeOnlyLookSkipsTheMissingSwitchButtons) {
    makePlayer();
    frames(1);
    EXPECT_EQ(part("btn_gunbg_1"), nullptr);  // one gun carried: the switch is gone
    // Both calls must work although the button checked above no longer exists; the pictures that
    // remain are hidden and brought back.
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
    // Marks the gun as carried by character 0, so that its release to -1 can be seen below.
    own->mUsedRoleId = 0;
    s->PickUpGun(kSmg, 100);
    // After two pick-ups the gun in hand is not the owned one. The gift must go by the slot in the
    // character's data, which still names the owned gun.
    s->PickUpGun(kLmg, 100);  // one picked-up gun swapped for another
    hud->mcruRequestBuyGunIdx = kShotgun;
    playerWeapon& bought = PlayerData::addWeapon(kShotgun);
    // The id is kept so that the gun can be looked up afresh after the callback has rearranged the
    // slots.
    const int boughtId = bought.mId;
    // Raised only around the callback, to stand for a purchase that went through.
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
    // With none of the second kind in stock, the throw can only be paid from Bomb1, although the
    // object thrown is called "bomb2".
    PlayerData::setBomb2(0);
    hud->ThrowBomb();
    EXPECT_FALSE(Global::mIsTeachFlashBomb);
    // The end of the step is stored in the settings as well as in the static flag, which a restart
    // would lose.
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
    // Set before the player is made, so the whole battle counts as the tutorial.
    Global::mIsInTeachLevel = true;
    makePlayer();
    hud->showMissionFaild();
    EXPECT_EQ(Global::mGameState, Game_State_success);
    EXPECT_TRUE(shown("screenPanel"));
    // Waits out the fade, so that a gun slot written only at its end would be noticed too.
    seconds(3.5f);
    EXPECT_FALSE(engine::Settings::current().hasKey("curusedgun"));
}

/// The dialogue that the talk button opened, once it is up.
CinemaView* openedByTalkButton(engine::World& world) {
    // Inactive views may also be in the world, so only one that is active and enabled counts as
    // opened.
    for (CinemaView* v : world.findComponents<CinemaView>())
        if (v->isActiveAndEnabled()) return v;
    return nullptr;
}

TEST_F(HudTest, ATalkButtonsCodePadOpensItsLinkOnTheRightCodeAndStaysAtHandAfterAWrongOne) {
    registerWorldTypes();
    makePlayer();
    Cinema pad;
    pad.mId = 9001;
    pad.m_pwd = "62";
    pad.m_hasPwd = true;
    pad.mFrames.push_back({"UITexture/head/head_player", "A pad on the door.", 0, "Soldier"});
    Global::mCiname.add(pad.mId, pad);
    engine::Object* link = world.create("code_ok");
    // The link starts inactive, and the right code is what switches it on.
    link->setActive(false);

    hud->keyShowCinemaTag(pad.mId, link);
    // The wrong code goes first and the same pad is used for both, so the second round also proves
    // that a failed try leaves it usable.
    for (const char* code : {"61", "62"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(shown("talk")) << "a wrong code brings the talk button back for another try";
        hud->keyCinemaTag();
        frames(1);
        CinemaView* view = openedByTalkButton(world);
        ASSERT_NE(view, nullptr) << "the dialogue opens as a popup";
        EXPECT_EQ(Global::mGameState, Game_State_Pause);
        // The pad is not up at once; the dialogue needs this time before the panel can take
        // digits.
        seconds(1.6f);
        ASSERT_TRUE(view->m_pwdPanel->activeInHierarchy()) << "the pad shows on the canvas";
        // Keys are passed as numbers, so the character '6' becomes 6.
        for (char c : std::string(code)) view->keyInPutPwd(c - '0');
        view->submitPwd();
        EXPECT_EQ(link->activeSelf(), std::string(code) == "62") << "its end reaches the HUD";
        EXPECT_EQ(Global::mGameState, Game_State_Runing);
        // Gives the dialogue time to close before the talk button is looked for, in the next round
        // or after the loop.
        seconds(1.5f);
    }
    EXPECT_FALSE(shown("talk")) << "the right code puts the pad away";
}

}  // namespace
}  // namespace zefCommon::testing
