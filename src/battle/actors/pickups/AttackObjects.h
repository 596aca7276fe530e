#pragma once
// The enemies' attack objects besides their plain bullets and rockets:
//
// - `MonsterShootItem`: a thrown projectile that hurts the soldier it strikes and may burst into a
//   lingering area that hurts (and may slow) the player's soldier at every "attack" event of its
//   animation while he stands in it.
// - `BossShootItem`: a boss's projectile that bursts on any contact and hurts only soldiers.
// - `CustomMonsetrBullet`: a radial emitter spraying pooled shots in a turning star for a while.
// - `monsterAtkBox`: an enemy's melee hit box; it strikes on the enemy's events that name it.
// - `WormAtkItem`: a burrowing attack that hurts on its animation events and may call up more objects.
// - `BossJiGuang`: a boss laser that sweeps for a few seconds and goes.
//
// The enemies create, launch and drive them; each one that kills the soldier names itself in
// Global::faildType.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Object;
class Skeleton;
class Collider;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace zefCommon {

class playerContral;

class MonsterShootItem : public engine::Component {
public:
    static void describe(engine::Type<MonsterShootItem>& type);

    void SpineEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);

    engine::Ref<engine::Skeleton> Skeleton;
    float mDamage = 0;
    bool mBomb = false;
    bool canBomb = true;
    float Speed = 0;
    std::string MBombAnima = "bomb";
    std::string MBombStayAnima;
    float mMaxDistance = -1;
    bool mSlowDownRole = false;
    engine::Vec2 mSrcPos{0, 0};
    engine::Ref<engine::Object> mRole;

    /// Seconds the burst area stays after its animation.
    static constexpr float kLinger = 5;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void explode();
    void strike(playerContral& soldier, float damage);
};

class BossShootItem : public engine::Component {
public:
    static void describe(engine::Type<BossShootItem>& type);

    void AnimaComplete(engine::TrackEntry& entry);

    engine::Ref<engine::Skeleton> Skeleton;
    float mDamage = 0;
    bool mBomb = false;
    bool canBomb = true;
    float Speed = 0;

    /// The layer of boss projectiles: it meets only soldiers ("Default") and walls ("maplayer"), for an
    /// orb is launched from inside the boss that spits it and would burst on him at once.
    static constexpr int kOwnLayer = 25;

    void awake() override;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void explode();
};

class CustomMonsetrBullet : public engine::Component {
public:
    static void describe(engine::Type<CustomMonsetrBullet>& type);

    /// Reached by the message "setBoxDamage" from the enemy that carries the emitter.
    void setBoxDamage(float damage) { m_damage = damage; }

    std::int32_t m_bulletNum = 0;
    float m_rotateDelta = 1;
    float m_rotateAgleDelta = 0;
    std::string m_shootPrefab;
    float m_damage = 0;
    float m_exitTime = 5;
    bool m_TimeOutDestory = false;
    float m_startAngle = 0;
    float m_curAngle = 0;
    engine::Ref<engine::Object> m_folloeangele;
    float m_timeCount = 0;
    float m_exitTimeCount = 0;

    /// Range of the emitter's bullets.
    static constexpr float kRange = 10;

    void start() override;
    void onEnable() override;
    void update() override;

private:
    void reset();
    void volley();
    bool mStarted = false;
};

class monsterAtkBox : public engine::Component {
public:
    static void describe(engine::Type<monsterAtkBox>& type);

    bool CollisionRole() const { return mIscollision; }
    void setCollisionRole(bool v) { mIscollision = v; }
    /// Reached by the message "setBoxDamage".
    void setBoxDamage(float atk) { mDamage = atk; }
    /// Strikes the soldier inside, when this box's name contains `atkboxname` (message "excuteDamageBox").
    void excuteDamageBox(const std::string& atkboxname);

    bool mIscollision = false;
    engine::Ref<engine::Object> mAtkCivilian;
    float mDamage = 0;
    engine::Ref<engine::Object> mRole;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

class WormAtkItem : public engine::Component {
public:
    static void describe(engine::Type<WormAtkItem>& type);

    void AnimaComplete(engine::TrackEntry& entry);
    void AnimaEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);

    engine::Ref<playerContral> mRole;
    float mDamage = 0;
    std::string mStartAnima;
    std::string mNormalAnima;
    std::string mEndAnima;
    std::string CallMonsterName;
    engine::Ref<engine::Skeleton> skele;
    bool collisionRole = false;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void call(const engine::SkeletonEvent& e);
};

class BossJiGuang : public engine::Component {
public:
    static void describe(engine::Type<BossJiGuang>& type);

    void spineAnimatipnComplete(engine::TrackEntry& entry);
    /// The laser's end: "died" once; reached by a delayed call by name.
    void toDied();

    engine::Ref<engine::Skeleton> skeleton;

    /// Seconds from the laser's appearance to its end.
    static constexpr float kLifetime = 8;

    void start() override;

private:
    void setBoxEnabled(bool on);
};

}  // namespace zefCommon
