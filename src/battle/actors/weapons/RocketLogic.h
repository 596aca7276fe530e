#pragma once
// The pooled rocket of the bazooka and of rocket-firing enemies, turrets and boss emitters. It flies
// straight with no range and explodes on its first contact with a wall or with a target of the side
// it attacks. Its blast box, a child, collects the attacked side inside its area and damages all of it
// at the blast animation's event "attacking"; when the blast animation completes the rocket goes back
// to the bullet pool. The rocket speaks to its box only by messages broadcast to itself: "enableBox",
// "setBombActiveObject" and "excutedamage".

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Object;
class Skeleton;
class Collider;
struct Collision;
}  // namespace engine

namespace zefCommon {

class RocketAtkBox;

class RocketLogic : public engine::Component {
public:
    static void describe(engine::Type<RocketLogic>& type);

    void setStartPos(engine::Vec3 p) { pos = p; }
    /// Unless exploded, the body's velocity becomes mSpeed x the direction at once.
    void setVelocity(engine::Vec2 v);

    bool Bomb() const { return mBomb; }
    void setBomb(bool b) { mBomb = b; }
    bool AttackEnd() const { return mAttackEnd; }
    void setAttackEnd(bool b) { mAttackEnd = b; }

    float mSpeed = 8;
    bool mBomb = false;
    bool mAttackEnd = false;
    engine::Ref<engine::Skeleton> skeletonAnimation;
    engine::Vec2 mVelocity{0, 0};
    engine::Vec3 pos{0, 0, 0};
    bool mattackRole = false;
    bool mattackEnemy = false;
    float mDamage = 200;
    engine::Ref<RocketAtkBox> mAtatckBox;
    std::string PrefabName = "Prefabs/RocketBulet";

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void contact(engine::Object& other);
    void explode(engine::Object& other);
    bool mListening = false;  // this flight's blast animation is being listened to
};

/// The blast area of a rocket: a polygon trigger, closed in flight and opened at the explosion.
class RocketAtkBox : public engine::Component {
public:
    static void describe(engine::Type<RocketAtkBox>& type);

    void enableBox();
    void setBombActiveObject(engine::Ref<engine::Object> obj);
    void excutedamage();

    bool mattackRole = false;
    bool mattackEnemy = false;
    std::vector<engine::Ref<engine::Object>> attackedObject;
    float mDamage = 200;

    void onEnable() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    bool listed(const engine::Object& o) const;
    bool boxOpen() const;
};

}  // namespace zefCommon
