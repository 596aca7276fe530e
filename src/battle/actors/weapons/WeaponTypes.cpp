/*
 * Binds each component class to the string that prefabs use for it, in one function that has to
 * run before a prefab using these names is loaded. Doors and explosives are registered here as
 * well, although they live with the world code.
 */
#include "battle/actors/weapons/WeaponTypes.h"

#include "battle/actors/pickups/AttackObjects.h"
#include "battle/actors/pickups/DropItem.h"
#include "battle/actors/pickups/Turret.h"
#include "battle/actors/weapons/BombLogic.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "battle/actors/weapons/FireAttackLogic.h"
#include "battle/actors/weapons/Mines.h"
#include "battle/actors/weapons/RocketLogic.h"
#include "battle/world/DoorLogic.h"
#include "battle/world/explosivesLogic.h"

namespace zefCommon {

void registerWeaponTypes() {
    // Each string repeats its class name exactly, unusual spellings such as "CustomMonsetrBullet"
    // included. Treat the strings as data: changing one cuts off the prefabs that still carry the
    // old name.
    engine::registerType<BulletLogic>("BulletLogic");
    engine::registerType<RocketLogic>("RocketLogic");
    // The rocket's blast box is a component of its own on a child object, so it needs its own
    // entry.
    engine::registerType<RocketAtkBox>("RocketAtkBox");
    engine::registerType<BombLogic>("BombLogic");
    engine::registerType<Bomb_mine>("Bomb_mine");
    engine::registerType<Bomb_mine_atkmonster>("Bomb_mine_atkmonster");
    engine::registerType<FireAttackLogic>("FireAttackLogic");
    engine::registerType<FireParticleCollider>("FireParticleCollider");
    engine::registerType<BufferShoot>("BufferShoot");
    engine::registerType<DropItem>("DropItem");
    engine::registerType<Turret>("Turret");
    engine::registerType<MonsterShootItem>("MonsterShootItem");
    engine::registerType<BossShootItem>("BossShootItem");
    engine::registerType<CustomMonsetrBullet>("CustomMonsetrBullet");
    engine::registerType<monsterAtkBox>("monsterAtkBox");
    engine::registerType<WormAtkItem>("WormAtkItem");
    engine::registerType<BossJiGuang>("BossJiGuang");
    engine::registerType<DoorLogic>("DoorLogic");
    engine::registerType<explosivesLogic>("explosivesLogic");
}

}  // namespace zefCommon
