/*
 * Free functions that stand between a soldier and the rest of the battle: they look up character
 * and level records, tie the soldier to the map script and the flame box, and ready sounds and
 * bullets before a gun is used. A shot goes through launch, which takes an object from the pool,
 * fills in its projectile script and activates it. A missing map, prefab or component ends the
 * step concerned quietly, so callers of the functions that return a pointer have to test for null.
 */
#include "battle/actors/soldier/SoldierShared.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "battle/actors/enemies/MonsterAi.h"
#include "battle/actors/map/MapScript.h"
#include "battle/actors/pickups/DropItem.h"
#include "battle/actors/soldier/playerContral.h"
#include "battle/actors/weapons/BulletLogic.h"
#include "battle/actors/weapons/FireAttackLogic.h"
#include "battle/actors/weapons/RocketLogic.h"
#include "core/config/Global.h"
#include "core/progress/PlayerData.h"
#include "core/services/AudioManager.h"
#include "core/services/BulletPool.h"
#include "core/services/androidMethd.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace zefCommon::soldier {

namespace {
constexpr float kGunDropPush = 500;
/// A thrown gun can't be picked up again for this long.
constexpr float kGunDropWait = 0.8f;
constexpr float kPelletSpeedMin = 15.5f, kPelletSpeedMax = 25.5f;
/// A machine gun's rounds vary this much around the gun's bullet speed.
constexpr float kLmgSpeedSpread = 3;

const LevelData* currentLevel() { return Global::mLevelData.find(PlayerData::mCurFightLevel); }
}  // namespace

PlayerRole* roleAt(int idx) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (idx < 0 || idx >= static_cast<int>(PlayerData::mListRole.size())) return nullptr;
    return &PlayerData::mListRole[static_cast<size_t>(idx)];
}

void reportMissionBegin() {
    if (const LevelData* level = currentLevel()) androidMethd::onMissionBegin(level->mName);
}

void bindMap(playerContral& s) {
    if (auto* map = Global::mMapObject.tryGet())
        s.mMapScript = engine::Ref<MapScript>(map->getComponent<MapScript>());
    // Team-mates need the map script too, but stop here so that only the controlled soldier asks
    // for the music.
    if (!s.isPlayer()) return;
    const LevelData* level = currentLevel();
    auto* cam = engine::Camera::main();
    auto* source = cam ? cam->getComponent<engine::AudioSource>() : nullptr;
    if (level && source && !level->mMusic.empty()) AudioManager::playMusic(source, level->mMusic);
}

void bindFireBox(playerContral& s, engine::Object& box) {
    s.mFireAtkBox = engine::Ref<FireAttackLogic>(box.getComponent<FireAttackLogic>());
}

void setFlameOn(playerContral& s, bool on) {
    auto* box = s.mFireAtkBox.tryGet();
    if (!box) return;
    box->setFireActive(on);
    box->object().setActive(on);
}

void burn(playerContral& s, float damage) {
    if (auto* box = s.mFireAtkBox.tryGet()) box->excuteDamage(damage, 0);
}

void disablePickup(engine::Object& o) {
    for (auto* item : o.getComponentsInChildren<DropItem>(true)) item->setEnabled(false);
}

void preloadSounds(const structWeapon& gun) {
    for (const std::string* clip : {&gun.mShootSound, &gun.mLoadBulletSound})
        if (!clip->empty()) AudioManager::addClip(*clip);
}

void topUpPool(const structWeapon& gun, float fireRate) {
    if (gun.mBulletPrefab.empty()) return;
    BulletPool::getInstance().AddBullet(gun.mBulletPrefab, poolTopUp(gun, fireRate), false);
}

engine::Object* takeFromPool(playerContral&, const std::string& prefab) {
    return BulletPool::getInstance().GetBullet(prefab);
}

void returnToPool(engine::Object& o, const std::string& prefab) {
    BulletPool::getInstance().RecycleBullet(&o, prefab);
}

void launch(playerContral& shooter, const Shot& shot) {
    engine::Object* o = takeFromPool(shooter, shot.prefab);
    if (!o) return;
    // Pooled objects come back with the values of their last flight, so position, angle, damage
    // and direction are written for each shot.
    o->transform().setPosition(shot.position);
    o->transform().setAngle(shot.angle);
    if (shot.rocket) {
        if (auto* rocket = o->getComponent<RocketLogic>()) {
            rocket->setStartPos(shot.position);
            rocket->mDamage = shot.damage;
            rocket->setVelocity(shot.direction);
        }
    } else if (auto* bullet = o->getComponent<BulletLogic>()) {
        bullet->isEnemy = false;
        bullet->mDamage = shot.damage;
        bullet->maxDis = kBulletRange;
        bullet->shooter = engine::Ref<engine::Object>(&shooter.object());
        bullet->mReboundCount = Global::mBulletReboundCount;
        // Only m_BulletSpeed is varied; bulletSpeed stays as the middle, so the spread doesn't
        // build up when the bullet is used again. With a bulletSpeed of 20 the result lies between
        // 17 and 23.
        if (shot.kind == GUN_TYPE_LMG)
            bullet->m_BulletSpeed = engine::Random::range(bullet->bulletSpeed - kLmgSpeedSpread,
                                                          bullet->bulletSpeed + kLmgSpeedSpread);
        // Each launch draws its own speed, so the pellets of one shot spread out along their way.
        // Both fields are overwritten here, unlike above.
        if (shot.kind == GUN_TYPE_SANDANG)
            bullet->bulletSpeed = bullet->m_BulletSpeed =
                engine::Random::range(kPelletSpeedMin, kPelletSpeedMax);
        bullet->startShoot(shot.direction);
    }
    // Activated last, so the projectile is not live at its old place or with old values.
    o->setActive(true);
}

void dropGun(playerContral& s, int weaponId, int rounds) {
    engine::Object* drop = engine::Resources::instantiate(s.world(), "Prefabs/prop_gun");
    if (!drop) return;
    drop->transform().setPosition(s.transform().position());
    if (auto* item = drop->getComponent<DropItem>()) {
        item->mWaiteTime = kGunDropWait;
        item->mIdx = weaponId;
        item->mNum = rounds;
    }
    if (const structWeapon* w = Global::mWeapons.find(weaponId))
        if (auto* sprite = drop->getComponentInChildren<engine::Sprite>(true)) sprite->setSprite(w->mIcon);
    // The draw gives the direction alone, and its length is removed below: (30, -40) has length
    // 50, becomes (0.6, -0.8) and ends as a force of (300, -400).
    engine::Vec2 push{static_cast<float>(engine::Random::range(0, 1000) - 500),
                      static_cast<float>(engine::Random::range(0, 1000) - 500)};
    // A draw of (0, 0) has no direction and would divide by zero, so it stays zero and the gun
    // drops without a push.
    if (glm::length(push) > 0) push = glm::normalize(push);
    if (auto* body = drop->getComponent<engine::Rigidbody>()) body->addForce(push * kGunDropPush);
}

// Relies on the map script that bindMap stored; before that, or once the map is gone, there is no
// target.
engine::Object* nearestEnemy(playerContral& s, float reach, bool firedLastFrame) {
    MapScript* map = s.mMapScript.tryGet();
    if (!map) return nullptr;
    MonsterAi* target = map->getDistanceLogicToMonster(&s, reach, nullptr, firedLastFrame);
    return target ? &target->object() : nullptr;
}

engine::Object* autoAimFallback(playerContral& s) {
    MapScript* map = s.mMapScript.tryGet();
    MonsterAi* target = map ? map->getNearstMonsterByAutoAim() : nullptr;
    return target ? &target->object() : nullptr;
}

}  // namespace zefCommon::soldier
