/*
 * Gives the game-wide static state its defaults and holds the small helpers that work on it or on
 * plain numbers. classInit runs by itself through the initialiser of sClassInitialised, before the
 * start-up load replaces the empty tables and placeholder prices. Ammunition prices and pack sizes
 * are kept as a masked value beside its key, so they have to be read and written through their
 * accessors. Blasts are only forwarded from here, to a handler installed from outside.
 */
#include "core/config/Global.h"

#include <cmath>

#include "core/config/Numbers.h"

namespace zefCommon {
namespace {

// The size has to equal that of m_names, because classInit walks both with one index. A shorter
// list would leave null pointers at the end, and a std::string can't be assigned from null.
constexpr std::array<const char*, 42> kComputerPlayerNames = {
    "donald",  "geoxrge", "kenneth", "stezven", "edward",   "brian",   "ronaxlxd", "anthony", "kexvin",
    "jason",   "matthew", "gary",    "timothy", "jose",     "larryx",  "jeffrey",  "frank",   "scotxt",
    "eric",    "stephen", "andsrew", "raymond", "gregory",  "josdhua", "jerry",    "dennis",  "walter",
    "patrick", "peter",   "harold",  "douglas", "hfenry",   "carl",    "arthur",   "ryanf",   "roger",
    "jowse",   "juanq",   "jack2",   "alberst", "jonathan", "justin3"};

// Has to match the length of the four ammunition arrays in Global, as the index check below relies
// on it.
constexpr int kGunTypes = 7;

bool validGunType(int idx) { return idx >= 0 && idx < kGunTypes; }

}  // namespace

// A repeated call also empties the configuration tables and drops the object references, so the
// tables must be loaded again before play. mBlastHandler isn't among the fields set here and keeps
// its value across a call.
void Global::classInit() {
    designWidth = 960;
    designHeight = 540;
    mNeedLoad = true;
    mApplicationFirstLauch = false;
    mWritePath.clear();
    StreamingAssetsPath.clear();
    mResRoottPath.clear();
    resType = res_Location_en;

    mSoundEnable = true;
    mMusicEnable = true;
    mBloodEnable = true;
    mAutoAim = true;

    mWeapons.clear();
    mEquips.clear();
    mSkills.clear();
    mBox.clear();
    mRoledata.clear();
    mLevelData.clear();
    mStarTasks.clear();
    mShopDatas.clear();
    mCiname.clear();
    mAchives.clear();

    mGameState = Game_State_none;
    mGameMode = GAME_MODE_NORMAL;
    mCameraState = Camera_state_normal;
    mMapState = MAP_STATE_NORMAL;
    mNextLevel = false;
    mRetryGame = false;
    mToupgrade = false;
    max_mission_stage = 4;
    max_mission_target = 4;
    m_curSelectedLodingLevelIdx = 0;
    m_showpassEftInMissionSelected = false;
    mIsInTeachLevel = false;
    m_isfirstIn = false;
    mCurCinemaIdx = -1;
    mshowCinema = false;
    m_MulitiModeScene = "MulitiGameScene";
    m_mulitiLoading.reset();

    mMapObject.reset();
    mMapMinX = mMapMinY = mMapMaxX = mMapMaxY = 0;
    mCameraMinX = mCameraMinY = mCameraMaxX = mCameraMaxY = 0;
    mLockGameCamer = false;
    mDragingScreen = false;
    mCurControledRole.reset();
    players.clear();
    staticPlayers.clear();
    savedCivilian.clear();
    m_unStealthAblemonster.clear();
    mcurBattleRoleObjectName.clear();
    mGunPathHead = "gun";
    mCapPathHead = "cap";
    mVestPathHead = "vest";
    mSanDangQiangBulletNum = 9;
    mLMGBulletNum = 5;
    mFireParticLen = 0;
    m_disableGun = false;
    misdoingChangeGun = false;
    m_lastUsedGunIdx = 0;
    mFireRateOft = 0;
    mBulletReboundCount = 0;
    showBossWaring = false;
    m_showweaponPackageIdx = -1;
    m_showweaponPackage = false;
    mEnableMonsterTrigger = true;
    mUpdateCivilianMsg = true;
    m_FreeUseGunIdx = -1;

    mGameTime = 0;
    mGamePassTime = 0;
    mKillNum = 0;
    m_kinfeKillNum = 0;
    mSaveCivilianNum = 0;
    mPassedMonsterNum = 0;
    m_ExposeNum = 0;
    mOpenHideDoor = false;
    mKeepUseHandGun = false;
    mKeepUseSubmachineGun = false;
    mKeepUseGun = false;
    mKeepUseGunId = -1;
    m_isUseHpIngame = false;
    mHpPecnet = 0;
    mVipHpPecent = 0;
    mRelifeNum = 0;
    m_usedBulletInGame = 0;
    m_bombKillNum = 0;
    bossstart = 0;
    m_killbossTime = 0;
    mVideoRelifeNum = 0;
    mCollectedBoxNum.clear();
    mCollectionNum.clear();
    faildType = "killed by monster";

    mIsTeachMove = false;
    mIsTeachAtk = false;
    mIsTeachFlashBomb = false;
    mStealthAtkTeach = false;
    mMineTeach = false;
    // Starts as true, unlike the flags around it; setUpNewGame turns it off.
    mIsTeachAddBullet = true;
    isteachChangeContral = false;
    isteachingChangeContral = false;

    maxPhy = 15;
    mPhyTimeDelta = 300;
    mUpdatePhy = false;
    TaskLevel_Delta0 = 900;
    TaskLevel_Delta1 = 600;
    TaskLevelDis_Delta = 300;
    m_notifyAchive.clear();
    m_notifyAchiveTime = 0;
    m_notifyAchiveDelta = 5;
    hasAchivement = false;

    mAdsNum = 20;
    mAdsNum2 = 5;
    mAdsTime = 15;
    mRequestIntisAds = false;
    mFaceBookShareReward = false;
    mFaceBookinviteReward = false;
    mFaceBookWebReward = false;
    mBuySth = false;
    mupdateBuy = false;
    mcurBuyidx = -1;
    m_playerPayNumber = 0;
    m_updategold = false;
    m_jfqReward = 0;
    m_showrateNum = 0;
    m_showRateOutGame = false;
    m_settlementCount = 0;
    m_faildCount = 0;
    m_showcitypackage = false;
    m_requestInstil = false;
    m_eventEquip = false;
    mPackageIdx = 0;
    mCurSaleItem.clear();
    mCurSaleItemTime.clear();
    mSaleItemDelta = 7200;
    mshowSaleShop = true;
    m_wpPackageInEuipView = -1;
    m_wpPackageTime = 0;
    m_hutuiUrl.clear();
    m_hutuiCount = 0;
    // Placeholders until the start-up load sets the real prices; the pack sizes read as 0 until then.
    bulletPrice.fill(111111);
    // The getters xor value and key, so until the load a price reads as 111111 ^ 11 = 111116 and a
    // pack size as 10 ^ 10 = 0.
    bylletPriceKey.fill(11);
    bulletSellNum.fill(10);
    bulletSellNumKey.fill(10);
    m_hutuiApps = {};
    mIsAppInstalled = nullptr;

    m_intMaxPlayerInRoom = 8;
    mColletcBombInMulity = 0;
    for (std::size_t i = 0; i < m_names.size(); ++i) m_names[i] = kComputerPlayerNames[i];
    m_showMulitiTeach1 = false;
    mFlushMulitiGun = false;
}

// Each write draws a new key and stores price ^ key; the getter applies the same key again to undo
// it. With key 9, a price of 150 is stored as 159, and 159 ^ 9 gives 150 back. The key must be
// replaced before the value is computed, or the pair no longer matches. An index outside 0..6 is
// ignored.
void Global::setBulletPrice(int idx, int price) {
    if (!validGunType(idx)) return;
    const auto i = static_cast<std::size_t>(idx);
    bylletPriceKey[i] = MaskedInt::drawKey();
    bulletPrice[i] = price ^ bylletPriceKey[i];
}

// Returns 0 for an index outside 0..6, which a caller can't tell from a real price of 0.
int Global::getBulletPrice(int idx) {
    if (!validGunType(idx)) return 0;
    const auto i = static_cast<std::size_t>(idx);
    return bulletPrice[i] ^ bylletPriceKey[i];
}

// Masked like the price but with a key of its own, so changing one leaves the other readable.
void Global::setBulletSellNum(int idx, int num) {
    if (!validGunType(idx)) return;
    const auto i = static_cast<std::size_t>(idx);
    bulletSellNumKey[i] = MaskedInt::drawKey();
    bulletSellNum[i] = num ^ bulletSellNumKey[i];
}

int Global::getBulletSellNum(int idx) {
    if (!validGunType(idx)) return 0;
    const auto i = static_cast<std::size_t>(idx);
    return bulletSellNum[i] ^ bulletSellNumKey[i];
}

// Integer division gives two levels per badge: levels 2 and 3 give 0, 4 and 5 give 1, and from
// level 38 on the result stays at 18.
int Global::getJunjieByLevel(int level) {
    if (level <= 1) return 0;
    return std::min(level / 2 - 1, 18);
}

// Shifts the wanted decimals in front of the point, cuts there and shifts back: 3.14159 with n = 2
// becomes 314.159, then 314, then 3.14. n must not be negative, because 10^-1 cuts to 0 and p is
// the divisor.
float Global::getFloatNum(float v, int n) {
    const auto p = static_cast<float>(truncateToInt(std::pow(10.0f, static_cast<float>(n))));
    const float scaled = p * v;
    return static_cast<float>(truncateToInt(scaled)) / p;
}

float Global::absF(float v) { return std::fabs(v); }

// The strength falls in a straight line from fouce at the centre to 0 at distance r, and beyond r
// it turns negative. With distance 1, r 4 and fouce 8, f is 6; an angle of 0 gives (0, 6) and 90
// about (6, 0). r must not be 0 here, as it is a divisor.
glm::vec2 Global::blastPush(float distance, float r, float fouce, int angleDegrees) {
    const float f = (r - distance) / r * fouce;
    const float a = static_cast<float>(angleDegrees) * 3.14159265f / 180.0f;
    return {f * std::sin(a), f * std::cos(a)};
}

void Global::bombMapItem(glm::vec2 pos, float r, float fouce) {
    if (r <= 0) return;  // finds no colliders
    // Until a handler is installed, an explosion pushes nothing.
    if (mBlastHandler) mBlastHandler(pos, r, fouce);
}

}  // namespace zefCommon
