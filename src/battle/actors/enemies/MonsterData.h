#pragma once
// The designer data of one enemy: its numbers and their growth per level, speeds and reach, the drop
// table rolled at its death, the hit-point events and the timed events that script its fight. Every
// enemy object carries it beside its MonsterAi; a record left at its defaults is valid.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/RecordCodec.h"

namespace zefCommon {

class MonsterAi;

enum MONSTER_STATE {
    MONSTER_STATE_NONE = -1,
    MONSTER_STATE_DisActive = 0,  // dormant and hidden
    MONSTER_STATE_Standby = 1,
    MONSTER_STATE_Scanning = 2,   // patrolling
    MONSTER_STATE_Vigilance = 3,  // alert
    MONSTER_STATE_EquipBullet = 4,
    MONSTER_STATE_Attack = 5,
    MONSTER_STATE_Retreated = 6,
    MONSTER_STATE_MoveToTarget = 7,
    MONSTER_STATE_DETH = 8,     // dead
    MONSTER_STATE_PAUSE = 9,    // frozen or held
    MONSTER_STATE_WAKEUP = 10,  // playing its wake-up animation
    MONSTER_STATE_MAX = 11,
};

enum MONSTER_ANIMA_STATE {
    MONSTER_ANIMA_STATE_NONE = -1,
    MONSTER_ANIMA_STATE_ATTACK = 0,
    MONSTER_ANIMA_STATE_MOVE = 1,
    MONSTER_ANIMA_STATE_STANDBY = 2,
    MONSTER_ANIMA_STATE_HURT = 3,
    MONSTER_ANIMA_STATE_DEATH = 4,
    MONSTER_ANIMA_STATE_CHANGESTATE = 5,
    MONSTER_ANIMA_STATE_STANDBYWithGun = 6,
    MONSTER_ANIMA_STATE_wakeup = 7,
    MONSTER_ANIMA_STATE_MAX = 8,
};

enum monster_type {
    monster_type_normal = 0,
    monster_type_camer = 1,  // a security camera: raises the alarm only
    monster_type_turret = 2,
    monster_type_boss = 3,
};

enum Attack_state {
    Attack_state_none = -1,
    Attack_state_def = 0,    // follows its scripted attack path
    Attack_state_chase = 1,  // finds its way to the target
};

enum Vigilance_state {
    Vigilance_state_none = -1,
    Vigilance_state_toVigilancePos = 0,
    Vigilance_state_scanning = 1,
    Vigilance_state_backToSrcPoint = 2,
};

enum monsterPathEvent {
    monsterPathEvent_none = -1,
    monsterPathEvent_excuteAction = 0,
    monsterPathEvent_throwbomb = 1,
    monsterPathEvent_showMessage = 2,
    monsterPathEvent_activeMonster = 3,
    monsterPathEvent_ScaleAction = 4,
    monsterPathEvent_ChangeAimType = 5,
    monsterPathEvent_ActiveObject = 6,
    monsterPathEvent_ChangeSpeedMole = 7,
    monsterPathEvent_toChaseAttack = 8,
    monsterPathEvent_enableMonsterFire = 9,
};

enum monster_TimeEvent_type {
    monster_TimeEvent_exctueAction = 0,
    monster_TimeEvent_callMonster = 1,
    monster_TimeEvent_changeAtkAction = 2,
    monster_TimeEvent_shoot = 3,
    monster_TimeEvent_CloneObject = 4,
    monster_TimeEvent_ActiveObject = 5,
};

class MonsterData : public engine::Component {
public:
    enum MONSTER_HP_EVENT {
        MONSTER_HP_EVENT_NONE = -1,
        MONSTER_HP_EVENT_CALLENEMY = 0,
        MONSTER_HP_EVENT_ShakeScreen = 1,
        MONSTER_HP_EVENT_CHANGESTATE = 2,
        MONSTER_HP_EVENT_ActiveObj = 3,
        MONSTER_HP_EVENT_ThrowBomb = 4,
        MONSTER_HP_EVENT_changeDefAttackToChase = 5,
        MONSTER_HP_EVENT_clearAllDisEnemys = 6,
        MONSTER_HP_EVENT_ActivMonster = 7,
    };

    /// The buff kind carried by the trigger spawn records.
    enum MonsterBuffer {
        MonsterBuffer_NONE = -1,
        MONSTER_BUFFER_0 = 0,
    };

    /// The drop table. Fields ending in `Rdm` are weights in percent points, rolled against 1 to 99.
    struct DropData {
        static void describe(engine::Type<DropData>& type);
        std::int32_t mBoxId = -1;
        std::int32_t mBoxRdm = 0;
        std::int32_t mBulletRdm = 0;
        std::int32_t mBomb1Rdm = 0;
        std::int32_t mBomb2Rdm = 0;
        std::int32_t mMoneyRdm = 0;
        std::int32_t mMoneyNum = 0;
        std::int32_t mHpRdm = 0;
        std::int32_t mDropGunRdm = 0;
        std::int32_t mDropGunIdx = 0;
        std::int32_t mGunBulletNum = 0;
        std::int32_t mNuclearRdm = 0;
        std::int32_t mIceBombRdm = 0;
        std::int32_t mRotateShootRdm = 0;
        std::int32_t mShieldRdm = 0;
        std::int32_t mUpFireRateRdm = 0;
        std::int32_t mUAVRdm = 0;
        std::int32_t mMineRdm = 0;
        std::vector<std::int32_t> mGunRdm2;
        std::vector<std::int32_t> mDropGunIdx2;  // one weapon id a weight; negative: no gun
    };

    /// Fires when hit points / full hit points falls to `mHp` or below.
    struct HpEvent {
        static void describe(engine::Type<HpEvent>& type);
        float mHp = 0;
        std::string mActiveMonster;
        std::int32_t mMonsterNum = 0;
        MONSTER_HP_EVENT mType = MONSTER_HP_EVENT_CALLENEMY;
        engine::Ref<engine::Object> mObjectValue;
        bool mUseRolePos = false;
        std::string mActionName;
        std::string replaceAtkName;
        std::string replaceMoveName;
        std::string replaceDieName;
        std::string replaceStandbyName;
        std::string replaceHurtAudio;
    };

    /// Repeats an action every `mEventDelta` seconds while the fighting enemy's hit points lie in
    /// [mHpMinPecentLimit, mHpMaxPecentLimit].
    struct TimeEvent {
        static void describe(engine::Type<TimeEvent>& type);
        /// Advances the event by `dt` seconds and fires it when due.
        void update(MonsterAi& monster, float dt);

        float mEventDelta = 0;
        float mHpMaxPecentLimit = 1;
        float mHpMinPecentLimit = 0;
        bool mLoop = true;
        std::int32_t mLoopNum = 0;  // without mLoop: fires mLoopNum + 1 times
        monster_TimeEvent_type mtype = monster_TimeEvent_exctueAction;
        std::string mActionName;
        bool mUseRolePos = false;
        bool MultipleShootInOnAction = false;
        bool mEnable = true;
        std::int32_t mTmpValue = -1;
        std::int32_t mIntValue = 0;
        float mFloatValue = 0;
        std::string mStrValue;
        engine::Ref<engine::Object> mGameObjectValue;
        std::vector<std::string> mStrList;
        std::vector<engine::Ref<engine::Object>> mObjList;
        float mTimecount = 0;
    };

    static void describe(engine::Type<MonsterData>& type);

    /// Shows the links to every ally this enemy alerts (an editor aid); changes nothing.
    void drawLine();

    /// The drop table, or nullptr when the enemy has none.
    DropData* drop() { return mDrop.empty() ? nullptr : &mDrop.front(); }

    float mHp = 0;
    float mHpCoe = 0;
    float mAtk = 20;
    float mAtkCoe = 15;
    float mDefense = 0;
    float mDefenseCoe = 0;
    float mMoveSpeed = 100;  // hundredths of a world unit a second
    float mMoveSpeed_atk = 100;
    float mMoveSpeed_Vigilance = 100;
    float mAtkDis = 0.8f;  // world units
    float mActiveDistance = -1;
    bool wanderable = false;
    std::vector<engine::Ref<engine::Object>> objActivedAfterActive;
    std::int32_t mLevel = 0;
    std::string mPrefableName;
    /// At most one table; written as a list so that a prefab can leave it out.
    std::vector<DropData> mDrop;
    std::vector<HpEvent> mHpEvent;
    std::vector<TimeEvent> mTimeEvent;
};

}  // namespace zefCommon
