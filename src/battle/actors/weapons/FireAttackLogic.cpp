/*
 * Deals fire damage to the targets touching the fire area and measures how far the flames reach.
 * While the fire is on, trigger contacts sort targets by tag into lists, and excuteDamage hits
 * what those lists hold. FireParticleCollider publishes the distance of the farthest particle in
 * Global::mFireParticLen, which excuteDamage uses as its reach, so the two are linked only through
 * that global. BufferShoot stands apart: a shot that hurts monsters on contact and ends at the
 * map.
 */
#include "battle/actors/weapons/FireAttackLogic.h"

#include <algorithm>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/pickups/Turret.h"
#include "battle/actors/weapons/WeaponSupport.h"
#include "battle/world/DoorLogic.h"
#include "battle/world/explosivesLogic.h"
#include "core/config/Global.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"

namespace zefCommon {

void FireAttackLogic::describe(engine::Type<FireAttackLogic>& type) { (void)type; }

void FireAttackLogic::setFireActive(bool active) {
    mFireIsActive = active;
    // Exits are ignored while the fire is off, so lists kept past this point would still name
    // targets that have walked away.
    if (active) return;
    mCollidMonster.clear();
    mCollidDoor.clear();
    mCollidExplosive.clear();
    mCollidTurret.clear();
    mCollidEggs.clear();
}

void FireAttackLogic::onTriggerEnter(engine::Collider& other) {
    if (!mFireIsActive) return;
    engine::Object& o = other.object();
    const std::string& tag = o.tag();
    if (tag == "monster") {
        // Only a trigger collider lists a monster; onTriggerExit applies the same test, so a solid
        // collider leaving does not drop it.
        if (other.isTrigger()) addOnce(mCollidMonster, o);
    } else if (tag == "door") {
        DoorLogic* door = o.getComponentInParent<DoorLogic>();
        if (door && door->breakableBySoldier()) mCollidDoor.emplace_back(&o);
    } else if (tag == "explosive") {
        mCollidExplosive.emplace_back(&o);
    } else if (tag == "turret") {
        mCollidTurret.emplace_back(&o);
    } else if (tag == "egg") {
        mCollidEggs.emplace_back(&o);
    }
}

void FireAttackLogic::onTriggerExit(engine::Collider& other) {
    if (!mFireIsActive) return;
    engine::Object& o = other.object();
    const std::string& tag = o.tag();
    if (tag == "monster") {
        if (other.isTrigger()) removeAll(mCollidMonster, o);
    } else if (tag == "door") {
        removeAll(mCollidDoor, o);
    } else if (tag == "explosive") {
        removeAll(mCollidExplosive, o);
    } else if (tag == "turret") {
        removeAll(mCollidTurret, o);
    } else if (tag == "egg") {
        removeAll(mCollidEggs, o);
    }
}

void FireAttackLogic::excuteDamage(float damage, float continueDamage) {
    remoevd.clear();
    const engine::Vec3 here = transform().position();
    auto inReach = [&](engine::Object& o) {
        // Touching the area is not enough: the target must also be no farther away than the flames
        // last measured. Turrets and eggs are not put to this test.
        return planarDistance(o.transform().position(), here) <= Global::mFireParticLen;
    };
    // Each loop walks a copy, as damage may remove a target and change the list through
    // onTriggerExit.
    for (const auto& ref : std::vector(mCollidMonster)) {
        engine::Object* o = ref.tryGet();
        if (!o || !inReach(*o)) continue;
        if (auto* enemy = o->getComponentInParent<MonsterAi>()) {
            enemy->excuteDamage(damage, true, false, nullptr);
            // Overwritten on each hit, so a burn restarts rather than adds up. continueDamage is
            // the amount for one whole burn, which the division turns into a rate.
            enemy->mContinueTime = kBurnTime;
            enemy->mContinueDamage = continueDamage / kBurnTime;
        }
    }
    for (const auto& ref : std::vector(mCollidDoor)) {
        engine::Object* o = ref.tryGet();
        if (!o || !inReach(*o)) continue;
        if (auto* door = o->getComponentInParent<DoorLogic>()) {
            door->excuteDamage(damage, true);
            if (door->doorState() == DOOR_STATE_DESTORY) remoevd.emplace_back(o);
        }
    }
    for (const auto& ref : std::vector(mCollidExplosive)) {
        engine::Object* o = ref.tryGet();
        if (!o || !inReach(*o)) continue;
        if (auto* ex = findExplosiveLogic(*o)) {
            ex->excuteDamage(damage, true);
            if (ex->info.mAllHp <= 0) remoevd.emplace_back(o);
        }
    }
    for (const auto& ref : std::vector(mCollidTurret)) {
        engine::Object* o = ref.tryGet();
        if (!o) continue;
        if (auto* turret = o->getComponentInParent<Turret>()) {
            turret->excuteDamage(damage);
            if (turret->mHp <= 0) remoevd.emplace_back(o);
        }
    }
    // Eggs answer the message of the same name; a dead egg ignores it and stays listed.
    for (const auto& ref : std::vector(mCollidEggs))
        if (engine::Object* o = ref.tryGet()) o->sendMessage("excuteDamage", damage);
    // Destroyed doors, explosives and turrets leave the lists here, after the loops, so later
    // calls do not hit them. One entry takes out one listing, and those three lists are filled
    // without a duplicate check, so an object with two colliders may be listed twice.
    for (const auto& ref : remoevd) {
        engine::Object* o = ref.tryGet();
        if (!o) continue;
        for (auto* list : {&mCollidMonster, &mCollidDoor, &mCollidExplosive, &mCollidTurret}) {
            auto it =
                std::find_if(list->begin(), list->end(), [o](const auto& r) { return r.tryGet() == o; });
            if (it != list->end()) {
                list->erase(it);
                break;
            }
        }
    }
}

void FireParticleCollider::describe(engine::Type<FireParticleCollider>& type) { (void)type; }

void FireParticleCollider::start() {
    ps = engine::Ref<engine::Particles>(getComponent<engine::Particles>());
    // Looked up once, so the role must exist under this name by the time start runs.
    mRole = engine::Ref<engine::Object>(world().find(Global::mcurBattleRoleObjectName));
}

void FireParticleCollider::update() {
    engine::Particles* system = ps.tryGet();
    engine::Object* role = mRole.tryGet();
    // While the particles are stopped, the last measured length stays in force.
    if (!system || !system->isPlaying()) return;
    // Playing with no role, or with no particles out yet, sets the reach to 0.
    float farthest = 0;
    if (role) {
        const engine::Vec3 r = role->transform().position();
        for (const engine::Vec3& p : system->worldPositions())
            farthest = std::max(farthest, planarDistance(p, r));
    }
    Global::mFireParticLen = farthest;
}

void BufferShoot::describe(engine::Type<BufferShoot>& type) {
    type.field("mDamage", &BufferShoot::mDamage).field("Speed", &BufferShoot::Speed);
}

void BufferShoot::start() {
    mSkeleton = engine::Ref<engine::Skeleton>(object().getComponentInChildren<engine::Skeleton>(true));
}

void BufferShoot::onTriggerEnter(engine::Collider& other) {
    engine::Object& o = other.object();
    // A monster does not use the shot up, so it can go on and hurt several; here only a map
    // contact destroys it.
    if (o.tag() == "monster") {
        if (auto* enemy = o.getComponentInParent<MonsterAi>())
            enemy->excuteDamage(mDamage, false, false, nullptr);
    } else if (o.tag() == "map") {
        world().destroy(&object());
    }
}

}  // namespace zefCommon
