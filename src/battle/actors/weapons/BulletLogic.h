#pragma once
// The one projectile behind every straight or homing shot: the soldier's and team-mates', the drone's,
// turrets', enemies' and level hazards'. A shooter takes an inactive bullet from the bullet pool, places
// and faces it, sets its side, damage, range and shooter, calls startShoot with the direction and
// activates it; activation is the launch. The bullet flies at its speed, ends at the first contact its
// side's hit rules accept (or rebounds while it has rebounds left), at the end of its range, or, for a
// bomb bullet (a slow shell with "standby" and "bomb" animations), when its burst animation completes.

#include <cstdint>
#include <string>

#include "battle/actors/map/BaseScript.h"
#include "engine/base/Ref.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Object;
class Particles;
class Rigidbody;
class Trail;
class Skeleton;
class Collider;
}  // namespace engine

namespace zefCommon {

class playerContral;

class BulletLogic : public BaseScript {
public:
    static void describe(engine::Type<BulletLogic>& type);

    /// Sets the flight direction (normalised). On a flying bullet it also turns the velocity and
    /// restarts the range from here; on an inactive one the launch at activation does that.
    void startShoot(engine::Vec2 Dir);
    /// Ends the bullet at once, as the end of its flight does (for animation or tween completions).
    void compelteMove();
    /// Back to the bullet pool under mPrefab, or destroyed when mNeedRecycle is clear.
    void recyle();
    /// The hit effect at the bullet, removed after 1 s.
    void addHitEft();
    /// The hit effect at a target's position, removed after 0.2 s.
    void addHitEft2(engine::Vec3 pb);

    std::string mPrefab;
    engine::Ref<engine::Object> mHitEft;
    engine::Ref<engine::Particles> mHitParticle;
    engine::Ref<engine::Rigidbody> mrigibody;
    float bulletSpeed = 6.5f;
    bool mIsBomb = false;
    std::string hitEftPrefab = "Prefabs/bulet_hiteft2";
    bool m_aim = false;
    engine::Ref<engine::Object> m_aimed;
    bool mIngroMap = false;
    bool mNeedRecycle = true;
    bool isEnemy = false;
    float mDamage = 0;
    engine::Ref<engine::Object> shooter;
    float maxDis = 0;
    engine::Vec2 dir{0, 0};
    engine::Vec2 mStartPos{0, 0};
    engine::Ref<engine::Trail> mTrender;
    std::int32_t mReboundCount = 0;
    float mSpdA = 0;
    float m_aimTimeCount = 0;
    float m_BulletSpeed = 0;
    bool mIsBombing = false;

    void awake() override;
    void onEnable() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    /// Applies the side's hit rules to one contact; true when the contact counts as a hit.
    bool friendlyHit(engine::Collider& other);
    bool enemyHit(engine::Collider& other);
    void afterHit();
    void burst();
    void rebound();
    void countKill(playerContral* attacker, bool died);
    float facingAngle() const;

    engine::Ref<engine::Skeleton> mSkeleton;
    // The object of the last hit and its frame: a target with a solid body and a trigger box touches
    // a round twice in one step, and that is one hit.
    engine::Ref<engine::Object> mLastHit;
    std::int64_t mLastHitFrame = -1;
};

}  // namespace zefCommon
