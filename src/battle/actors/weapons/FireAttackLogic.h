#pragma once
// The flame gun's area and reach, and the rotating-shot buff's friendly shot.
//
// `FireAttackLogic` sits on each soldier's child "fireBox" (a trigger): while the flame is on it lists
// the targets standing inside, and each shot of the flame gun burns those within the flame's reach.
// `FireParticleCollider`, on the flame's particle system, measures that reach every frame as the
// distance from the player's soldier to its farthest live particle (Global::mFireParticLen).
// `BufferShoot` hurts every enemy it passes and vanishes at the first wall.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class Particles;
class Skeleton;
class Collider;
}  // namespace engine

namespace zefCommon {

class FireAttackLogic : public engine::Component {
public:
    static void describe(engine::Type<FireAttackLogic>& type);

    bool FireActive() const { return mFireIsActive; }
    /// Switching the flame off forgets every target.
    void setFireActive(bool active);
    /// One burn of every listed target within the flame's reach (turrets and eggs whatever the reach).
    void excuteDamage(float damage, float continueDamage);

    bool mFireIsActive = false;
    std::vector<engine::Ref<engine::Object>> mCollidMonster;
    std::vector<engine::Ref<engine::Object>> mCollidDoor;
    std::vector<engine::Ref<engine::Object>> mCollidExplosive;
    std::vector<engine::Ref<engine::Object>> mCollidTurret;
    std::vector<engine::Ref<engine::Object>> mCollidEggs;
    std::vector<engine::Ref<engine::Object>> remoevd;

    /// Seconds an enemy keeps burning after a burn.
    static constexpr float kBurnTime = 5;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

class FireParticleCollider : public engine::Component {
public:
    static void describe(engine::Type<FireParticleCollider>& type);

    engine::Ref<engine::Particles> ps;
    engine::Ref<engine::Object> mRole;

    void start() override;
    void update() override;
};

class BufferShoot : public engine::Component {
public:
    static void describe(engine::Type<BufferShoot>& type);

    engine::Ref<engine::Skeleton> mSkeleton;
    float mDamage = 0;
    float Speed = 15;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace zefCommon
