#pragma once
// The player's progress in memory: currencies, consumables, stamina, missions, reward slots, tutorial
// flags, achievements, characters, owned guns and armour, military rank and the multiplayer loadout.
// Static members only. Nothing here saves by itself: the caller saves with savtoFile() right after a
// change.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/Enums.h"
#include "core/config/MaskedInt.h"
#include "core/progress/NetRentItem.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerEquip.h"
#include "core/progress/playerWeapon.h"

namespace zefCommon {

class BinaryReader;

class PlayerData {
public:
    PlayerData() = default;

    /// The class initialisation: every field to its default. Tests call it to start afresh.
    static void classInit();

    static inline std::string mPlayerName;                           // stored setting "playerName"
    static inline std::int32_t m_headIdx;                            // stored setting "headidx"
    static inline std::map<std::int32_t, playerWeapon> mListWeapon;  // by owned id
    static inline std::map<std::int32_t, playerEquip> mListEquip;    // by owned id
    static inline std::vector<PlayerRole> mListRole;                 // mRoleId is the position
    static inline std::vector<NetRentItem> mListRendItem;
    static inline std::array<std::int32_t, 4> m_starBoxState;  // per stage: bit i = star box i opened
    static inline MaskedInt m_junjieExp;
    static inline std::int32_t m_junjieLevel;
    static inline std::vector<MaskedInt> mAchiveValues;  // per achiveType slot; negative = claimed
    static inline std::int32_t mLastYear, mLastMonth, mLastDay;
    static inline bool mCanGetDailyReward;
    /// Set when the date request failed: the reward is unclaimable for this run, and saves write this.
    static inline std::optional<bool> mHeldDailyReward;
    static inline std::int32_t mCurYear, mCurMonth, mCurDay;
    static inline std::int32_t mRewardDay;
    static inline bool mIsTeachGame0;
    static inline bool mIsTeachAddeuip;
    static inline bool mIsTeachUpgrade;
    static inline bool mIsTeachChangeGun;
    static inline bool mIsTeachEquip;                         // stored setting "teachequip"
    static inline bool m_isteachMuliti;                       // stored setting "isteachMuliti"
    static inline std::int32_t m_exitViewCount;               // stored setting "exitviewCount"
    static inline std::int32_t m_isbuy99, m_isbuy199;         // stored settings "buy99", "buy199"
    static inline std::int32_t mTaskLevelId0, mTaskLevelId1;  // level keys, -1 none
    static inline float mTaskLevelTime0, mTaskLevelTime1;     // seconds left in the phase
    static inline double mExitTime;                           // seconds since 1970-01-01 UTC
    static inline std::int32_t mNormalLevelNum;
    static inline bool misGetFbLoginGift;
    static inline std::map<std::int32_t, std::vector<std::int32_t>> mStarNum;  // level key to 3 flags
    static inline std::vector<std::int32_t> mLevelScore;                       // grade per mission, -1 none
    static inline std::int32_t mCurUsedPlayIdx;
    static inline MaskedInt mGold;
    static inline MaskedInt mHpNum;
    static inline MaskedInt mCurOpenLevel;
    static inline std::int32_t mCurFightLevel;
    static inline std::int32_t m_MulityHighestScore;
    static inline std::int32_t m_MulityFirstRankNum;
    static inline std::int32_t m_MulityKillNum;
    static inline std::int32_t m_MulityPlayNum;
    static inline std::int32_t m_curMulityUsedHandgun;
    static inline std::int32_t m_curMulityUsedOtherGunIdx;
    static inline std::array<std::int32_t, 5> m_curMulityUsedEquip;  // armour id per EQUIP_TYPE
    static inline MaskedInt mDiamond;
    static inline MaskedInt mBomb1Num;
    static inline MaskedInt mBomb2Num;
    static inline MaskedInt mBombC4Num;
    static inline MaskedInt mBombMineNum;
    static inline MaskedInt mcurPhy;
    static inline float mPhyTime;  // seconds until the next stamina point

    // Masked counters; they take any value, the callers check bounds.
    static std::int32_t Gold() { return mGold.get(); }
    static void setGold(std::int32_t v) { mGold.set(v); }
    static std::int32_t Diamond() { return mDiamond.get(); }
    static void setDiamond(std::int32_t v) { mDiamond.set(v); }
    static std::int32_t HpNum() { return mHpNum.get(); }
    static void setHpNum(std::int32_t v) { mHpNum.set(v); }
    static std::int32_t Bomb1() { return mBomb1Num.get(); }
    static void setBomb1(std::int32_t v) { mBomb1Num.set(v); }
    static std::int32_t Bomb2() { return mBomb2Num.get(); }
    static void setBomb2(std::int32_t v) { mBomb2Num.set(v); }
    static std::int32_t BombC4() { return mBombC4Num.get(); }
    static void setBombC4(std::int32_t v) { mBombC4Num.set(v); }
    static std::int32_t BombMine() { return mBombMineNum.get(); }
    static void setBombMine(std::int32_t v) { mBombMineNum.set(v); }
    static std::int32_t Phy() { return mcurPhy.get(); }
    static void setPhy(std::int32_t v) { mcurPhy.set(v); }
    static std::int32_t OpenedLevel() { return mCurOpenLevel.get(); }
    static void setOpenedLevel(std::int32_t v) { mCurOpenLevel.set(v); }
    static std::int32_t JunjieExperience() { return m_junjieExp.get(); }
    static void setJunjieExperience(std::int32_t v) { m_junjieExp.set(v); }

    // Achievements.
    static bool setAvhiveValue(int idx, int value);
    static void setAvhiveValue2(int idx, int value);
    static std::int32_t getAchiveValues(int idx);
    static bool addAchiveNum(achiveType idx, int num);

    // Military rank.
    static std::int32_t nextJunjieLevelExp();
    static bool addJunjieExp(int exp);
    static std::int32_t getJunjie();

    // Rentals.
    static void addRendItem(int mId, std::uint8_t type);
    static bool isItemRended(int mId, int type);
    static const NetRentItem* getRentItem(int id, std::uint8_t type);

    // Owned items and characters. The returned pointers and references stay valid until the item is
    // removed (characters: until the next addRole).
    static playerWeapon& addWeapon(int wpidx);
    static playerEquip& addEquip(int epidx);
    static PlayerRole& addRole(int idx);
    static bool isGetWeapon(int wpid);
    static bool isGetEquip(int eqpid);
    static playerWeapon* getWeaponByGetIdx(int idx);
    static playerEquip* getEquipByGetIdx(int idx);
    static playerWeapon* getWeaponByWeaponIdx(int idx);
    static bool isGetWeaponType(GUN_TYPE gtype, bool used);
    static bool isGetEquipByType(EQUIP_TYPE equipType);

    // Time away.
    /// Seconds since mExitTime; a clock set back or a nonsense time counts as none.
    static double timeAway();
    /// Stamina regained for a time away: whole periods up to the maximum (stamina above it is kept),
    /// and the countdown shortened by the whole time, restarting at a full period once used up.
    static void regainStamina(double secondsAway);

    // Reward-level slots.
    static void getEnableTaskLevel(level_Type type);

    // Files. The save file is parsed whole before anything is applied; a damaged one changes nothing.
    /// Writes "pdata.assets"; false when it could not be written (the old file stays).
    static bool savtoFile();
    /// The save file as savtoFile writes it, under file key `key`.
    static std::string encodeSave(std::int32_t key);
    /// Reads the stored settings, then the save file; false when there is none or it was damaged (a
    /// damaged file is renamed aside).
    static bool loadDataFromFile();
    /// Reads the save format; false (nothing changed) when the data is damaged, with the reason.
    static bool readDataFromReader(BinaryReader& reader, bool isClode, std::string* why = nullptr);
    static bool loadDataFromDataBuffer(std::string_view data, bool iscloude, std::string* why = nullptr);
    static bool saveSaleItem();
    static void readSaleItem();
    /// Reads the stored settings of the progress into Global and PlayerData.
    static void readStoredSettings();

    static std::string saveFilePath();
    static std::string saleFilePath();

private:
    static inline const bool sClassInitialised = (classInit(), true);
};

}  // namespace zefCommon
