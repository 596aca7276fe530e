/*
 * Checks the lists of resource paths that are read ahead of a fight, and that a path once warmed
 * up is later taken from memory. The list builders turn tune names and map prefabs into plain
 * paths, which the first tests compare with fixed names. The later tests call warmUp on single
 * paths, then load the same things again while file reads are counted or watched. The resource
 * root is shared static state, so each test sets it before it loads; the tests that load prefabs
 * register the component types first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Components.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/map/StZefGraph.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Rig.h"
#include "engine/storage/ReadCount.h"
#include "ui/flow/BattleWarmUp.h"

namespace zefUI {
namespace {

bool holds(const std::vector<std::string>& list, const std::string& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}

TEST(BattleWarmUpTest, TheListHoldsTheFightsPrefabsRigsAndSoundsAndOnlyTheMissionsOwnTune) {
    engine::Resources::setRoot(engine::Resources::findDefaultRoot());
    const std::vector<std::string> list = battleWarmUpList({"music_stage_0", ""});
    for (const char* wanted :
         {"Prefabs/bullet/bullet_smg", "Prefabs/hit_eft", "Prefabs/UI_relifeDialog", "rigs/hit_eft",
          "rigs/enemies/bubble", "audios/shoot_smg", "audios/music_stage_0"})
        EXPECT_TRUE(holds(list, wanted)) << wanted;
    EXPECT_FALSE(holds(list, "audios/music_training"));
    // The list holds neither map nor arena prefabs and no raw .xml files; maps come in through
    // missionWarmUpList instead.
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const std::string& p) {
        return p.starts_with("Prefabs/maps/") || p.starts_with("Prefabs/arena/") || p.ends_with(".xml");
    }));
    const std::vector<std::string> arena = arenaWarmUpList();
    for (const char* wanted : {"Prefabs/arena/arena", "Prefabs/arena/mine", "Prefabs/multi_bullet_boss",
                               "rigs/hud_reload", "audios/shoot_rifle"})
        EXPECT_TRUE(holds(arena, wanted)) << wanted;
    // arenaWarmUpList takes no tune names, so no entry may begin with the music prefix.
    EXPECT_TRUE(std::none_of(arena.begin(), arena.end(), [](const std::string& p) {
        return p.starts_with("audios/music");
    })) << "no mission's tune";
}

TEST(BattleWarmUpTest, TheTunesOfAFightAreTheMissionsAndThoseItsMapsTriggersStart) {
    ::app::registerAllTypes();
    engine::Resources::setRoot(engine::Resources::findDefaultRoot());
    // 1-1's drain alarm switches to the boss tune in the middle of the fight.
    const engine::Object* map = engine::Resources::loadPrefab("Prefabs/maps/mission_00");
    ASSERT_NE(map, nullptr);
    // Vectors compare in order: the mission's own tune stands first, the ones started by the map's
    // triggers after it.
    EXPECT_EQ(tunesOfFight("music_stage_0", map), (std::vector<std::string>{"music_stage_0", "music_boss"}));
    // The mission's tune is the same one the map's trigger starts, so it is listed once and not
    // twice.
    EXPECT_EQ(tunesOfFight("music_boss", map), std::vector<std::string>{"music_boss"});
    // A null map is accepted and adds no tunes.
    EXPECT_EQ(tunesOfFight("", nullptr), std::vector<std::string>{});
    // Tune names carry no folder; the list adds it, so "music_boss" becomes "audios/music_boss".
    EXPECT_TRUE(holds(battleWarmUpList(tunesOfFight("music_stage_0", map)), "audios/music_boss"));
}

// 1-3 changes to its second part half-way: the mission's list reads that part with the prefabs; a part
// that is the last adds nothing.
TEST(BattleWarmUpTest, AMissionsListReadsTheNextPartOfItsMapWithThePrefabs) {
    ::app::registerAllTypes();
    engine::Resources::setRoot(engine::Resources::findDefaultRoot());
    const engine::Object* first = engine::Resources::loadPrefab("Prefabs/maps/mission_02");
    const engine::Object* last = engine::Resources::loadPrefab("Prefabs/maps/mission_02_2");
    ASSERT_TRUE(first && last);
    const std::vector<std::string> list = missionWarmUpList("music_stage_0", first);
    const auto next = std::find(list.begin(), list.end(), "Prefabs/maps/mission_02_2");
    ASSERT_NE(next, list.end());
    // Together with the next check this pins the place of the next part: everything before it is a
    // prefab and nothing right after it is, so it closes the run of prefabs.
    EXPECT_TRUE(
        std::all_of(list.begin(), next, [](const std::string& p) { return p.starts_with("Prefabs/"); }));
    // The test for end() has to come first, because next + 1 may not be dereferenced when the part
    // is the last entry.
    EXPECT_TRUE(next + 1 == list.end() || !(next + 1)->starts_with("Prefabs/")) << "after the prefabs";
    // With no further part to change to, the mission's list must equal the plain fight's list
    // entry for entry.
    EXPECT_EQ(missionWarmUpList("music_stage_0", last),
              battleWarmUpList(tunesOfFight("music_stage_0", last)));
}

// The change to the second part then reads no file: the part and its waypoint file were read with the
// mission.
TEST(BattleWarmUpTest, TheNextPartWarmedReadsItsWaypointsWithoutAFile) {
    ::app::registerAllTypes();
    engine::Resources::setRoot(engine::Resources::findDefaultRoot());
    engine::World world;
    warmUp(world, "Prefabs/maps/mission_02_2");
    const engine::Object* warmed = engine::Resources::loadPrefab("Prefabs/maps/mission_02_2");
    const auto* part = warmed ? warmed->getComponentInChildren<zefCommon::MapScript>(true) : nullptr;
    ASSERT_NE(part, nullptr);
    // The part as its change places it, without its enemies and props.
    auto* root = world.create("mission_02_2")->addComponent<zefCommon::MapScript>();
    // Only the file name is taken over from the warmed prefab. ReadMapFile needs nothing else
    // here, and a bare object keeps other components from reading files of their own.
    root->mapfile = part->mapfile;
    std::vector<std::string> read;
    engine::files::watchReads([&read](std::string_view path) { read.emplace_back(path); });
    root->ReadMapFile();
    // The watcher holds a reference to the local vector, so it is taken off before any ASSERT can
    // leave the test.
    engine::files::watchReads({});
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(read.empty()) << read.front();
    ASSERT_NE(root->getGraph(), nullptr);
    EXPECT_GT(root->getGraph()->pointCount(), 0) << "the waypoints read ahead built the graph";
    // Taken once: a second read goes to the file again.
    engine::files::watchReads([&read](std::string_view path) { read.emplace_back(path); });
    root->ReadMapFile();
    engine::files::watchReads({});
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0].ends_with(part->mapfile)) << read[0];
}

TEST(BattleWarmUpTest, AWarmedPrefabAndRigAreLaterTakenWithoutReadingAFile) {
    ::app::registerAllTypes();
    engine::Resources::setRoot(engine::Resources::findDefaultRoot());
    // Rigs get their text through Resources, so loading one that was not warmed would go to a file
    // and show up in the count.
    engine::RigLibrary::setSource([](std::string_view path) { return engine::Resources::loadText(path); });
    engine::World world;
    warmUp(world, "Prefabs/bullet/bullet_handgun");
    warmUp(world, "rigs/hit_eft");
    // A path under neither Prefabs/ nor rigs/ has to pass without harm.
    warmUp(world, "elsewhere/ignored");
    // The count is taken after warming, which may itself read files. From here on both loads must
    // leave it unchanged.
    const std::uint64_t before = engine::files::readCount();
    EXPECT_NE(engine::Resources::loadPrefab("Prefabs/bullet/bullet_handgun"), nullptr);
    EXPECT_NE(engine::RigLibrary::load("rigs/hit_eft"), nullptr);
    EXPECT_EQ(engine::files::readCount(), before);
}

}  // namespace
}  // namespace zefUI
