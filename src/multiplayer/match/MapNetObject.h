#pragma once
// The arena's map devices: explosives that soldiers shoot apart and that then burn, and fixed hazards
// that strike at intervals (MapNetObject with its trigger area); hide zones that fade their cover for the
// own soldier and hide the others from the minimap (MaskLayer); teleporters that move the own person
// (NetResetRolePos); and timed events that switch map objects on and off in a rhythm (NetTimeEvent).

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/RecordCodec.h"
#include "net/views/NetView.h"
#include "net/views/Remote.h"

namespace engine {
class Object;
class Skeleton;
class Sprite;
class BoxCollider;
class CircleCollider;
class Collider;
}  // namespace engine

namespace match {

class RoleManager;
class MapNetExplosivesAttackBox;

class MapNetObject : public engine::Component {
public:
    struct AtkedStateInfo {
        static void describe(engine::Type<AtkedStateInfo>& type);
        float curHp = 0;
        std::string curAnimaName;
    };
    struct AtkedInfo {
        static void describe(engine::Type<AtkedInfo>& type);
        float mAllHp = 0;
        std::vector<AtkedStateInfo> states;
        int mCurStateIdx = -1;
    };

    static void describe(engine::Type<MapNetObject>& type);
    static void describeRemote(net::Remote<MapNetObject>& r);

    static constexpr float kReach = 2;

    AtkedInfo info;
    float mDamage = 200;
    engine::Ref<engine::Object> mFire;
    float mFireDamage = 50;
    float mFireAtkDelta = 1;
    float fireAtkTime = 0;
    engine::Ref<MapNetExplosivesAttackBox> m_AttackBox;
    std::string mHitAudio, mDestroyAudio;
    float mHurtEftTime = -1;
    bool m_attackedAble = true;
    bool m_enable = true;

    void excuteDamage(float damage);
    void damageEft();
    void AttackPlayer(float damage);
    void EventActive();
    void EventDisActive();
    void RPCEventActive();
    void RPCEventDisActive();

protected:
    void start() override;
    void update() override;

private:
    void tint(engine::Color c);
    bool isMaster() const;
    engine::Ref<engine::Skeleton> mSkeleton;
};

class MapNetExplosivesAttackBox : public engine::Component {
public:
    static void describe(engine::Type<MapNetExplosivesAttackBox>& type);

    std::vector<engine::Ref<RoleManager>> collidPlayer;
    engine::Ref<MapNetObject> mObject;

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

class MaskLayer : public engine::Component {
public:
    static void describe(engine::Type<MaskLayer>& type);

    std::vector<engine::Ref<engine::Sprite>> render;
    engine::Ref<engine::BoxCollider> box2d;
    engine::Ref<engine::CircleCollider> circle2D;
    std::vector<engine::Ref<RoleManager>> mInsertRoles;

    bool inBox(engine::Vec2 p) const;

protected:
    void start() override;
    void update() override;

private:
    void setCover(float alpha);
};

class NetResetRolePos : public engine::Component {
public:
    static void describe(engine::Type<NetResetRolePos>& type);
    static constexpr float kReach = 0.5f;

    engine::Ref<engine::Object> m_destPos;

protected:
    void update() override;
};

class NetTimeEvent : public engine::Component {
public:
    static void describe(engine::Type<NetTimeEvent>& type);

    float m_waiteTime = 0;
    float showTimeDelta = 5;
    float disTimeDelta = 5;
    bool m_startWithActive = true;
    std::vector<engine::Ref<engine::Object>> mListObject;
    bool m_isDoingDisActive = true;
    float mTiming = 0;

protected:
    void start() override;
    void onEnable() override;
    void update() override;

private:
    void switchAll(bool on);
};

}  // namespace match
