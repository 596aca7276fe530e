#pragma once
// The support drone: a pick-up that waits on the map until the player's soldier comes near, then flies
// beside him for its life span, keeping itself between him and the enemy that auto-aim would choose and
// firing friendly rounds through walls at it, and at last flies off up and to the right. One drone
// serves at a time (cancollect); a waiting drone grows a little while it may be collected.

#include <cstdint>
#include <string>

#include "battle/actors/map/BaseScript.h"
#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Skeleton;
class Rigidbody;
class TrackEntry;
}  // namespace engine

namespace zefCommon {

class MapScript;

class UAVLogic : public BaseScript {
public:
    enum uav_anima_state : std::int32_t {
        uav_anima_state_stay = 0,
        uav_anima_state_fly = 1,
        uav_anima_state_fire = 2,
    };

    static void describe(engine::Type<UAVLogic>& type);

    /// One round from the muzzle bone along the drone's top.
    void Fire();
    void animationComplete(engine::TrackEntry& entry);

    float mDamage = 0;
    float mLifeSpan = 2;
    float mFireDelta = 0.5f;
    float mFireRange = 4.5f;
    float mRangeToRole = 1;
    float mActiveDistance = 1;
    float mMoveSpd = 2;
    std::string mBulletPrefabs;
    engine::Ref<engine::Skeleton> mSkeleton;
    float mFireTiming = 0;
    uav_anima_state mAnimaStateIdx = uav_anima_state_stay;
    engine::Ref<MapScript> mMapScript;
    engine::Ref<engine::Rigidbody> mRigidbody;
    bool mMoveAway = false;
    /// No drone is in service, so a waiting one may be collected. The mission load sets it again.
    static inline bool cancollect = true;

    /// Extra service time for the character that keeps drones longer.
    static constexpr float kLongServiceBonus = 10;

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void setVelocity(engine::Vec2 v);
    engine::Tween mGrow;
};

}  // namespace zefCommon
