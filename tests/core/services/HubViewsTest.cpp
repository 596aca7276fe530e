/*
 * Exercises what the hub camera puts on screen: the exit dialog opened by the Back key and the
 * notice of a reached achievement. The prefabs are written as temporary XML; a test makes a loaded
 * hub, steps the world, finds the copy by its "(Clone)" name and calls its component directly.
 * Quitting goes through AppExit::mQuit, which a counter replaces here, so the test process lives
 * on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/services/AppExit.h"
#include "core/services/HubFixture.h"
#include "core/services/ServiceTypes.h"
#include "engine/EngineTypes.h"
#include "engine/resources/TempAssets.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zefCommon::testing {
namespace {

class HubViewsTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // The types are registered before any prefab is loaded, because the XML names components
        // such as exitGame by their tags.
        engine::registerEngineTypes();
        registerServiceTypes();
        assets.write("Prefabs/ui_exitGame.xml", R"(<object name="ui_exitGame">
  <Canvas/><exitGame m_root="@panel/app" m_root2="@panel"/>
  <object name="panel" size="100 100"><object name="app" size="50 50"><Image/></object></object>
</object>)");
        // The inner object repeats the outer one's name, so the texts are found below the copy as
        // "ui_achive_notify/Text_name".
        assets.write("Prefabs/ui_achive_notify.xml", R"(<object name="ui_achive_notify" size="420 84">
  <object name="ui_achive_notify" size="420 84">
    <object name="icon" size="60 60"><Image/></object>
    <object name="Text_name" size="300 30"><Text/></object>
    <object name="Text_des" size="300 30"><Text/></object>
  </object>
</object>)");
        AppExit::mQuit = [this] { ++quits; };
    }
    void TearDown() override {
        // The quit function captures the fixture, so it is removed before the fixture goes.
        AppExit::mQuit = {};
        HubFixture::TearDown();
    }
    // Sends one full key stroke over two steps. The release gets a step of its own, so the next
    // call starts with the key up.
    void pressBack() {
        engine::Input& input = *world.service<engine::Input>();
        // As the app's loop does, edges last one step.
        input.keyDown("Escape");
        world.step();
        input.endStep();
        input.keyUp("Escape");
        world.step();
        input.endStep();
    }

    engine::testing::TempAssets assets;
    int quits = 0;
};

TEST_F(HubViewsTest, TheBackKeyOpensOneExitViewAndItsOkQuitsAfterASave) {
    loadedHub();
    pressBack();
    engine::Object* view = world.find("ui_exitGame(Clone)");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(exitGame::hasView);
    pressBack();
    // The second press finds the dialog open and adds no other.
    EXPECT_EQ(world.findComponents<exitGame>().size(), 1u);

    view->getComponent<exitGame>()->keyExit();
    // The flag is checked after a step, and only then is Back pressed again to open a new dialog.
    world.step();
    EXPECT_FALSE(exitGame::hasView);

    pressBack();
    world.find("ui_exitGame(Clone)")->getComponent<exitGame>()->keyExitGame();
    EXPECT_EQ(quits, 1);
}

TEST_F(HubViewsTest, TheExitDialogOffersTheAppsInAWeightedRotationThatSurvivesRestarts) {
    loadedHub();
    PlayerData::m_exitViewCount = 0;
    std::vector<std::string> shown;
    // Nine openings: one full round of eight and the first of the next.
    for (int i = 0; i < 9; ++i) {
        pressBack();
        engine::Object* view = world.find("ui_exitGame(Clone)");
        ASSERT_NE(view, nullptr);
        shown.push_back(view->findChild("panel/app")->getComponent<engine::Image>()->sprite());
        view->getComponent<exitGame>()->keyExit();
        world.step();
    }
    std::vector<std::string> expected;
    // The apps weigh 3, 2, 1, 1 and 1, so counts 0 to 2 pick entry 0, 3 and 4 pick entry 1, and 5,
    // 6 and 7 pick the rest. The ninth opening wraps to entry 0 and leaves 1 as the stored count.
    for (int entry : {0, 0, 0, 1, 1, 2, 3, 4, 0})
        expected.push_back("UITexture/hutui/" + std::string(exitGame::kPromotions[entry].picture));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(engine::Settings::current().getInt("exitviewCount"), 1);
}

TEST(ExitRotation, InstalledAppsLeaveTheRotation) {
    auto installed = [](std::initializer_list<int> entries) {
        // The copied initializer_list still refers to the caller's braces, so the predicate may be
        // used only within the expression that builds it, as the calls below do.
        return [entries](std::string_view package) {
            for (int e : entries)
                if (exitGame::kPromotions[e].package == package) return true;
            return false;
        };
    };
    // Entries 0 and 1 installed: a total of 3, cycling through 2, 3, 4.
    std::vector<int> picked;
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        // Without the weights 3 and 2, a total of 3 is left from 8. Counts 0, 1 and 2 pick entries
        // 2, 3 and 4, then nextCount returns to 0 and entry 2 comes again.
        const exitGame::Choice c = exitGame::choose(count, installed({0, 1}));
        EXPECT_EQ(c.total, 3);
        picked.push_back(c.entry);
        count = exitGame::nextCount(count, c.total);
    }
    EXPECT_EQ(picked, (std::vector<int>{2, 3, 4, 2}));
    EXPECT_EQ(exitGame::choose(0, installed({0, 1, 2, 3, 4})).entry, -1);
}

TEST_F(HubViewsTest, WithEveryAppInstalledTheHostsDialogShowsAndTheCountRestarts) {
    loadedHub();
    // Without a host no app is installed; a count not below the weights left picks none either.
    EXPECT_EQ(exitGame::choose(8, [](std::string_view) { return false; }).entry, -1);
    // The weights add up to 8, so 7 is the last count that picks an app and 8 is the first that
    // picks none.
    PlayerData::m_exitViewCount = 8;
    pressBack();
    EXPECT_EQ(world.find("ui_exitGame(Clone)"), nullptr);
    EXPECT_FALSE(exitGame::hasView);
    EXPECT_EQ(PlayerData::m_exitViewCount, 0);
}

TEST_F(HubViewsTest, QuittingBeforeTheStartUpLoadSavesNothing) {
    loadedHub();
    pressBack();
    // Raised again after the dialog is open, to play a start-up load that has not finished. The
    // player can still quit, but the progress in memory must not be written.
    Global::mNeedLoad = true;
    // Any earlier save is removed, so the check at the end speaks only for this quit.
    std::filesystem::remove(PlayerData::saveFilePath());
    world.find("ui_exitGame(Clone)")->getComponent<exitGame>()->keyExitGame();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(std::filesystem::exists(PlayerData::saveFilePath()));
}

TEST_F(HubViewsTest, QuitGameSavesAndQuits) {
    MianCamera& hub = loadedHub();
    PlayerData::mListRole.clear();
    PlayerData::addRole(0).mLocked = false;
    hub.QuitGame("");
    // No step is needed: both the save and the quit happen within the call.
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(std::filesystem::exists(PlayerData::saveFilePath()));
}

TEST_F(HubViewsTest, AWaitingAchievementShowsAtTheNextFrameAndSlidesDown) {
    // Made before the hub steps, because the notice has to become a child of the object named
    // "Canvas".
    world.create("Canvas")->addComponent<engine::Canvas>();
    loadedHub();
    // Adding the achievement's full target in one go reaches it and queues one notice. The next
    // step takes it from the queue and creates the view.
    PlayerData::addAchiveNum(achiveType_20Box, Global::mAchives.find(achiveType_20Box)->Values());
    ASSERT_EQ(Global::m_notifyAchive.size(), 1u);
    world.step();
    EXPECT_TRUE(Global::m_notifyAchive.empty());
    engine::Object* notice = world.find("ui_achive_notify(Clone)");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->parent()->name(), "Canvas");
    const AchivementData& data = *Global::mAchives.find(achiveType_20Box);
    EXPECT_EQ(notice->findChild("ui_achive_notify/Text_name")->getComponent<engine::Text>()->text(),
              data.mName);
    EXPECT_EQ(notice->findChild("ui_achive_notify/Text_des")->getComponent<engine::Text>()->text(),
              data.mDescrib);
    // It starts 60 above the top edge (330 from the centre) and is on its way down.
    EXPECT_GT(notice->transform().rect().anchoredPosition.y, 300);
    EXPECT_LE(notice->transform().rect().anchoredPosition.y, 330);
    steps(30);
    // At rest it stands 120 below its start: 330 - 120 = 210, which is 60 inside the top edge at
    // 270.
    EXPECT_FLOAT_EQ(notice->transform().rect().anchoredPosition.y, 210);
    // Long enough for the notice to finish its stay and remove itself.
    steps(200);
    EXPECT_EQ(world.find("ui_achive_notify(Clone)"), nullptr);
}

}  // namespace
}  // namespace zefCommon::testing
