/*
 * Gives enemy code plain functions for dealing with a hostage, a melee hit box and projectiles.
 * The hostage is reached through run-time type information, with its type, field and method looked
 * up by name, so a renamed registration shows up here only at run time. The box and projectile
 * helpers use the component types directly and return null or 0 when the component is absent.
 */
#include "battle/actors/enemies/MonsterPeers.h"

#include "battle/actors/pickups/AttackObjects.h"
#include "core/services/BulletPool.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace zefCommon::enemy {

namespace {
/// The hostage's component, reached by its registered name: the hostage lives in another module.
engine::Component* hostageOf(engine::Object* hostage) {
    const engine::TypeInfo* kind = engine::findType("CivilianLogic");
    return hostage && kind ? hostage->getComponent(*kind) : nullptr;
}
}  // namespace

bool civilianIsDead(engine::Object* hostage) {
    engine::Component* c = hostageOf(hostage);
    // No hostage at all counts as dead, while an object without the component counts as alive.
    if (!c) return hostage == nullptr;
    const engine::FieldInfo* f = c->type().findField("isdie");
    return f && f->toText(c) == "true";
}

void hurtCivilian(engine::Object* hostage, float damage) {
    if (engine::Component* c = hostageOf(hostage)) c->call("excuteDamage", engine::Value(damage));
}

engine::Object* boxTouchedSoldier(engine::Object* box) {
    auto* b = box ? box->getComponent<monsterAtkBox>() : nullptr;
    return b && b->CollisionRole() ? b->mRole.tryGet() : nullptr;
}

engine::Object* boxTouchedCivilian(engine::Object* box) {
    auto* b = box ? box->getComponent<monsterAtkBox>() : nullptr;
    return b ? b->mAtkCivilian.tryGet() : nullptr;
}

engine::Object* takeBullet(engine::World&, std::string_view path) {
    return BulletPool::getInstance().GetBullet(std::string(path));
}

float armProjectile(engine::Object& shot, float damage) {
    // The boss component is looked up first, so an object that carried both would have only its
    // boss damage set.
    if (auto* boss = shot.getComponent<BossShootItem>()) {
        boss->mDamage = damage;
        return boss->Speed;
    }
    if (auto* item = shot.getComponent<MonsterShootItem>()) {
        item->mDamage = damage;
        return item->Speed;
    }
    return 0;
}

}  // namespace zefCommon::enemy
