/*
 * Binds the members of the enemy's data records to text names through engine::Type, so that the
 * engine can reach them by name. MonsterData::describe covers the component itself and names the
 * lists of drop tables, hit-point events and timed events; the describe functions of those nested
 * records cover their elements. Each name repeats its member's spelling, and data that uses a name
 * depends on it staying the same. Apart from this, drawLine logs which allies an enemy alerts and
 * changes no state.
 */
#include "battle/actors/enemies/MonsterData.h"

#include "engine/base/Log.h"

namespace zefCommon {

// mGunRdm2 and mDropGunIdx2 are parallel lists, one weapon id for each weight, so an entry added
// to or removed from one needs the same change at the same index in the other.
void MonsterData::DropData::describe(engine::Type<DropData>& type) {
    type.field("mBoxId", &DropData::mBoxId)
        .field("mBoxRdm", &DropData::mBoxRdm)
        .field("mBulletRdm", &DropData::mBulletRdm)
        .field("mBomb1Rdm", &DropData::mBomb1Rdm)
        .field("mBomb2Rdm", &DropData::mBomb2Rdm)
        .field("mMoneyRdm", &DropData::mMoneyRdm)
        .field("mMoneyNum", &DropData::mMoneyNum)
        .field("mHpRdm", &DropData::mHpRdm)
        .field("mDropGunRdm", &DropData::mDropGunRdm)
        .field("mDropGunIdx", &DropData::mDropGunIdx)
        .field("mGunBulletNum", &DropData::mGunBulletNum)
        .field("mNuclearRdm", &DropData::mNuclearRdm)
        .field("mIceBombRdm", &DropData::mIceBombRdm)
        .field("mRotateShootRdm", &DropData::mRotateShootRdm)
        .field("mShieldRdm", &DropData::mShieldRdm)
        .field("mUpFireRateRdm", &DropData::mUpFireRateRdm)
        .field("mUAVRdm", &DropData::mUAVRdm)
        .field("mMineRdm", &DropData::mMineRdm)
        .field("mGunRdm2", &DropData::mGunRdm2)
        .field("mDropGunIdx2", &DropData::mDropGunIdx2);
}

// All members are registered and none records a firing, so the record by itself cannot tell
// whether its event has already happened.
void MonsterData::HpEvent::describe(engine::Type<HpEvent>& type) {
    type.field("mHp", &HpEvent::mHp)
        .field("mActiveMonster", &HpEvent::mActiveMonster)
        .field("mMonsterNum", &HpEvent::mMonsterNum)
        .field("mType", &HpEvent::mType)
        .field("mObjectValue", &HpEvent::mObjectValue)
        .field("mUseRolePos", &HpEvent::mUseRolePos)
        .field("mActionName", &HpEvent::mActionName)
        .field("replaceAtkName", &HpEvent::replaceAtkName)
        .field("replaceMoveName", &HpEvent::replaceMoveName)
        .field("replaceDieName", &HpEvent::replaceDieName)
        .field("replaceStandbyName", &HpEvent::replaceStandbyName)
        .field("replaceHurtAudio", &HpEvent::replaceHurtAudio);
}

// mTimecount and mLoopNum are registered like the settings, although update() changes both while
// the fight runs. A starting mTimecount therefore shifts the first firing: with mEventDelta 5 and
// mTimecount 3 it comes after 2 s.
void MonsterData::TimeEvent::describe(engine::Type<TimeEvent>& type) {
    type.field("mEventDelta", &TimeEvent::mEventDelta)
        .field("mHpMaxPecentLimit", &TimeEvent::mHpMaxPecentLimit)
        .field("mHpMinPecentLimit", &TimeEvent::mHpMinPecentLimit)
        .field("mLoop", &TimeEvent::mLoop)
        .field("mLoopNum", &TimeEvent::mLoopNum)
        .field("mtype", &TimeEvent::mtype)
        .field("mActionName", &TimeEvent::mActionName)
        .field("mUseRolePos", &TimeEvent::mUseRolePos)
        .field("MultipleShootInOnAction", &TimeEvent::MultipleShootInOnAction)
        .field("mEnable", &TimeEvent::mEnable)
        .field("mTmpValue", &TimeEvent::mTmpValue)
        .field("mIntValue", &TimeEvent::mIntValue)
        .field("mFloatValue", &TimeEvent::mFloatValue)
        .field("mStrValue", &TimeEvent::mStrValue)
        .field("mGameObjectValue", &TimeEvent::mGameObjectValue)
        .field("mStrList", &TimeEvent::mStrList)
        .field("mObjList", &TimeEvent::mObjList)
        .field("mTimecount", &TimeEvent::mTimecount);
}

// mDrop is registered as a list, but drop() hands out only its first table, so further entries
// have no effect through it. drawLine is registered as a method, which lets it be called by name.
void MonsterData::describe(engine::Type<MonsterData>& type) {
    type.field("mHp", &MonsterData::mHp)
        .field("mHpCoe", &MonsterData::mHpCoe)
        .field("mAtk", &MonsterData::mAtk)
        .field("mAtkCoe", &MonsterData::mAtkCoe)
        .field("mDefense", &MonsterData::mDefense)
        .field("mDefenseCoe", &MonsterData::mDefenseCoe)
        .field("mMoveSpeed", &MonsterData::mMoveSpeed)
        .field("mMoveSpeed_atk", &MonsterData::mMoveSpeed_atk)
        .field("mMoveSpeed_Vigilance", &MonsterData::mMoveSpeed_Vigilance)
        .field("mAtkDis", &MonsterData::mAtkDis)
        .field("mActiveDistance", &MonsterData::mActiveDistance)
        .field("wanderable", &MonsterData::wanderable)
        .field("objActivedAfterActive", &MonsterData::objActivedAfterActive)
        .field("mLevel", &MonsterData::mLevel)
        .field("mPrefableName", &MonsterData::mPrefableName)
        .field("mDrop", &MonsterData::mDrop)
        .field("mHpEvent", &MonsterData::mHpEvent)
        .field("mTimeEvent", &MonsterData::mTimeEvent)
        .method("drawLine", &MonsterData::drawLine);
}

void MonsterData::drawLine() {
    // The engine has no line gizmos; the editor aid lists the links instead.
    const engine::Vec3 from = transform().position();
    // Empty references are skipped, and an enemy without allies logs nothing. Only x and y are
    // written; the depth is left out.
    for (const auto& ally : objActivedAfterActive) {
        if (!ally) continue;
        const engine::Vec3 to = ally->transform().position();
        engine::log::debug("{} alerts {}: ({}, {}) -> ({}, {})", object().name(), ally->name(), from.x,
                           from.y, to.x, to.y);
    }
}

}  // namespace zefCommon
