/*
 * Flies a pooled projectile and settles what it does to whatever it touches. Activation resets the
 * flight state and launches along dir; update then homes, checks the range and accelerates, while
 * onTriggerEnter passes a contact to the rules of the bullet's side and an accepted one to
 * afterHit. From there the bullet rebounds, bursts or is retired. mIsBombing marks the time
 * between a bomb bullet's burst and its return, when movement and contacts are ignored. Because
 * objects are reused, state that a flight changes has to be reset in onEnable or set again by the
 * shooter.
 */
#include "battle/actors/weapons/BulletLogic.h"

#include <cmath>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/pickups/Turret.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "battle/world/DoorLogic.h"
#include "battle/world/explosivesLogic.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/BulletPool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Particles.h"
#include "engine/render/Trail.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace zefCommon {
namespace {

constexpr float kDegToRad = 0.0174532925f;
constexpr float kHitEftZ = -3.5f;
constexpr float kBombBulletReach = 0.7f;  // an enemy bomb bullet's burst hurts soldiers this close
constexpr const char* kDefaultHitEft = "Prefabs/bulet_hiteft2";

/// The component of a contact: on the collider's object or above it.
template <class T>
T* contactComponent(engine::Collider& c) {
    return c.object().getComponentInParent<T>();
}

}  // namespace

void BulletLogic::describe(engine::Type<BulletLogic>& type) {
    type.base<BaseScript>()
        .field("mPrefab", &BulletLogic::mPrefab)
        .field("bulletSpeed", &BulletLogic::bulletSpeed)
        .field("mIsBomb", &BulletLogic::mIsBomb)
        .field("hitEftPrefab", &BulletLogic::hitEftPrefab)
        .field("m_aim", &BulletLogic::m_aim)
        .field("mIngroMap", &BulletLogic::mIngroMap)
        .field("mNeedRecycle", &BulletLogic::mNeedRecycle)
        .field("isEnemy", &BulletLogic::isEnemy)
        .field("mDamage", &BulletLogic::mDamage)
        .field("maxDis", &BulletLogic::maxDis)
        .field("mSpdA", &BulletLogic::mSpdA)
        .method("compelteMove", &BulletLogic::compelteMove);
}

void BulletLogic::awake() {
    // Kept as the launch speed, since mSpeed changes in flight and burst sets it to 0; onEnable
    // copies it back. Changing bulletSpeed after awake therefore does not alter later launches.
    m_BulletSpeed = bulletSpeed;
    mSpeed = bulletSpeed;
    mrigibody = engine::Ref<engine::Rigidbody>(getComponent<engine::Rigidbody>());
    mTrender = engine::Ref<engine::Trail>(object().getComponentInChildren<engine::Trail>(true));
    mReboundCount = 0;
    if (mIsBomb) {
        mSkeleton = engine::Ref<engine::Skeleton>(object().getComponentInChildren<engine::Skeleton>(true));
        if (auto* sk = mSkeleton.tryGet()) {
            sk->setAnimation(0, "standby", true);
            // This is what retires a burst bomb bullet, so burst relies on its animation being
            // named "bomb".
            sk->onComplete(*this, [this](engine::TrackEntry& e) {
                if (mIsBombing && e.animationName() == "bomb") recyle();
            });
        }
    }
    m_aimTimeCount = 0;
}

void BulletLogic::onEnable() {
    mSpeed = m_BulletSpeed;
    if (auto* body = mrigibody.tryGet()) body->setVelocity(m_BulletSpeed * dir);
    // A shooter that wants acceleration has to set mSpdA after activation, because this clears it.
    mSpdA = 0;
    mIsBombing = false;
    const engine::Vec3 p = transform().position();
    mStartPos = {p.x, p.y};
    m_aimTimeCount = 0;
    // A flight ended by a hit leaves -1 here, which would cost the next flight its first rebound.
    if (mReboundCount < 0) mReboundCount = 0;
    if (mIsBomb) {
        if (auto* sk = mSkeleton.tryGet()) sk->setAnimation(0, "standby", true);
        // Finishes a pop-in left over from the last flight, so that two tweens do not drive the
        // scale at once. The new one takes 0.2 + 0.2 + 0.2 = 0.6 s.
        engine::Tween::completeAll(object());
        auto pop = engine::Tween::sequence();
        pop.append(engine::Tween::scale(object(), 2.f, 0.2f))
            .appendInterval(0.2f)
            .append(engine::Tween::scale(object(), 1.f, 0.2f));
    }
    // Otherwise the trail could stretch from the place where the bullet was last retired to its
    // new start.
    if (auto* trail = mTrender.tryGet()) trail->clear();
}

void BulletLogic::startShoot(engine::Vec2 Dir) {
    const float len = std::hypot(Dir.x, Dir.y);
    dir = len > 0 ? Dir / len : engine::Vec2{0, 0};
    if (!object().activeInHierarchy()) return;
    if (auto* body = mrigibody.tryGet()) body->setVelocity(mSpeed * dir);
    const engine::Vec3 p = transform().position();
    mStartPos = {p.x, p.y};
}

void BulletLogic::update() {
    if (mIsBombing) return;
    const float dt = engine::Time::deltaTime();
    m_aimTimeCount += dt;
    const engine::Vec3 p = transform().position();
    // Homing waits 0.1 s after launch, then turns the bullet every frame while the target exists;
    // once it is gone the bullet keeps its last direction.
    if (m_aimTimeCount >= 0.1f && m_aim) {
        if (engine::Object* target = m_aimed.tryGet()) {
            const engine::Vec3 t = target->transform().position();
            const float heading = headingOf({t.x - p.x, t.y - p.y});
            transform().setAngle(heading);
            dir = {std::cos(heading * kDegToRad), std::sin(heading * kDegToRad)};
        }
    }
    // Straight distance from the start, not path length: with maxDis 10, a round that rebounds at
    // 6 and flies straight back ends 10 beyond its start, after covering 22. A maxDis of 0 ends a
    // plain round in its first update.
    if (std::hypot(p.x - mStartPos.x, p.y - mStartPos.y) >= maxDis) {
        if (!mIsBomb) {
            addHitEft();
            recyle();
        } else if (mSpeed != 0) {
            burst();
            Global::bombMapItem({p.x, p.y}, 1, 500);
        }
        return;
    }
    // With mSpdA 2, a frame of 0.02 s adds 0.04 to the speed. The velocity is written every frame,
    // so a new dir from homing takes effect here.
    mSpeed += mSpdA * dt;
    if (auto* body = mrigibody.tryGet()) body->setVelocity(mSpeed * dir);
}

void BulletLogic::onTriggerEnter(engine::Collider& other) {
    // Several contacts can arrive in one physics step; after the first has retired or burst the
    // bullet, the rest are dropped here.
    if (!object().activeInHierarchy() || mIsBombing) return;
    const std::int64_t frame = engine::Time::frameCount();
    if (frame == mLastHitFrame && mLastHit.tryGet() == &other.object()) return;
    const bool hit = isEnemy ? enemyHit(other) : friendlyHit(other);
    if (!hit) return;
    mLastHit = engine::Ref<engine::Object>(&other.object());
    mLastHitFrame = frame;
    afterHit();
}

bool BulletLogic::friendlyHit(engine::Collider& other) {
    engine::Object& o = other.object();
    const std::string& tag = o.tag();
    if (tag == "monster") {
        MonsterAi* enemy = contactComponent<MonsterAi>(other);
        engine::Object* from = shooter.tryGet();
        // Null for a shooter that is not a soldier: the damage still lands, but countKill then
        // counts nothing.
        playerContral* attacker = from ? from->getComponent<playerContral>() : nullptr;
        // Such an enemy stops the round without harm, apart from a boss, which takes a sixth: an
        // mDamage of 60 does 10.
        if (enemy && enemy->mIngroNormalBullet) {
            addHitEft();
            playClipOn(enemy->mAudioSource.tryGet(), enemy->mHitAudio);
            if (from && enemy->monsterType == monster_type_boss) {
                enemy->excuteDamage(mDamage / 6, false, false, attacker);
                addHitEft2(enemy->transform().position());
                countKill(attacker, enemy->monsterState == MONSTER_STATE_DETH);
            }
            return true;
        }
        if (enemy && from) {
            enemy->excuteDamage(mDamage, false, false, attacker);
            addHitEft2(enemy->transform().position());
            countKill(attacker, enemy->monsterState == MONSTER_STATE_DETH);
            return true;
        }
        return enemy != nullptr;  // without a shooter the round stops unspent
    }
    if (tag == "turret") {
        if (Turret* turret = contactComponent<Turret>(other)) turret->excuteDamage(mDamage);
        return true;
    }
    if (tag == "explosive") {
        if (explosivesLogic* ex = findExplosiveLogic(o)) ex->excuteDamage(mDamage, false);
        return true;
    }
    if (tag == "door") {
        DoorLogic* door = contactComponent<DoorLogic>(other);
        if (!door) return false;
        // Other door types stop the round unhurt. mIngroMap does not carry a friendly round
        // through a door, as it does an enemy round in enemyHit.
        if (door->mType == DOOR_TYPE_NEEDATTACKBYROLE) door->excuteDamage(mDamage, false);
        addHitEft();
        return true;
    }
    if (tag == "map" && !mIngroMap) {
        addHitEft();
        return true;
    }
    return false;
}

bool BulletLogic::enemyHit(engine::Collider& other) {
    engine::Object& o = other.object();
    const std::string& tag = o.tag();
    if (tag == "Player") {
        playerContral* soldier = contactComponent<playerContral>(other);
        if (!soldier) return false;
        soldier->excuteDamage(mDamage, true);
        if (soldier->HpPecent() <= 0) {
            engine::Object* from = shooter.tryGet();
            MonsterAi* enemy = from ? from->getComponent<MonsterAi>() : nullptr;
            // The shooter may have been destroyed while its round was in flight, so the cause
            // falls back to a general one.
            if (!from)
                Global::faildType = "killed by others";
            else if (enemy && enemy->monsterType == monster_type_boss)
                Global::faildType = "killed by boss";
            else
                Global::faildType = "killed by monster";
        }
        return true;
    }
    if (tag == "npc") {
        // The hostage is reached through its registered component and its damage method by name.
        const engine::TypeInfo* kind = engine::findType("CivilianLogic");
        engine::Component* hostage = kind ? o.getComponent(*kind) : nullptr;
        if (!hostage) return false;
        hostage->call("excuteDamage", mDamage);
        addHitEft2(o.transform().position());
        return true;
    }
    // Doors and map only stop an enemy round and take no damage from it, and mIngroMap lets it
    // pass both. A shield stops it regardless.
    if ((tag == "door" && contactComponent<DoorLogic>(other) && !mIngroMap) || (tag == "map" && !mIngroMap) ||
        tag == "shield") {
        addHitEft();
        return true;
    }
    return false;
}

void BulletLogic::afterHit() {
    // With a count of 1 the first hit gives 0 and rebounds, the second gives -1 and ends the
    // flight. The hit rules have already dealt the damage by now, so a rebounding round can hurt
    // several targets.
    --mReboundCount;
    if (mReboundCount >= 0) {
        rebound();
        return;
    }
    if (mIsBomb)
        burst();
    else
        recyle();
}

void BulletLogic::burst() {
    if (auto* sk = mSkeleton.tryGet()) sk->setAnimation(0, "bomb", false);
    if (auto* body = mrigibody.tryGet()) body->setVelocity({0, 0});
    mSpdA = 0;
    mSpeed = 0;
    // From here update and onTriggerEnter return at once, so the shell lies still until its
    // animation completes.
    mIsBombing = true;
    if (isEnemy) {
        const engine::Vec3 p = transform().position();
        for (const auto& ref : Global::players) {
            playerContral* soldier = ref.tryGet();
            if (soldier && planarDistance(soldier->transform().position(), p) <= kBombBulletReach)
                soldier->excuteDamage(mDamage, true);
        }
    }
    // A shell drawn without its animation has no burst to wait for.
    if (!mSkeleton || !mSkeleton->hasAnimation("bomb")) recyle();
}

void BulletLogic::rebound() {
    // No contact normal is used: mostly sideways flight is taken to have met an upright wall,
    // other flight a level one. Heading 30 turns to 150, heading 90 to -90, and exactly 45 counts
    // as sideways.
    const float heading = headingOf(dir);
    if (heading >= -45 && heading <= 45) {
        dir.x = -dir.x;
    } else if (heading >= 135 || heading <= -135) {
        dir.x = -dir.x;
    } else {
        dir.y = -dir.y;
    }
    if (auto* body = mrigibody.tryGet()) body->setVelocity(mSpeed * dir);
    transform().setAngle(headingOf(dir));
}

void BulletLogic::compelteMove() { recyle(); }

void BulletLogic::recyle() {
    if (mNeedRecycle) {
        // Switched off before it goes back, since the next launch happens on activation. mPrefab
        // tells the pool which kind of bullet this is.
        object().setActive(false);
        BulletPool::getInstance().RecycleBullet(&object(), mPrefab);
    } else {
        world().destroy(&object());
    }
}

void BulletLogic::addHitEft() {
    engine::Object* eft = engine::Resources::instantiate(world(), hitEftPrefab);
    if (!eft) return;
    eft->transform().setAngle(transform().angle());
    const engine::Vec3 p = transform().position();
    mHitEft = engine::Ref<engine::Object>(eft);
    engine::Particles* ps = eft->getComponentInChildren<engine::Particles>(true);
    mHitParticle = engine::Ref<engine::Particles>(ps);
    if (ps) {
        ps->object().transform().setPosition({p.x, p.y, kHitEftZ});
        ps->play();  // a world-space burst leaves from where the system stands when it plays
    } else {
        eft->transform().setPosition({p.x, p.y, kHitEftZ});
    }
    world().destroy(eft, 1.0f);
}

void BulletLogic::addHitEft2(engine::Vec3 pb) {
    engine::Object* eft =
        engine::Resources::instantiate(world(), hitEftPrefab.empty() ? kDefaultHitEft : hitEftPrefab);
    if (!eft) return;
    eft->transform().setAngle(transform().angle());
    if (engine::Particles* ps = eft->getComponentInChildren<engine::Particles>(true)) {
        ps->object().transform().setPosition({pb.x, pb.y, kHitEftZ});
        ps->play();
    } else {
        eft->transform().setPosition({pb.x, pb.y, kHitEftZ});
    }
    world().destroy(eft, 0.2f);
}

void BulletLogic::countKill(playerContral* attacker, bool died) {
    if (!attacker || !died) return;
    switch (attacker->CurWeaponData().mGunType) {
        case GUN_TYPE_HANDGUN:
            // One kill feeds every tier at once, so a handgun kill adds 1 to four counters.
            for (auto slot : {achiveType_pistolKill, achiveType_pistolKill30, achiveType_pistolKill100,
                              achiveType_pistolKill500})
                PlayerData::addAchiveNum(slot, 1);
            break;
        case GUN_TYPE_SUBMACHINE:
            for (auto slot : {achiveType_smgKill, achiveType_smgKill100, achiveType_smgKill500})
                PlayerData::addAchiveNum(slot, 1);
            break;
        case GUN_TYPE_RIFLE:
            for (auto slot :
                 {achiveType_AssaultRifeKill, achiveType_AssaultRifeKill100, achiveType_AssaultRifeKill500})
                PlayerData::addAchiveNum(slot, 1);
            break;
        default:
            break;
    }
}

}  // namespace zefCommon
