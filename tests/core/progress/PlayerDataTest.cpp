/*
 * Checks the rules by which PlayerData changes the player's progress: achievements, rank, reward
 * missions, owned items and rentals. The calls work on static lists and often touch Global as
 * well, where waiting notices and the equipment mark are kept, so both sides are checked after a
 * call. Loading the tables first matters, because achievement goals, missions and item records
 * come from there. Random draws are repeated until the set of possible results is plain.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/CoreTestBase.h"

namespace zefCommon::testing {
namespace {

class PlayerDataTest : public CoreTestBase {
protected:
    void SetUp() override {
        CoreTestBase::SetUp();
        loadTables();  // slots 0 and 1 have the goal 3
    }
};

TEST_F(PlayerDataTest, ANoticeIsQueuedOnlyWhenProgressLandsOnTheGoal) {
    EXPECT_FALSE(PlayerData::addAchiveNum(achiveType_StealthKill, 1));  // below the goal
    EXPECT_EQ(PlayerData::getAchiveValues(0), 1);
    EXPECT_TRUE(Global::m_notifyAchive.empty());
    // 1 + 2 lands exactly on the goal of 3, which is what queues the notice and starts its timer
    // at the full duration.
    EXPECT_TRUE(PlayerData::addAchiveNum(achiveType_StealthKill, 2));
    EXPECT_EQ(Global::m_notifyAchive, (std::vector<std::int32_t>{0}));
    EXPECT_FLOAT_EQ(Global::m_notifyAchiveTime, Global::m_notifyAchiveDelta);
    EXPECT_TRUE(Global::hasAchivement);
    // The result tells whether the goal is reached or passed; it does not tell whether a notice
    // was queued.
    EXPECT_TRUE(PlayerData::addAchiveNum(achiveType_StealthKill, 1));  // past the goal: no notice
    EXPECT_EQ(PlayerData::getAchiveValues(0), 4);
    EXPECT_EQ(Global::m_notifyAchive.size(), 1u);

    // A second completion while a notice waits is stored without one.
    EXPECT_TRUE(PlayerData::addAchiveNum(achiveType_killMechNum, 3));
    EXPECT_EQ(PlayerData::getAchiveValues(1), 3);
    EXPECT_EQ(Global::m_notifyAchive.size(), 1u);
}

TEST_F(PlayerDataTest, JumpingPastTheGoalGivesNoNotice) {
    PlayerData::setAvhiveValue(0, 2);
    // 2 + 3 steps from below the goal to 5 without being equal to 3 at any call.
    EXPECT_TRUE(PlayerData::addAchiveNum(achiveType_StealthKill, 3));
    EXPECT_EQ(PlayerData::getAchiveValues(0), 5);
    EXPECT_TRUE(Global::m_notifyAchive.empty());
}

TEST_F(PlayerDataTest, AClaimedOrUnknownSlotIsRefused) {
    // The value that marks a claimed slot. Adding 5 to it would give -9999995 and destroy the
    // mark, so the slot has to be refused before any sum is stored.
    PlayerData::setAvhiveValue2(0, -10000000);
    EXPECT_FALSE(PlayerData::addAchiveNum(achiveType_StealthKill, 5));
    EXPECT_EQ(PlayerData::getAchiveValues(0), -10000000);
    // There are 38 slots, so 37 is the last valid index.
    EXPECT_FALSE(PlayerData::setAvhiveValue(38, 1));
    EXPECT_FALSE(PlayerData::setAvhiveValue(-1, 1));
}

TEST_F(PlayerDataTest, RankExperienceCarriesOverSeveralLevels) {
    EXPECT_EQ(PlayerData::nextJunjieLevelExp(), 204);
    // The first two steps cost 204 and 264, together 468, which leaves 32. They are the same
    // amounts as for a character's first two levels.
    EXPECT_TRUE(PlayerData::addJunjieExp(500));
    EXPECT_EQ(PlayerData::m_junjieLevel, 2);
    EXPECT_EQ(PlayerData::JunjieExperience(), 32);
    EXPECT_FALSE(PlayerData::addJunjieExp(10));
    const std::pair<int, int> badges[] = {{0, 0}, {3, 0}, {4, 1}, {5, 1}, {38, 18}, {40, 18}, {90, 18}};
    for (auto [level, badge] : badges) {
        PlayerData::m_junjieLevel = level;
        EXPECT_EQ(PlayerData::getJunjie(), badge) << level;
    }
}

TEST_F(PlayerDataTest, TheLastRewardMissionCandidateIsNeverDrawn) {
    // Type 1 missions open at level 0: keys 10 and 11 (12 needs level 5).
    std::set<std::int32_t> drawn;
    // With two equally likely results, 200 draws practically cannot miss one, so a set without key
    // 11 means that it is out of reach.
    for (int i = 0; i < 200; ++i) {
        PlayerData::getEnableTaskLevel(level_reward1);
        drawn.insert(PlayerData::mTaskLevelId0);
    }
    EXPECT_EQ(drawn, (std::set<std::int32_t>{10}));
    PlayerData::setOpenedLevel(5);
    drawn.clear();
    for (int i = 0; i < 200; ++i) {
        PlayerData::getEnableTaskLevel(level_reward1);
        drawn.insert(PlayerData::mTaskLevelId0);
    }
    // Level 5 adds 12 as the new last candidate, and that is what brings 11 into reach.
    EXPECT_EQ(drawn, (std::set<std::int32_t>{10, 11}));
    // A single candidate is drawn; none leaves the slot as it was.
    PlayerData::getEnableTaskLevel(level_reward2);
    EXPECT_EQ(PlayerData::mTaskLevelId1, 13);
    // With no missions the call has nothing to choose from. The slot is set to -1 afterwards, so
    // an unwanted write would show.
    Global::mLevelData.clear();
    PlayerData::mTaskLevelId1 = -1;
    PlayerData::getEnableTaskLevel(level_reward2);
    EXPECT_EQ(PlayerData::mTaskLevelId1, -1);
}

TEST_F(PlayerDataTest, OwnedIdsGoOneAboveTheLargest) {
    playerWeapon& first = PlayerData::addWeapon(4);
    EXPECT_EQ(first.mId, 1);
    EXPECT_EQ(first.mUsedRoleId, -1);
    EXPECT_FALSE(first.mIsUsed);
    EXPECT_EQ(first.BulletNum(), 90);
    EXPECT_EQ(first.BulletNumInCharger(), 30);
    PlayerData::addWeapon(0);
    PlayerData::addWeapon(0);
    PlayerData::addWeapon(0);
    PlayerData::addWeapon(0);
    // Erases by owned id, not by position. The gap at 3 and 4 is not filled again, because the
    // next id is the largest one present plus 1.
    PlayerData::mListWeapon.erase(3);
    PlayerData::mListWeapon.erase(4);
    EXPECT_EQ(PlayerData::addWeapon(10).mId, 6);  // owned 1, 2, 5
    // Armour is numbered apart from guns and starts at 1 again.
    EXPECT_EQ(PlayerData::addEquip(3).mId, 1);
    EXPECT_TRUE(PlayerData::isGetWeapon(10));
    EXPECT_FALSE(PlayerData::isGetWeapon(25));
    EXPECT_TRUE(PlayerData::isGetEquip(3));
    // Searches by the weapon table's number and finds the owned gun with the lowest id left; the
    // next line searches by owned id and gets null for one that does not exist.
    EXPECT_EQ(PlayerData::getWeaponByWeaponIdx(0)->mId, 2);
    EXPECT_EQ(PlayerData::getWeaponByGetIdx(7), nullptr);
    EXPECT_TRUE(PlayerData::isGetWeaponType(GUN_TYPE_SUBMACHINE, false));
    EXPECT_FALSE(PlayerData::isGetWeaponType(GUN_TYPE_SUBMACHINE, true));
    EXPECT_TRUE(PlayerData::isGetEquipByType(EQUIP_TYPE_TOUKUI));
    EXPECT_FALSE(PlayerData::isGetEquipByType(EQUIP_TYPE_XIEZI));
}

TEST_F(PlayerDataTest, TheFirstNewItemMarksTheEquipmentButtonOnce) {
    EXPECT_FALSE(Global::m_eventEquip);
    PlayerData::addEquip(0);
    // The mark is held twice, in memory and in the settings.
    EXPECT_TRUE(Global::m_eventEquip);
    EXPECT_EQ(engine::Settings::current().getInt("eventEquip"), 1);
    EXPECT_FALSE(engine::Settings::current().dirty());  // flushed at once
}

TEST_F(PlayerDataTest, RentalsAreNumberedAndFoundByKind) {
    PlayerData::addRendItem(29, 0);
    // Renting the same thing again makes a second entry with its own number instead of extending
    // the first.
    PlayerData::addRendItem(29, 0);
    PlayerData::addRendItem(3, 1);
    ASSERT_EQ(PlayerData::mListRendItem.size(), 3u);
    EXPECT_EQ(PlayerData::mListRendItem[1].m_id, 2);
    EXPECT_EQ(PlayerData::mListRendItem[2].m_startTime, kNow);
    EXPECT_TRUE(PlayerData::isItemRended(29, 0));
    // Item number and kind must both match, since one number can stand for different things in
    // different kinds.
    EXPECT_FALSE(PlayerData::isItemRended(29, 1));
    EXPECT_EQ(PlayerData::getRentItem(3, 1)->m_id, 3);
    EXPECT_EQ(PlayerData::getRentItem(3, 0), nullptr);
}

}  // namespace
}  // namespace zefCommon::testing
