/*
 * Changes and queries the player's progress, which lives in static members, so all callers share
 * one state. Ids passed in are looked up in the tables in Global, and a missing record is
 * tolerated. Achievement progress flows from addAchiveNum through setAvhiveValue, which decides
 * whether the goal is reached. New guns and armour get an owned id, go into a map under it and
 * raise the stored new-equipment flag.
 */
#include "core/progress/PlayerData.h"

#include <algorithm>

#include "core/config/Global.h"
#include "core/config/WallClock.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"

namespace zefCommon {
namespace {

constexpr int kHighestRankBadge = 18;

/// One above the largest owned id (the first is 1).
template <class Map>
std::int32_t nextOwnedId(const Map& owned) {
    // Starting from 0 makes an empty map yield 1. Gaps aren't refilled: with ids 1, 2 and 5 the
    // next is 6.
    std::int32_t largest = 0;
    for (const auto& [id, item] : owned) largest = std::max(largest, id);
    return largest + 1;
}

// The early return avoids saving the settings again for further items while the flag is still up.
void markNewEquipment() {
    if (Global::m_eventEquip) return;
    Global::m_eventEquip = true;
    engine::Settings::current().setInt("eventEquip", 1);
    engine::Settings::current().save();
}

}  // namespace

// Runs by itself during static initialisation through sClassInitialised. It empties mAchiveValues,
// so until that list is sized again the achievement setters ignore their index and getAchiveValues
// returns 0.
void PlayerData::classInit() {
    mPlayerName.clear();
    m_headIdx = 0;
    mListWeapon.clear();
    mListEquip.clear();
    mListRole.clear();
    mListRendItem.clear();
    m_starBoxState.fill(0);
    m_junjieExp = MaskedInt();
    m_junjieLevel = 0;
    mAchiveValues.clear();
    mLastYear = mLastMonth = mLastDay = 0;
    mCanGetDailyReward = false;
    mHeldDailyReward.reset();
    mCurYear = mCurMonth = mCurDay = 0;
    mRewardDay = 0;
    mIsTeachGame0 = false;
    mIsTeachAddeuip = false;
    mIsTeachUpgrade = false;
    mIsTeachChangeGun = false;
    mIsTeachEquip = false;
    m_isteachMuliti = false;
    m_exitViewCount = 0;
    m_isbuy99 = m_isbuy199 = 0;
    mTaskLevelId0 = mTaskLevelId1 = -1;
    mTaskLevelTime0 = mTaskLevelTime1 = 0;
    mExitTime = 0;
    mNormalLevelNum = 0;
    misGetFbLoginGift = false;
    mStarNum.clear();
    mLevelScore.clear();
    mCurUsedPlayIdx = 0;
    mGold = MaskedInt();
    mHpNum = MaskedInt();
    mCurOpenLevel = MaskedInt();
    mCurFightLevel = 0;
    m_MulityHighestScore = 0;
    m_MulityFirstRankNum = 0;
    m_MulityKillNum = 0;
    m_MulityPlayNum = 0;
    m_curMulityUsedHandgun = 0;
    m_curMulityUsedOtherGunIdx = 4;
    m_curMulityUsedEquip = {3, 0, 6, 9, 12};
    mDiamond = MaskedInt();
    mBomb1Num = MaskedInt();
    mBomb2Num = MaskedInt();
    mBombC4Num = MaskedInt();
    mBombMineNum = MaskedInt();
    mcurPhy = MaskedInt();
    mPhyTime = 0;
}

// Returns true only when value reaches the goal in the table. Below the goal, or without a table
// record, the value is still stored although the result is false; a bad index or a claimed slot
// stores nothing.
bool PlayerData::setAvhiveValue(int idx, int value) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= mAchiveValues.size()) return false;
    MaskedInt& slot = mAchiveValues[static_cast<std::size_t>(idx)];
    if (slot.get() < 0) return false;  // its reward was claimed
    slot.set(value);
    const AchivementData* record = Global::mAchives.find(idx);
    if (!record || value < record->Values()) return false;
    Global::hasAchivement = true;
    return true;
}

// Skips the claimed test, so it can replace a negative value, which setAvhiveValue refuses to do.
void PlayerData::setAvhiveValue2(int idx, int value) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= mAchiveValues.size()) return;
    mAchiveValues[static_cast<std::size_t>(idx)].set(value);
}

std::int32_t PlayerData::getAchiveValues(int idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= mAchiveValues.size()) return 0;
    return mAchiveValues[static_cast<std::size_t>(idx)].get();
}

// With a goal of 10 and progress 8, adding 2 returns true and may queue a notice; adding 3 gives
// 11 and returns true without one. A claimed slot stays as it is because setAvhiveValue refuses
// it.
bool PlayerData::addAchiveNum(achiveType idx, int num) {
    const std::int32_t progress = getAchiveValues(idx) + num;
    if (!setAvhiveValue(idx, progress)) return false;
    // Only the addition that lands exactly on the goal, while no notice waits, queues one.
    const AchivementData* record = Global::mAchives.find(idx);
    if (record && progress == record->Values() && Global::m_notifyAchive.empty()) {
        Global::m_notifyAchiveTime = Global::m_notifyAchiveDelta;
        Global::m_notifyAchive.push_back(idx);
    }
    return true;
}

// The cost is 4n^5 + 200 with n one above the current level: 204 from level 0, 328 from level 1,
// 1172 from level 2.
std::int32_t PlayerData::nextJunjieLevelExp() {
    const auto n = static_cast<std::uint32_t>(m_junjieLevel + 1);
    return static_cast<std::int32_t>(4u * n * n * n * n + 200u);
}

// Experience is kept as the remainder within the level, so one award can pass several levels: 600
// at level 0 pays 204 and 328, leaving level 2 with 68. The cost is worked out anew after each
// step because it depends on m_junjieLevel.
bool PlayerData::addJunjieExp(int exp) {
    bool gained = false;
    setJunjieExperience(JunjieExperience() + exp);
    for (std::int32_t next = nextJunjieLevelExp(); JunjieExperience() >= next; next = nextJunjieLevelExp()) {
        ++m_junjieLevel;
        setJunjieExperience(JunjieExperience() - next);
        gained = true;
    }
    return gained;
}

// Two levels share a badge: 2 and 3 give 0, 4 and 5 give 1, and from 38 on it stays at 18. Below 2
// the formula would give -1, hence the early return.
std::int32_t PlayerData::getJunjie() {
    if (m_junjieLevel < 2) return 0;
    return std::min(m_junjieLevel / 2 - 1, kHighestRankBadge);
}

void PlayerData::addRendItem(int mId, std::uint8_t type) {
    NetRentItem item;
    std::int32_t largest = 0;
    for (const NetRentItem& r : mListRendItem) largest = std::max(largest, r.m_id);
    item.m_id = largest + 1;
    item.m_ItemId = mId;
    item.m_Type = type;
    item.m_startTime = WallClock::now();
    mListRendItem.push_back(item);
}

bool PlayerData::isItemRended(int mId, int type) {
    return std::any_of(mListRendItem.begin(), mListRendItem.end(),
                       [&](const NetRentItem& r) { return r.m_Type == type && r.m_ItemId == mId; });
}

// Gives the first match in list order, or null. The pointer leads into a vector, so a later
// addRendItem may leave it dangling.
const NetRentItem* PlayerData::getRentItem(int id, std::uint8_t type) {
    for (const NetRentItem& r : mListRendItem)
        if (r.m_Type == type && r.m_ItemId == id) return &r;
    return nullptr;
}

// A wpidx without a table record still adds a gun, with a bullet count of 0.
playerWeapon& PlayerData::addWeapon(int wpidx) {
    playerWeapon gun;
    gun.mId = nextOwnedId(mListWeapon);
    gun.mIsUsed = false;
    gun.mUsedRoleId = -1;
    gun.mWeaponId = wpidx;
    const structWeapon* record = Global::mWeapons.find(wpidx);
    gun.setBulletNum(record ? record->BulletNUm() * 3 : 0);
    gun.setBulletNumInCharger(gun.getMaxBulletNumInCharge());
    playerWeapon& added = mListWeapon[gun.mId] = gun;
    markNewEquipment();
    return added;
}

playerEquip& PlayerData::addEquip(int epidx) {
    playerEquip piece;
    piece.mId = nextOwnedId(mListEquip);
    piece.mIsUsed = false;
    piece.mUsedRoleId = -1;
    piece.mEquipId = epidx;
    playerEquip& added = mListEquip[piece.mId] = piece;
    markNewEquipment();
    return added;
}

PlayerRole& PlayerData::addRole(int idx) {
    PlayerRole role;
    role.setRoleDataId(idx);
    role.mRoleId = static_cast<std::int32_t>(mListRole.size());
    mListRole.push_back(role);
    return mListRole.back();
}

bool PlayerData::isGetWeapon(int wpid) { return getWeaponByWeaponIdx(wpid) != nullptr; }

bool PlayerData::isGetEquip(int eqpid) {
    return std::any_of(mListEquip.begin(), mListEquip.end(),
                       [eqpid](const auto& e) { return e.second.mEquipId == eqpid; });
}

playerWeapon* PlayerData::getWeaponByGetIdx(int idx) {
    auto it = mListWeapon.find(idx);
    return it == mListWeapon.end() ? nullptr : &it->second;
}

playerEquip* PlayerData::getEquipByGetIdx(int idx) {
    auto it = mListEquip.find(idx);
    return it == mListEquip.end() ? nullptr : &it->second;
}

// Among several guns of the same weapon id this gives the one with the lowest owned id, as the map
// is walked in key order.
playerWeapon* PlayerData::getWeaponByWeaponIdx(int idx) {
    for (auto& [id, gun] : mListWeapon)
        if (gun.mWeaponId == idx) return &gun;
    return nullptr;
}

// A gun counts only when its mIsUsed equals used, so asking with false finds spare guns only.
bool PlayerData::isGetWeaponType(GUN_TYPE gtype, bool used) {
    for (const auto& [id, gun] : mListWeapon) {
        const structWeapon* record = gun.getWpData();
        if (gun.mIsUsed == used && record && record->mGunType == gtype) return true;
    }
    return false;
}

// Only pieces not in use count, so a worn one alone gives false.
bool PlayerData::isGetEquipByType(EQUIP_TYPE equipType) {
    for (const auto& [id, piece] : mListEquip) {
        const structEquip* record = piece.getEquipData();
        if (!piece.mIsUsed && record && record->mEquipTpe == equipType) return true;
    }
    return false;
}

// When no mission of the type is open yet, the slot keeps its old value.
void PlayerData::getEnableTaskLevel(level_Type type) {
    std::vector<std::int32_t> candidates;
    for (const auto& [key, level] : Global::mLevelData)
        if (level.mType == type && level.mTaskOpenByLevel <= OpenedLevel()) candidates.push_back(key);
    if (candidates.empty()) return;
    // The draw's bound is count - 1, so the last of two or more candidates is never drawn.
    const int r = engine::Random::range(0, static_cast<int>(candidates.size()) - 1);
    const std::int32_t chosen = candidates[static_cast<std::size_t>(r)];
    if (type == level_reward1)
        mTaskLevelId0 = chosen;
    else
        mTaskLevelId1 = chosen;
}

}  // namespace zefCommon
