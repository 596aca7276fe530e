#pragma once
// The networked soldier, one copy per soldier on every device. A copy is this device's own person
// (owned here, s_LocalInstance), a computer player on the master (owned there, m_isAI), or a remote
// copy that follows its owner through remote calls, events and the state streams.
//
// RoleManager.cpp: set-up, loadout, looks and the state stream; RoleFire.cpp: aiming, firing, guns and
// grenades; RoleDamage.cpp: damage, death, respawn and level; RolePickup.cpp: pick-ups and drops;
// RoleAI.cpp: the computer players' behaviour.

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Layers.h"
#include "multiplayer/match/GameManager.h"
#include "net/views/NetView.h"
#include "net/views/Remote.h"

namespace engine {
class Object;
class Skeleton;
class Sprite;
class AudioSource;
class Collider;
}  // namespace engine

namespace match {

class NetRoleMovement;

class RoleManager : public engine::Component, public net::NetObserved {
public:
    static void describe(engine::Type<RoleManager>& type);
    static void describeRemote(net::Remote<RoleManager>& r);

    static inline engine::Ref<engine::Object> LocalPlayerInstance;
    static inline RoleManager* s_LocalInstance = nullptr;

    int m_animaState = 0;
    engine::Ref<engine::Skeleton> m_spineAnimation;
    engine::Ref<NetRoleMovement> movement;
    float m_shootDelta = 0.1f;
    float m_shootTiming = 0;
    std::string m_BulletPrefab;  // the bullet template's networked name
    float mCurHp = 100;
    float mAllHp = 100;
    std::uint8_t curUsedGunId = 4;
    bool isInMaskLayer = false;
    engine::Ref<engine::Skeleton> mFireEft;
    engine::Ref<engine::Sprite> mLittleMap;
    engine::Ref<engine::Skeleton> m_addHpEft;
    engine::Ref<engine::Object> m_hpBg;
    engine::Ref<engine::Object> m_hpPecent;
    bool mIsFireEftCopmlete = true;
    bool m_isAI = false;
    GameManager::Player_AI_State m_AiState = GameManager::patrol;
    engine::Ref<RoleManager> mTargetAiEnemy;
    std::uint8_t m_aiPlayerIdx = 9;
    std::string m_aiPlayerName;
    float m_AiPatrolMoveTime = 0;
    engine::Vec2 m_recordPosistion{0, 0};
    float m_ChangeColorTime = 0;
    float m_speedBufTime = 0;
    int m_LMGBulletIdx = 0;
    bool m_isquickRun = false;
    engine::Ref<engine::Object> mRunEft;
    engine::Ref<engine::Skeleton> upgredeEft;
    engine::Ref<engine::AudioSource> mFireSound;
    int m_bulletNumInCharge = 100;
    int m_curGunBullet = 0;
    std::uint8_t m_curHandGunIdx = 0;
    std::uint8_t m_curScendGunIdx = 4;
    int m_curHandGunBullet = 0;
    std::array<int, 5> m_clothes{3, 0, -1, -1, -1};
    int m_fireIdx = 0;
    bool isInit = false;
    bool m_synchEquip = false;
    bool m_synchGun = false;
    float m_firUneContralTime = 11111;
    int mHeadIcon = 0;
    int m_srcHandgun = 0;
    int m_srcSecondGun = 0;
    std::array<int, 5> m_srcClothes{0, 0, 0, 0, 0};
    std::string mStandbyAnima = "standby2";
    std::string mMoveAnima = "feet_move_slow2";
    bool isIngroHurt = false;
    int m_roleLevel = 1;
    int m_roleExp = 0;
    float m_compareTime = 10;
    engine::Ref<engine::Object> m_ShootTarget;
    engine::Vec3 m_srcPos{0, 0, 0};
    bool mEnableFire = false;
    engine::LayerMask targetMask = 0;
    float m_CollisionMapTime = 0;

    // Identity.
    /// The player id: the computer player id, or the owner's actor number.
    int playerId() const;
    bool isMine() const;
    bool isLocalPerson() const { return isMine() && !m_isAI; }
    net::NetView* view() const;
    engine::Vec2 position2() const;

    // Set-up, loadout and looks.
    void updateGun(int handgun, int othergun);
    void updateEquip(int cap, int vest, int glove, int kuzi, int xiezi);
    void resetAllHp();
    float getDefense() const;
    void updateClothes();
    void changeWeaponShow();
    bool cheackCapShow(const std::string& attachmentPath) const;
    bool cheackVestShow(const std::string& attachmentPath) const;
    bool cheackWeaponShow(const std::string& attachmentPath) const;
    void SetAnimaState(int state, bool cheacksate);
    void MoveStickActive() { SetAnimaState(2, true); }
    void MoveStickDisActive() { SetAnimaState(0, true); }
    void updateHp();
    void CalledOnLevelWasLoaded(int level);
    void closeLoading();
    int AnimaState() const { return m_animaState; }
    bool EnableFire() const { return mEnableFire; }
    void setEnableFire(bool v) { mEnableFire = v; }
    RoleManager* TargetAiEnemy() const { return mTargetAiEnemy.tryGet(); }
    void setTargetAiEnemy(RoleManager* r) { mTargetAiEnemy = engine::Ref<RoleManager>(r); }
    bool InMask() const { return isInMaskLayer; }
    void setInMask(bool v) { isInMaskLayer = v; }
    /// The in-match level of this soldier's player id (1 without a scoreboard row).
    int matchLevel() const;
    /// Rank bonuses of an own person, as fractions: speed, max hp, damage.
    static float rankSpeedBonus(int rank);
    static float rankHpBonus(int rank);
    static float rankDamageBonus(int rank);
    /// Sets who a computer player is before the copy starts (from the creation's data).
    void setComputerPlayer(std::uint8_t id, const std::string& name);

    // Movement and the frame.
    void animationEvent(const std::string& name, const std::string& text);
    void startQuickRun();

    // Firing, guns and grenades.
    void ShootStickActive();
    void ShootStickDrag(engine::Vec2 dir);
    void ShootStickDisActive();
    bool canFire() const;
    engine::Object* searchTargetEmeny() const;
    void LookAt(engine::Vec2 p);
    float getDamage() const;
    float getBulletRange() const;
    void FireLocalClient(engine::Vec3 startPos, engine::Vec3 rotate, engine::Vec2 dir, float damage,
                         float range);
    void reloadBullet();
    void addBulletHandGun();
    void addBulletSecondGun();
    void addAIBullet();
    void changeGun();
    void onGunChanged(net::Byte curusedGun);
    void throwBomb(engine::Vec2 dir);
    void sendGameTime(float time);
    void spineFireEftComplete() { mIsFireEftCopmlete = true; }

    // Damage, death, respawn and level.
    void setDamage(float damage, int playerIdx);
    void setDamageEft();
    void killEvent(int killer, int killed);
    void updateLevel(int levelbf);
    void relifeEnd();
    void setDamageRpc(float damage, int playerIdx);

    // Pick-ups and drops.
    void ColletItem(net::Byte itemtype, net::Byte idx);
    bool useHpNum();
    void DropItem(engine::Vec3 pos, engine::Vec2 forceDir, net::Byte itemtype, net::Byte idx);

    // Computer players.
    void AILogic();
    void setAIState(GameManager::Player_AI_State state);

    // State stream.
    void writeState(net::NetValue::List& out) override;
    bool readState(const net::NetValue::List& in, size_t& at) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision& c) override;
    void onCollisionStay(const engine::Collision& c) override;

private:
    void identify();
    void placeHpBar();
    void firstSync();
    void ownShooting(float dt);
    void fireOnce(bool jitter);
    void setGunInHand(int gunId);
    void animationNamesFor(int gunId);
    void showAmmo();
    void playIfInView(const std::string& clip);
    void setLvText(int level);
    void setNameText(const std::string& name);
    void dropOnDeath();
    void mapContact(bool starting);

    bool mFirstSyncDone = false;
    bool mBlinkOn = true;
    bool mStarted = false;
};

}  // namespace match
