#include "battle/actors/soldier/SoldierShared.h"



#include <cmath>

#include <glm/geometric.hpp>

#include "battle/actors/soldier/playerContral.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace zefCommon::soldier {

namespace {
engine::Vec2 flat(engine::Vec3 v) { return {v.x, v.y}; }
/// Default flight speed of a bullet, units a second; pellets fly 15.5 to 25.5.
constexpr float kBulletSpeed = 6.5f;
constexpr float kRocketSpeed = 5.0f;
constexpr float kGunDropPush = 500;
}  // namespace

PlayerRole* roleAt(int idx) {
    if (idx < 0 || idx >= static_cast<int>(PlayerData::mListRole.size())) return nullptr;
    return &PlayerData::mListRole[static_cast<size_t>(idx)];
}

void onWake(playerContral&) {}
void setFollowerEnabled(playerContral&, bool) {}
void bindMap(playerContral&) {}
void bindFireBox(playerContral&, engine::Object&) {}
void setFlameOn(playerContral&, bool) {}
void rechainFollowers(playerContral&) {}
void removeFollower(playerContral&) {}
void disablePickup(engine::Object&) {}
void burn(playerContral&, float) {}

void preloadSounds(const structWeapon& gun) {
    auto* world = engine::World::currentOrNull();
    auto* audio = world ? world->service<engine::Audio>() : nullptr;
    if (!audio) return;
    for (const std::string* clip : {&gun.mShootSound, &gun.mLoadBulletSound})
        if (!clip->empty()) audio->clip("audios/" + *clip);
}

void topUpPool(const structWeapon&, float) {}

engine::Object* takeFromPool(playerContral& s, const std::string& prefab) {
    engine::Object* o = engine::Resources::instantiate(s.world(), prefab);
    if (o) o->setActive(false);
    return o;
}

void returnToPool(engine::Object& o, const std::string&) {
    if (auto* w = o.world()) w->destroy(&o);
}

void launch(playerContral& shooter, const Shot& shot) {
    engine::Object* o = takeFromPool(shooter, shot.prefab);
    if (!o) return;
    o->transform().setPosition(shot.position);
    o->transform().setAngle(shot.angle);
    o->setActive(true);
    float speed = shot.rocket ? kRocketSpeed : kBulletSpeed;
    if (shot.kind == GUN_TYPE_SANDANG) speed = engine::Random::range(15.5f, 25.5f);
    if (auto* body = o->getComponent<engine::Rigidbody>()) body->setVelocity(shot.direction * speed);
    shooter.world().destroy(o, kBulletRange / speed);
}

void dropGun(playerContral& s, int, int) {
    engine::Object* drop = engine::Resources::instantiate(s.world(), "Prefabs/prop_gun");
    if (!drop) return;
    drop->transform().setPosition(s.transform().position());
    engine::Vec2 push{static_cast<float>(engine::Random::range(0, 1000) - 500),
                      static_cast<float>(engine::Random::range(0, 1000) - 500)};
    if (glm::length(push) > 0) push = glm::normalize(push);
    if (auto* body = drop->getComponent<engine::Rigidbody>()) body->addForce(push * kGunDropPush);
}

engine::Object* nearestEnemy(playerContral& s, float reach, bool) {
    const engine::Vec2 me = flat(s.transform().position());
    auto* physics = s.world().service<engine::Physics>();
    engine::Object* best = nullptr;
    float bestDist = reach;
    for (engine::Object* o : s.world().findAllWithTag("monster")) {
        const engine::Vec2 p = flat(o->transform().position());
        const float d = glm::distance(me, p);
        if (d > bestDist || d <= 0) continue;
        if (physics && physics->raycast(me, (p - me) / d, d, engine::Layers::mask({"maplayer"}))) continue;
        best = o;
        bestDist = d;
    }
    return best;
}

}  // namespace zefCommon::soldier
