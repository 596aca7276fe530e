// The multiplayer loading scene: the held background load of the arena, the one "SecenLoad" that each
// device sends, the activation 1 s later with what the match reads on first use warmed, and the way back
// to the menus when the room is lost.

#include "RoadIntoMatchFixture.h"

#include "engine/resources/Resources.h"
#include "engine/storage/ReadCount.h"
#include "multiplayer/frontend/MulitiLoading.h"
#include "ui/framework/UIManager.h"

namespace zefUI::testing {
namespace {

using zefCommon::Global;

TEST_F(RoadIntoMatchTest, PracticeLoadingHearsOnlyItselfAndActivatesOneSecondAfterTheLoadIsReady) {
    Device& d = device("Solo");
    d.client.setOfflineMode(true);
    d.client.joinRoom("practice");
    zefCommon::loadLevelFor(d.world, "MulitiGameScene");
    ASSERT_TRUE(runUntil([&] { return d.world.findComponent<MulitiLoading>() != nullptr; }, 1));
    MulitiLoading* loading = d.world.findComponent<MulitiLoading>();
    ASSERT_TRUE(runUntil([&] { return loading->iswaiting; }, 1));
    run(0.5f);
    EXPECT_EQ(loading->loaderPlayer, std::vector<std::string>{"Solo"});  // sent once, heard once
    EXPECT_FALSE(d.loaded("MultiModeGame"));
    run(0.4f);
    EXPECT_FALSE(d.loaded("MultiModeGame"));
    run(0.2f);
    EXPECT_TRUE(d.loaded("MultiModeGame"));
    // What the fight makes on the fly was read while the match loaded.
    const std::uint64_t reads = engine::files::readCount();
    for (const char* prefab : {"Prefabs/arena/mine", "Prefabs/net_bullet", "Prefabs/bulet_hiteft2"})
        EXPECT_NE(engine::Resources::loadPrefab(prefab), nullptr) << prefab;
    EXPECT_EQ(engine::files::readCount(), reads);
}

TEST_F(RoadIntoMatchTest, LoadingTakesALeaverOffTheListAndLosingTheRoomLeadsBackToTheLauncher) {
    Device& ann = device("Ann");
    Device& bob = device("Bob");
    ann.openLobby();
    ASSERT_TRUE(runUntil([&] { return ann.room() != nullptr; }, 2));
    bob.openLobby();
    ASSERT_TRUE(runUntil([&] { return bob.room() != nullptr && ann.client.players().size() == 2; }, 2));
    bob.room()->showLoading();  // Bob's overlay, kept across scenes (the game keeps one a device)
    ann.room()->showLoading();  // and the master's load 0.5 s later
    ASSERT_NE(Global::m_mulitiLoading.tryGet(), nullptr);
    ASSERT_TRUE(runUntil([&] { return ann.loaded("MulitiGameScene") && bob.loaded("MulitiGameScene"); }, 1));
    auto heard = [](Device& d) {
        MulitiLoading* l = d.world.findComponent<MulitiLoading>();
        return l ? l->loaderPlayer.size() : 0u;
    };
    ASSERT_TRUE(runUntil([&] { return heard(ann) == 2 && heard(bob) == 2; }, 0.5f));
    bob.client.leaveRoom();
    run(0.1f);
    EXPECT_EQ(ann.world.findComponent<MulitiLoading>()->loaderPlayer, std::vector<std::string>{"Ann"});
    EXPECT_TRUE(bob.loaded("UIScene"));
    EXPECT_EQ(UIManager::next_PrefabView, zefCommon::ui_view_mulity);
    EXPECT_EQ(Global::mGameState, zefCommon::Game_State_end);
    EXPECT_EQ(Global::m_mulitiLoading.tryGet(), nullptr);
}

}  // namespace
}  // namespace zefUI::testing
