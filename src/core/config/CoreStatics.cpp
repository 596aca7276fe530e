/*
 * Registers fields of PlayerData and Global with the engine's table of statics under text names.
 * Masked counters go through `property`, which wraps a getter and a setter, while plain fields are
 * handed to the engine's `variable` directly. registerCoreStatics does all of this once, and later
 * calls return at once. The names are ordinary strings and do not follow the C++ identifiers, so
 * renaming a field leaves its script name as it was until the string is changed too.
 */
#include "core/config/CoreStatics.h"

#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/scene/Statics.h"

namespace zefCommon {
namespace {

using Getter = std::int32_t (*)();
using Setter = void (*)(std::int32_t);

// Builds one entry from a pair of plain functions. Both lambdas copy their function pointer, so
// they stay valid after this call has returned.
void property(const char* name, Getter get, Setter set) {
    engine::statics::add({name, [get] { return engine::Value(static_cast<int>(get())); },
                          [set](const engine::Value& v) {
                              // The conversion is tried before the setter runs: a value that
                              // cannot become an int gives false and leaves the counter untouched.
                              auto n = v.to<int>();
                              if (!n) return false;
                              set(*n);
                              return true;
                          }});
}

}  // namespace

void registerCoreStatics() {
    // Keeps the names from being registered twice when more than one start-up path calls this. It
    // is a plain flag without a lock, so calls are expected from one thread.
    static bool done = false;
    if (done) return;
    done = true;
    using engine::statics::variable;

    // Masked counters of the progress, by their property names.
    property("PlayerData.Gold", &PlayerData::Gold, &PlayerData::setGold);
    // These counters are stored masked, so handing the raw field to `variable` would expose the
    // masked form, and a write would bypass the masking. A new masked counter belongs in this
    // group.
    property("PlayerData.Diamond", &PlayerData::Diamond, &PlayerData::setDiamond);
    property("PlayerData.HpNum", &PlayerData::HpNum, &PlayerData::setHpNum);
    property("PlayerData.Bomb1", &PlayerData::Bomb1, &PlayerData::setBomb1);
    property("PlayerData.Bomb2", &PlayerData::Bomb2, &PlayerData::setBomb2);
    property("PlayerData.BombC4", &PlayerData::BombC4, &PlayerData::setBombC4);
    property("PlayerData.BombMine", &PlayerData::BombMine, &PlayerData::setBombMine);
    property("PlayerData.Phy", &PlayerData::Phy, &PlayerData::setPhy);
    property("PlayerData.OpenedLevel", &PlayerData::OpenedLevel, &PlayerData::setOpenedLevel);
    property("PlayerData.JunjieExperience", &PlayerData::JunjieExperience, &PlayerData::setJunjieExperience);

    // From here on the fields themselves are registered, so a write by name runs no PlayerData
    // setter.
    variable("PlayerData.mPlayerName", PlayerData::mPlayerName);
    variable("PlayerData.m_headIdx", PlayerData::m_headIdx);
    variable("PlayerData.mCanGetDailyReward", PlayerData::mCanGetDailyReward);
    // A date is three separate entries, so a script changes it in three writes, and between them
    // the fields hold a mixture of the old and the new date.
    variable("PlayerData.mLastYear", PlayerData::mLastYear);
    variable("PlayerData.mLastMonth", PlayerData::mLastMonth);
    variable("PlayerData.mLastDay", PlayerData::mLastDay);
    variable("PlayerData.mCurYear", PlayerData::mCurYear);
    variable("PlayerData.mCurMonth", PlayerData::mCurMonth);
    variable("PlayerData.mCurDay", PlayerData::mCurDay);
    variable("PlayerData.mRewardDay", PlayerData::mRewardDay);
    variable("PlayerData.m_isbuy99", PlayerData::m_isbuy99);
    variable("PlayerData.m_isbuy199", PlayerData::m_isbuy199);
    variable("PlayerData.mTaskLevelId0", PlayerData::mTaskLevelId0);
    variable("PlayerData.mTaskLevelId1", PlayerData::mTaskLevelId1);
    variable("PlayerData.mTaskLevelTime0", PlayerData::mTaskLevelTime0);
    variable("PlayerData.mTaskLevelTime1", PlayerData::mTaskLevelTime1);
    variable("PlayerData.mExitTime", PlayerData::mExitTime);
    variable("PlayerData.mPhyTime", PlayerData::mPhyTime);
    variable("PlayerData.mCurUsedPlayIdx", PlayerData::mCurUsedPlayIdx);
    variable("PlayerData.mCurFightLevel", PlayerData::mCurFightLevel);
    variable("PlayerData.m_junjieLevel", PlayerData::m_junjieLevel);
    variable("PlayerData.mIsTeachGame0", PlayerData::mIsTeachGame0);
    variable("PlayerData.mIsTeachEquip", PlayerData::mIsTeachEquip);
    variable("PlayerData.mIsTeachAddeuip", PlayerData::mIsTeachAddeuip);
    variable("PlayerData.mIsTeachUpgrade", PlayerData::mIsTeachUpgrade);
    variable("PlayerData.m_isteachMuliti", PlayerData::m_isteachMuliti);

    // Writing one of these states changes just that field. Setting Global.mGameState, for example,
    // does not by itself carry out what the game does on its own way into that state.
    variable("Global.mGameState", Global::mGameState);
    variable("Global.mGameMode", Global::mGameMode);
    variable("Global.mCameraState", Global::mCameraState);
    variable("Global.mNeedLoad", Global::mNeedLoad);
    variable("Global.mApplicationFirstLauch", Global::mApplicationFirstLauch);
    variable("Global.mSoundEnable", Global::mSoundEnable);
    variable("Global.mMusicEnable", Global::mMusicEnable);
    variable("Global.mAutoAim", Global::mAutoAim);
    variable("Global.mIsInTeachLevel", Global::mIsInTeachLevel);
    variable("Global.m_curSelectedLodingLevelIdx", Global::m_curSelectedLodingLevelIdx);
    variable("Global.maxPhy", Global::maxPhy);
    variable("Global.mPhyTimeDelta", Global::mPhyTimeDelta);
    variable("Global.mUpdatePhy", Global::mUpdatePhy);
    variable("Global.mAdsNum", Global::mAdsNum);
    variable("Global.mAdsNum2", Global::mAdsNum2);
    variable("Global.mAdsTime", Global::mAdsTime);
    variable("Global.mFaceBookShareReward", Global::mFaceBookShareReward);
    variable("Global.mFaceBookinviteReward", Global::mFaceBookinviteReward);
    variable("Global.mFaceBookWebReward", Global::mFaceBookWebReward);
    variable("Global.mBuySth", Global::mBuySth);
    variable("Global.mupdateBuy", Global::mupdateBuy);
    variable("Global.mcurBuyidx", Global::mcurBuyidx);
    variable("Global.m_playerPayNumber", Global::m_playerPayNumber);
    variable("Global.m_updategold", Global::m_updategold);
    variable("Global.m_jfqReward", Global::m_jfqReward);
    variable("Global.m_showrateNum", Global::m_showrateNum);
    variable("Global.mKillNum", Global::mKillNum);
    // The dictionaries of the configuration tables are not among these names; scripts reach single
    // values here, not table records.
    variable("Global.faildType", Global::faildType);
}

}  // namespace zefCommon
