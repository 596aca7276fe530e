/*
 * Checks what a map part does for the fight: it publishes its bounds, opens the way to the next
 * part at an exit marker, and answers who hears a noise and which enemy to aim at. The fixture
 * builds a bare map and puts enemies into its list by hand, in the order of creation, so the
 * queries can be called without running frames. The exit tests build their own world, with a
 * recorder in place of the HUD, and step it past the marker. Results also pass through the static
 * Global, which is why it is set up anew around the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/MapParts.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/map/MapTypes.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/TempAssets.h"
#include "engine/scene/World.h"
#include "engine/storage/ReadCount.h"

namespace zefCommon {
namespace {

// Stands in for the battle HUD: records the map changes it is asked for.
class HudRecorder : public engine::Component {
public:
    // Registers the method under its name, which lets the map reach it by name without knowing
    // this type.
    static void describe(engine::Type<HudRecorder>& type) {
        type.method("changeMap", &HudRecorder::changeMap);
    }
    void changeMap(std::string map) { changes.push_back(std::move(map)); }
    std::vector<std::string> changes;
};

class MapScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An alerted enemy shows its alarm mark: a stand-in, as the queries need none of the enemies' looks.
        assets.write("Prefabs/gantanghao.xml", "<object name=\"gantanghao\"/>");
        // Global is static and keeps what the last test left, so it is cleared both before and
        // after each test.
        Global::classInit();
        Global::mMapState = MAP_STATE_NORMAL;
        engine::installPhysics(world);
        root = world.create("map");
        map = root->addComponent<MapScript>();
    }
    void TearDown() override {
        // The text after << is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(assets.errors.empty()) << assets.errors.front();
        Global::classInit();
    }

    // A wall across the x axis at x = `x`, from y -3 to 3.
    void wallAt(float x) {
        engine::Object* o = world.create("wall", root);
        // Kept inactive until its points are set, because adding the component to an active object
        // would wake the wall without them.
        o->setActive(false);
        o->addComponent<MapWall>()->mPoints = {{x, -3}, {x, 3}};
        o->setActive(true);
    }
    MonsterAi* enemy(engine::Vec2 at, MONSTER_STATE state, monster_type kind = monster_type_normal) {
        engine::Object* o = world.create("enemy" + std::to_string(map->monsters.size()), root);
        // Layer, tag and collider let a ray from the soldier meet this enemy, which the tests with
        // walls depend on.
        o->setLayer(engine::Layers::kMonster);
        o->setTag("monster");
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<engine::CircleCollider>()->setRadius(0.25f);
        auto* m = o->addComponent<MonsterAi>();
        m->monsterState = state;
        m->monsterType = kind;
        // The queries go through this list, so an enemy left out of it would not be heard, alerted
        // or picked.
        map->monsters.emplace_back(m);
        return m;
    }
    playerContral* soldier(engine::Vec2 at) {
        engine::Object* holder = world.create("team");
        engine::Object* o = world.create("hero", holder);
        o->transform().setPosition({at.x, at.y, -1});
        auto* p = o->addComponent<playerContral>();
        // Two hearing ranges: 5 units for a shot and 2 for steps.
        p->mFireVoicePrint = 5;
        p->mMoveVoicePrint = 2;
        return p;
    }

    engine::testing::TempAssets assets;
    engine::World world;
    engine::Object* root = nullptr;
    MapScript* map = nullptr;
};

TEST_F(MapScriptTest, WakingPublishesTheOutlineAndTheMapAndForbidsGunsOnlyWhenAsked) {
    engine::Object* o = world.create("part");
    o->setActive(false);
    // A closed rectangle; its smallest and largest coordinates are the bounds expected below, x
    // from -4 to 6 and y from -2 to 3.
    o->addComponent<engine::EdgeCollider>()->setPoints({{-4, -2}, {6, -2}, {6, 3}, {-4, 3}, {-4, -2}});
    o->addComponent<MapScript>()->m_disableGun = true;
    // Starts in the middle of a change: waking moves the state on to CHANGEOVER, and the first run
    // brings it back to NORMAL.
    Global::mMapState = MAP_STATE_CHANGEING;
    o->setActive(true);
    EXPECT_EQ(Global::mMapMinX, -4);
    EXPECT_EQ(Global::mMapMinY, -2);
    EXPECT_EQ(Global::mMapMaxX, 6);
    EXPECT_EQ(Global::mMapMaxY, 3);
    EXPECT_EQ(Global::mMapObject.tryGet(), o);
    EXPECT_TRUE(Global::m_disableGun);
    EXPECT_EQ(Global::mMapState, MAP_STATE_CHANGEOVER);
    world.step();  // first run
    EXPECT_EQ(Global::mMapState, MAP_STATE_NORMAL);
    world.destroy(o);
    world.step();
    EXPECT_FALSE(Global::mMapObject);
}

// One run of a map part whose soldier stands `distance` from its exit marker; the HUD's change requests.
std::vector<std::string> runExit(float distance, bool markerActive,
                                 const std::string& next = "Prefabs/maps/next") {
    // The map has to find its soldier by name in a first step, before the game runs; only then is
    // the soldier put near the marker. The name in Global and the object name have to match for
    // that.
    Global::classInit();
    Global::mMapState = MAP_STATE_NORMAL;
    engine::World world;
    engine::installPhysics(world);
    auto* hud = world.create("CanvasView")->addComponent<HudRecorder>();
    engine::Object* root = world.create("map");
    engine::Object* exit = world.create("exit", root);
    exit->setActive(markerActive);
    auto* map = root->addComponent<MapScript>();
    map->mChangeMapFlag = exit;
    map->mnextMap = next;
    Global::mcurBattleRoleObjectName = "hero";
    engine::Object* hero = world.create("hero");
    world.step();  // the map finds its soldier
    Global::mGameState = Game_State_Runing;
    hero->transform().setPosition({distance, 0, -1});
    // Tells afterwards whether the part was destroyed in the same step that asked for the change.
    const engine::Ref<engine::Object> part(root);
    world.step();
    const bool gone = !part;
    // The soldier still stands in reach, so a second request would show up here as a second entry
    // in the list.
    world.step();  // a second step inside the radius
    EXPECT_EQ(gone, !hud->changes.empty());
    // The recorder loads nothing, so after a request the state stays at CHANGEING.
    EXPECT_EQ(Global::mMapState, hud->changes.empty() ? MAP_STATE_NORMAL : MAP_STATE_CHANGEING);
    if (!hud->changes.empty()) {
        EXPECT_FALSE(Global::mMapObject);
    }
    return hud->changes;
}

TEST(MapExitTest, TheExitMarkerFiresOnceWithin1_1AndNeverWhileInactive) {
    // The radius includes its edge: 1.1 fires and 1.11 does not. An inactive marker stays silent
    // even at 0.2.
    EXPECT_EQ(runExit(1.1f, true), std::vector<std::string>{"Prefabs/maps/next"});
    EXPECT_TRUE(runExit(1.11f, true).empty());
    EXPECT_TRUE(runExit(0.2f, false).empty());
    Global::classInit();
}

// The change unloads the parts behind it and nothing else: the next part, read with the mission, and
// what the fight goes on copying stay, so that the change reads no file but the waypoints.
TEST(MapExitTest, TheChangeUnloadsThePartsBehindAndKeepsTheNextAndTheRest) {
    registerMapTypes();
    engine::testing::TempAssets assets;
    for (const char* part : {"Prefabs/maps/first.xml", "Prefabs/maps/second.xml"})
        assets.write(part, "<object><MapScript/></object>");
    assets.write("Prefabs/round.xml", "<object/>");
    const char* cached[] = {"Prefabs/maps/first", "Prefabs/maps/second", "Prefabs/round"};
    // Fills the cache before the change, so that a file read later means its prefab was unloaded
    // in between.
    for (const char* path : cached) ASSERT_TRUE(engine::Resources::loadPrefab(path)) << path;
    ASSERT_EQ(runExit(1.0f, true, "Prefabs/maps/second"), std::vector<std::string>{"Prefabs/maps/second"});
    std::vector<std::string> read;
    // Loading a cached prefab reads no file. The list therefore names just what the change threw
    // out: the first part, not the second, which comes next, nor the prefab outside the maps.
    engine::files::watchReads([&read](std::string_view path) { read.emplace_back(path); });
    for (const char* path : cached) EXPECT_TRUE(engine::Resources::loadPrefab(path)) << path;
    // The watcher writes into a local list, so it has to be taken off before that list goes out of
    // scope.
    engine::files::watchReads({});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0].ends_with("Prefabs/maps/first.xml")) << read[0];
    Global::classInit();
}

TEST_F(MapScriptTest, ShotsAreHeardThroughWallsAndStepsOnlyInSight) {
    wallAt(1.5f);
    // Unaware, 3 away behind the wall; fire noise 5, step noise 2.
    const struct {
        bool firing;
        engine::Vec2 at;
        bool alerted;
    } cases[] = {{true, {3, 0}, true},
                 {false, {3, 0}, false},
                 {false, {1.9f, 0}, false},  // near enough to hear steps, but behind the wall
                 {false, {0, 1.9f}, true},
                 {false, {0, 2.1f}, false}};
    for (const auto& c : cases) {
        playerContral* hero = soldier({0, 0});
        MonsterAi* m = enemy(c.at, MONSTER_STATE_Scanning);
        // The last argument chooses the range. At 3 units a shot carries, since 3 is under 5, but
        // steps do not; at 1.9 steps would carry, and only the wall stops them.
        map->getDistanceLogicToMonster(hero, 4.5f, nullptr, c.firing);
        EXPECT_EQ(m->monsterState == MONSTER_STATE_Vigilance, c.alerted)
            << c.firing << " " << c.at.x << "," << c.at.y;
        // Everything is removed at once, list entry first, so no enemy or soldier of one case is
        // heard or blocks a ray in the next.
        map->monsters.clear();
        world.destroyImmediate(&m->object());
        world.destroyImmediate(hero->object().parent());
    }
}

TEST_F(MapScriptTest, NoEnemyHearsTheKnife) {
    playerContral* hero = soldier({0, 0});
    MonsterAi* m = enemy({1, 0}, MONSTER_STATE_Scanning);
    // The firing flag is set and the enemy stands 1 unit away, well inside 5, so the attack
    // animation alone keeps this silent.
    hero->m_curAnimaidx = ROLE_ANIMATION_IDX_ATTACK;
    map->getDistanceLogicToMonster(hero, 4.5f, nullptr, true);
    EXPECT_EQ(m->monsterState, MONSTER_STATE_Scanning);
}

TEST_F(MapScriptTest, TheTargetPickSkipsTurretsKeepsListOrderOnTiesAndKeepsALiveTarget) {
    playerContral* hero = soldier({0, 0});
    // The turret is the nearest of the four, so each pick of another enemy shows that it was
    // passed over.
    MonsterAi* turret = enemy({1, 0}, MONSTER_STATE_Attack, monster_type_turret);
    MonsterAi* first = enemy({0, 2}, MONSTER_STATE_Attack);
    MonsterAi* second = enemy({0, -2}, MONSTER_STATE_Attack);
    MonsterAi* kept = enemy({3, 3}, MONSTER_STATE_Attack);
    EXPECT_EQ(map->getDistanceLogicToMonster(hero, 4.5f, nullptr, false), first);
    // The current target is about 4.24 away, within 4.5, and is kept although two others are
    // nearer. Once it is dead the choice starts afresh.
    EXPECT_EQ(map->getDistanceLogicToMonster(hero, 4.5f, kept, false), kept);
    // A reach of 1.9 leaves out both enemies at 2, and the turret is still no target, so nothing
    // is found.
    EXPECT_EQ(map->getDistanceLogicToMonster(hero, 1.9f, nullptr, false), nullptr);
    kept->monsterState = MONSTER_STATE_DETH;
    EXPECT_EQ(map->getDistanceLogicToMonster(hero, 4.5f, kept, false), first);
    (void)second;
    // Automatic aim counts the turret, sees through walls and reaches 6.
    EXPECT_EQ(map->getNearstMonsterByAutoAim(), turret);
}

TEST_F(MapScriptTest, AWallHidesATargetButAnEnemyInFrontOfItDoesNot) {
    wallAt(1.5f);
    playerContral* hero = soldier({0, 0});
    MonsterAi* behind = enemy({3, 0}, MONSTER_STATE_Attack);
    EXPECT_EQ(map->getDistanceLogicToMonster(hero, 4.5f, nullptr, false), nullptr);
    // The ray to the far enemy now meets an enemy first, and that counts as a clear view. The
    // dormant one is not picked itself, although it is nearer.
    enemy({1, 0}, MONSTER_STATE_DisActive);  // dormant, yet its body ends the ray before the wall
    EXPECT_EQ(map->getDistanceLogicToMonster(hero, 4.5f, nullptr, false), behind);
}

TEST_F(MapScriptTest, AutomaticAimReachesExactlySix) {
    soldier({0, 0});
    // Tested alone first, so that a result can come only from an enemy just past the edge.
    enemy({6.01f, 0}, MONSTER_STATE_Attack);
    EXPECT_EQ(map->getNearstMonsterByAutoAim(), nullptr);
    MonsterAi* at6 = enemy({0, 6}, MONSTER_STATE_Attack);
    EXPECT_EQ(map->getNearstMonsterByAutoAim(), at6);
}

TEST_F(MapScriptTest, ABlastAlertsOnlyUnawareEnemiesInReach) {
    MonsterAi* scanning = enemy({4, 0}, MONSTER_STATE_Scanning);
    MonsterAi* attacking = enemy({1, 0}, MONSTER_STATE_Attack);
    MonsterAi* far = enemy({4.1f, 0}, MONSTER_STATE_Standby);
    // The reach of 4 includes its edge. The attacker at 1 unit keeps its state, as a search would
    // take it out of the fight.
    map->VigilanceMonster({0, 0}, 4);
    EXPECT_EQ(scanning->monsterState, MONSTER_STATE_Vigilance);
    EXPECT_EQ(attacking->monsterState, MONSTER_STATE_Attack);
    EXPECT_EQ(far->monsterState, MONSTER_STATE_Standby);
}

}  // namespace
}  // namespace zefCommon
