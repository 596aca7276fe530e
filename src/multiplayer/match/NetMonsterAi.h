#pragma once
// A neutral monster of the arena: it stands at its spawn point, notices soldiers of any player, chases
// and strikes them (melee) or shoots them (gun), walks home when led too far, dies for score, drops
// pick-ups and comes back after its respawn time. Its owner (the master, as for every object placed in
// the map) runs the behaviour and streams the state; every device plays the animations from the state,
// keeps the HP bar and deals the melee hits to the soldiers it owns.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RecordCodec.h"
#include "net/views/NetView.h"
#include "net/views/Remote.h"

namespace engine {
class Object;
class Skeleton;
class Rigidbody;
class Collider;
}  // namespace engine

namespace match {

class RoleManager;
class NetMonsterAtkBox;

/// Drop chances (percent, tested against a roll of 1 to 99) and the id lists of guns and armour.
struct DropData {
    static void describe(engine::Type<DropData>& type);
    int mBulletRdm = 0;
    int mBomb1Rdm = 0;
    int mHpRdm = 0;
    int mGunRdm = 0;
    std::vector<int> mDropGunIdx;
    int mEquipRdm = 0;
    std::vector<int> mDropEquipIdx;

    /// One drop of a roll: kind and id.
    struct Drop {
        std::uint8_t itemtype = 0;
        std::uint8_t idx = 0;
    };
    /// Rolls the five chances in order (grenade, ammunition, health, gun, armour).
    std::vector<Drop> roll() const;
    /// Whether a chance drops for a roll of 1 to 99.
    static bool drops(int chance, int roll) { return chance >= roll; }
    /// An entry of a drop list: the index is drawn from 0 to length - 2, so the last entry never is.
    static int pick(const std::vector<int>& list);
    /// A force direction: each axis drawn from -500 to 499, normalised.
    static engine::Vec2 forceDir();
};

/// Creates a pick-up of `itemtype` on the master as a room object, sets it up and pushes it.
/// The network template of a pick-up of kind `itemtype`, or nullptr for a kind that is never dropped.
const char* pickupTemplate(int itemtype);
engine::Object* createPickup(engine::World& world, engine::Vec3 pos, engine::Vec2 forceDir,
                             std::uint8_t itemtype, std::uint8_t idx, int amount);

class NetMonsterAi : public engine::Component, public net::NetObserved {
public:
    static void describe(engine::Type<NetMonsterAi>& type);
    static void describeRemote(net::Remote<NetMonsterAi>& r);

    enum State : std::uint8_t { kAttack = 0, kMove = 1, kStandby = 2, kDead = 4 };

    // Settings.
    float m_AllHp = 1000;
    float m_MoveSpeed = 1;
    float m_damage = 100;
    float m_attackRange = 1;
    float m_activeRange = 6;
    float m_FlushDelta = 20;
    DropData mDropData;
    int mDropScore = 100;
    bool m_hasGun = false;
    float mFireDela = 0.2f;
    int mFireCount = 1;
    int m_fireBulletNum = 1;
    engine::Ref<NetMonsterAtkBox> m_atkBox;
    engine::Ref<engine::Object> m_hpProgressBg;
    engine::Ref<engine::Object> m_hpProgress;
    std::string mHitAudio, mDestoryAudio, mAttackAudio;
    engine::Ref<engine::Skeleton> skeletonAnimationFireEft;

    // Run-time state.
    std::uint8_t m_AnimaState = kAttack;
    float m_curHp = 0;
    engine::Ref<RoleManager> m_TargetRoleManager;
    engine::Vec3 m_srcPosistion{0, 0, 0};
    float m_flushTime = 0;
    bool m_isMoveBack = false;
    float m_fireTimeCout = 0;
    float colortime = 0;
    bool mIsFireEftCopmlete = true;
    engine::LayerMask targetMask = kMaskUnknown;
    static constexpr engine::LayerMask kMaskUnknown = ~engine::LayerMask{0};
    /// Whether soldiers may attack it now (false while dead); kept with the state.
    bool atttackable = true;

    void setDamage(float damage, int playerIdx);
    void setDamageEft();
    void setAnimationState(std::uint8_t state);
    engine::Object* searchTargetEmeny();
    void excuteFire();
    void DropItem();

    // Remote calls.
    void killEvent(int killer, int score);
    void DropItemRpc(engine::Vec3 pos, engine::Vec2 forceDir, net::Byte itemtype, net::Byte idx);
    void setDamageRpc(float damage, int playerIdx);

    // State stream.
    void writeState(net::NetValue::List& out) override;
    bool readState(const net::NetValue::List& in, size_t& at) override;

    bool isMine() const;
    engine::Vec2 position2() const;
    RoleManager* target() const;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision& c) override;

private:
    void behave(float dt);
    void face(engine::Vec2 to);
    void setVelocity(engine::Vec2 v);
    void moveHome();
    void die(int killer);
    void respawn();
    void setHpFill(float fraction);
    void setColliders(bool on);
    void tint(bool red);
    void playClip(const std::string& clip);

    engine::Ref<engine::Skeleton> mSkeleton;
    engine::Ref<engine::Rigidbody> mBody;
    bool mStarted = false;
};

/// The monster's melee hit box: the soldiers this device owns that stand inside.
class NetMonsterAtkBox : public engine::Component {
public:
    static void describe(engine::Type<NetMonsterAtkBox>& type);

    std::vector<engine::Ref<RoleManager>> m_CollisionRoles;
    void excuteDamage(float damage);

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace match
