#pragma once
// The walk of a team-mate: it heads straight for its place in the formation (or for its leader) while
// it sees the leader, plans a way over the map's waypoint graph when a wall stands between them, slides
// off walls it runs into and, in the training mission's boss fight, circles the boss. Aim and fire are
// the soldier's own; this only moves the body, turns it and switches stand-by and walking animations.
//
// Path points are map-local; the map root of a mission stands at the world origin, so they are steered
// to as world points.

#include <cstdint>

#include "engine/scene/Object.h"

namespace engine {
class Rigidbody;
class Skeleton;
}  // namespace engine

namespace zefCommon {

class playerContral;

class FollowRole : public engine::Component {
public:
    static void describe(engine::Type<FollowRole>& type);

    /// Follows `obj` from now on (a fallen leader hands on its own leader).
    void resetRole(engine::Object* obj);
    /// Circles `boss` at radius `Dis`, starting at angle `A` (radians).
    void freeToAttackBoss(engine::Object* boss, float A, float Dis);
    void closeAttackBoss();
    /// Clear sight between two world points: no wall on the way.
    bool cheackRay(engine::Vec2 p1, engine::Vec2 p2) const;

    // Data, in the order of the data model.
    engine::Ref<engine::Object> mRole;  // the leader's object (its transform)
    engine::Ref<playerContral> mPlayerFollowed;
    float mActiveDis = 1.5f;
    float m_oftx = 0;
    float m_ofty = 0;
    engine::Ref<engine::Skeleton> mSpineAnimation;
    bool isActive = false;
    engine::Ref<engine::Rigidbody> mRigidbody;
    engine::Ref<engine::Rigidbody> mRoleRigidbody;
    engine::Ref<playerContral> player;
    float m_spdeft = 0.5f;
    std::int32_t AnimaIdx = 0;
    std::int32_t m_moveAiPathIdx = 0;
    engine::Vec2 mNextPoint{0, 0};
    std::int32_t targetMask = 0;
    float m_collision = 0;
    float m_searchTime = 0;
    float m_collisionTime = 0;
    bool m_spdOftFlag = false;
    bool m_isAttackBoss = false;
    float m_atkBossAngle = 0;
    engine::Ref<engine::Object> m_Boss;
    float m_bossChangePosTime = 0;
    float m_bossDis = 0;

    /// Direct pursuit within this distance of the leader, walls or not.
    static constexpr float kNearLeader = 1.2f;
    /// A planned path is walked this long before it is planned again.
    static constexpr float kReplanSeconds = 1;
    /// Wall contact without a path is borne this long before the follower bounces off.
    static constexpr float kStuckSeconds = 1.5f;
    static constexpr float kBounceSeconds = 0.1f;
    static constexpr float kBossStepSeconds = 2;

protected:
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;

private:
    float pace() const;
    void startMoving(engine::Vec2 direction);
    void stopMoving();
    void standStill();
    void moveWithAiPath(float dt);
    void atkBossMove(float dt);
    void replan();
    engine::Vec2 position() const;
    engine::Vec2 leaderPosition() const;
    bool started = false;
};

}  // namespace zefCommon
