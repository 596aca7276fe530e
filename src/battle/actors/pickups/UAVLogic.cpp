/*
 * Takes a drone from waiting through service to departure, with update as the driver and
 * mAnimaStateIdx and mMoveAway as the record of where it stands. The static cancollect is a single
 * slot shared by the drones: collecting one takes it, and its departure or early destruction gives
 * it back. In service, update steers the body by velocity, gets the target from the map and calls
 * Fire; animationComplete then brings the state back from fire to fly.
 */
#include "battle/actors/pickups/UAVLogic.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "core/config/Global.h"
#include "core/progress/PlayerRole.h"
#include "core/services/BulletPool.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {
namespace {

constexpr float kDegToRad = 0.0174532925f;
constexpr float kFlyZ = -6;
constexpr float kShotZ = -2.1f;
constexpr float kGrownScale = 1.2f;
constexpr float kLeaveTime = 5;

engine::Vec2 planar(engine::Vec3 v) { return {v.x, v.y}; }

engine::Vec2 unit(engine::Vec2 v) {
    const float len = glm::length(v);
    // A zero vector stays zero, which avoids dividing by zero when two points coincide.
    return len > 0 ? v / len : engine::Vec2{0, 0};
}

}  // namespace

void UAVLogic::describe(engine::Type<UAVLogic>& type) {
    type.base<BaseScript>()
        .field("mDamage", &UAVLogic::mDamage)
        .field("mLifeSpan", &UAVLogic::mLifeSpan)
        .field("mFireDelta", &UAVLogic::mFireDelta)
        .field("mFireRange", &UAVLogic::mFireRange)
        .field("mRangeToRole", &UAVLogic::mRangeToRole)
        .field("mActiveDistance", &UAVLogic::mActiveDistance)
        .field("mMoveSpd", &UAVLogic::mMoveSpd)
        .field("mBulletPrefabs", &UAVLogic::mBulletPrefabs);
}

void UAVLogic::start() {
    mSkeleton = engine::Ref<engine::Skeleton>(object().getComponentInChildren<engine::Skeleton>(true));
    if (auto* sk = mSkeleton.tryGet())
        sk->onComplete(*this, [this](engine::TrackEntry& e) { animationComplete(e); });
    mAnimaStateIdx = uav_anima_state_stay;
    if (engine::Object* map = Global::mMapObject.tryGet())
        mMapScript = engine::Ref<MapScript>(map->getComponent<MapScript>());
    mRigidbody = engine::Ref<engine::Rigidbody>(getComponent<engine::Rigidbody>());
    const engine::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y, kFlyZ});
}

void UAVLogic::setVelocity(engine::Vec2 v) {
    engine::Rigidbody* body = mRigidbody.tryGet();
    if (body && body->bodyType() != engine::BodyType::Static) body->setVelocity(v);
}

void UAVLogic::update() {
    updateTimeCounters();
    if (Global::mGameState != Game_State_Runing || Global::mCameraState != Camera_state_normal) {
        setVelocity({0, 0});
        return;
    }
    playerContral* soldier = Global::mCurControledRole.tryGet();
    if (!soldier) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vec2 here = planar(transform().position());
    const engine::Vec2 role = planar(soldier->transform().position());
    const float d = glm::distance(here, role);

    if (mAnimaStateIdx == uav_anima_state_stay) {
        if (!cancollect) return;
        if (d <= mActiveDistance) {
            mAnimaStateIdx = uav_anima_state_fly;
            if (auto* sk = mSkeleton.tryGet()) sk->setAnimation(0, "move", true);
            // Taking the slot here makes the other waiting drones return at the check above, even
            // those updated later in this frame.
            cancollect = false;
            // For this role the default life of 2 s becomes 12.
            if (soldier->mCurRole && soldier->mCurRole->mRoleId == 1) mLifeSpan += kLongServiceBonus;
        }
        // Grows while it may be collected; one grow at a time is enough to reach the size.
        if (!mGrow) mGrow = engine::Tween::scale(object(), kGrownScale, 1);
        return;
    }

    mLifeSpan -= dt;
    if (mLifeSpan <= 0) {
        // Later frames stop here, so the destroy is scheduled once and the slot, which another
        // drone may have taken by then, is not freed again.
        if (mMoveAway) return;
        mMoveAway = true;
        setVelocity(engine::Vec2{1, 1} * mSpeed * 2.f);
        world().destroy(&object(), kLeaveTime);
        // Freed at once rather than when the object goes 5 s later, so a waiting drone can be
        // collected in the meantime.
        cancollect = true;
        return;
    }

    // Counts without a target too, so a drone that has been idle for mFireDelta fires in the first
    // frame that an enemy is in range.
    mFireTiming += dt;
    MapScript* map = mMapScript.tryGet();
    MonsterAi* target = map ? map->getNearstMonsterByAutoAim() : nullptr;
    if (target) {
        const engine::Vec2 aim = planar(target->transform().position());
        // The station lies on the line from the soldier to the enemy: soldier at (0, 0), enemy at
        // (4, 0) and mRangeToRole 1 give (1, 0).
        const engine::Vec2 station = role + unit(aim - role) * mRangeToRole;
        // Closer than one frame's step it stops, as a full step would overshoot and make it shake
        // about the station; at speed 2 and 0.02 s that is 0.04.
        if (glm::distance(here, station) < dt * mMoveSpd)
            setVelocity({0, 0});
        else
            setVelocity(unit(station - here) * mMoveSpd);
        // Turned before firing, because Fire takes its direction from the transform's angle.
        LookAt(aim, 0);
        if (mFireTiming >= mFireDelta && glm::distance(aim, here) <= mFireRange) {
            mFireTiming = 0;
            mAnimaStateIdx = uav_anima_state_fire;
            if (auto* sk = mSkeleton.tryGet()) sk->setAnimation(0, "attack1", false);
            Fire();
        }
    } else {
        LookAt(role, 0.2f);
        setVelocity(d > mRangeToRole ? unit(role - here) * mMoveSpd : engine::Vec2{0, 0});
    }
}

void UAVLogic::Fire() {
    engine::Vec3 muzzle = transform().position();
    if (auto* sk = mSkeleton.tryGet())
        if (auto bone = sk->boneWorldPosition("gun_pistol_1")) muzzle = *bone;
    const float a = transform().angle() + 90;
    engine::Object* shot = BulletPool::getInstance().GetBullet(mBulletPrefabs);
    if (!shot) return;
    shot->transform().setAngle(a);
    shot->transform().setPosition({muzzle.x, muzzle.y, kShotZ});
    if (auto* bullet = shot->getComponent<BulletLogic>()) {
        bullet->isEnemy = false;
        bullet->mIngroMap = true;
        bullet->mDamage = mDamage;
        bullet->maxDis = mFireRange;
        bullet->shooter = engine::Ref<engine::Object>(&object());
        bullet->startShoot({std::cos(a * kDegToRad), std::sin(a * kDegToRad)});
    }
    shot->setActive(true);
}

void UAVLogic::animationComplete(engine::TrackEntry&) {
    // The handler belongs to the skeleton, not to one animation, so completions outside the fire
    // state are ignored.
    if (mAnimaStateIdx != uav_anima_state_fire) return;
    mAnimaStateIdx = uav_anima_state_fly;
    if (auto* sk = mSkeleton.tryGet()) sk->setAnimation(0, "move", true);
}

// A waiting drone has not taken the slot, and a departing one has already given it back and may
// have a successor in service, so neither may free it here.
void UAVLogic::onDestroy() {
    // A drone taken away while it serves (a map change destroys its map) must not keep others waiting.
    if (mAnimaStateIdx != uav_anima_state_stay && !mMoveAway) cancollect = true;
}

}  // namespace zefCommon
