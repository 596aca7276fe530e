/*
 * Checks the rules that guard a match against bad input, mostly without running one. Values from
 * other devices are parsed strictly into events or refused, and separate checks decide by actor id
 * who may send damage or create objects. Further tests cover how room texts become spawn points
 * and computer player names, and which ranks carry bonuses. The last test runs a device that never
 * joined a room and follows it back to the launcher.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MatchFixture.h"
#include "ui/framework/UIManager.h"

namespace match::testing {
namespace {

using net::NetValue;

// The list holds attacker, victim and amount. An amount of 0 is accepted and a negative one is
// not, since it would heal the victim. Nothing is converted: 2.5 and the text "2" are refused, and
// so is 1 << 40, which does not fit a 32-bit int.
TEST_F(MatchTest, DamageEventsNeedThreeIntsAPositiveAmountAndARightfulSender) {
    struct Case {
        NetValue content;
        bool valid;
    };
    const std::vector<Case> cases = {
        {NetValue::List{1, 2, 30}, true},
        {NetValue::List{1, 2, 0}, true},
        {NetValue::List{1, 2, -5}, false},
        {NetValue::List{1, 2}, false},
        {NetValue::List{1, 2, 3, 4}, false},
        {NetValue::List{1, 2, 2.5}, false},
        {NetValue("1,2,3"), false},
        {NetValue::List{1, NetValue("2"), 3}, false},
        {NetValue::List{1, 2, int64_t(1) << 40}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(readDamageEvent(c.content).has_value(), c.valid);

    // Killer 3 hits victim 5; the master is 1.
    const DamageEvent e{3, 5, 40};
    // The arguments are the event, the sender's actor id and the master's actor id.
    EXPECT_TRUE(damageSenderAllowed(e, 3, 1));   // the shooter's bullet
    EXPECT_TRUE(damageSenderAllowed(e, 5, 1));   // a grenade judged on the victim's device
    EXPECT_TRUE(damageSenderAllowed(e, 1, 1));   // the master, for its computer players and monsters
    EXPECT_FALSE(damageSenderAllowed(e, 4, 1));  // a bystander
}

TEST_F(MatchTest, SoundEventsNameOnlyShotAndDeathSoundsWithFiniteCoordinates) {
    // The name is taken from the weapon table, so the accepted cases follow the game's data.
    const std::string shot = zefCommon::Global::mWeapons.find(0)->mShootSound;
    ASSERT_FALSE(shot.empty());
    struct Case {
        NetValue content;
        bool valid;
    };
    // The text must be a known name and exactly two finite numbers. "nan" and "inf" are refused
    // although common number parsers read them, and "1x" fails because of the character left over
    // after the number.
    const std::vector<Case> cases = {
        {NetValue(shot + ",1.5,-2"), true},
        {NetValue("se_enemy_die1,0,0"), true},
        {NetValue("../../save/player,0,0"), false},
        {NetValue("levelup_PVP,0,0"), false},
        {NetValue(shot + ",nan,0"), false},
        {NetValue(shot + ",inf,0"), false},
        {NetValue(shot + ",1"), false},
        {NetValue(shot + ",1,2,3"), false},
        {NetValue(shot + ",1x,2"), false},
        {NetValue(",1,2"), false},
        {NetValue(51), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readSoundEvent(c.content).has_value(), c.valid) << c.content.asText();
    // Writing and reading back must agree; 3.25 and -1.5 are exact in binary, so any difference
    // would come from the text format.
    auto round = readSoundEvent(NetValue(writeSoundEvent({shot, 3.25f, -1.5f})));
    ASSERT_TRUE(round);
    EXPECT_FLOAT_EQ(round->x, 3.25f);
    EXPECT_FLOAT_EQ(round->y, -1.5f);
}

// Two conditions apply: the name must be a match template, and pick-ups and monster rounds must
// not come from an ordinary peer. Being master does not widen the list, so UI_shop1 is refused
// even then.
TEST_F(MatchTest, PeersCreateOnlyTheMatchTemplatesAndPickUpsComeFromTheMaster) {
    const int master = 1, peer = 2;
    EXPECT_TRUE(creationAllowed("net_soldier", peer, master));
    EXPECT_TRUE(creationAllowed("net_bullet", peer, master));
    EXPECT_TRUE(creationAllowed("net_prop_gun", master, master));
    EXPECT_FALSE(creationAllowed("net_prop_gun", peer, master));
    EXPECT_FALSE(creationAllowed("multi_bullet_boss", peer, master));
    EXPECT_FALSE(creationAllowed("UI_shop1", master, master));
    EXPECT_FALSE(creationAllowed("../Scenes/UIScene", master, master));
    EXPECT_EQ(networkTemplatePath("net_soldier"), "Prefabs/net_soldier");
    // An unknown name gives an empty path, so a name from the network never becomes a resource
    // path by itself.
    EXPECT_EQ(networkTemplatePath("maps/arena"), "");
}

TEST_F(MatchTest, SpawnPointsAndComputerPlayerNamesFromTheRoom) {
    // Valid points are 0 to 7. Anything else, including the text "3" and an empty value, falls
    // back to point 0.
    EXPECT_EQ(GameManager::spawnIndexOf(NetValue(5)), 5);
    EXPECT_EQ(GameManager::spawnIndexOf(NetValue(8)), 0);
    EXPECT_EQ(GameManager::spawnIndexOf(NetValue(-1)), 0);
    EXPECT_EQ(GameManager::spawnIndexOf(NetValue("3")), 0);
    EXPECT_EQ(GameManager::spawnIndexOf(NetValue()), 0);

    // The room starts with -1s; only spawn points 0 to 7 make computer players, with their own names.
    const auto ais = GameManager::aiSpawns("-1,3,9,5,x", "a1,b2,c3,d4,e5");
    ASSERT_EQ(ais.size(), 2u);
    EXPECT_EQ(ais[0].entry, 1);
    EXPECT_EQ(ais[0].spawn, 3);
    EXPECT_EQ(ais[0].name, "b2");
    EXPECT_EQ(ais[1].entry, 3);
    EXPECT_EQ(ais[1].spawn, 5);
    EXPECT_EQ(ais[1].name, "d4");
    EXPECT_TRUE(GameManager::aiSpawns("", "").empty());

    // The names are random, so many draws are checked. A made-up name has 4 to 6 lowercase
    // letters, and the allowed set leaves out f; a given name is kept in front with at most one
    // character added.
    for (int i = 0; i < 40; ++i) {
        const std::string random = GameManager::aiName("");
        EXPECT_GE(random.size(), 4u);
        EXPECT_LE(random.size(), 6u);
        EXPECT_EQ(random.find_first_not_of("abcdeghijklmnopqrstuvwxyz"), std::string::npos) << random;
        const std::string given = GameManager::aiName("Sam3");
        EXPECT_EQ(given.rfind("Sam3", 0), 0u);
        EXPECT_LE(given.size(), 5u);
    }
}

// Rank 17 is the last of those tested that carries bonuses. Ranks 18 and 19, the low ranks 0 and
// 1, and the invalid -1 must give exactly 0.
TEST_F(MatchTest, RankBonusesStopBeforeTheTopRank) {
    EXPECT_FLOAT_EQ(RoleManager::rankSpeedBonus(17), 0.10f);
    EXPECT_FLOAT_EQ(RoleManager::rankHpBonus(17), 0.07f);
    EXPECT_FLOAT_EQ(RoleManager::rankDamageBonus(17), 0.03f);
    EXPECT_FLOAT_EQ(RoleManager::rankHpBonus(12), 0.05f);
    for (int r : {0, 1, 18, 19, -1}) {
        EXPECT_EQ(RoleManager::rankSpeedBonus(r), 0) << r;
        EXPECT_EQ(RoleManager::rankHpBonus(r), 0) << r;
        EXPECT_EQ(RoleManager::rankDamageBonus(r), 0) << r;
    }
}

TEST_F(MatchTest, AMatchSceneOpenedWithoutARoomGoesBackToTheLauncherAndMakesNoSoldiers) {
    Device solo(nullptr, "Solo");
    std::vector<std::string> scenes;
    // The loader only records the requested name and reports success, so the test can see the
    // scene change without UIScene being loaded. It is installed before loadMatch() so that no
    // request is missed.
    solo.world.setSceneLoader([&scenes](engine::World&, std::string_view scene) {
        scenes.emplace_back(scene);
        return true;
    });
    solo.loadMatch();
    run({&solo}, 0.5f);
    // Comparing the whole list also proves that the scene is requested once and not again on later
    // frames.
    EXPECT_EQ(scenes, std::vector<std::string>{"UIScene"});
    EXPECT_EQ(zefUI::UIManager::next_PrefabView, zefCommon::ui_view_mulity);
    EXPECT_EQ(zefCommon::Global::mGameState, zefCommon::Game_State_end);
    EXPECT_TRUE(solo.world.findComponents<RoleManager>().empty());
}

}  // namespace
}  // namespace match::testing
