// The maps that ship: each waypoint file is what the linking rule makes of its map today, the graph is
// connected, and every open spot of the map reaches the graph from where it stands.

#include <gtest/gtest.h>

#include "app/Components.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <set>

#include "battle/actors/map/MapScript.h"
#include "battle/actors/map/MapTypes.h"
#include "battle/actors/map/StZefGraph.h"
#include "battle/actors/map/WaypointLinks.h"
#include "core/config/Global.h"
#include "engine/EngineTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"

namespace zefCommon {
namespace {

// Uses the error_code form of directory_iterator, so a folder that can't be opened gives an empty
// list rather than an exception; the test's check for an empty list then reports it.
std::vector<std::string> shippedMaps() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e :
         std::filesystem::directory_iterator(engine::Resources::root() / "Prefabs" / "maps", ec)) {
        const std::string name = e.path().stem().string();
        // A map "yard" may have yard.xml and yard_waypoints.xml side by side; only the first gives
        // a name, "yard".
        if (e.path().extension() == ".xml" && !name.ends_with("_waypoints")) out.push_back(name);
    }
    // Directory iteration has no guaranteed order; sorting keeps the test's order the same on each
    // machine.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(ShippedMapsTest, WaypointFilesAreFreshConnectedAndReachableFromEveryOpenSpot) {
    ::app::registerAllTypes();  // maps place objectives, triggers, doors and enemies too
    engine::RigLibrary::setSource([](std::string_view p) { return engine::Resources::loadText(p); });
    const auto maps = shippedMaps();
    ASSERT_FALSE(maps.empty());
    for (const std::string& name : maps) {
        SCOPED_TRACE(name);
        Global::classInit();
        engine::World world;
        auto& physics = engine::installPhysics(world);
        engine::Object* root = engine::Resources::instantiate(world, "Prefabs/maps/" + name);
        // A failed ASSERT ends the whole test, later maps included, while a failed EXPECT is
        // recorded and the loop goes on.
        ASSERT_NE(root, nullptr);
        auto* map = root->getComponent<MapScript>();
        ASSERT_NE(map, nullptr);
        const auto shipped = engine::Resources::loadText("map/" + map->mapfile);
        ASSERT_TRUE(shipped.has_value()) << map->mapfile;
        EXPECT_EQ(*shipped, generateWaypointFile(*root))
            << "stale: make it again with --edit-waypoints " << name << " --generate";
        map->ReadMapFile();
        StZefGraph& graph = *map->getGraph();
        ASSERT_GT(graph.pointCount(), 1);

        // Breadth-first walk along outgoing lines from point 0. insert().second is true only the
        // first time an id is seen, so no point is queued twice and loops in the graph can't keep
        // the walk going.
        std::set<int> reached{0};
        std::deque<StZefPoint*> open{graph.point(0)};
        while (!open.empty()) {
            StZefPoint* p = open.front();
            open.pop_front();
            for (StZefLine* l : p->mLinesOut)
                if (reached.insert(l->mEndPoint->mId).second) open.push_back(l->mEndPoint);
        }
        EXPECT_EQ(static_cast<int>(reached.size()), graph.pointCount()) << "the graph falls apart";

        // Open spots: inside the outline and clear of anything on "maplayer" by a body's half width.
        int lost = 0, spots = 0;
        const auto mapMask = engine::Layers::bit(engine::Layers::kMap);
        for (float y = Global::mMapMinY + 0.5f; y < Global::mMapMaxY; y += 0.5f) {
            for (float x = Global::mMapMinX + 0.5f; x < Global::mMapMaxX; x += 0.5f) {
                if (physics.overlapCircle({x, y}, 0.3f, mapMask, false)) continue;
                ++spots;
                // The spot joins the graph as a temporary point with the next id after the map's
                // own. It must be deleted before the next spot is tried, or later spots could link
                // to it instead of to the map's points.
                auto here = std::make_shared<StZefPoint>(x, y);
                here->mId = graph.pointCount();
                graph.addPoint(here);
                graph.addPointLink(here.get(), root);
                if (here->mLinesOut.empty()) {
                    ++lost;
                    ADD_FAILURE() << "no way into the graph from " << x << "," << y;
                }
                graph.deltPoint(here->mId);
                if (lost > 5) break;
            }
        }
        // Without this, an outline that is empty or wholly blocked would pass with no spot tested.
        EXPECT_GT(spots, 100);
    }
    // The source was set on the library, not on an object of this test, so it is cleared here for
    // the tests that follow.
    engine::RigLibrary::setSource(nullptr);
    Global::classInit();
}

}  // namespace
}  // namespace zefCommon
