#pragma once
// The game's one store of game-wide state: settings fixed at start-up, the player's switches, the ten
// configuration tables, the state of the running game and mission, its statistics, tutorial flags, ad
// and offer counters. Static members only; classInit() sets every default in one step.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "core/config/AchivementData.h"
#include "core/config/Cinema.h"
#include "core/config/Enums.h"
#include "core/config/IdTable.h"
#include "core/config/LevelData.h"
#include "core/config/levelStarTast.h"
#include "core/config/roleData.h"
#include "core/config/shopData.h"
#include "core/config/structBox.h"
#include "core/config/structEquip.h"
#include "core/config/structSkill.h"
#include "core/config/structWeapon.h"
#include "engine/base/Ref.h"

namespace engine {
class Object;
}

namespace zefCommon {

class playerContral;
class CivilianLogic;
class MonsterAi;

class Global {
public:
    Global() = default;

    /// The class initialisation: every field to its default. Runs once before the first use; tests
    /// call it again to start from a clean state.
    static void classInit();

    // Launch, screen and paths.
    static inline float designWidth;
    static inline float designHeight;
    static inline bool mNeedLoad;
    static inline bool mApplicationFirstLauch;
    static inline std::string mWritePath;           // with a trailing "/"
    static inline std::string StreamingAssetsPath;  // with a trailing "/"
    static inline std::string mResRoottPath;        // language folder, empty for English
    static inline res_Location resType;

    // Player switches.
    static inline bool mSoundEnable;
    static inline bool mMusicEnable;
    static inline bool mBloodEnable;
    static inline bool mAutoAim;

    // Configuration tables, keyed by id. Boxes are shared records.
    static inline IdTable<structWeapon> mWeapons;
    static inline IdTable<structEquip> mEquips;
    static inline IdTable<structSkill> mSkills;
    static inline IdTable<std::shared_ptr<structBox>> mBox;
    static inline IdTable<roleData> mRoledata;
    static inline IdTable<LevelData> mLevelData;  // key: mission id + stage id x 10
    static inline IdTable<levelStarTast> mStarTasks;
    static inline IdTable<shopData> mShopDatas;
    static inline IdTable<Cinema> mCiname;
    static inline IdTable<AchivementData> mAchives;  // key: achiveType slot

    // Game state and navigation.
    static inline Game_State mGameState;
    static inline GAME_MODE mGameMode;
    static inline Camera_state mCameraState;
    static inline MAP_STATE mMapState;
    static inline bool mNextLevel;
    static inline bool mRetryGame;
    static inline bool mToupgrade;
    static inline std::int32_t max_mission_stage;
    static inline std::int32_t max_mission_target;
    static inline std::int32_t m_curSelectedLodingLevelIdx;
    static inline bool m_showpassEftInMissionSelected;
    static inline bool mIsInTeachLevel;
    static inline bool m_isfirstIn;
    static inline std::int32_t mCurCinemaIdx;
    static inline bool mshowCinema;
    static inline std::string m_MulitiModeScene;
    static inline engine::Ref<engine::Object> m_mulitiLoading;

    // The running mission.
    static inline engine::Ref<engine::Object> mMapObject;
    static inline float mMapMinX, mMapMinY, mMapMaxX, mMapMaxY;
    static inline float mCameraMinX, mCameraMinY, mCameraMaxX, mCameraMaxY;
    static inline bool mLockGameCamer;
    static inline bool mDragingScreen;
    static inline engine::Ref<playerContral> mCurControledRole;
    static inline std::vector<engine::Ref<playerContral>> players;
    static inline std::vector<engine::Ref<playerContral>> staticPlayers;
    static inline std::vector<engine::Ref<CivilianLogic>> savedCivilian;
    static inline std::vector<engine::Ref<MonsterAi>> m_unStealthAblemonster;
    static inline std::string mcurBattleRoleObjectName;
    static inline std::string mGunPathHead;
    static inline std::string mCapPathHead;
    static inline std::string mVestPathHead;
    static inline std::int32_t mSanDangQiangBulletNum;
    static inline std::int32_t mLMGBulletNum;
    static inline float mFireParticLen;
    static inline bool m_disableGun;
    static inline bool misdoingChangeGun;
    static inline std::int32_t m_lastUsedGunIdx;
    static inline float mFireRateOft;
    static inline std::int32_t mBulletReboundCount;
    static inline bool showBossWaring;
    static inline std::int32_t m_showweaponPackageIdx;
    static inline bool m_showweaponPackage;
    static inline bool mEnableMonsterTrigger;
    static inline bool mUpdateCivilianMsg;
    static inline std::int32_t m_FreeUseGunIdx;

    // Statistics of the running mission.
    static inline float mGameTime;
    static inline float mGamePassTime;
    static inline std::int32_t mKillNum;
    static inline std::int32_t m_kinfeKillNum;
    static inline std::int32_t mSaveCivilianNum;
    static inline std::int32_t mPassedMonsterNum;
    static inline std::int32_t m_ExposeNum;
    static inline bool mOpenHideDoor;
    static inline bool mKeepUseHandGun;
    static inline bool mKeepUseSubmachineGun;
    static inline bool mKeepUseGun;
    static inline std::int32_t mKeepUseGunId;
    static inline bool m_isUseHpIngame;
    static inline float mHpPecnet;
    static inline float mVipHpPecent;
    static inline std::int32_t mRelifeNum;
    static inline std::int32_t m_usedBulletInGame;
    static inline std::int32_t m_bombKillNum;
    static inline double bossstart;  // seconds since 1970-01-01 UTC, 0 none
    static inline float m_killbossTime;
    static inline std::int32_t mVideoRelifeNum;
    static inline std::map<std::int32_t, std::int32_t> mCollectedBoxNum;  // box id to count
    static inline std::map<std::int32_t, std::int32_t> mCollectionNum;    // collection_type to count
    static inline std::string faildType;

    // Battle tutorial flags.
    static inline bool mIsTeachMove;
    static inline bool mIsTeachAtk;
    static inline bool mIsTeachFlashBomb;
    static inline bool mStealthAtkTeach;
    static inline bool mMineTeach;
    static inline bool mIsTeachAddBullet;
    static inline bool isteachChangeContral;
    static inline bool isteachingChangeContral;

    // Stamina, timers and notices.
    static inline std::int32_t maxPhy;
    static inline float mPhyTimeDelta;  // seconds per stamina point
    static inline bool mUpdatePhy;
    static inline std::int32_t TaskLevel_Delta0;
    static inline std::int32_t TaskLevel_Delta1;
    static inline std::int32_t TaskLevelDis_Delta;
    static inline std::vector<std::int32_t> m_notifyAchive;
    static inline float m_notifyAchiveTime;
    static inline float m_notifyAchiveDelta;
    static inline bool hasAchivement;

    // Ads, social rewards, store and offers.
    static inline std::int32_t mAdsNum;
    static inline std::int32_t mAdsNum2;
    static inline float mAdsTime;
    static inline bool mRequestIntisAds;
    static inline bool mFaceBookShareReward;
    static inline bool mFaceBookinviteReward;
    static inline bool mFaceBookWebReward;
    static inline bool mBuySth;
    static inline bool mupdateBuy;
    static inline std::int32_t mcurBuyidx;
    static inline std::int32_t m_playerPayNumber;  // cents
    static inline bool m_updategold;
    static inline std::int32_t m_jfqReward;
    static inline std::int32_t m_showrateNum;
    static inline bool m_showRateOutGame;
    static inline std::int32_t m_settlementCount;
    static inline std::int32_t m_faildCount;
    static inline bool m_showcitypackage;
    static inline bool m_requestInstil;
    static inline bool m_eventEquip;
    static inline std::int32_t mPackageIdx;
    static inline std::vector<std::int32_t> mCurSaleItem;
    static inline std::vector<double> mCurSaleItemTime;  // seconds since 1970-01-01 UTC
    static inline std::int32_t mSaleItemDelta;
    static inline bool mshowSaleShop;
    static inline std::int32_t m_wpPackageInEuipView;
    static inline double m_wpPackageTime;
    static inline std::string m_hutuiUrl;
    static inline std::int32_t m_hutuiCount;
    static inline std::array<std::int32_t, 7> bulletPrice;
    static inline std::array<std::int32_t, 7> bylletPriceKey;
    static inline std::array<std::int32_t, 7> bulletSellNum;
    static inline std::array<std::int32_t, 7> bulletSellNumKey;

    /// Store package ids of the other apps that the promotion rotation offers, from the app's settings;
    /// an empty entry is never offered.
    static inline std::array<std::string, 4> m_hutuiApps;
    /// Whether the app with a package id is installed; the platform bridge answers it.
    static inline std::function<bool(std::string_view)> mIsAppInstalled;

    // Multiplayer.
    static inline std::int32_t m_intMaxPlayerInRoom;
    static inline std::int32_t mColletcBombInMulity;
    static inline std::array<std::string, 42> m_names;
    static inline bool m_showMulitiTeach1;
    static inline bool mFlushMulitiGun;

    // Ammunition tables, masked.
    static void setBulletPrice(int idx, int price);
    static int getBulletPrice(int idx);
    static void setBulletSellNum(int idx, int num);
    static int getBulletSellNum(int idx);

    /// Military-rank badge (0..18) of a multiplayer level.
    static int getJunjieByLevel(int level);
    /// `v` cut (not rounded) to `n` decimals.
    static float getFloatNum(float v, int n);
    static float absF(float v);

    /// The push that a blast at `pos` gives a body at distance `distance`, for a drawn angle in degrees:
    /// (f sin a, f cos a) with f = (r - d) / r x fouce. Not away from the blast: the direction is drawn.
    static glm::vec2 blastPush(float distance, float r, float fouce, int angleDegrees);
    /// The blast push of an explosion; the map layer installs the physics side (mBlastHandler).
    static void bombMapItem(glm::vec2 pos, float r, float fouce);
    static inline std::function<void(glm::vec2, float, float)> mBlastHandler;

    // Sale offers and offer picks.
    /// A sale copy of a shop item has the item's id plus this.
    static constexpr int kSaleIdBase = 100000;
    static bool isSaleItem(int shopidx);
    static void AddSaleItem(int lastitem);
    static int getCurSaleItem();
    static void AddWeaponSaleItem(int lastitem);
    static int getShopIdxForDialog();
    static std::string getHutuiUrl();

private:
    // Last member: runs the class initialisation once every field above exists.
    static inline const bool sClassInitialised = (classInit(), true);
};

}  // namespace zefCommon
