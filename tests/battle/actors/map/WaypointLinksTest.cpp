#include <fmt/format.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/map/LoadMapData.h"
#include "battle/actors/map/MapParts.h"
#include "battle/actors/map/StZefGraph.h"
#include "battle/actors/map/WaypointLinks.h"
#include "engine/EngineTypes.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/Text.h"
#include "support/SourcePath.h"

namespace zefCommon {
namespace {

class WaypointLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        physics = &engine::installPhysics(world);
        root = world.create("map");
    }
    // A wall between two world points.
    void wall(engine::Vec2 a, engine::Vec2 b) {
        engine::Object* o = world.create("wall", root);
        o->setActive(false);
        o->addComponent<MapWall>()->mPoints = {a, b};
        o->setActive(true);
    }
    // A graph of map points at the given local positions (ids in order).
    std::unique_ptr<StZefGraph> mapPoints(const std::vector<engine::Vec2>& at) {
        auto g = std::make_unique<StZefGraph>();
        for (size_t i = 0; i < at.size(); ++i) {
            auto p = std::make_shared<StZefPoint>(at[i].x, at[i].y);
            p->mId = static_cast<int>(i);
            g->addPoint(p);
        }
        g->mSrcPointNum = g->pointCount();
        return g;
    }
    // Adds the searcher's point as the searchers do and links it; the ids it was linked to.
    std::vector<int> linkTemporary(StZefGraph& g, engine::Vec2 at) {
        temp = std::make_shared<StZefPoint>(at.x, at.y);
        temp->mId = g.pointCount();
        g.addPoint(temp);
        g.addPointLink(temp.get(), root);
        std::vector<int> out;
        for (StZefLine* l : temp->mLinesOut) out.push_back(l->mEndPoint->mId);
        return out;
    }

    engine::World world;
    engine::Physics* physics = nullptr;
    engine::Object* root = nullptr;
    PointPtr temp;
};

TEST_F(WaypointLinksTest, ATemporaryPointLinksBothWaysToVisibleMapPointsAndSkipsHiddenOnes) {
    wall({1, -1}, {1, 1});
    auto g = mapPoints({{-1, 0}, {0, 2}, {2, 0}});  // (2, 0) lies behind the wall
    EXPECT_EQ(linkTemporary(*g, {0, 0}), (std::vector<int>{0, 1}));
    EXPECT_EQ(g->lineCount(), 4);
    for (int id : {0, 1}) {
        ASSERT_EQ(g->point(id)->mLinesOut.size(), 1u);
        EXPECT_EQ(g->point(id)->mLinesOut[0]->mEndPoint, temp.get());
    }
    EXPECT_TRUE(g->point(2)->mLinesOut.empty());
    // Deleting the temporary point leaves the map points as they were.
    g->deltPoint(temp->mId);
    EXPECT_EQ(g->lineCount(), 0);
    EXPECT_TRUE(g->point(0)->mLinesOut.empty());
}

TEST_F(WaypointLinksTest, OnlyTheFiveNearestAreTriedAndAHiddenOneUsesUpAnAttempt) {
    std::vector<engine::Vec2> ring;
    for (int i = 1; i <= 7; ++i) ring.push_back({0, static_cast<float>(i)});
    auto g = mapPoints(ring);
    EXPECT_EQ(linkTemporary(*g, {0, 0}).size(), 5u);  // 1 to 5; 6 and 7 are never tried
    g->deltPoint(temp->mId);
    // A wall right in front hides every point above it: the nearest five are tried, none links.
    wall({-1, 0.5f}, {1, 0.5f});
    EXPECT_TRUE(linkTemporary(*g, {0, 0}).empty());
}

TEST_F(WaypointLinksTest, AHiddenNearPointStillUsesUpOneOfTheFiveAttempts) {
    // Point 0, the nearest, is hidden and still counts: 1 to 4 link, 5 is not tried.
    auto g = mapPoints({{0.5f, 1}, {-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}, {-5, 0}});
    wall({0.2f, 0.5f}, {0.8f, 0.5f});
    EXPECT_EQ(linkTemporary(*g, {0.5f, 0}), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(WaypointLinksTest, LinkingTestsSightInWorldSpaceFromTheMapRoot) {
    root->transform().setPosition({10, 0, 0});
    engine::Object* o = world.create("wall");  // world x 11
    o->setActive(false);
    o->addComponent<MapWall>()->mPoints = {{11, -1}, {11, 1}};
    o->setActive(true);
    auto g = mapPoints({{0, 0}, {2, 0}, {-2, 0}});
    EXPECT_FALSE(g->cheackPointCanLink(g->point(0), g->point(1), root));
    EXPECT_EQ(g->lineCount(), 0);
    EXPECT_FALSE(g->cheackPointCanLink(g->point(0), nullptr, root));
    ASSERT_TRUE(g->cheackPointCanLink(g->point(0), g->point(2), root));
    EXPECT_EQ(g->line(0)->mEndPoint, g->point(2));
    EXPECT_EQ(g->line(1)->mEndPoint, g->point(0));
    EXPECT_FLOAT_EQ(g->line(1)->mWeight, 2);
}

TEST_F(WaypointLinksTest, TheFileRuleLinksEveryPairInSightOnceInWaypointOrder) {
    // A wall between A and C only.
    wall({1, 1.6f}, {1, 3});
    const std::vector<engine::Vec2> abc{{0, 2}, {0, 0}, {2, 2}};
    const auto links = linkWaypoints(abc, {0, 0}, physics);
    EXPECT_EQ(waypointText(abc, links), "0,2:0,0;0,0:2,2");
    EXPECT_EQ(waypointText({{0, 0}, {2, 0}}, linkWaypoints({{0, 0}, {2, 0}}, {0, 0}, physics)), "0,0:2,0");
    EXPECT_EQ(waypointText({{0, 0}}, {}), "");
}

TEST_F(WaypointLinksTest, DoorsAndExplosivesOnTheMapLayerLeaveALinkButOtherPiecesBreakIt) {
    // A closed door opens in play, a drum goes off: the way past them must be in the file.
    for (const char* tag : {"door", "explosive", "map"}) {
        SCOPED_TRACE(tag);
        engine::Object* piece = world.create("piece", root);
        piece->setTag(tag);
        piece->setLayer(engine::Layers::kMap);
        piece->transform().setPosition({1, 0, 0});
        piece->addComponent<engine::BoxCollider>()->setSize({0.2f, 1});
        const bool opens = std::string(tag) != "map";
        EXPECT_EQ(linkWaypoints({{0, 0}, {2, 0}}, {0, 0}, physics).size(), opens ? 1u : 0u);
        world.destroy(piece);
        world.step();  // the next piece stands alone
    }
}

TEST_F(WaypointLinksTest, TheEditorPlacesRemovesAndReloadsWaypointsAndRefusesANamelessSave) {
    auto* tool = root->addComponent<LoadMapData>();
    world.create("waypoints", root);
    tool->addPoint({0, 0});
    tool->addPoint({2, 0});
    EXPECT_EQ(tool->pointNear({0.1f, 0}), tool->mPoints.at(0).get());
    EXPECT_EQ(tool->pointNear({0.11f, 0}), nullptr);  // a click here adds a third waypoint
    tool->drawLine();
    EXPECT_EQ(tool->exportText(), "0,0:2,0");
    tool->removePoint(tool->pointNear({2, 0}));
    tool->drawLine();
    EXPECT_EQ(tool->exportText(), "");  // one waypoint, no lines

    std::vector<std::string> warnings;
    engine::log::ScopedListener listen([&](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(text);
    });
    tool->saveFileName.clear();
    EXPECT_FALSE(tool->exportFile());
    EXPECT_EQ(warnings, std::vector<std::string>{"导出失败,没有输入文件名"});

    // Saving writes the file and the waypoints that make it.
    const auto folder =
        std::filesystem::temp_directory_path() / ("kestrova-assets-" + std::to_string(getpid()));
    LoadMapData::sAssetFolder = folder;
    tool->addPoint({2, 0});
    tool->drawLine();
    tool->saveFileName = "range";
    ASSERT_TRUE(tool->exportFile());
    std::ifstream text(folder / "map" / "range.txt"),
        points(folder / "Prefabs" / "maps" / "range_waypoints.xml");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(text), {}), "0,0:2,0");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(points), {}).find("pos=\"2 0\""), std::string::npos);
    EXPECT_EQ(tool->mFileList.count("range.txt"), 1u);
    std::filesystem::remove_all(folder);

    // Loading: one waypoint for each distinct end (within 0.1), the lines made again from sight.
    const auto file =
        std::filesystem::temp_directory_path() / ("kestrova-waypoints-" + std::to_string(getpid()) + ".txt");
    { std::ofstream(file) << "0,0:2,0;2.05,0:2,3;2,3:0,0"; }
    ASSERT_TRUE(tool->loadFile(file));
    std::filesystem::remove(file);
    EXPECT_EQ(tool->mPoints.size(), 3u);
    EXPECT_EQ(tool->saveFileName, "kestrova-waypoints-" + std::to_string(getpid()));
    tool->drawLine();
    EXPECT_EQ(tool->mLines.size(), 3u);
}

TEST_F(WaypointLinksTest, TheEditorLinksEachWaypointInTurnAndAWallBetweenTwoKeepsThemApart) {
    auto* tool = root->addComponent<LoadMapData>();
    world.create("waypoints", root);
    tool->addPoint({0, 0});            // A
    tool->addPoint({2, 0});            // B
    tool->addPoint({2, 2});            // C
    wall({0.5f, 1.5f}, {1.5f, 0.5f});  // between A and C only
    tool->drawLine();
    EXPECT_EQ(tool->exportText(), "0,0:2,0;2,0:2,2");
}

// The editor on a map in a window: a camera showing the map 1:1 about the origin (half-height 5.4 world
// units over 540 pixels, so 50 pixels a unit), a canvas with its event system, the kit's controls.
class WaypointPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::setRoot(testsupport::sourceFolder(__FILE__) / "../../../../assets");
        engine::registerEngineTypes();
        engine::Resources::clearCache();
        world.makeCurrent();
        engine::installPhysics(world);
        input = &world.provide(std::make_unique<engine::Input>());
        engine::Object* cam = world.create("MianCamera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<engine::Camera>()->setOrthographicSize(5.4f);
        engine::Object* canvas = world.create("Canvas");
        canvas->addComponent<engine::Canvas>();
        world.create("EventSystem", canvas)->addComponent<engine::EventSystem>();
        folder = std::filesystem::temp_directory_path() / ("kestrova-panel-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "map");
        { std::ofstream(folder / "map" / "yard.txt") << "1,1:3,1;3,1:3,3"; }
        LoadMapData::sEditing = true;
        LoadMapData::sAssetFolder = folder;
        root = world.create("map");
        tool = root->addComponent<LoadMapData>();
        tool->saveFileName = "range";
        frame();
    }
    void TearDown() override {
        LoadMapData::sEditing = false;
        std::filesystem::remove_all(folder);
        engine::Resources::setRoot(engine::Resources::findDefaultRoot());
        engine::Resources::clearCache();
    }
    void frame() {
        world.step();
        input->endStep();
    }
    // A left click at the centre of a control placed by its top left corner in GUI pixels.
    void click(engine::Vec2 gui) {
        const engine::Vec2 at{gui.x + LoadMapData::kControlSize.x / 2,
                              540 - gui.y - LoadMapData::kControlSize.y / 2};
        input->pointerDown(engine::Input::kMouse, at);
        frame();
        input->pointerUp(engine::Input::kMouse, at);
        frame();
    }
    void rightClick(engine::Vec2 screen) {
        input->hover(screen);
        input->keyDown(engine::Input::kRightMouseKey);
        frame();
        input->keyUp(engine::Input::kRightMouseKey);
        frame();
    }
    std::string label(const char* control) {
        return world.find(control)->findChild("label")->getComponent<engine::Text>()->text();
    }

    engine::World world;
    engine::Input* input = nullptr;
    engine::Object* root = nullptr;
    LoadMapData* tool = nullptr;
    std::filesystem::path folder;
};

TEST_F(WaypointPanelTest, TheControlsSitWhereThePanelPutsThemAndTheFilesListInOneColumn) {
    EXPECT_EQ(label("btnToggleUi"), "隐藏ui");
    EXPECT_EQ(label("btnExport"), "导出数据");
    EXPECT_EQ(label("btnLoad0"), "加载:yard.txt");
    EXPECT_EQ(world.find("fieldFileName")->getComponent<engine::InputField>()->characterLimit(), 15);
    EXPECT_EQ(LoadMapData::loadButtonPlace(0), (engine::Vec2{10, 80}));
    EXPECT_EQ(LoadMapData::loadButtonPlace(5), (engine::Vec2{10, 280}));
    EXPECT_EQ(LoadMapData::loadButtonPlace(11), (engine::Vec2{10, 520}));
}

TEST_F(WaypointPanelTest, ManyLongFileNamesShowCutInAColumnThatTheWheelScrolls) {
    // Sixteen missions and the second parts of thirteen, as a campaign's folder holds them.
    for (int i = 0; i < 29; ++i)
        std::ofstream(folder / "map" /
                      fmt::format("mission_{}{}{}.txt", i % 16 / 4, i % 4, i < 16 ? "" : "_2"))
            << "0,0:1,0";
    tool->listFiles();
    frame();
    // The labels fit their buttons and still tell the files apart; the column keeps to the left edge,
    // above the key help, one button under the other. A short name shows whole.
    std::set<std::string> labels;
    for (int c = 0; c < 30; ++c) {
        engine::Object* button = world.find("btnLoad" + std::to_string(c));
        ASSERT_NE(button, nullptr);
        auto* text = button->findChild("label")->getComponent<engine::Text>();
        EXPECT_LE(text->preferredWidth(), LoadMapData::kControlSize.x) << text->text();
        labels.insert(text->text());
        const engine::Rect r = engine::screenRect(button->transform());
        EXPECT_NEAR(r.x, 10, 0.01f);
        EXPECT_NEAR(r.y + r.h, 540 - LoadMapData::loadButtonPlace(c).y, 0.01f);
    }
    EXPECT_EQ(labels.size(), 30u);
    EXPECT_EQ(label("btnLoad0"), "加载:m…ion_00");  // without the ending every file has
    EXPECT_EQ(label("btnLoad1"), "加载:m…_00_2");
    EXPECT_EQ(label("btnLoad29"), "加载:yard.txt");

    // A click where the last button would lie unscrolled, were it on screen, is none; the wheel over
    // the list scrolls it to the end, and the map keeps its zoom, then a click on the last loads it.
    auto* camera = world.find("MianCamera")->getComponent<engine::Camera>();
    input->hover({60, 540 - 95});  // over the first button
    input->wheel(-40);
    frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.4f);
    const engine::Rect last = engine::screenRect(world.find("btnLoad29")->transform());
    const int shown = LoadMapData::kLoadRowsShown;
    EXPECT_NEAR(last.y, 540 - LoadMapData::loadButtonPlace(shown - 1).y - LoadMapData::kControlSize.y, 0.01f);
    click(LoadMapData::loadButtonPlace(shown - 1));
    frame();
    EXPECT_EQ(tool->saveFileName, "yard");
}

TEST_F(WaypointPanelTest, RightClicksPlaceAndRemoveAndTheButtonsExportLoadAndHide) {
    // Two waypoints by the right button, 2 units apart in clear sight: one line. A click on the panel
    // places none.
    rightClick({480, 270});
    rightClick({580, 270});
    ASSERT_EQ(tool->mPoints.size(), 2u);
    EXPECT_EQ(tool->mLines.size(), 1u);
    rightClick({482, 272});  // within 0.1 of the first: it goes
    EXPECT_EQ(tool->mPoints.size(), 1u);
    rightClick({480, 270});
    frame();
    EXPECT_EQ(tool->mLines.size(), 1u);

    click(LoadMapData::kExportPlace);
    std::ifstream written(folder / "map" / "range.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "2,0:0,0");
    ASSERT_NE(world.find("btnLoad1"), nullptr);  // the folder's list now holds range.txt after yard.txt
    EXPECT_EQ(label("btnLoad0"), "加载:range.txt");
    EXPECT_EQ(tool->mPoints.size(), 2u);

    // Loading yard.txt: its three distinct points, the name taken into the field.
    click(LoadMapData::loadButtonPlace(1));
    frame();
    EXPECT_EQ(tool->localPoints(), (std::vector<engine::Vec2>{{1, 1}, {3, 1}, {3, 3}}));
    EXPECT_EQ(tool->saveFileName, "yard");
    EXPECT_EQ(world.find("fieldFileName")->getComponent<engine::InputField>()->text(), "yard");

    // Hiding takes the panel away and turns the button into "显示ui"; a click on the empty place of
    // the export button is then a click on the map.
    click(LoadMapData::kTogglePlace);
    EXPECT_TRUE(tool->mDisGui);
    EXPECT_EQ(label("btnToggleUi"), "显示ui");
    EXPECT_EQ(world.find("btnExport"), nullptr);
    click(LoadMapData::kExportPlace);
    EXPECT_EQ(tool->mPoints.size(), 4u);
    click(LoadMapData::kTogglePlace);
    EXPECT_FALSE(tool->mDisGui);
    EXPECT_NE(world.find("btnExport"), nullptr);
}

TEST_F(WaypointPanelTest, TypingEditsTheNameAndALongLoadedNameStaysWhole) {
    auto* field = world.find("fieldFileName")->getComponent<engine::InputField>();
    EXPECT_EQ(field->text(), "range");
    field->focus();
    field->backspace();
    field->type("ge_2");
    EXPECT_EQ(tool->saveFileName, "rangge_2");
    field->endEdit();

    // A file whose name is longer than the field's fifteen characters loads and saves under that name.
    { std::ofstream(folder / "map" / "proving_ground_2.txt") << "0,0:1,0"; }
    tool->listFiles();
    frame();
    click(LoadMapData::loadButtonPlace(0));
    frame();
    EXPECT_EQ(tool->saveFileName, "proving_ground_2");
    EXPECT_EQ(field->text(), "proving_ground_");
    click(LoadMapData::kExportPlace);
    EXPECT_TRUE(std::filesystem::exists(folder / "map" / "proving_ground_2.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "map" / "proving_ground_.txt"));
}

TEST_F(WaypointPanelTest, AnEmptiedNameFieldRefusesTheExport) {
    auto* field = world.find("fieldFileName")->getComponent<engine::InputField>();
    field->focus();
    for (int i = 0; i < 5; ++i) field->backspace();
    EXPECT_EQ(tool->saveFileName, "");
    field->endEdit();
    std::vector<std::string> warnings;
    engine::log::ScopedListener listen([&](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(text);
    });
    click(LoadMapData::kExportPlace);
    EXPECT_EQ(warnings, std::vector<std::string>{"导出失败,没有输入文件名"});
    EXPECT_FALSE(std::filesystem::exists(folder / "map" / ".txt"));
}

}  // namespace
}  // namespace zefCommon
