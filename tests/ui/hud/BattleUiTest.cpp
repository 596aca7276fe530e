// What the battle's calls do to the shipped HUD.

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "core/progress/PlayerData.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/dialogs/GiftDialog.h"
#include "ui/dialogs/PackageLogic.h"

namespace zefCommon::testing {
namespace {

// The fraction and the hit points are separate arguments. The fraction 0.29 lies just under the
// 0.3 where the tint changes, and 57.9 tells cutting off from rounding, which would show 58.
TEST_F(HudTest, TheHealthBarFillsTintsAndShowsWholeHitPoints) {
    makePlayer();
    hud->updateHpPectet(0.29f, 57.9f);
    auto* bar = hud->mHpImage.tryGet();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.29f);
    EXPECT_EQ(bar->color(), (engine::Color{0.98f, 0.325f, 0.095f, 1}));
    EXPECT_EQ(text("hp/value"), "57");
    EXPECT_TRUE(engine::Tween::isTweening(bar->object()));  // the bar swells and settles
    // Half a second outlasts the swelling. The scale has to end at exactly 1, or repeated hits
    // would leave the bar a little larger each time.
    seconds(0.5f);
    EXPECT_FALSE(engine::Tween::isTweening(bar->object()));
    EXPECT_FLOAT_EQ(bar->object().transform().localScale().x, 1);
}

TEST_F(HudTest, CountersShowTheSavedStockAndFollowPickUpMessages) {
    // The stock is saved before makePlayer runs the first frames, so the first readings come
    // without any message. The part names cross the data: cash/value shows the gold and gold/value
    // the diamonds.
    PlayerData::setGold(1240);
    PlayerData::setDiamond(10);
    PlayerData::setHpNum(2);
    PlayerData::setBomb1(3);
    makePlayer();
    EXPECT_EQ(text("cash/value"), "1240");
    EXPECT_EQ(text("gold/value"), "10");
    EXPECT_EQ(text("btnaddhp/badge/count"), "2");
    EXPECT_EQ(text("btn_prop_2/badge/count"), "3");
    PlayerData::setGold(1300);
    PlayerData::setBomb1(4);
    // The messages go to the canvas by name, so their spelling is part of the contract and a
    // misspelt one would still compile. The labels are read again without running a frame.
    canvas->sendMessage("updateGold");
    canvas->sendMessage("updateBomb1Num");
    EXPECT_EQ(text("cash/value"), "1300");
    EXPECT_EQ(text("btn_prop_2/badge/count"), "4");
}

TEST_F(HudTest, TheFirstCountOfANewGameEmptiesTheMagazineIntoTheReserve) {
    // The fixture sets this flag to true, which leaves the magazine as it is. It has to be cleared
    // before makePlayer, whose frames show the first count.
    Global::mIsTeachAddBullet = false;
    playerContral* s = makePlayer();
    EXPECT_EQ(text("rounds"), "0/120");  // the rifle's 30 and 90
    hud->keyEquipBullet();               // the first reload press ends the step
    EXPECT_TRUE(Global::mIsTeachAddBullet);
    EXPECT_EQ(engine::Settings::current().getString("teachbullet"), "1");
    // The press that ends the step is also a real reload: the reload time is already running.
    EXPECT_GT(s->mBulletTime, 0);
}

TEST_F(HudTest, OnlyTheFirstBattleOfANewGameStartsWithAnEmptyMagazine) {
    Global::mIsTeachAddBullet = false;
    playerContral* s = makePlayer();
    EXPECT_EQ(text("rounds"), "0/120");
    // The battle ends without a press of reload; the next one starts with what the gun holds.
    playerWeapon* gun = s->getCurUsedWeapon();
    // The whole battle goes, soldier and HUD, as at the end of a level. The gun pointer is used
    // again below, so the test relies on the weapon outliving the soldier object.
    world.destroyImmediate(&s->object());
    world.destroyImmediate(canvas);
    // The flag has to be set although reload was never pressed. Otherwise the next HUD would empty
    // the magazine a second time.
    EXPECT_TRUE(Global::mIsTeachAddBullet);
    gun->setBulletNumInCharger(30);
    gun->setBulletNum(90);
    // This repeats the fixture's steps, because part and text search the canvas member and hud
    // pointed into the destroyed one. The fixture's moveStick and fireStick are not renewed, so
    // they can't be used from here on.
    canvas = engine::Resources::instantiate(world, "Prefabs/CanvasView");
    ASSERT_NE(canvas, nullptr);
    canvas->setName("CanvasView");
    hud = canvas->getComponent<BattleUi>();
    makePlayer();
    EXPECT_EQ(text("rounds"), "30/90");
    EXPECT_EQ(gun->BulletNumInCharger(), 30);
}

// Only the reserve is varied. With the rifle's magazine of 30, a reserve of 30 warns and 31
// doesn't, and the arrow to the ammunition purchase follows the same limit.
TEST_F(HudTest, LowAmmunitionWarnsAtOneMagazineLeftAndNotAbove) {
    playerContral* s = makePlayer();
    playerWeapon* gun = s->getCurUsedWeapon();
    gun->setBulletNum(gun->getMaxBulletNumInCharge());
    hud->updateBulletNum(*gun);
    EXPECT_TRUE(shown("lowAmmo"));
    ASSERT_TRUE(hud->buyBuletArrow);
    EXPECT_TRUE(hud->buyBuletArrow->activeSelf());
    gun->setBulletNum(gun->getMaxBulletNumInCharge() + 1);
    hud->updateBulletNum(*gun);
    EXPECT_FALSE(shown("lowAmmo"));
    EXPECT_FALSE(hud->buyBuletArrow->activeSelf());
}

TEST_F(HudTest, ReloadingWithAFullMagazineOrAnEmptyReserveDoesNothing) {
    playerContral* s = makePlayer();
    playerWeapon* gun = s->getCurUsedWeapon();
    // The first pair is a full magazine with rounds to spare, the second a part-empty magazine
    // with nothing to fill it from. Each meets just one reason to refuse, so neither can hide
    // behind the other.
    for (auto [magazine, reserve] : {std::pair{30, 90}, std::pair{10, 0}}) {
        gun->setBulletNumInCharger(magazine);
        gun->setBulletNum(reserve);
        // Cleared so that a reload time left from before can't be what turns the press down.
        s->mBulletTime = 0;
        hud->keyEquipBullet();
        EXPECT_EQ(gun->BulletNumInCharger(), magazine);
        EXPECT_EQ(gun->BulletNum(), reserve);
        EXPECT_FALSE(shown("reload"));
    }
}

TEST_F(HudTest, ReloadPlaysTheSpinnerForTheReloadTime) {
    playerContral* s = makePlayer();
    s->getCurUsedWeapon()->setBulletNumInCharger(5);
    hud->keyEquipBullet();
    EXPECT_TRUE(shown("reload"));
    // The time is read right after the press, before a frame can change it. The 0.2 s on top gives
    // the spinner room to go away.
    const float reload = s->mBulletTime;
    seconds(reload + 0.2f);
    EXPECT_FALSE(shown("reload"));
}

TEST_F(HudTest, KnifeOnlyModeSwapsTheGunControlsForTheKnifeUntilAGunIsPickedUp) {
    // The mode is a global flag and has to stand before the soldier is made, since the soldier
    // passes it on to the HUD.
    Global::m_disableGun = true;
    playerContral* s = makePlayer();  // the soldier asks for the knife-only look
    EXPECT_FALSE(shown("img_gunbg_1"));
    EXPECT_FALSE(shown("img_battlebg_2"));
    EXPECT_TRUE(shown("atk_dao"));
    // The stealth prompt going away keeps the knife and the hidden fire stick.
    hud->knifeKillEnable(true);
    hud->knifeKillEnable(false);
    EXPECT_TRUE(shown("atk_dao"));
    EXPECT_FALSE(shown("img_battlebg_2"));
    // Picking up a gun is what ends the mode: it clears the global flag and swaps the controls
    // back in the same call, with no frame in between.
    s->PickUpGun(kSmg, 100);
    EXPECT_FALSE(Global::m_disableGun);
    EXPECT_TRUE(shown("img_gunbg_1"));
    EXPECT_TRUE(shown("img_battlebg_2"));
    EXPECT_FALSE(shown("atk_dao"));
}

TEST_F(HudTest, TheStealthPromptPulsesOnceAndLeavesWhenAnEnemyKnows) {
    playerContral* s = makePlayer();
    s->SteathAtkFlag = engine::Ref<engine::Object>(world.create("stealthMarker"));
    hud->knifeKillEnable(true);
    ASSERT_TRUE(hud->killaction.isActive());
    // The handle is copied before the second call. Had that call started a new pulse,
    // hud->killaction would hold the new one and only this copy could tell that the first was
    // ended.
    engine::Tween first = hud->killaction;
    hud->knifeKillEnable(true);  // no second pulse
    EXPECT_TRUE(first.isActive());
    EXPECT_TRUE(shown("atk_dao"));
    EXPECT_FALSE(shown("img_battlebg_2"));
    engine::Object* enemy = makeEnemy({3, 0});
    // Nothing tells the HUD about the list. It finds the alerted enemy in its own frame, so one
    // frame has to run before the prompt is gone and the fire stick is back.
    Global::m_unStealthAblemonster.emplace_back(enemy->getComponent<MonsterAi>());
    frames(1);
    EXPECT_FALSE(hud->killaction.isActive());
    EXPECT_FALSE(shown("atk_dao"));
    EXPECT_TRUE(shown("img_battlebg_2"));
}

TEST_F(HudTest, TheTaskBarShowsFollowsAndHides) {
    makePlayer();
    hud->showTimeBombPecent("animation2");
    EXPECT_TRUE(shown("taskBar"));
    hud->updateTimeBomePecent(0.4f);
    EXPECT_FLOAT_EQ(hud->mTimeBombPecent->fillAmount(), 0.4f);
    // Hiding lasts only until the next update, so whoever ends a task has to hide the bar after
    // the last update, not before it.
    hud->DisTimeBombPecent();
    EXPECT_FALSE(shown("taskBar"));
    hud->updateTimeBomePecent(0.1f);  // a running task brings it back
    EXPECT_TRUE(shown("taskBar"));
}

TEST_F(HudTest, ASecondBuffEndsTheFirstAtOnceAndRestartsTheIcon) {
    makePlayer();
    hud->showItemBufferPecent(5, "UITexture/kit/icon_stamina");
    // Set by hand as the first buff's effect. The second call has to clear it at once, which is
    // why no frame runs before the check.
    Global::mFireRateOft = 8;
    seconds(1);
    hud->showItemBufferPecent(3, "UITexture/kit/icon_medkit");
    EXPECT_EQ(Global::mFireRateOft, 0);
    EXPECT_TRUE(shown("bufferIcon"));
    Global::mBulletReboundCount = 3;
    // The second buff began at 1 s and lasts 3 s, so it is over by 4.2 s. The first would have run
    // to 5 s, so a hidden icon here shows that the time was restarted and not left running.
    seconds(3.2f);
    EXPECT_FALSE(shown("bufferIcon"));
    EXPECT_EQ(Global::mBulletReboundCount, 0);
}

TEST_F(HudTest, ItemNoticesWhileOneShowsPlayOnCopiesThatGoWhenTheyEnd) {
    makePlayer();
    // A notice without text is dropped and doesn't open the panel.
    hud->ShowGetProp("", "ammo");
    EXPECT_FALSE(shown("notice"));
    hud->ShowGetProp("Bullet +", "ammo");
    // Each wait is shorter than a notice, so the second and third calls find one still playing.
    // The first uses the panel itself and the other two a copy each, which makes the two entries
    // in mRemovedObject.
    seconds(1.4f);
    hud->ShowGetProp("Cash+", "money");
    seconds(1.4f);
    hud->ShowGetProp("Grenade+1", "bomb1");
    EXPECT_EQ(hud->mRemovedObject.size(), 2u);
    seconds(3.5f);
    EXPECT_TRUE(hud->mRemovedObject.empty());
    // The list and the scene are checked separately, because a copy dropped from the list but not
    // destroyed would stay on the canvas.
    EXPECT_EQ(countNamed("notice(Clone)"), 0);
}

TEST_F(HudTest, StrongboxesCountWhenTheirIconLands) {
    makePlayer();
    canvas->sendMessage("showGetBox");
    // The second box sets off half a second after the first, so the two overlap. The count is read
    // 3 s after the first message, when both icons have landed, since a message alone doesn't
    // raise it.
    seconds(0.5f);
    canvas->sendMessage("showGetBox");
    seconds(2.5f);
    EXPECT_EQ(hud->mNum, 2);
    EXPECT_EQ(text("box_num"), "x 2");
}

TEST_F(HudTest, TheSmallTaskPanelFliesInAfterTheFirstBannerOnly) {
    makePlayer();
    // The flag marks the first banner: the small panel stays away until the banner is done. Later
    // calls pass false and change the panel's text at once, as the last check shows without
    // waiting.
    hud->showTaskMsgPanel("Reach the gate", true);
    EXPECT_TRUE(shown("taskBanner"));
    EXPECT_FALSE(shown("taskPanel"));
    seconds(3.5f);
    EXPECT_TRUE(shown("taskPanel"));
    EXPECT_EQ(text("taskPanel/text"), "Reach the gate");
    hud->showTaskMsgPanel("Destroy the fuel depot", false);
    EXPECT_EQ(text("taskPanel/text"), "Destroy the fuel depot");
}

TEST_F(HudTest, TheTaskBannerAndItsTextHoldTogetherWhileADialogueHoldsTheScene) {
    makePlayer();
    hud->showTaskMsgPanel("Reach the gate", false);
    // The vertical scale tells the state of the text: 1 is open and 0 is folded. The part is
    // looked up on each call.
    auto height = [&] { return part("taskBanner/taskMsg")->transform().localScale().y; };
    seconds(1);
    EXPECT_FLOAT_EQ(height(), 1);
    engine::SkeletonBase::setPauseAll(true);  // a dialogue opens while the banner shows
    // Four seconds are longer than the text's whole 3.2 s run, so text that ignored the pause
    // would have folded by now.
    seconds(4);
    EXPECT_FLOAT_EQ(height(), 1);
    engine::SkeletonBase::setPauseAll(false);
    seconds(1);
    EXPECT_FLOAT_EQ(height(), 1);  // 2 s of banner time: still held
    seconds(1.5f);                 // opened 0.6 s, held 2 s, folded 0.6 s
    EXPECT_FLOAT_EQ(height(), 0);
}

TEST_F(HudTest, ALongTaskWidensTheTaskPanelSoItsTextStaysInsideAndTheBoxCountMovesAlong) {
    makePlayer();
    hud->showTaskMsgPanel("Reach the gate", true);
    seconds(3.5f);
    auto width = [&](const char* name) { return part(name)->transform().rect().sizeDelta.x; };
    // Both are measured with the short task in place, once the panel has flown in. They are the
    // base for the growth and for the return to the old size.
    const float panel = width("taskPanel"), box = part("boxIcon")->transform().rect().anchoredPosition.x;
    hud->showTaskMsgPanel("Keep the coolant drums whole until the relief crew comes", false);
    auto* text = part("taskPanel/text")->getComponent<engine::Text>();
    EXPECT_LE(text->preferredWidth(), width("taskPanel/text"));
    const float grow = width("taskPanel") - panel;
    EXPECT_GT(grow, 0);
    // The box count has to move by exactly what the panel gained, or the wider panel would run
    // into it.
    EXPECT_FLOAT_EQ(part("boxIcon")->transform().rect().anchoredPosition.x, box + grow);
    // Widths are worked out from the panel's own size and not from the last one, so a long task
    // followed by a short one leaves nothing behind.
    hud->showTaskMsgPanel("Reach the gate", false);  // a short task brings it back to its size
    EXPECT_FLOAT_EQ(width("taskPanel"), panel);
}

TEST_F(HudTest, TheBossWarningPlaysTwiceThenMarksTheFightsStart) {
    makePlayer();
    hud->updateBossHp(0.4f);
    EXPECT_TRUE(shown("bossBar"));
    EXPECT_TRUE(Global::showBossWaring);
    // bossstart stays 0 while the warning plays and is set only when it ends. The warning is still
    // up at 1.5 s and gone by 2.7 s.
    EXPECT_EQ(Global::bossstart, 0);
    seconds(1.5f);
    EXPECT_TRUE(shown("bossWarning"));
    seconds(1.2f);
    EXPECT_FALSE(shown("bossWarning"));
    EXPECT_FALSE(Global::showBossWaring);
    EXPECT_GT(Global::bossstart, 0);
    hud->updateBossHp(0.3f);
    EXPECT_FLOAT_EQ(hud->mBossHp->fillAmount(), 0.3f);
}

TEST_F(HudTest, InTheTutorialLevelTheBossBarComesWithoutAWarning) {
    // With the tutorial flag set, the same call that starts a warning elsewhere only brings up the
    // bar.
    Global::mIsInTeachLevel = true;
    makePlayer();
    hud->updateBossHp(1);
    EXPECT_TRUE(shown("bossBar"));
    EXPECT_FALSE(Global::showBossWaring);
}

TEST_F(HudTest, TwoQuickHitsGiveOneFlashAndALowSoldierKeepsPulsing) {
    playerContral* s = makePlayer();
    hud->showHurtEft();
    // This flag is the lock: while it is false a further hit doesn't start another flash. It opens
    // again within 0.7 s.
    EXPECT_FALSE(hud->mCanupdatehurtEft);
    hud->showHurtEft();
    seconds(0.7f);
    EXPECT_TRUE(hud->mCanupdatehurtEft);
    // A fifth of full health counts as low, so the same call now leaves a pulse that is still
    // playing 0.7 s later.
    s->mCurHp = s->mHpAll * 0.2f;
    hud->showHurtEft();
    seconds(0.7f);
    auto entry = hud->mHurtEft->current(0);
    ASSERT_TRUE(entry);
    EXPECT_FLOAT_EQ(entry->timeScale, 0.5f);  // the slow pulse
}

// The package button carries the HUD's own choice of offer into the gift dialog it opens.
TEST_F(HudTest, ThePackageButtonOpensTheGiftOfferTheHudChose) {
    // Both purchases stored and level 4 are the inputs for which the rules test expects offer 11.
    // They have to be set before makePlayer, when the HUD makes its choice.
    PlayerData::m_isbuy99 = PlayerData::m_isbuy199 = 1;
    Global::m_curSelectedLodingLevelIdx = 4;
    makePlayer();
    auto* logic = part("package")->getComponent<zefUI::PackageLogic>();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->getPackageIdx(), 11);
    hud->keyBuy99Package();
    engine::Object* dialog = hud->openDialog();
    ASSERT_NE(dialog, nullptr);
    auto* gift = dialog->getComponentInChildren<zefUI::GiftDialog>(true);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Shpoidx, 11);
    EXPECT_EQ(Global::mGameState, Game_State_BuyDialog);
    // Put back by hand, because the marks are static and outlive this test's fixture.
    PlayerData::m_isbuy99 = PlayerData::m_isbuy199 = 0;
}

TEST_F(HudTest, TheReviveDialogHoldsTheBattle) {
    makePlayer();
    hud->showRelifeDialog();
    // The state changes within the call, so the battle is held before the dialog is counted a
    // frame later.
    EXPECT_EQ(Global::mGameState, Game_State_HeroDie);
    frames(1);
    EXPECT_EQ(countNamed("UI_relifeDialog(Clone)"), 1);
}

TEST_F(HudTest, AMapChangeForgetsTheOldPartsEnemiesAndLoadsTheNextPart) {
    playerContral* s = makePlayer();
    engine::Object* enemy = makeEnemy({3, 0});
    Global::m_unStealthAblemonster.emplace_back(enemy->getComponent<MonsterAi>());
    canvas->sendMessage("changeMap", engine::Value(std::string("Prefabs/maps/proving_ground_2")));
    // The list is static and refers to enemies of the old part, so it has to be empty as soon as
    // the change begins and not only when the new part has loaded.
    EXPECT_TRUE(Global::m_unStealthAblemonster.empty());
    EXPECT_TRUE(hud->MapLoading);
    seconds(1.2f);
    EXPECT_FALSE(hud->MapLoading);
    ASSERT_TRUE(s->mMapScript);
    EXPECT_EQ(s->mMapScript->object().name(), "proving_ground_2(Clone)");
}

TEST_F(HudTest, TheTutorialLevelHidesTheControlsAndItsSecondPartCarriesTheCryoGrenade) {
    Global::mIsInTeachLevel = true;
    makePlayer();
    for (const char* hidden : {"btnaddhp", "btn_gold_1", "package", "btn_prop_1", "btn_prop_2", "btn_prop_3"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_FALSE(moveStick->object().activeInHierarchy());
    EXPECT_FALSE(fireStick->object().activeInHierarchy());
    EXPECT_EQ(PlayerData::mListRole[0].mCurUsedItem, used_ItemType_bomb)
        << "the first part carries the grenade";
    // The change of grenade happens in the call itself, while the map is still loading. The
    // controls hidden at the start have to stay hidden through it.
    hud->changeMap("Prefabs/maps/proving_ground_2");
    EXPECT_EQ(PlayerData::mListRole[0].mCurUsedItem, used_ItemType_bomb2);
    EXPECT_FALSE(hud->m_shootStick->enabled());
    EXPECT_FALSE(shown("btn_prop_2"));
    // Lets the map load begun above run out before the test ends.
    seconds(1.2f);
}

// Without the pause button the top panel leaves no empty bay: its read-outs start where the button
// did, and the panel is narrower by the bay.
TEST_F(HudTest, TheTutorialTopPanelClosesUpWhereThePauseButtonWas) {
    // The shipped layout is measured before makePlayer, whose frames close the gap. The bay is the
    // distance from the pause button to the health read-out, and both the shift and the narrowing
    // have to equal it.
    const float panelWidth = part("img_gold_1")->transform().rect().sizeDelta.x;
    const float pauseX = part("btn_gold_1")->transform().rect().anchoredPosition.x;
    const float bay = part("hp")->transform().rect().anchoredPosition.x - pauseX;
    Global::mIsInTeachLevel = true;
    makePlayer();
    EXPECT_FLOAT_EQ(part("hp")->transform().rect().anchoredPosition.x, pauseX);
    EXPECT_FLOAT_EQ(part("img_gold_1")->transform().rect().sizeDelta.x, panelWidth - bay);
    hud->changeMap("Prefabs/maps/proving_ground_2");  // the second part hides again: no second shift
    EXPECT_FLOAT_EQ(part("hp")->transform().rect().anchoredPosition.x, pauseX);
}

TEST_F(HudTest, GameTimeRunsOnlyWhileTheBattleRuns) {
    makePlayer();
    // Zeroed after makePlayer, since its two frames already count as game time.
    Global::mGameTime = 0;
    seconds(1);
    EXPECT_NEAR(Global::mGameTime, 1, 0.05);
    // The clock isn't reset between the states, so it has to stay at the same 1 s through three
    // more seconds, one in each held state.
    for (Game_State held : {Game_State_Pause, Game_State_BuyDialog, Game_State_HeroDie}) {
        Global::mGameState = held;
        seconds(1);
        EXPECT_NEAR(Global::mGameTime, 1, 0.05) << held;
    }
}

TEST_F(HudTest, PauseDoesNothingWhileATimeBombIsPlanted) {
    playerContral* s = makePlayer();
    s->mIsEquipTimeBomb = true;
    hud->keyPause();
    // A pause that did get through would have had this frame to take effect.
    frames(1);
    EXPECT_EQ(Global::mGameState, Game_State_Runing);
}

TEST_F(HudTest, TheControlsTutorialStartsOnceAtOpenedLevelThree) {
    // The opened level, the level being fought and the flag for not yet taught all have to be in
    // place before makePlayer, whose first frames start the lesson.
    PlayerData::setOpenedLevel(3);
    PlayerData::mCurFightLevel = 3;
    Global::isteachChangeContral = false;
    makePlayer();
    EXPECT_TRUE(Global::isteachingChangeContral);
    EXPECT_TRUE(hud->mTeachObj);
    EXPECT_FALSE(hud->m_moveStick->enabled());
    engine::Object* arrow = hud->mTeachObj.tryGet();
    seconds(0.6f);
    EXPECT_FLOAT_EQ(arrow->transform().localScale().x, 1);
}

TEST_F(HudTest, ASpotlightTapIsIgnoredWhileItsHoleShrinks) {
    makePlayer();
    engine::Object* cam = world.create("camera");
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>();
    Global::mIsInTeachLevel = true;  // before the stealth step: only the move stick comes back
    hud->showGameMask({2, 1, 0}, {120, 80}, "The fuel depot");
    EXPECT_EQ(Global::mCameraState, Camera_state_moveAction);
    seconds(0.6f);  // the camera has arrived and the hole shrinks
    GameMaskPanel* mask = hud->m_maskPanel.tryGet();
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(mask->object().activeSelf());
    // The tap comes at 0.6 s, while the hole still shrinks, and has to leave the mask up. The same
    // tap at 1.1 s closes it.
    mask->clearMask();  // still shrinking
    EXPECT_TRUE(mask->object().activeSelf());
    seconds(0.5f);
    mask->clearMask();
    EXPECT_FALSE(mask->object().activeSelf());
    // The mask goes at once, but the camera needs this time to travel back. The state and the move
    // stick are checked only after that.
    seconds(0.6f);
    EXPECT_EQ(Global::mCameraState, Camera_state_normal);
    EXPECT_TRUE(hud->m_moveStick->enabled());
    EXPECT_FALSE(hud->m_shootStick->enabled());
}

TEST_F(HudTest, DialogueEndsGiveTheControlsBackAndDialogue68GivesAGunOnlyInTheTutorial) {
    playerContral* s = makePlayer();
    // Switched off first, so that finding the sticks on afterwards is the callback's doing.
    hud->setSticksEnabled(false);
    hud->cinemaCallback(68, false);
    EXPECT_TRUE(hud->m_moveStick->enabled());
    EXPECT_TRUE(hud->m_shootStick->enabled());
    // An index of -1 means that no gun is on trial. The same dialogue number is played again below
    // with only the tutorial flag changed.
    EXPECT_EQ(s->TriedGunIdx(), -1);
    Global::mIsInTeachLevel = true;
    hud->cinemaCallback(68, false);
    EXPECT_GE(s->TriedGunIdx(), 0);
}

}  // namespace
}  // namespace zefCommon::testing
