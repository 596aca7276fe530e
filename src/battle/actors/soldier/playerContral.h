#pragma once
// The soldier: the player's own, a team-mate that follows, or a static soldier waiting to be freed.
// One class, one file per topic: set-up and looks (playerContral.cpp), movement and the camera
// (playerContralMove.cpp), aim and fire (playerContralAim.cpp), guns and reload (playerContralGun.cpp),
// the knife (playerContralKnife.cpp), timed tasks (playerContralTask.cpp), damage and revive
// (playerContralHealth.cpp) and team-mates (playerContralTeam.cpp).
//
// Angles are degrees from the map's +x axis; the body faces its angle at rotation angle - 90.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/map/BaseScript.h"
#include "core/config/structWeapon.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Skeleton;
class AnimationState;
class TrackEntry;
struct SkeletonEvent;
class AudioSource;
class Joystick;
class Rigidbody;
}  // namespace engine

class TimeCounter;

namespace zefCommon {

class BattleUi;
class FollowRole;
class PlayerAtkBox;
class FireAttackLogic;
class MapScript;
class PlayerRole;
class playerWeapon;
class StZefPoint;
class StZefGraph;

/// Which named animation a soldier plays; subsystems outside the battle set and read it too.
enum ROLE_ANIMATION_IDX : std::int32_t {
    ROLE_ANIMATION_IDX_NONE = -1,
    ROLE_ANIMATION_IDX_STANDBY = 0,
    ROLE_ANIMATION_IDX_FASTMOVE = 1,
    ROLE_ANIMATION_IDX_SLOWMOVE = 2,
    ROLE_ANIMATION_IDX_SIDLE = 3,
    ROLE_ANIMATION_IDX_DEATH = 4,
    ROLE_ANIMATION_IDX_ATTACK = 5,  // knife
    ROLE_ANIMATION_IDX_other1 = 6,
    ROLE_ANIMATION_IDX_other2 = 7,
    ROLE_ANIMATION_IDX_MAX = 10000,
};

/// The kinds of timed task a soldier stands still for.
enum Role_TimerCounter_type : std::int32_t {
    Role_TimerCounter_dingshizhadang = 0,  // time bomb
    Role_TimerCounter_dilei = 1,           // mine
    Role_TimerCounter_saveCivilian = 2,
    Role_TimerCounter_savePlayer = 3,
    Role_TimerCounter_downloadfile = 4,
    Role_TimerCounter_destoryObject = 5,
};

class playerContral : public BaseScript {
public:
    playerContral();
    ~playerContral() override;
    static void describe(engine::Type<playerContral>& type);

    // Set-up and looks.
    void ControlByPlayer();
    void AutoControl();
    void StandBy();
    void MoveFast();
    void MoveSlow();
    void SlideMove();
    void flushAnimation();
    void setAction(int idx, const std::string& actionName, bool loop);
    void addFlog();
    void RemoveFlog();
    bool cheackWeaponShow(const std::string& path) const;
    bool cheackCapShow(const std::string& path) const;
    bool cheackVestShow(const std::string& path) const;
    void changeWeaponShow();
    void changeCapShow();
    void changeVestShow();
    void newShell(int num, bool show);
    void addShell();
    structWeapon CurWeaponData() const { return mCurWeaponData; }
    int CurUsedGunIdx() const { return mCurUsedGunIdx; }
    int UsedGunIdx() const { return mCurUsedGunIdx; }
    int TriedGunIdx() const { return mCurTriedGunIdx; }
    float AvoidInjureTime() const { return mAvoidInjureTime; }
    void setAvoidInjureTime(float t) { mAvoidInjureTime = t; }
    static bool Stealth() { return mStealth; }
    static void setStealth(bool v) { mStealth = v; }
    bool isPlayer() const;

    // Movement, sticks and camera.
    void setUIData(BattleUi* uiobj);
    void MoveStickActive();
    void MoveStickDrag(engine::Vec2 dir);
    void MoveStickDisActive();
    void changeMove();
    void DisJoyStick();
    void setSlowDown(float mole, float time);
    /// The speed the move stick and keys use: the character's, or 2.6 for character 0 when low.
    float baseMoveSpeed() const;

    // Aim and fire.
    void shootStickActive();
    void ShootStickDrag(engine::Vec2 dir);
    void shootStickDisActive();
    void getRoleDir(float oftangle);
    float getDamage();
    float getContinueDamage() const { return 0; }
    std::int32_t getPenetration() const { return 1; }
    void spineFireEftComplete(engine::TrackEntry& entry);

    // Guns, ammunition and reload.
    void resetGunData();
    void preloadBUllet(const structWeapon& stw);
    void changeGun(bool right);
    void PickUpGun(int wpIdx, int bulletNum);
    void ThrowGun();
    void flushGun();
    void UpdateBulletNum();
    playerWeapon* getCurUsedWeapon() const { return mCurUsedWeapon; }

    // Knife and silent kills.
    void flushStealthAtk();
    void knifeKillEnable(bool enable, engine::Object* target);
    void attackByknife();

    // Timed tasks, planted mines and HUD forwards.
    bool addProgressTask(Role_TimerCounter_type iType);
    float progressTaskPecten() const;
    void StopProgressTask();
    void ProgressTaskCallBack(std::any param);
    void DisBattleUIPecent();
    void showBombEft();
    void showBufferPecent(float times, const std::string& iconpath);

    // Damage, healing, death and revive.
    void excuteDamage(float damage, bool enableSound);
    /// The same with its sound, for hits sent by name.
    void excuteDamage(float damage) { excuteDamage(damage, true); }
    float HpPecent() const;
    bool useHpNum();
    void addHp(float pecent);
    void addHpByNum(float nums);
    void relife();
    void DisAbleHitEft();

    // Soldiers as team-mates.
    void searchPath(StZefPoint* targetPoint);
    StZefPoint* flushPoint(engine::Object* mMapObject, StZefGraph* mGraph);
    void updateBossHp(float pecten, engine::Transform* boss);
    void closeAttackBoss();

    // Data, in the order of the data model.
    engine::Ref<engine::Skeleton> skeletonAnimation;
    engine::AnimationState* spineAnimationState = nullptr;  // the skeleton's own, valid while it lives
    engine::Ref<engine::Skeleton> skeleton;
    float shootAngle = 0;
    float moveAngel = 0;
    ROLE_ANIMATION_IDX m_curAnimaidx = ROLE_ANIMATION_IDX_NONE;
    float mMoveSpeed = 2.5f;
    float mShootTime = 0;
    float mShootDelta = 0.1f;
    float mHp = 0;
    float mHpAll = 0;
    float mCurHp = 0;
    engine::Ref<engine::Object> mFireEffect;
    engine::Ref<engine::AudioSource> mFireSound;
    engine::Ref<engine::Joystick> mShootStick;
    engine::Ref<engine::Joystick> mMoveStick;
    PlayerRole* mCurRole = nullptr;  // an entry of PlayerData::mListRole
    engine::Ref<FollowRole> followedLogic;
    playerWeapon* mCurUsedWeapon = nullptr;  // owned (PlayerData), trial or fixed (below)
    structWeapon mCurWeaponData;
    std::vector<std::string> mBulletObject;
    engine::Ref<engine::Skeleton> skeletonAnimationFireEft;
    bool mIsFireEftCopmlete = true;
    engine::Ref<FireAttackLogic> mFireAtkBox;
    engine::Ref<engine::Object> mFireObj;
    std::int32_t mCurUsedGunIdx = 0;
    std::int32_t mCurTriedGunIdx = -1;
    std::shared_ptr<playerWeapon> mCurTriedGun;
    float mDamge = 0;
    engine::Ref<BattleUi> mBulletUi;
    float mBulletTime = 0;
    engine::Vec3 mCamerOfeVec{0, 0, 0};
    engine::Vec2 mCamerOftSpd{0, 0};
    std::shared_ptr<StZefPoint> mZefPoint;
    engine::Ref<engine::Rigidbody> mRigibody;
    std::int32_t mFrogNums = 0;
    engine::Ref<engine::Object> mFrogLight;
    float mShootStickDisTime = 2.5f;
    float mAvoidInjureTime = 0;
    bool mcontinuousFire = false;
    float mSlowDownMole = 1;
    float mSlowDownTime = 0;
    engine::Ref<engine::Object> mHitEft;
    std::vector<engine::Ref<engine::Skeleton>> BulletDropEft;
    float ColorTime = -1;
    std::shared_ptr<TimeCounter> mProgressCounter;
    bool mInHideArea = false;
    std::vector<engine::Vec2> mMovePath;
    std::vector<std::shared_ptr<StZefPoint>> mMovePathInGraph;
    std::int32_t playerIdx = 0;
    float AutoAttackDistance = 4.5f;
    engine::Ref<PlayerAtkBox> playerAtkBox;
    engine::Ref<engine::Skeleton> mKnifeFlag;
    float mMoveVoicePrint = 0.1f;
    bool mIsStatic = false;
    engine::Ref<engine::Object> SteathAtkFlag;
    std::string m_prefabs;
    std::int32_t m_AiPlayerGunIdx = -1;
    std::int32_t m_AiPlayerCap = -1;
    std::int32_t m_AiPlayerGunVest = -1;
    engine::Ref<engine::Object> m_steathTarget;
    bool m_isCollectedmine = false;
    std::string deathAction = "died";
    bool autoControlFiring = false;
    engine::Ref<MapScript> mMapScript;
    engine::Vec2 mRoleDir{0, 0};
    bool mFireVoiceFlag = false;
    float mFireVoicePrint = 3.5f;
    bool mIsEquipTimeBomb = false;
    bool mIsEquipMinesBomb = false;
    bool mIsDownLoading = false;
    bool mIsDestoryObj = false;
    float mTimeBombDelta = 3;
    bool mIsSaveCivilian = false;
    bool mIsSavePlayer = false;
    float mSavePlayerDelta = 3;
    float mMineBombDelta = 3;
    float downLoadFileDelta = 3;
    float destoryobjectDelta = 3;
    float mSaveCivilianDelta = 3;
    engine::Ref<engine::Object> mCurSaveObject;
    float m_skilltime = 180;
    bool m_lookAtEnemy = false;
    bool m_movestickActive = false;
    bool m_shootstickActive = false;
    std::int32_t mHitEftState = 0;

    static inline bool mStealth = false;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    // Set-up.
    void chooseStartSlot();
    void takeStartGun();
    void prepareSlots();
    void applyLooks(bool guns, bool caps, bool vests);
    void animationEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& ev);
    void spineAnimationComplete(engine::TrackEntry& entry);
    void BulletDropOnComplete(engine::TrackEntry& entry);
    void playSound(const std::string& clip);
    void playLoop(const char* name, bool loop);
    /// The gun kind of the gun in use, or -1 for the knife in knife-only missions.
    int animationGunKind() const;

    // Per-frame parts.
    void ageHitTint(float dt);
    void keyboardMove(float dt);
    void turnToRun(float dt);
    void cameraFollow();
    /// True when the frame may go on to aim and fire.
    bool reloadStep(float dt);
    void aimAndFire(float dt);
    void fireOnce(engine::Object* target);
    void fireFlame();
    void stopFlame();
    void takeRound();
    void turnBody(float angleDegrees, float time);
    void lookAtNow(engine::Object* target, float time);
    engine::Object* findTarget();
    void addBullets(const structWeapon& stw, bool levelZero);

    // Guns.
    void useSlot(int slot, bool trial);

    // Damage.
    void dieAsPlayer();
    void dieAsTeamMate();
    void showHitFeedback();
    void showHealEffect(engine::Vec3 local);

    std::shared_ptr<playerWeapon> mFixedGun;  // a team-mate's gun that spends nothing of the save
    std::shared_ptr<TimeCounter> mHitEftCounter;
    bool mKeysMoving = false;
};

}  // namespace zefCommon
