#pragma once
// The controller of one enemy of a single-player map: foot soldiers and monsters, flyers, security
// cameras, fixed guns and bosses. It lies dormant, stands guard or patrols, turns alert at a noise and
// searches the place on the map's waypoint graph, attacks what its sight cone finds, and takes damage,
// dies and drops loot. It sits beside its MonsterData on an object under the map root.
//
// The topics live in their own files: MonsterAi.cpp (set-up, states, per-frame dispatch, reactions),
// MonsterAiAlert.cpp (alert and path search), MonsterAiAttack.cpp (attack and fire),
// MonsterAiPatrol.cpp (patrol, path events, timed events), MonsterAiDamage.cpp (damage, death, drops).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/enemies/MonsterData.h"
#include "battle/actors/map/BaseScript.h"
#include "battle/actors/map/StZefPoint.h"
#include "engine/tween/Tween.h"

namespace engine {
class Skeleton;
class LightCone;
class Rigidbody;
class Drawable;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace engine {
/// Fixed arrays are written like lists, "a;b;c"; entries left out keep their value.
template <class M, size_t N>
struct FieldCodec<std::array<M, N>> {
    static bool fromText(std::array<M, N>& f, std::string_view t, LoadContext& c, std::string& err) {
        std::vector<M> read;
        if (!FieldCodec<std::vector<M>>::fromText(read, t, c, err)) return false;
        if (read.size() > N) {
            err = "at most " + std::to_string(N) + " entries";
            return false;
        }
        std::copy(read.begin(), read.end(), f.begin());
        return true;
    }
    static std::string toText(const std::array<M, N>& f) {
        return FieldCodec<std::vector<M>>::toText(std::vector<M>(f.begin(), f.end()));
    }
    static void copy(const std::array<M, N>& from, std::array<M, N>& to, const Remap&) { to = from; }
    static bool assign(std::array<M, N>&, const Value&) { return false; }
};
}  // namespace engine

namespace zefCommon {

class StZefGraph;
class MapScript;
class playerContral;
class CivilianLogic;
class monsterAtkBox;

class MonsterAi : public BaseScript {
public:
    /// A point of the patrol path or of the attack path, in world coordinates.
    struct pathPointEvent {
        static void describe(engine::Type<pathPointEvent>& type);
        monsterPathEvent mEvent = monsterPathEvent_excuteAction;
        std::string mStr;  // animation name, or the text of showMessage
        std::array<float, 5> mFloaValue{-1, -1, -1, -1, -1};
        std::array<std::int32_t, 5> mIntValue{-1, -1, -1, -1, -1};
        bool mBoolValue = false;
        engine::Ref<engine::Object> mObjectValue;
        std::vector<engine::Ref<engine::Object>> objList;
    };
    struct pathPoint {
        static void describe(engine::Type<pathPoint>& type);
        engine::Vec2 mPoint{0, 0};
        std::vector<pathPointEvent> events;
    };

    static void describe(engine::Type<MonsterAi>& type);
    MonsterAi();
    ~MonsterAi() override;

    // --- Data (live values of MonsterData) ---
    void resetData();
    /// The attack value of every hit, bullet and projectile, computed afresh at each call.
    float getDamage() const;

    // --- State machine entry points; each may be called before the enemy first runs ---
    void wakeUp();
    void toWakeUpState();
    void monsterStateToScanning();
    void ToVigilanceState(engine::Vec2 vigilancePoint);
    void ToAttackState();
    void toPauseState(engine::Vec2 pos);
    Attack_state AttackState() const { return mAttackState; }
    void setAttackState(Attack_state state) { mAttackState = state; }

    // --- Alert and path search ---
    void searchPathInVigilance(const PointPtr& targetpoint);
    /// Plans mMovePath to `targetPoint`, or to the target soldier's graph point when it is null.
    void searchPath(const PointPtr& targetPoint);
    bool addPointToGraph(StZefPoint* point, bool repeatadd);
    void onLightEnter(engine::Object& obj);
    void onLightExit(engine::Object& obj);

    // --- Attack and fire ---
    void activeOthers(playerContral* p);
    void getAttackedPlayer();
    bool targetEnemyCheackFire();
    bool isInCamera() const;
    void excuteFire();
    void ThrowBomb(int num);
    void ThrowBombByAngle(float angle);

    // --- Patrol, path events and timed events ---
    void toNextScanningPoint();
    void ScanningEventEnd();
    float excutePathEvent(const pathPoint& point);
    void ActiveObjectDelay(engine::Object* obj);

    // --- Damage, death and drops ---
    void excuteDamage(float damage, bool needfire, bool isfireAtk, playerContral* attacker);
    bool StealthAtkEnable(playerContral* attacker) const;
    void DropItem();
    void DisAbleHitEft();
    void bombSelfComplete();

    // --- Messages and animation callbacks ---
    void freezTranform(int bits);
    void unfreezTranform();
    void spineComplete(engine::TrackEntry& entry);
    void spineEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);
    void resumeCameraAction();

    /// Plays a timed event's action once; the attack step waits until it ends.
    void playTimedAction(const std::string& name);
    /// Plays an animation on track 0 and records its index.
    void playAnimation(const std::string& name, bool loop, MONSTER_ANIMA_STATE index);
    /// Hit points over full hit points (0 when full hit points are 0).
    float hpRatio() const;
    bool isStaticBody() const;
    void stopBody();
    engine::Vec2 position2D() const;
    /// Position relative to the map root.
    engine::Vec2 mapLocalPosition() const;

    // --- Shared by every enemy ---
    static inline StZefGraph* mGraph = nullptr;
    static inline PointPtr mLastTarget;
    static inline bool mflushRolePoint = false;
    static inline std::string monsterTag = "monster";
    static inline float findEnemySoundTime = 0;
    /// Back to the start of a mission (tests and map loads).
    static void resetShared();

    // --- Per enemy (D: designer set) ---
    engine::Ref<engine::Object> mMapObject;
    engine::Ref<MapScript> mMapLogic;
    PointPtr mLastPoint;
    float mSeachPathDelta = 0.15f;
    float mSeachPathTime = 0;
    std::vector<engine::Vec2> mMovePath;           // map-local, target first, start last
    std::vector<StZefPoint*> mMovePathInGraph;     // map points are the graph's; the ends are temporary
    std::vector<engine::Vec2> mMovePathVigilance;  // world
    int mPathIdx = 0;
    int mMoveState = 0;
    engine::Vec2 mNextPoint{0, 0};
    StZefPoint* mNextPointInGraph = nullptr;  // a map point of the graph, or none
    engine::Ref<engine::Object> mTargetEnemy;
    std::vector<engine::Ref<playerContral>> mcurAtkAblePlayer;
    MONSTER_STATE monsterState = MONSTER_STATE_DisActive;  // D: the starting state
    MONSTER_ANIMA_STATE mAnimaIdx = MONSTER_ANIMA_STATE_STANDBY;
    float mSrcHp = 0;
    float mHp = 0;
    float mDef = 0;
    engine::Ref<engine::Object> mSkeleRoot;
    bool mIgnoreHurt = true;                                 // D
    std::string hitEft = "Prefabs/hit_eft";                  // D
    std::string mHitEftActionName;                           // D
    engine::Ref<engine::LightCone> dlight;                   // D
    float mScanningAngle = 0;                                // D, degrees
    float mRotateSpeed = 90;                                 // D, degrees a second
    float mScanningWaiteTime = 1;                            // D, seconds
    bool HasGun = true;                                      // D
    float mFireDela = 0.2f;                                  // D, seconds
    engine::Ref<engine::Skeleton> skeletonAnimationFireEft;  // D
    float mAttack_def_WaiteTime = 2;                         // D
    monster_type monsterType = monster_type_normal;          // D
    engine::Ref<engine::Object> mTargetCivilian;             // D
    bool mEnabeMoveAttack = false;                           // D
    std::int32_t mBulletMaxNum = 1000000;                    // D
    float mEquipBulletTime = 2;                              // D
    bool mBulletCanThroughMap = false;                       // D
    engine::Ref<engine::Object> mFollowedPos;                // D
    float mFollowedZOffet = -0.1f;                           // D
    engine::Ref<engine::Object> mFollowedRotate;             // D
    bool mIngroNormalBullet = false;                         // D
    bool mAimTarget = true;                                  // D
    bool mInTheAir = false;                                  // D
    std::int32_t mFireCount = 1;                             // D: muzzles "gun_pistol_1".."n"
    std::int32_t m_fireBulletNum = 1;                        // D
    bool mDefAttackPathLoop = false;                         // D
    std::int32_t mDefAttakPathStartIdx = 0;                  // D
    bool shakeWithScale = true;                              // D
    engine::Ref<engine::Skeleton> m_talkAnima;               // D
    std::string m_wakeUpAction;                              // D
    bool m_bombSelf = false;                                 // D
    std::string m_fireAudio;                                 // D: none plays "shouqiang"
    bool m_istalk = false;
    bool enableFire = true;                                 // D
    std::string mBulletPrefabs = "Prefabs/monster_bullet";  // D
    engine::Ref<CivilianLogic> mTargetCivilianLogic;
    engine::Ref<engine::Skeleton> skeletonAnimation;
    engine::Ref<engine::Skeleton> skeleton;  // the same component: bones and tint
    engine::Ref<MonsterData> mMonsterData;
    float mSpeedMoleTime = 0;             // D
    engine::Ref<engine::Object> mAtkBox;  // D
    engine::Ref<monsterAtkBox> mBoxScript;
    engine::Vec2 mSrcPos{0, 0};
    engine::Vec2 mSrcVigilancPos{0, 0};  // map-local
    engine::Vec2 mVigilancePos{0, 0};    // map-local
    int mHpEventIdx = 0;
    engine::Ref<engine::Object> mHitEft;
    int mHitEftState = 0;
    float mContinueDamage = 0;  // burning damage a second
    float mContinueTime = 0;
    engine::Vec2 mVelocity{0, 0};
    float mDeathAnimaTime = 0;
    engine::Ref<engine::Rigidbody> mRigidbody;
    std::string monsterAnimaNameMove = "move";    // D
    std::string monsterAnimaNameMove1 = "move1";  // D
    std::string monsterAnimaNameAtk = "attack1";  // D
    std::string monsterAnimaNameDeath = "died";   // D
    std::string monsterAnimaNamehurt = "hurt";    // D
    std::string mSrcAtkName = "attack1";          // D
    std::string mStandByWithoutGun = "standby1";  // D
    std::string mStandByWithGun = "standby2";     // D
    float mPauseTime = 3;
    engine::Vec2 mBombPos{0, 0};
    MONSTER_STATE monsterStateBeforePause = MONSTER_STATE_DisActive;
    MONSTER_STATE monsterStateBeforechangeState = MONSTER_STATE_DisActive;
    bool DoingScanningEvent = false;
    bool DoingAttackEvent = false;
    engine::Ref<engine::Drawable> mRender;
    std::string mHitAudio;                     // D
    std::string mDestoryAudio;                 // D
    std::string mWakeUpAudio;                  // D, not played
    std::string mAttackAudio;                  // D, not played
    engine::Ref<engine::Object> mAudioSource;  // the object whose audio source plays
    float ColorTime = -1;
    std::vector<pathPoint> ScanningPath1;  // D
    std::vector<pathPoint> AttackPath1;    // D
    int mScanningPathIdx = 0;
    bool mScanningPathIdxPlus = true;
    Vigilance_state mVigilanceState = Vigilance_state_none;
    float mFireTimeCount = 0;
    Attack_state mAttackState = Attack_state_def;
    int mAttackPathIdx = 0;
    bool mAttackPathIdxFalg = true;
    float mAttackPathTiming = 0;
    bool mIsFireEftCopmlete = true;
    std::int32_t mCurBulletNum = 0;
    float mEquipBulletTimeCount = -1;
    engine::Ref<engine::Object> littleMap;
    float m_moveRotateTime = 0;
    std::vector<std::string> sounds{"se_enemy_die1", "se_enemy_die2", "se_enemy_die3", "se_zombie_die1",
                                    "se_enemy_die1", "se_enemy_die2", "se_enemy_die3"};
    bool cameraWarming = false;

    /// True once the first run's set-up is done.
    bool started() const { return mStartedUp; }

private:
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onBecameVisible() override;
    void onBecameInvisible() override;

    // MonsterAi.cpp
    void takeAnimationComponents();
    void updatePause(float dt);
    void updateStandbySweep();
    void updateDormant();
    void updateStealthList();
    void updateTimedEvents(float dt);
    void soundCameraAlarm();
    void setCollidersEnabled(bool circle, bool box);
    void leaveLists();

    // MonsterAiAlert.cpp
    void updateVigilance(float dt);
    void showAlarmMark(bool red);
    void retargetShared(engine::Vec2 mapLocal);
    /// The point a chase heads for: the soldier's graph point (once a frame for all enemies), or a
    /// temporary one at a hostage; `temporary` tells which.
    PointPtr chaseTarget(bool& temporary);

    // MonsterAiAttack.cpp
    void updateAttack(float dt);
    void updateChase(float dt);
    void updateAttackPath(float dt);
    void updateReload(float dt);
    void takeNextWaypoint();
    void fireIfReady(float dt);
    void meleeHit(const engine::SkeletonEvent& e);
    engine::Object* target() const;
    playerContral* soldierOf(engine::Object* o) const;
    playerContral* playerSoldier() const;

    // MonsterAiPatrol.cpp
    void updateScanning(float dt);
    void runScanningPointEvents();
    void onCallEvent(const engine::SkeletonEvent& e, const std::string& animation);
    void onShootEvent(const engine::SkeletonEvent& e);

    // MonsterAiDamage.cpp
    void die();
    void runHpEvents();
    void runHpEvent(const MonsterData::HpEvent& ev);
    void showHitEffect();
    void updateDeath(float dt);
    void spawnMinion(engine::Object& spawned, engine::Vec3 at);
    engine::Object* dropPushed(const std::string& path, float force);

    void playSound(const std::string& clip);

    bool mStartedUp = false;
    bool mBossSeen = false;
    PointPtr mAlertTarget;                       // an alert's own target point, linked for its searches only
    StZefPoint* mSearchTarget = nullptr;         // the point the running search heads for
    bool mTimedActionPlaying = false;            // a timed event's animation holds the attack step
    std::vector<engine::Tween> mVigilanceTurns;  // the alert's two half turns
    std::shared_ptr<TimeCounter> mHitEftHide;
};

/// The stealth list and the map's enemy list forget an enemy that is gone.
void forgetMonster(MonsterAi& monster);

}  // namespace zefCommon
