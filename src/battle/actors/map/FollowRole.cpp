/*
 * Steers a companion soldier that keeps an offset slot beside its leader. Each frame update picks
 * one behaviour: wait until activated, stop in the slot, walk straight when the way is clear, or
 * follow a searched path around walls. freeToAttackBoss replaces all of this with movement on a
 * circle about a boss until closeAttackBoss is called. The collision callbacks throw the body back
 * from walls, and m_collision keeps update from overriding that velocity for a while. AnimaIdx is
 * 1 while moving and 0 while standing, so the animation calls on playerContral are made only on a
 * change.
 */
#include "battle/actors/map/FollowRole.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "battle/actors/soldier/SoldierShared.h"
#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {

namespace {
constexpr float kWobbleRate = 0.3f;  // per second
constexpr float kWobbleLimit = 0.8f;

using engine::flat;

/// Where map-local path points stand in the world: the map root's position.
engine::Vec2 mapOrigin() {
    engine::Object* map = Global::mMapObject.tryGet();
    return map ? flat(map->transform().position()) : engine::Vec2{0, 0};
}
}  // namespace

void FollowRole::describe(engine::Type<FollowRole>& type) {
    type.field("mRole", &FollowRole::mRole)
        .field("mActiveDis", &FollowRole::mActiveDis)
        .field("m_oftx", &FollowRole::m_oftx)
        .field("m_ofty", &FollowRole::m_ofty)
        .field("isActive", &FollowRole::isActive)
        .field("m_isAttackBoss", &FollowRole::m_isAttackBoss)
        .method("closeAttackBoss", &FollowRole::closeAttackBoss);
}

void FollowRole::start() {
    // Only the map layer blocks the sight line in cheackRay, so other actors in between do not
    // force a path search.
    targetMask = static_cast<std::int32_t>(engine::Layers::bit(engine::Layers::kMap));
    player = engine::Ref<playerContral>(getComponent<playerContral>());
    mRigidbody = engine::Ref<engine::Rigidbody>(getComponent<engine::Rigidbody>());
    mSpineAnimation = engine::Ref<engine::Skeleton>(getComponent<engine::Skeleton>());
    if (engine::Object* leader = mRole.tryGet())
        mRoleRigidbody = engine::Ref<engine::Rigidbody>(leader->getComponent<engine::Rigidbody>());
    // Keeps x and y but puts the follower at depth -1.
    const engine::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y, -1});
    AnimaIdx = 0;
    started = true;
}

void FollowRole::onDisable() {
    if (auto* body = mRigidbody.tryGet()) body->setVelocity({0, 0});
    // A follower that goes with its soldier has no stand-by to return to: its skeleton's tracks are gone.
    const auto* sk = mSpineAnimation.tryGet();
    if (object().destroyed() || !sk || !sk->current(0)) return;
    if (AnimaIdx != 0) {
        AnimaIdx = 0;
        if (auto* s = player.tryGet()) s->StandBy();
    }
}

void FollowRole::onDestroy() { mSpineAnimation.reset(); }

// The body is replaced together with the leader; otherwise pace would go on matching the speed of
// the old one.
void FollowRole::resetRole(engine::Object* obj) {
    mRole = engine::Ref<engine::Object>(obj);
    mRoleRigidbody = engine::Ref<engine::Rigidbody>(obj ? obj->getComponent<engine::Rigidbody>() : nullptr);
}

// A is in radians, as it goes straight into cos and sin. The first point is set here, so movement
// starts without waiting for the first step interval. With no boss the circle is centred on the
// world origin.
void FollowRole::freeToAttackBoss(engine::Object* boss, float A, float Dis) {
    m_atkBossAngle = A;
    m_bossChangePosTime = 0;
    m_Boss = engine::Ref<engine::Object>(boss);
    m_isAttackBoss = true;
    m_bossDis = Dis;
    const engine::Vec2 at = boss ? flat(boss->transform().position()) : engine::Vec2{0, 0};
    mNextPoint = at + Dis * engine::Vec2{std::cos(A), std::sin(A)};
}

void FollowRole::closeAttackBoss() { m_isAttackBoss = false; }

bool FollowRole::cheackRay(engine::Vec2 p1, engine::Vec2 p2) const {
    auto* physics = world().service<engine::Physics>();
    const float length = glm::distance(p1, p2);
    // True means a clear way. Without physics, or with both points in one place, there is nothing
    // to test and the way counts as clear.
    if (!physics || length <= 0) return true;
    return !physics->raycast(p1, p2 - p1, length, static_cast<engine::LayerMask>(targetMask), false);
}

engine::Vec2 FollowRole::position() const { return flat(transform().position()); }

engine::Vec2 FollowRole::leaderPosition() const {
    const engine::Object* leader = mRole.tryGet();
    return leader ? flat(leader->transform().position()) : position();
}

float FollowRole::pace() const {
    if (auto* body = mRoleRigidbody.tryGet()) {
        const float v = glm::length(body->velocity());
        // A leader that stands still would give 0 and leave the follower short of its slot, so its
        // mMoveSpeed is used instead.
        if (v > 0) return v;
    }
    const playerContral* leader = mPlayerFollowed.tryGet();
    return leader ? leader->mMoveSpeed : 0;
}

// The body turns only as it sets off; while the soldier fires by itself its aim keeps the rotation.
void FollowRole::startMoving(engine::Vec2 direction) {
    if (AnimaIdx == 1) return;
    AnimaIdx = 1;
    playerContral* s = player.tryGet();
    const bool firing = s && s->autoControlFiring;
    if (s) firing ? s->MoveSlow() : s->MoveFast();
    if (!firing && glm::length(direction) > 0) transform().setAngle(soldier::angleOf(direction) - 90);
}

void FollowRole::stopMoving() {
    if (auto* body = mRigidbody.tryGet()) body->setVelocity({0, 0});
    if (AnimaIdx == 0) return;
    AnimaIdx = 0;
    // A new random speed offset for the next walk, so that followers do not all move in step.
    // standStill leaves the offset alone.
    m_spdeft = engine::Random::range(-kWobbleLimit, kWobbleLimit);
    if (auto* s = player.tryGet()) s->StandBy();
}

void FollowRole::standStill() {
    if (auto* body = mRigidbody.tryGet()) body->setVelocity({0, 0});
    if (AnimaIdx != 0) {
        AnimaIdx = 0;
        if (auto* s = player.tryGet()) s->StandBy();
    }
}

void FollowRole::update() {
    if (!started) return;
    if (Global::mGameState == Game_State_end) {
        object().setActive(false);
        return;
    }
    if (Global::mGameState != Game_State_Runing || Global::mCameraState != Camera_state_normal) {
        standStill();
        return;
    }
    playerContral* s = player.tryGet();
    const playerContral* leader = mPlayerFollowed.tryGet();
    // Both references are needed: mRole gives the position to keep to, mPlayerFollowed the speed
    // used below.
    if (!s || !leader || !mRole.tryGet()) return;
    const float dt = world().clock().deltaTime;
    if (m_isAttackBoss) return atkBossMove(dt);

    const engine::Vec2 p = position();
    const engine::Vec2 L = leaderPosition();
    // While the bounce lasts the velocity from onCollisionStay is left alone. When it runs out, a
    // clear view of the leader hands over to the normal choice in the next frame, and a blocked
    // one starts a new search.
    if (m_collision > 0) {
        m_collision -= dt;
        if (m_collision > 0) return;
        if (cheackRay(p, L)) return;
        return replan();
    }
    const engine::Vec2 slot = L + engine::Vec2{m_oftx, m_ofty};
    const float dL = glm::distance(p, L);
    const float dS = glm::distance(p, slot);
    // The follower stays idle until its slot first comes within mActiveDis; nothing here clears
    // the flag again.
    if (!isActive) {
        if (dS < mActiveDis) isActive = true;
        return;
    }
    // Within one frame's travel counts as arrived, or it would overshoot and swing about the slot.
    // At speed 5 and a step of 0.02 s that is 0.1.
    if (dS <= leader->mMoveSpeed * dt) return stopMoving();
    if (dL <= kNearLeader || cheackRay(p, L)) {
        // An old path is dropped as soon as the direct way opens, so losing sight again leads to a
        // new search and not to stale points.
        s->mMovePath.clear();
        s->mMovePathInGraph.clear();
        m_moveAiPathIdx = 0;
        const engine::Vec2 direction = dL <= kNearLeader ? slot - p : L - p;
        startMoving(direction);
        if (auto* body = mRigidbody.tryGet(); body && glm::length(direction) > 0)
            body->setVelocity(glm::normalize(direction) * (pace() - m_spdeft));
        // The offset is subtracted from the pace, so a positive one slows the follower. It drifts
        // at 0.3 per second and turns round past 0.8 either way, a sweep of 1.6 in about 5.3 s.
        m_spdeft += m_spdOftFlag ? -kWobbleRate * dt : kWobbleRate * dt;
        if (m_spdeft < -kWobbleLimit)
            m_spdOftFlag = false;
        else if (m_spdeft > kWobbleLimit)
            m_spdOftFlag = true;
        return;
    }
    if (!s->mMovePath.empty() && m_searchTime < kReplanSeconds) {
        m_searchTime += dt;
        return moveWithAiPath(dt);
    }
    replan();
}

void FollowRole::replan() {
    m_searchTime = 0;
    playerContral* s = player.tryGet();
    if (!s) return;
    s->searchPath(nullptr);
    // The path is walked from its last element to its first: with four points the index goes 3, 2,
    // 1, 0, and the step to -1 ends it. An empty result leaves mNextPoint alone and makes update
    // search again while the view stays blocked.
    m_moveAiPathIdx = static_cast<std::int32_t>(s->mMovePath.size()) - 1;
    if (!s->mMovePath.empty()) mNextPoint = s->mMovePath.back();
}

void FollowRole::moveWithAiPath(float dt) {
    playerContral* s = player.tryGet();
    const playerContral* leader = mPlayerFollowed.tryGet();
    if (!s || !leader) return;
    const engine::Vec2 origin = mapOrigin();
    const engine::Vec2 p = position();
    // Path points are local to the map, so its origin is added on every use and the target moves
    // along with the map root. In boss mode mNextPoint is already a world position and takes no
    // origin.
    if (glm::distance(p, mNextPoint + origin) <= leader->mMoveSpeed * dt) {
        --m_moveAiPathIdx;
        if (m_moveAiPathIdx < 0 || m_moveAiPathIdx >= static_cast<std::int32_t>(s->mMovePath.size())) {
            s->mMovePath.clear();
            s->mMovePathInGraph.clear();
            m_moveAiPathIdx = 0;
            return;
        }
        mNextPoint = s->mMovePath[static_cast<size_t>(m_moveAiPathIdx)];
    }
    const engine::Vec2 direction = mNextPoint + origin - p;
    startMoving(direction);
    if (auto* body = mRigidbody.tryGet(); body && glm::length(direction) > 0)
        body->setVelocity(glm::normalize(direction) * pace());
}

void FollowRole::atkBossMove(float dt) {
    m_bossChangePosTime += dt;
    const engine::Object* boss = m_Boss.tryGet();
    // Without a boss the next circle is drawn about the last point, so the follower keeps moving.
    const engine::Vec2 centre = boss ? flat(boss->transform().position()) : mNextPoint;
    if (m_bossChangePosTime >= kBossStepSeconds) {
        m_bossChangePosTime = 0;
        const int r = engine::Random::range(1, 100);
        // 20 radians is three full turns plus about 1.15, which puts the new point some 66 degrees
        // further round.
        m_atkBossAngle += r <= 50 ? -20.f : 20.f;  // radians: the point jumps about the circle
        mNextPoint = centre + m_bossDis * engine::Vec2{std::cos(m_atkBossAngle), std::sin(m_atkBossAngle)};
    }
    const engine::Vec2 direction = mNextPoint - position();
    const float speed = pace();
    // This also keeps a zero vector from normalize below, since a length of 0 passes the test even
    // at speed 0.
    if (glm::length(direction) <= speed * dt) return stopMoving();
    startMoving(direction);
    if (auto* body = mRigidbody.tryGet()) body->setVelocity(glm::normalize(direction) * speed);
}

void FollowRole::onCollisionEnter(const engine::Collision& collision) {
    if (!enabled() || collision.object().layer() != engine::Layers::kMap) return;
    // Each new contact starts the stuck timer afresh.
    m_collisionTime = 0;
}

void FollowRole::onCollisionStay(const engine::Collision& collision) {
    if (!enabled() || m_isAttackBoss || collision.object().layer() != engine::Layers::kMap) return;
    playerContral* s = player.tryGet();
    auto* body = mRigidbody.tryGet();
    if (!s || !body) return;
    // With a path in hand a touch bounces at once. Without one, contact must last kStuckSeconds,
    // so brushing a wall on a direct walk is tolerated.
    if (s->mMovePath.empty()) {
        m_collisionTime += world().clock().deltaTime;
        if (m_collisionTime < kStuckSeconds) return;
    }
    const engine::Vec2 toContact = collision.point - position();
    const engine::Vec2 c = glm::length(toContact) > 0 ? glm::normalize(toContact) : engine::Vec2{0, 0};
    const engine::Vec2 v =
        glm::length(body->velocity()) > 0 ? glm::normalize(body->velocity()) : engine::Vec2{0, 0};
    // Twice the direction to the contact is taken from the heading. Head on, v = c = (1, 0) gives
    // (-1, 0), straight back; sliding along with v = (0, 1) gives (-2, 1), away from the wall but
    // still forward. The sum is not normalised, so the second case is faster than mMoveSpeed.
    body->setVelocity((v - 2.f * c) * s->mMoveSpeed);
    m_collision = kBounceSeconds;
}

}  // namespace zefCommon
