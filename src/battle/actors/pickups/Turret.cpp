/*
 * Steps a gun through aiming, firing and reloading in update, while excuteDamage and the freeze
 * calls change its state by message name. Ammunition is counted in volleys: volley spends one, and
 * update refills the count after it has run out. Shots come from the shared BulletPool, are set up
 * as bullets or rockets and are activated last. Both the turning in update and the shot direction
 * in volley take the gun's local up axis as its front.
 */
#include "battle/actors/pickups/Turret.h"

#include <cmath>

#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "battle/actors/weapons/RocketLogic.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "core/config/Global.h"
#include "core/services/BulletPool.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {
namespace {
constexpr float kDegToRad = 0.0174532925f;
constexpr float kMuzzleZ = -2.12f;
constexpr float kFlashTime = 0.1f;
constexpr float kRemoveDelay = 1.6f;
constexpr int kPoolFill = 5;
}  // namespace

void Turret::describe(engine::Type<Turret>& type) {
    type.base<BaseScript>()
        .field("mAtkDistance", &Turret::mAtkDistance)
        .field("m_bulletOutPoint", &Turret::m_bulletOutPoint)
        .field("m_bulletPrefab", &Turret::m_bulletPrefab)
        .field("m_fireDelta", &Turret::m_fireDelta)
        .field("mDamage", &Turret::mDamage)
        .field("mHp", &Turret::mHp)
        .field("mHitedAudio", &Turret::mHitedAudio)
        .field("mShootAudio", &Turret::mShootAudio)
        .field("mDestroyAudio", &Turret::mDestroyAudio)
        .field("m_standbyAnimation", &Turret::m_standbyAnimation)
        .field("m_attackAnimation", &Turret::m_attackAnimation)
        .field("m_bombAnimation", &Turret::m_bombAnimation)
        .field("m_aimRole", &Turret::m_aimRole)
        .field("m_bulletCap", &Turret::m_bulletCap)
        .field("m_bulletEquipTime", &Turret::m_bulletEquipTime)
        .method("freezTranform", &Turret::freezTranform)
        .method("unfreezTranform", &Turret::unfreezTranform)
        .method("excuteDamage", &Turret::excuteDamage);
}

void Turret::start() {
    if (engine::Object* cam = world().findWithTag("MainCamera"))
        mAudioSource = engine::Ref<engine::AudioSource>(cam->getComponent<engine::AudioSource>());
    if (playerContral* role = Global::mCurControledRole.tryGet())
        mRole = engine::Ref<engine::Object>(&role->object());
    mSkeleton = engine::Ref<engine::Skeleton>(object().getComponentInChildren<engine::Skeleton>(true));
    mHpSrc = mHp;
    if (auto* sk = mSkeleton.tryGet()) sk->setAnimation(0, m_standbyAnimation, true);
    BulletPool::getInstance().AddBullet(m_bulletPrefab, kPoolFill, false);
    m_curBulletNum = m_bulletCap;
    m_equipBulletTimeCount = 0;
}

void Turret::playClip(const std::string& clip) {
    if (auto* source = mAudioSource.tryGet()) playClipOn(&source->object(), clip);
}

void Turret::update() {
    // Runs before the state check, so it is called even while the game is held; the flash, reload
    // and fire timers below stand still then.
    updateTimeCounters();
    if (Global::mGameState != Game_State_Runing || Global::mCameraState != Camera_state_normal) return;
    const float dt = engine::Time::deltaTime();
    if (mDamageTime >= 0) {
        mDamageTime += dt;
        if (mDamageTime > kFlashTime) {
            if (auto* sk = mSkeleton.tryGet()) sk->setColor(engine::Color{1, 1, 1, 1});
            mDamageTime = -1;
        }
    }
    if (mAnimaStateIdx == 2 || mAnimaStateIdx == 3) return;
    // Reloading does not depend on the soldier's distance, so an empty gun refills while he is
    // away.
    if (m_curBulletNum <= 0) {
        m_equipBulletTimeCount += dt;
        if (m_equipBulletTimeCount >= m_bulletEquipTime) {
            m_curBulletNum = m_bulletCap;
            m_equipBulletTimeCount = 0;
        }
    }
    engine::Object* role = mRole.tryGet();
    if (!role) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 there = role->transform().position();
    if (planarDistance(here, there) <= mAtkDistance && m_curBulletNum > 0) {
        // Time counts only while he is in range and a volley is left, and it is kept when he
        // leaves: with m_fireDelta 1, 0.6 s in range, a break and another 0.4 s give a volley. A
        // reload comes on top of this wait, so m_bulletEquipTime 1 puts about 2 s between the last
        // volley and the next.
        m_fireTimeCount += dt;
        if (m_fireTimeCount >= m_fireDelta) volley();
    }
    // Turns at any distance, and after the volley, so a volley flies along the heading set in an
    // earlier frame. The 90 degrees taken off here are added back in volley. m_freezPos stops the
    // turning but not the firing.
    if (m_aimRole && !m_freezPos) transform().setAngle(headingOf({there.x - here.x, there.y - here.y}) - 90);
}

void Turret::volley() {
    m_fireTimeCount = 0;
    if (auto* sk = mSkeleton.tryGet()) sk->setAnimation(0, m_attackAnimation, false);
    playClip(mShootAudio);
    for (const auto& muzzleRef : m_bulletOutPoint) {
        engine::Object* muzzle = muzzleRef.tryGet();
        if (!muzzle) continue;
        // Angle 0 gives a = 90 and dir (0, 1), straight up; angle -90 gives a = 0 and dir (1, 0),
        // to the right.
        const float a = transform().angle() + 90;
        engine::Object* shot = BulletPool::getInstance().GetBullet(m_bulletPrefab);
        if (!shot) continue;
        const engine::Vec3 m = muzzle->transform().position();
        shot->transform().setAngle(a);
        shot->transform().setPosition({m.x, m.y, kMuzzleZ});
        const engine::Vec2 dir{std::cos(a * kDegToRad), std::sin(a * kDegToRad)};
        if (auto* bullet = shot->getComponent<BulletLogic>()) {
            bullet->isEnemy = true;
            bullet->mIngroMap = false;
            bullet->mDamage = mDamage;
            bullet->maxDis = mAtkDistance;
            bullet->shooter = engine::Ref<engine::Object>(&object());
            bullet->startShoot(dir);
            bullet->m_BulletSpeed = bullet->bulletSpeed;
        } else if (auto* rocket = shot->getComponent<RocketLogic>()) {
            rocket->mDamage = mDamage;
            rocket->setStartPos({m.x, m.y, kMuzzleZ});
            rocket->setVelocity(dir);
        }
        shot->setActive(true);
    }
    // One per volley, whatever the number of muzzles: a capacity of 3 with two muzzles allows up
    // to six shots before the reload.
    --m_curBulletNum;
}

void Turret::excuteDamage(float damage) {
    // The setEnabled(false) below makes this the guard against dying twice, which would restart
    // the animation and schedule another destroy.
    if (!enabled()) return;
    mHp -= damage;
    if (auto* sk = mSkeleton.tryGet()) sk->setColor(engine::Color{1, 0, 0, 1});
    playClip(mHitedAudio);
    if (mHp <= 0) {
        mAnimaStateIdx = 3;
        if (auto* sk = mSkeleton.tryGet()) sk->setAnimation(0, m_bombAnimation, false);
        playClip(mDestroyAudio);
        mHp = 0;
        setEnabled(false);
        // Undoes the red set above, since update, which otherwise clears it, no longer runs.
        if (auto* sk = mSkeleton.tryGet()) sk->setColor(engine::Color{1, 1, 1, 1});
        world().destroy(&object(), kRemoveDelay);
    }
    mDamageTime = 0;
}

// The value is a mask and adds to what is already set: 6 raises both flags, 1 neither.
// unfreezTranform lowers both at once.
void Turret::freezTranform(int state) {
    if (state & 2) m_freezPos = true;
    if (state & 4) m_freezRotate = true;
}

void Turret::unfreezTranform() {
    m_freezPos = false;
    m_freezRotate = false;
}

}  // namespace zefCommon
