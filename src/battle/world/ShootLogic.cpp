/*
 * A timer in update() calls fire() whenever it reaches mDropDelta; fire() takes a bullet from the
 * pool, places it, fills in its settings and activates it last.
 */
#include "battle/world/ShootLogic.h"

#include <cmath>

#include "battle/actors/weapons/BulletLogic.h"
#include "core/services/BulletPool.h"
#include "engine/scene/World.h"

namespace zefCommon {
namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kBulletZ = -2.1f;
}  // namespace

void ShootLogic::describe(engine::Type<ShootLogic>& type) {
    type.field("m_shootTranform", &ShootLogic::m_shootTranform)
        .field("m_bulletPrefabs", &ShootLogic::m_bulletPrefabs)
        .field("mDropDelta", &ShootLogic::mDropDelta)
        .field("m_bulletDamage", &ShootLogic::m_bulletDamage)
        .field("m_bulletMaxDistance", &ShootLogic::m_bulletMaxDistance)
        .method("fire", &ShootLogic::fire);
}

void ShootLogic::update() {
    mTiming += world().clock().deltaTime;
    if (mTiming < mDropDelta) return;
    // Starting again from zero drops any surplus: with a 0.5 s interval and 0.2 s frames, the
    // shots come 0.6 s apart.
    mTiming = 0;
    fire();
}

void ShootLogic::fire() {
    // One angle serves for the bullet's rotation and its heading: a gun at angle 0 gives 90, whose
    // cosine and sine point straight up.
    const float a = transform().angle() + 90;
    engine::Object* shot = BulletPool::getInstance().GetBullet(m_bulletPrefabs);
    if (!shot) return;
    engine::Object* muzzle = m_shootTranform.tryGet();
    // Without a muzzle the bullet leaves from the gun's own position.
    const engine::Vec3 at = (muzzle ? muzzle : &object())->transform().position();
    shot->transform().setAngle(a);
    shot->transform().setPosition({at.x, at.y, kBulletZ});
    if (auto* bullet = shot->getComponent<BulletLogic>()) {
        bullet->isEnemy = true;
        bullet->mIngroMap = true;
        bullet->mDamage = m_bulletDamage;
        bullet->maxDis = m_bulletMaxDistance;
        bullet->shooter = engine::Ref<engine::Object>(&object());
        bullet->startShoot({std::cos(a * kDegToRad), std::sin(a * kDegToRad)});
    }
    shot->setActive(true);
}

}  // namespace zefCommon
