/*
 * Starts the menu's view switcher in a test world and checks which view it puts up, when it swaps
 * views and what it leaves behind. Small prefabs written to temporary assets give it something to
 * load. The tests set the static state (game state, battle flags, queued view) first, because the
 * first view is already chosen by the end of the scene's first frame. Later swaps go through a
 * queue: an id becomes the next view, set by a leaving view or directly, and loadView() turns it
 * into an object.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TempAssets.h"
#include "ui/framework/MenuView.h"
#include "ui/framework/UIManager.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;

/// A menu view whose panel slides out when it leaves.
std::string viewPrefab(const std::string& name) {
    // The exit parts are paths below the view's root, joined by ';', so they must match the object
    // names nested further down. The EventSystem sits inside the canvas, so its presence tells a
    // test whether the view still takes input.
    return "<object name=\"" + name +
           "\">\n"
           "  <MenuView mCanvas=\"@Canvas\" mExitParts=\"@Canvas/panel;@Canvas/title\"/>\n"
           "  <object name=\"Canvas\">\n"
           "    <Canvas/>\n"
           "    <object name=\"EventSystem\"><EventSystem/></object>\n"
           "    <object name=\"panel\" size=\"300 200\"><Image/></object>\n"
           "    <object name=\"title\" size=\"300 40\" pos=\"0 200\"><Text text=\"" +
           name + "\"/></object>\n  </object>\n</object>\n";
}

class UIManagerTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // File and root object share one name, so a loaded view can be recognised by it, as in
        // "coverView(Clone)".
        for (const char* name :
             {"MianView", "UI_equip", "UI_upgrade", "UI_skill", "UI_shop2", "coverView", "UI_StartCinema",
              "UI_arsenal", "UI_achivement", "UI_mission_1", "ui_team", "UI_MulityLaucher", "UI_equip_pvp"})
            assets.write(std::string("Prefabs/") + name + ".xml", viewPrefab(name));
        // These statics outlive a test; a view queued by an earlier one would otherwise decide
        // what this one sees.
        UIManager::next_PrefabView = zefCommon::ui_view_none;
        UIManager::allowTeamViewStart = {};
    }
    void TearDown() override {
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(assets.errors.empty()) << assets.errors.front();
        // A test may have stored a callback that captures its own locals, so it is dropped before
        // the base fixture tears down.
        UIManager::allowTeamViewStart = {};
        ScreensTest::TearDown();
    }

    /// The menu scene's main camera with its switcher, started.
    UIManager* startMenuScene() {
        // Flags and the queued view must be set before this call: the single frame below is enough
        // for the switcher to choose and load its first view.
        engine::Object* camera = world.create("MianCamera");
        camera->setTag("MainCamera");
        UIManager* switcher = camera->addComponent<UIManager>();
        frame();
        return switcher;
    }
    // Looks at root objects only and skips those already destroyed, which can still stand in the
    // list.
    int viewsAlive() const {
        int n = 0;
        for (const auto& r : world.roots())
            if (r->getComponent<MenuView>() && !r->destroyed()) ++n;
        return n;
    }

    engine::testing::TempAssets assets;
};

TEST_F(UIManagerTest, FirstStartOfTheAppShowsTheCoverWhateverWasLeftForLater) {
    UIManager::next_PrefabView = zefCommon::ui_view_mulity;
    UIManager* switcher = startMenuScene();
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_cover);
    EXPECT_EQ(switcher->viewObject()->name(), "coverView(Clone)");
    EXPECT_EQ(switcher->NextView(), zefCommon::ui_view_none);
}

TEST_F(UIManagerTest, AfterABattleTheFirstSetFlagChoosesTheViewAndOnlyItIsCleared) {
    struct Case {
        bool nextLevel, retry, upgrade;
        zefCommon::ui_view later;
        zefCommon::ui_view shown;
    };
    // Rows run in order of precedence: next level, retry, upgrade, the queued view, then the main
    // view. The second row sets retry and upgrade together, so the team view wins and the upgrade
    // flag must survive.
    const Case cases[] = {
        {true, true, false, zefCommon::ui_view_none, zefCommon::ui_view_choosemission},
        {false, true, true, zefCommon::ui_view_none, zefCommon::ui_view_team},
        {false, false, true, zefCommon::ui_view_mulity, zefCommon::ui_view_equip},
        {false, false, false, zefCommon::ui_view_mulity, zefCommon::ui_view_mulity},
        {false, false, false, zefCommon::ui_view_none, zefCommon::ui_view_main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shown));
        Global::mGameState = zefCommon::Game_State_success;
        Global::mNextLevel = c.nextLevel;
        Global::mRetryGame = c.retry;
        Global::mToupgrade = c.upgrade;
        UIManager::next_PrefabView = c.later;
        bool teamMayStart = false;
        UIManager::allowTeamViewStart = [&] { teamMayStart = true; };

        UIManager* switcher = startMenuScene();
        EXPECT_EQ(switcher->currentView(), c.shown);
        // Works out which single source was used up. For {false, true, true}: nextLevelUsed is
        // false, retryUsed true and upgradeUsed false, so mRetryGame must now be false while
        // mToupgrade is still true.
        const bool nextLevelUsed = c.nextLevel;
        const bool retryUsed = !nextLevelUsed && c.retry;
        const bool upgradeUsed = !nextLevelUsed && !retryUsed && c.upgrade;
        EXPECT_EQ(Global::mNextLevel, c.nextLevel && !nextLevelUsed);
        EXPECT_EQ(Global::mRetryGame, c.retry && !retryUsed);
        EXPECT_EQ(Global::mToupgrade, c.upgrade && !upgradeUsed);
        EXPECT_EQ(teamMayStart, retryUsed);
        const bool laterUsed = !c.nextLevel && !c.retry && !c.upgrade && c.later != zefCommon::ui_view_none;
        EXPECT_EQ(UIManager::next_PrefabView, laterUsed ? zefCommon::ui_view_none : c.later);
        // The switcher goes first, so the next pass starts with a single one. The views are then
        // destroyed and a frame is run, or they would still be there when the next case starts.
        world.destroyImmediate(&switcher->object());
        for (const auto& r : world.roots())
            if (r->getComponent<MenuView>()) world.destroy(r.get());
        frame();
    }
}

TEST_F(UIManagerTest, AViewLeavesThroughItsExitAnimationAndTheNextIsLoadedOnceItEnds) {
    UIManager* switcher = startMenuScene();
    auto* cover = switcher->viewObject()->getComponent<MenuView>();
    engine::Object* panel = switcher->viewObject()->findChild("Canvas/panel");

    cover->leaveTo(zefCommon::ui_view_main);
    cover->leaveTo(zefCommon::ui_view_shop);  // a second press while leaving changes nothing
    EXPECT_EQ(switcher->NextView(), zefCommon::ui_view_main);
    EXPECT_FALSE(world.find("EventSystem")) << "input stops while the view leaves";
    // The exit is still playing at 0.3 s and over by 0.54 s; the two runs bracket its end.
    run(0.3f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_cover) << "the old view still plays its exit";
    EXPECT_LT(panel->getComponent<engine::Image>()->alpha(), 1);
    EXPECT_LT(panel->transform().localPosition().y, 0);
    run(0.24f);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_main);
    EXPECT_EQ(switcher->viewObject()->name(), "MianView(Clone)");
    frame();
    EXPECT_EQ(viewsAlive(), 1) << "one view at a time";
    EXPECT_TRUE(world.find("EventSystem")) << "the new view brings its own input";
}

TEST_F(UIManagerTest, LoadingWithNothingQueuedKeepsTheViewAndQueuingTheSameViewMakesItAnew) {
    UIManager* switcher = startMenuScene();
    engine::Object* first = switcher->viewObject();
    switcher->loadView();
    EXPECT_EQ(switcher->viewObject(), first);

    // Queuing the current id is not treated as "nothing to do": the view is built again, so the
    // object differs while the id stays the same.
    switcher->setNextView(zefCommon::ui_view_cover);
    switcher->loadView();
    frame();
    EXPECT_NE(switcher->viewObject(), first);
    EXPECT_EQ(switcher->currentView(), zefCommon::ui_view_cover);
    EXPECT_EQ(viewsAlive(), 1);
}

TEST_F(UIManagerTest, AnIdOutsideTheTableLeavesNoViewAndTheCinematicIgnoresTheLanguageFolder) {
    // The language folder goes between "Prefabs/" and the name. It is cleared again before the
    // scene starts, because SetUp wrote the prefabs straight under "Prefabs/".
    Global::mResRoottPath = "en/";
    EXPECT_EQ(UIManager::viewResource(zefCommon::ui_view_startcinema), "Prefabs/UI_StartCinema");
    EXPECT_EQ(UIManager::viewResource(zefCommon::ui_view_shop), "Prefabs/en/UI_shop2");
    Global::mResRoottPath.clear();

    UIManager* switcher = startMenuScene();
    // The id is still taken over as the current view although no object comes of it, and the cover
    // is removed all the same.
    switcher->setNextView(static_cast<zefCommon::ui_view>(13));
    switcher->loadView();
    frame();
    EXPECT_EQ(switcher->viewObject(), nullptr);
    EXPECT_EQ(switcher->currentView(), 13);
    EXPECT_EQ(viewsAlive(), 0);
}

}  // namespace
}  // namespace zefUI::testing
