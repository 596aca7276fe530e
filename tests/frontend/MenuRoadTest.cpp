/*
 * Plays the cover, the main page, the opening cinematic and mission select the way a player would
 * meet them. A test sets the static progress and globals first, opens a view through the switcher,
 * lets enough game time run for the page to arrive, then taps or calls a handler and reads the
 * result. Results show up in the switcher's current view, in the view's own parts, in the progress
 * data, or in `loadedScene` when a scene was asked for. State that is set after a view has opened
 * may be too late for it, so the order of set, open, run and tap matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuRoadFixture.h"
#include "core/config/Global.h"
#include "core/config/WallClock.h"
#include "core/progress/PlayerData.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/CoverView.h"
#include "frontend/DailyReward.h"
#include "frontend/MainView.h"
#include "frontend/RateView.h"
#include "frontend/SelecteMission.h"
#include "frontend/ShopView.h"
#include "frontend/StartCinema.h"
#include "ui/dialogs/BuyDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/OpenBoxDialog.h"
#include "ui/dialogs/PackageLogic.h"
#include "ui/framework/ViewParts.h"
#include "ui/widgets/GuidView.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;
using zefCommon::PlayerData;

TEST_F(MenuRoadTest, TheCoverTakesNoTapInItsFirstSecondNorWithoutConsentThenLeadsAPlayerToTheMainPage) {
    // Marks the training lesson as done. Without it the accepted tap would load the training
    // lesson, as the new player's test below shows, and the main page would not be reached.
    PlayerData::mIsTeachGame0 = true;
    openMenus(zefCommon::ui_view_cover);
    ASSERT_NE(viewComponent<CoverView>(), nullptr);
    // The two runs sit on either side of the one-second limit: at 0.5 s the tap is ignored, and
    // after 0.6 s more, at 1.1 s, the cover is ready. From there on a refused tap can be blamed on
    // the missing consent and not on the time.
    run(0.5f);
    tap("Panel");
    frame();
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_cover) << "too early";

    run(0.6f);
    tap("consent/tick");  // consent withdrawn: the prompt goes and taps do nothing
    EXPECT_FALSE(parts::shown(part("tap")));
    tap("Panel");
    frame();
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_cover);
    // The consent is stored by the tap that leaves the cover, not by the tick itself. A refused
    // tap must leave the key absent, and the accepted one further down writes 1.
    EXPECT_FALSE(engine::Settings::current().hasKey("agreeprivacy"));

    tap("consent/tick");
    EXPECT_TRUE(parts::shown(part("tap")));
    tap("Panel");
    frame();
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_main);
    EXPECT_EQ(engine::Settings::current().getInt("agreeprivacy"), 1);
    EXPECT_NE(viewComponent<MainView>(), nullptr);
}

TEST_F(MenuRoadTest, TheCoversSoundAndMusicSwitchesShowTheirStateInPictureAndWord) {
    openMenus(zefCommon::ui_view_cover);
    auto* cover = viewComponent<CoverView>();
    ASSERT_NE(cover, nullptr);
    // The switches are set after the cover has opened, so keyShowSet has to redraw the icons from
    // them. This gives a known starting point of both on, whatever an earlier test left in the
    // globals.
    Global::mSoundEnable = Global::mMusicEnable = true;
    cover->keyShowSet();
    // Looks the part up again at each call, so it reads the picture shown at that moment. The
    // sprite names are compared letter by letter, odd spellings such as "paused_muisc" included.
    auto sprite = [&](const char* path) { return part(path)->getComponent<engine::Image>()->sprite(); };
    EXPECT_EQ(sprite("btnsound/icon"), "UITexture/paused/paused_sfx");
    EXPECT_EQ(sprite("btnmusic/icon"), "UITexture/paused/paused_muisc");
    cover->keySound();
    cover->keyMusic();
    EXPECT_FALSE(Global::mSoundEnable);
    EXPECT_FALSE(Global::mMusicEnable);
    EXPECT_EQ(sprite("btnsound/icon"), "UITexture/paused/paused_unsfx");
    EXPECT_EQ(sprite("btnmusic/icon"), "UITexture/paused/paused_unmusic");
    EXPECT_EQ(parts::text(part("btnsound/label")), "SOUND: OFF");
    cover->keySound();
    cover->keyMusic();
    EXPECT_EQ(sprite("btnsound/icon"), "UITexture/paused/paused_sfx");
    EXPECT_EQ(parts::text(part("btnmusic/label")), "MUSIC: ON");
}

TEST_F(MenuRoadTest, ANewPlayersFirstTapOpensTheTrainingLessonAndReportsItOnce) {
    // The test relies on fresh progress. If the training flag were already set, the tap would lead
    // to the main page and no scene would be asked for.
    ASSERT_FALSE(PlayerData::mIsTeachGame0);
    openMenus(zefCommon::ui_view_cover);
    // Waits out the first second, during which the cover ignores taps.
    run(1.1f);
    tap("Panel");
    frame();
    EXPECT_EQ(loadedScene, "Loading");
    EXPECT_EQ(PlayerData::mCurFightLevel, CoverView::kTrainingLevel);
    EXPECT_TRUE(Global::mIsInTeachLevel);
    EXPECT_EQ(engine::Settings::current().getString("startteach"), "1");
}

TEST_F(MenuRoadTest, TheMainPageTakesNoTapUntilItsButtonsHaveArrivedThenOpensMissionSelect) {
    PlayerData::mIsTeachGame0 = true;
    openMenus(zefCommon::ui_view_main);
    auto* page = viewComponent<MainView>();
    ASSERT_NE(page, nullptr);
    // The buttons are dead while they move in. The run of 1.5 s and the check of introDone() make
    // sure that the taps below meet a page that listens.
    EXPECT_FALSE(parts::touchable(part("SinglePlayer")));
    run(1.5f);
    ASSERT_TRUE(page->introDone());

    tap("MutiPlayer");  // four missions are not done yet
    EXPECT_EQ(parts::text(part("MessagePanel/box/text")), "will Open after finish mission 4");
    // A refused button must not start the leaving fade, otherwise the tap on the other button
    // further down would find a page already on its way out.
    EXPECT_FALSE(page->isLeaving());
    run(0.35f);  // the box opens from zero height
    tap("MessagePanel/box/btn_close");
    run(0.4f);

    tap("SinglePlayer");
    EXPECT_TRUE(page->isLeaving());
    // The two runs bracket the end of the fade: 1.0 s falls short of 1.15 s, so the main page is
    // still current, and 1.0 + 0.25 = 1.25 s lies past it.
    run(1.0f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_main) << "the background fade ends at 1.15 s";
    run(0.25f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_choosemission);
    EXPECT_NE(viewComponent<SelecteMission>(), nullptr);
}

TEST_F(MenuRoadTest, ANewPlayerOnTheMainPageIsSentToTheTrainingLesson) {
    openMenus(zefCommon::ui_view_main);
    run(1.5f);
    // The message is looked up in the whole world by the name of its clone, and its button is
    // clicked through the component, so neither the view's parts nor the hit test take part here.
    engine::Object* box = world.find("UI_MsgDialog(Clone)");
    ASSERT_NE(box, nullptr) << "the welcome message";
    box->findChild("btn_ok")->getComponent<engine::Button>()->click();
    run(0.6f);
    EXPECT_EQ(loadedScene, "Loading");
    EXPECT_EQ(PlayerData::mCurFightLevel, 100000);
}

TEST_F(MenuRoadTest, EveryOtherFailureFromTheThirdBringsTheMainPageAGiftOffer) {
    PlayerData::mIsTeachGame0 = true;
    PlayerData::setOpenedLevel(3);
    struct Case {
        int failures;
        bool failedLately;
        bool offer;
    };
    // An offer needs three things at once: at least three failures, an odd count, and the flag of
    // a recent failure. 2 is too few, 3 brings the offer, 4 is even, and 5 would qualify by its
    // count but has no flag.
    for (const Case c :
         {Case{2, true, false}, Case{3, true, true}, Case{4, true, false}, Case{5, false, false}}) {
        SCOPED_TRACE(c.failures);
        // Closing the menus also destroys the open offers, so the one from the case with 3
        // failures is not counted again in the case with 4.
        closeMenus();
        Global::m_faildCount = c.failures;
        Global::m_showcitypackage = c.failedLately;
        openMenus(zefCommon::ui_view_main);
        EXPECT_TRUE(world.findComponents<GiftDialog>().empty()) << "not before the buttons have arrived";
        run(1.5f);
        EXPECT_EQ(world.findComponents<GiftDialog>().size(), c.offer ? 1u : 0u);
        // The flag is used up by an offer and otherwise stays as it was: after 3 failures it is
        // cleared, after 2 or 4 it is still set for a later visit, and in the last case it was
        // never set.
        EXPECT_EQ(Global::m_showcitypackage, c.failedLately && !c.offer) << "the flag goes with the offer";
    }
}

TEST_F(MenuRoadTest, TheMainPageCelebratesABoughtPackAndLeavesItsBoxesToThePurchase) {
    PlayerData::mIsTeachGame0 = true;
    openMenus(zefCommon::ui_view_main);
    run(1.5f);
    auto celebrations = [&] {
        int n = 0;
        // Walks up from each rig to its root and counts the rig when it or an ancestor carries the
        // celebration's name. The break leaves the climb at the first match, so a rig below two
        // such objects would still count once.
        for (engine::SkeletonGraphic* rig : world.findComponents<engine::SkeletonGraphic>())
            for (engine::Object* o = &rig->object(); o; o = o->parent())
                if (o->name().starts_with("buy_inShopSuccess")) {
                    ++n;
                    break;
                }
        return n;
    };
    for (const auto& [item, shown] : {std::pair{5, 0}, std::pair{8, 1}, std::pair{15, 1}}) {
        SCOPED_TRACE(item);
        // The item is set before the flag is raised, and the flag stays up for a single frame, so
        // the page meets one purchase with its item already in place. Item 5 brings no
        // celebration, 8 and 15 bring one each.
        Global::mcurBuyidx = item;
        Global::mupdateBuy = true;
        frame();
        Global::mupdateBuy = false;
        EXPECT_EQ(celebrations(), shown);
        EXPECT_TRUE(world.findComponents<OpenBoxDialog>().empty());
        run(2.5f);
        EXPECT_EQ(celebrations(), 0) << "gone after 2.4 s";
    }
}

TEST_F(MenuRoadTest, TheMainPagesPlusButtonsOpenTheStaminaQuickBuyOrTheShopOnItsCashAndGoldTabs) {
    PlayerData::mIsTeachGame0 = true;
    for (const auto& [button, page] : {std::pair{"cash/btn_add", 3}, std::pair{"gold/btn_add", 2}}) {
        SCOPED_TRACE(button);
        openMenus(zefCommon::ui_view_main);
        run(1.5f);
        tap(std::string("TitleBar/CurrencyBar/") + button);
        // Leaves time for the background fade, which ends at 1.15 s, before the view is read.
        run(1.3f);
        EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_shop);
        auto* shop = viewComponent<ShopView>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->page(), page);
        // Takes the shop away so that the next pass starts from a new main page, with its buttons
        // moving in again.
        closeMenus();
    }
    openMenus(zefCommon::ui_view_main);
    run(1.5f);
    tap("TitleBar/CurrencyBar/phy/btn_add");
    frame();
    const auto dialogs = world.findComponents<BuyDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front()->mBuyType, buyType_phy);
    // The stamina button opens its dialog over the page, while the two other buttons switch to the
    // shop.
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_main);
}

/// The picture a package button shows for `item`, from the button's own table.
std::string packagePicture(int item) {
    // The expected picture comes from the same table that the button uses. The checks therefore
    // prove that button and table agree and go on working when a pack gets another picture.
    PackageLogic::Icon icon;
    return PackageLogic::iconFor(item, icon) ? icon.sprite : "";
}

TEST_F(MenuRoadTest, TheMainPageAndHubPackageButtonsShowTheirPackAndOfferIt) {
    PlayerData::mIsTeachGame0 = true;
    Global::mPackageIdx = 10;  // a pack drawn elsewhere: the pages offer what their buttons show
    // Checks one package button from its pack to its offer. The global index was set to 10, a
    // value that neither button shows, so an offer of 11 or 17 can only have come from the button,
    // and a 10 left unchanged shows that opening it drew no new pack.
    auto check = [this](engine::Object* button, int pack) {
        ASSERT_NE(button, nullptr);
        const auto* logic = button->getComponent<PackageLogic>();
        ASSERT_NE(logic, nullptr);
        EXPECT_EQ(logic->getPackageIdx(), pack);
        EXPECT_EQ(button->getComponent<engine::Image>()->sprite(), packagePicture(pack));
        EXPECT_FALSE(parts::shown(button->findChild("time"))) << "a fixed pack has no countdown";
        EXPECT_EQ(offerOpenedBy(button), pack);
        EXPECT_EQ(Global::mPackageIdx, 10) << "nothing drawn";
    };
    openMenus(zefCommon::ui_view_main);
    run(1.5f);
    {
        SCOPED_TRACE("main page");
        check(part("btngift"), 11);
    }
    closeMenus();
    // The hub is built straight from its prefab and not through the switcher. part() searches the
    // switcher's view, so the button has to be found from the hub's own root.
    engine::Object* hub = engine::Resources::instantiate(world, "Prefabs/UI_hub");
    ASSERT_NE(hub, nullptr);
    frame();
    SCOPED_TRACE("hub");
    check(hub->findChild("btn_offer"), 17);
}

TEST_F(MenuRoadTest, SkippingTheOpeningCinematicStartsTheFirstMissionAndMarksItSeen) {
    engine::Object* cinema = world.create("UI_StartCinema");
    // Any level other than 0 will do here: it makes the 0 expected below proof that the cinematic
    // wrote it. The same holds for the 12 in the next test.
    PlayerData::mCurFightLevel = 12;
    auto* script = cinema->addComponent<StartCinema>();
    frame();
    script->keySkip();
    script->animaCompelte();  // the animation ending as well starts nothing more
    frame();
    EXPECT_EQ(loadedScene, "LoadingScene");
    EXPECT_EQ(PlayerData::mCurFightLevel, 0);
    EXPECT_EQ(engine::Settings::current().getString("teachCinema"), "1");
}

TEST_F(MenuRoadTest, TheOpeningCinematicPlaysItsStoryToTheEndOrUntilSkippedThenStartsTheFirstMission) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played out");
        closeMenus();
        // The fixture keeps the last scene asked for. Without the clearing, the second pass would
        // still hold the name from the first and pass without asking for anything.
        loadedScene.clear();
        PlayerData::mCurFightLevel = 12;
        openMenus(zefCommon::ui_view_startcinema);
        ASSERT_NE(viewComponent<StartCinema>(), nullptr) << "the view's own screen, not the stand-in";
        auto* film = part("film")->getComponent<engine::SkeletonGraphic>();
        ASSERT_NE(film, nullptr);
        ASSERT_NE(film->current(0), nullptr);
        EXPECT_EQ(film->current(0)->animationName(), "play");
        run(2);
        if (skip) {
            tap("btn_skip");
            frame();
        } else {
            // Together with the 2 s above this makes 14 s, with the film still playing. The 3 s
            // after it lead to 17 s, so the end of the film has to fall between the two.
            run(12);
            EXPECT_TRUE(loadedScene.empty()) << "still playing";
            run(3);
        }
        EXPECT_EQ(loadedScene, "LoadingScene");
        EXPECT_EQ(PlayerData::mCurFightLevel, 0);
    }
}

/// Mission select opened on a given opened-level counter.
class MissionSelectTest : public MenuRoadTest {
protected:
    /// With the armour, weapon and multiplayer tutorials done and the arsenal seen, the selection
    /// follows the counter.
    SelecteMission* openAt(int openedLevel) {
        PlayerData::mIsTeachEquip = PlayerData::mIsTeachAddeuip = PlayerData::m_isteachMuliti = true;
        // This key is what counts as having seen the arsenal. With the counter at 0 or 1 and the
        // key missing, the page would open an overlay on the arsenal button and select the first
        // mission instead of the counter's.
        engine::Settings::current().setInt("jhk", 1);
        PlayerData::setOpenedLevel(openedLevel);
        Global::mshowSaleShop = false;  // the sale offer a returning player meets on arrival stays shut
        openMenus(zefCommon::ui_view_choosemission);
        run(0.6f);
        return viewComponent<SelecteMission>();
    }
    // Stage and mission count from 0 here and from 1 in the layout, so mark(0, 3) finds
    // "PageView/mission_task_1/mission_mark_4".
    engine::Object* mark(int stage, int mission) {
        return part("PageView/mission_task_" + std::to_string(stage + 1) + "/mission_mark_" +
                    std::to_string(mission + 1));
    }
    static std::string sprite(engine::Object* o) { return o->getComponent<engine::Image>()->sprite(); }
};

TEST_F(MissionSelectTest, MarksAreLockedCurrentOrPassedByTheOpenedLevelCounter) {
    struct Case {
        int openedLevel, stage, mission;
        bool touchable;
        const char* picture;
        bool selected;
    };
    // A mark's place in the order is stage * 4 + mission, compared with the counter. With 5
    // opened, mark 1-1 is 4 + 1 = 5 and current, 0-3 is 3 and passed, and 1-2 is 6 and locked. The
    // fourth mark of a stage has boss pictures of its own for the three states. A counter of 16 is
    // cut to 15, which is mark 3-3.
    const Case cases[] = {
        {0, 0, 0, true, "UITexture/mission/mission_mark_2", true},  // current: the layout's own picture
        {0, 0, 1, false, "UITexture/mission/mission_mark_3", false},
        {0, 0, 3, false, "UITexture/mission/city_quset_boss_1", false},
        {0, 3, 2, false, "UITexture/mission/mission_mark_3", false},
        {5, 0, 3, true, "UITexture/mission/city_quset_boss_2", false},
        {5, 1, 0, true, "UITexture/mission/mission_mark_1_1", false},
        {5, 1, 1, true, "UITexture/mission/mission_mark_2", true},
        {5, 1, 2, false, "UITexture/mission/mission_mark_3", false},
        {16, 3, 3, true, "UITexture/mission/city_quset_boss_0", true},  // written back as 15
        {16, 3, 2, true, "UITexture/mission/mission_mark_1_1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("opened " + std::to_string(c.openedLevel) + ", mark " + std::to_string(c.stage) + "-" +
                     std::to_string(c.mission));
        closeMenus();
        ASSERT_NE(openAt(c.openedLevel), nullptr);
        engine::Object* m = mark(c.stage, c.mission);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(parts::touchable(m), c.touchable);
        EXPECT_EQ(sprite(m), c.picture);
        EXPECT_EQ(parts::shown(m->findChild("selected")), c.selected);
    }
    EXPECT_EQ(PlayerData::OpenedLevel(), 15);
}

TEST_F(MissionSelectTest, AMarkShowsTheStarsEarnedFromTheLeftAndALockedMarkShowsNone) {
    // Two stars are earned, but not the first one. The mark shows star_0 and star_1, so it counts
    // the stars and fills from the left instead of showing which goals were met.
    PlayerData::mStarNum[1] = {0, 1, 1};
    PlayerData::mStarNum[2] = {1, 1, 1};  // mission 2 is still locked at counter 1
    openAt(1);
    engine::Object* passed = mark(0, 1);
    EXPECT_TRUE(parts::shown(passed->findChild("star_0")));
    EXPECT_TRUE(parts::shown(passed->findChild("star_1")));
    EXPECT_FALSE(parts::shown(passed->findChild("star_2")));
    for (const char* star : {"star_0", "star_1", "star_2"})
        EXPECT_FALSE(parts::shown(mark(0, 2)->findChild(star)));
}

TEST_F(MissionSelectTest, PlayStartsTheSelectedMissionThroughTheTeamViewAndALockedMarkCannotBeChosen) {
    SelecteMission* screen = openAt(1);
    ASSERT_NE(screen, nullptr);
    // The press goes to the locked mark's own position through the hit test. The selection must
    // stay on 1, the mission the page chose by itself.
    const engine::Vec3 locked = mark(0, 3)->transform().position();
    EXPECT_EQ(screen->selectedLevel(), 1);  // the counter's mission
    press(1, {locked.x, locked.y});
    lift(1, {locked.x, locked.y});
    EXPECT_EQ(screen->selectedLevel(), 1);
    tap("PageView/mission_task_1/mission_mark_1");
    EXPECT_EQ(screen->selectedLevel(), 0);
    // The label counts from 1, so the mission with index 0 reads "1".
    EXPECT_EQ(parts::text(part("mission_bg_2.png/smalllevelId")), "1");
    const auto* level = Global::mLevelData.find(0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(parts::text(part("mission_bg_2.png/mission_name_3.png/reward")),
              "X " + std::to_string(level->Gold()));

    tap("mission_bg_2.png/btn_battle");
    screen->keyEquipment();  // a second leaving handler during the fade switches nothing more
    // The mission and the permission to enter the game are set by the tap itself, before the fade
    // has ended. The team view is current only after the run below, and it would be the equipment
    // view if the second handler had been obeyed.
    EXPECT_EQ(PlayerData::mCurFightLevel, 0);
    EXPECT_EQ(Global::m_curSelectedLodingLevelIdx, 0);
    EXPECT_TRUE(TeamView::canIntoGame);
    run(0.6f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_team);
    EXPECT_NE(viewComponent<TeamView>(), nullptr);
}

/// The tutorial overlay of mission select, if one is open: what it points at and its text.
GuidView* missionSelectGuide(engine::World& world) {
    // Skips overlays that are switched off, so a hidden one counts as none. The result is null
    // when no overlay is active.
    for (GuidView* g : world.findComponents<GuidView>())
        if (g->object().activeInHierarchy()) return g;
    return nullptr;
}

TEST_F(MissionSelectTest, EachUnfinishedTutorialPointsAtItsButtonAndTheRestWaitUntilItIsDone) {
    struct Case {
        const char* name;
        bool equipDone, weaponDone, ownsArmour, arsenalShown;
        int openedLevel;
        const char* target;  // nullptr: no overlay
        const char* text;    // nullptr: the text panel hidden
        bool selectsCounter;
    };
    // The steps are tried in the order armour, weapon, arsenal, and the first unfinished one
    // decides. In the second case the armour step is open but there is no armour to put on: no
    // overlay appears, and the weapon step does not move up to take its place.
    const Case cases[] = {
        {"armour, owned", false, false, true, true, 1, "btn_equip", "Try to add your armor", false},
        {"armour, none owned", false, false, false, true, 1, nullptr, nullptr, false},
        {"weapon", true, false, true, true, 1, "btn_equip", "Try to change or add your weapon", false},
        {"arsenal not yet shown", true, true, true, false, 1, "btn_arsenal", nullptr, false},
        {"all done", true, true, true, true, 1, nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData::setOpenedLevel(c.openedLevel);
        // Armour and settings outlive a pass of the loop, so both are cleared before the case sets
        // what it needs.
        PlayerData::mListEquip.clear();
        if (c.ownsArmour) PlayerData::addEquip(0);
        engine::Settings::current().deleteKey("jhk");
        if (c.arsenalShown) engine::Settings::current().setInt("jhk", 1);
        PlayerData::mIsTeachEquip = c.equipDone;
        PlayerData::mIsTeachAddeuip = c.weaponDone;
        PlayerData::m_isteachMuliti = true;
        Global::mshowSaleShop = false;
        openMenus(zefCommon::ui_view_choosemission);
        run(1.0f);
        auto* screen = viewComponent<SelecteMission>();
        ASSERT_NE(screen, nullptr);
        GuidView* guide = missionSelectGuide(world);
        if (!c.target) {
            EXPECT_EQ(guide, nullptr);
        } else {
            ASSERT_NE(guide, nullptr);
            ASSERT_NE(guide->target(), nullptr);
            EXPECT_EQ(guide->target()->name(), c.target);
            if (c.text) {
                ASSERT_TRUE(parts::shown(guide->textPanel()));
                const auto* label = guide->textPanel()->getComponentInChildren<engine::Text>();
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->text(), c.text);
            } else
                EXPECT_FALSE(parts::shown(guide->textPanel()));
            // An open overlay holds the selection on the first mission although the counter stands
            // at 1. In the case with everything done, the selection follows the counter.
            EXPECT_EQ(screen->selectedLevel(), 0);
            // The next-mission arrow leads the overlay on to the battle button.
            screen->keyNextMission();
            EXPECT_EQ(guide->target()->name(), "btn_battle");
            EXPECT_FALSE(parts::shown(guide->textPanel()));
        }
        if (!c.target) {
            EXPECT_EQ(screen->selectedLevel(), c.selectsCounter ? 1 : 0);
        }
        closeMenus();
    }
}

TEST_F(MissionSelectTest, TheCurrentMarkGlowsAndAJustWonMissionsMarkBurstsOnceBehindIt) {
    // Has to be set before the page opens, which plays the burst and clears the flag. With the
    // counter at 2 the mission just won is 1, mission 2 is the current one, and mission 0 was
    // passed earlier and shows no effect.
    Global::m_showpassEftInMissionSelected = true;
    openAt(2);
    auto effects = [&](int mission) {
        std::vector<engine::Object*> found;
        engine::Object* m = mark(0, mission);
        // Looks at the mark's direct children only and picks them by the start of their name, so
        // glow and burst are found alike. The animation name tells them apart.
        for (int i = 0; i < m->childCount(); ++i)
            if (m->child(i)->name().starts_with("ui_missioneft")) found.push_back(m->child(i));
        return found;
    };
    ASSERT_EQ(effects(2).size(), 1u);
    EXPECT_EQ(effects(2)[0]->getComponent<engine::SkeletonGraphic>()->current(0)->animationName(), "standby");
    ASSERT_EQ(effects(1).size(), 1u);
    EXPECT_EQ(mark(0, 1)->child(0), effects(1)[0]) << "drawn behind the mark";
    EXPECT_EQ(effects(1)[0]->getComponent<engine::SkeletonGraphic>()->current(0)->animationName(), "move2");
    EXPECT_TRUE(effects(0).empty());
    EXPECT_FALSE(Global::m_showpassEftInMissionSelected) << "once for each win";
}

TEST_F(MissionSelectTest, AWinsRateRequestOpensTheRateDialogFromTheFifthMissionOn) {
    // The counter starts at 0, so 4 stands for the fifth mission. At 3 no dialog opens and the
    // request stays set; at 4 it is answered and cleared.
    for (const auto& [ol, asked] : {std::pair{3, false}, std::pair{4, true}}) {
        SCOPED_TRACE(ol);
        closeMenus();
        RateView::hasRateView = false;
        Global::m_showRateOutGame = true;
        openAt(ol);
        EXPECT_EQ(world.findComponents<RateView>().size(), asked ? 1u : 0u);
        EXPECT_EQ(Global::m_showRateOutGame, !asked) << "the request waits for a later visit";
        for (RateView* r : world.findComponents<RateView>()) r->KeyExit();
        frame();
    }
}

TEST_F(MissionSelectTest, LeavingFadesThePicturesAndHidesTheRigsAtOnce) {
    SelecteMission* screen = openAt(2);
    ASSERT_NE(screen, nullptr);
    engine::Object* glow = nullptr;
    engine::Object* m = mark(0, 2);
    for (int i = 0; i < m->childCount(); ++i)
        if (m->child(i)->name().starts_with("ui_missioneft")) glow = m->child(i);
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->activeInHierarchy());
    // One frame after the exit the rig is already hidden while the mark is still active, and the
    // view has changed 0.6 s later. Hiding the rig at the end of the fade would leave it at full
    // strength over fading pictures.
    screen->keyExit();
    frame();
    EXPECT_FALSE(glow->activeInHierarchy()) << "a rig cannot fade";
    EXPECT_TRUE(m->activeInHierarchy()) << "the mark fades";
    run(0.6f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_main);
}

TEST_F(MissionSelectTest, TheFirstVisitsPointTheWayFromTheArmourToTheArsenalToTheFirstBattle) {
    struct Case {
        bool armourTaught, ownsArmour, weaponTaught, arsenalSeen;
        int openedLevel;
        const char* target;  // the control the overlay leaves open, or none
        const char* text;    // its words, or none (the text panel hidden)
        bool arrow;          // the battle arrow, which is no overlay
    };
    // The arsenal step applies while the counter is 0 or 1; at 2 it is dropped even if the arsenal
    // was not seen. The battle arrow comes when the whole chain is done, so the case without
    // armour shows neither overlay nor arrow.
    const Case cases[] = {
        {false, true, false, false, 0, "btn_equip", "Try to add your armor", false},
        {false, false, false, false, 0, nullptr, nullptr, false},  // no piece to put on yet
        {true, true, false, true, 0, "btn_equip", "Try to change or add your weapon", false},
        {true, true, true, false, 0, "btn_arsenal", nullptr, false},
        {true, true, true, false, 1, "btn_arsenal", nullptr, false},
        {true, true, true, true, 0, nullptr, nullptr, true},
        {true, true, true, true, 1, nullptr, nullptr, true},
        {true, true, true, false, 2, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target ? c.target : "no overlay") + " at counter " +
                     std::to_string(c.openedLevel));
        closeMenus();
        // What the last case opened over the page goes with it.
        for (DailyReward* box : world.findComponents<DailyReward>()) world.destroy(box->object().root());
        for (MessageDialog* box : world.findComponents<MessageDialog>()) world.destroy(box->object().root());
        PlayerData::mIsTeachEquip = c.armourTaught;
        PlayerData::mIsTeachAddeuip = c.weaponTaught;
        PlayerData::m_isteachMuliti = true;
        PlayerData::mListEquip.clear();
        if (c.ownsArmour) PlayerData::addEquip(0);
        if (c.arsenalSeen) {
            engine::Settings::current().setInt("jhk", 1);
        } else {
            engine::Settings::current().deleteKey("jhk");
        }
        PlayerData::setOpenedLevel(c.openedLevel);
        // Made claimable again for each case, because a daily reward opened in an earlier case
        // uses the claim up.
        PlayerData::mCanGetDailyReward = true;
        Global::mshowSaleShop = false;
        openMenus(zefCommon::ui_view_choosemission);
        run(0.6f);
        engine::Object* overlay = part("teachPanel(Clone)");
        ASSERT_EQ(overlay != nullptr, c.target != nullptr);
        EXPECT_EQ(part("teachArrow(Clone)") != nullptr, c.arrow);
        // The daily reward waits while an overlay holds the page.
        EXPECT_EQ(world.findComponent<DailyReward>() != nullptr, c.target == nullptr);
        // Without an overlay there is no pointed control to try, so the rest of the case does not
        // apply.
        if (!overlay) continue;
        engine::Object* words = overlay->findChild("txtPanel");
        EXPECT_EQ(parts::shown(words), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(parts::text(words->findChild("describ")), c.text);
        }
        // Only the pointed control takes a press: the battle button lies under the overlay.
        tap("mission_bg_2.png/btn_battle");
        run(0.6f);
        EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_choosemission);
        // Follows the pointed control to its view, which proves that the overlay lets this one
        // press through after it has held back the battle button.
        tap(c.target);
        run(0.6f);
        EXPECT_EQ(switcher->currentView(), std::string(c.target) == "btn_equip" ? zefCommon::ui_view_equip
                                                                                : zefCommon::ui_view_arsenal);
    }
}

TEST_F(MissionSelectTest, SwipingToTheStageThatHoldsTheCounterSelectsItsCurrentMission) {
    SelecteMission* screen = openAt(6);
    ASSERT_NE(screen, nullptr);
    // The selected level counts within the stage: a counter of 6 is 1 * 4 + 2, so stage 1 and
    // mission 2. Moving left lands on mission 0 of stage 0, and coming back selects 2 again.
    EXPECT_EQ(screen->selectedStage(), 1);
    EXPECT_EQ(screen->selectedLevel(), 2);
    screen->keyL();
    run(0.4f);
    EXPECT_EQ(screen->selectedStage(), 0);
    EXPECT_EQ(screen->selectedLevel(), 0) << "another open stage: its first mission";
    EXPECT_TRUE(parts::shown(part("r")));
    EXPECT_FALSE(parts::shown(part("l")));
    screen->keyR();
    run(0.4f);
    EXPECT_EQ(screen->selectedLevel(), 2);
    screen->keyR();  // stage 3 wholly locked: recorded, but nothing there can start
    run(0.4f);
    EXPECT_EQ(screen->selectedStage(), 2);
    EXPECT_FALSE(parts::touchable(part("mission_bg_2.png/btn_battle")));
}

TEST_F(MissionSelectTest, ThePackageButtonCountsDownTheTimedSaleAndRenewsItWhenItsTwoHoursAreUp) {
    double now = 1'800'000'000;
    // The source reads `now` by reference, so changing the variable moves the clock for the page
    // without waiting.
    zefCommon::WallClock::setSource([&now] { return now; });
    // Empties the running sale, so that the offer is drawn under the test's clock and its start
    // time can be read from the front of the list.
    Global::mCurSaleItem.clear();
    Global::mCurSaleItemTime.clear();
    ASSERT_NE(openAt(4), nullptr);
    engine::Object* button = part("btngift");
    ASSERT_NE(button, nullptr);
    const auto* logic = button->getComponent<PackageLogic>();
    ASSERT_NE(logic, nullptr);
    const int first = Global::getCurSaleItem();
    EXPECT_EQ(logic->getPackageIdx(), first);
    EXPECT_EQ(button->getComponent<engine::Image>()->sprite(), packagePicture(first));
    // One second after the start, 7200 - 1 = 7199 s are left, shown as 01 : 59 : 59. Adding 7199
    // below reaches exactly 7200 s, the moment at which the pack is renewed.
    now = Global::mCurSaleItemTime.front() + 1;
    frame();
    EXPECT_EQ(parts::text(button->findChild("time")), "01 : 59 : 59");
    EXPECT_EQ(offerOpenedBy(button), first);

    now += 7199;  // two hours since the offer came
    frame();
    const int renewed = Global::getCurSaleItem();
    EXPECT_NE(renewed, first) << "a new pack, never the one it replaces";
    EXPECT_EQ(logic->getPackageIdx(), renewed);
    EXPECT_EQ(button->getComponent<engine::Image>()->sprite(), packagePicture(renewed));
    // The pack and its picture are read after the first frame, the countdown after a second one.
    // The clock stands still between the two, so the full two hours are still shown.
    frame();
    EXPECT_EQ(parts::text(button->findChild("time")), "02 : 00 : 00");
    EXPECT_EQ(offerOpenedBy(button), renewed);
    // Takes away the source, which refers to a local variable of this test and would otherwise be
    // read by whatever asks for the time next.
    zefCommon::WallClock::setSource({});
}

}  // namespace
}  // namespace zefUI::testing
