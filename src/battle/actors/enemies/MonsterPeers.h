#pragma once
// What the enemy asks of the hostage, of its melee hit box and of the pools, in one place.

#include <string_view>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace zefCommon {

class CivilianLogic;
class monsterAtkBox;

namespace enemy {

bool civilianIsDead(engine::Object* hostage);
void hurtCivilian(engine::Object* hostage, float damage);
/// The soldier that the hit box touches now, if any.
engine::Object* boxTouchedSoldier(engine::Object* box);
/// The hostage that the hit box holds, if any.
engine::Object* boxTouchedCivilian(engine::Object* box);
/// A bullet or rocket of `path` from the bullet pool, left inactive for the shooter to set up.
engine::Object* takeBullet(engine::World& world, std::string_view path);
/// Gives a spawned projectile its damage and returns its flight speed (0 when it has no projectile).
float armProjectile(engine::Object& shot, float damage);

}  // namespace enemy
}  // namespace zefCommon
