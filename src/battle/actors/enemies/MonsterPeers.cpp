#include "battle/actors/enemies/MonsterPeers.h"

#include "battle/actors/enemies/MonsterAiParts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace zefCommon::enemy {

bool civilianIsDead(engine::Object*) { return false; }

void hurtCivilian(engine::Object*, float) {}

engine::Object* boxTouchedSoldier(engine::Object*) { return nullptr; }

engine::Object* boxTouchedCivilian(engine::Object*) { return nullptr; }

engine::Object* takeBullet(engine::World& world, std::string_view path) {
    engine::Object* shot = spawnObject(world, path, nullptr);
    if (shot) shot->setActive(false);
    return shot;
}

float armProjectile(engine::Object&, float) { return 0; }

}  // namespace zefCommon::enemy
