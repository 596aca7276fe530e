#pragma once
// What the soldier's topic files share: character lookup, the pool and sound preparation for a gun,
// and the joints to the soldier's neighbours (follower, map root, flame box, reach trigger).

#include <cstdint>
#include <string>

#include "engine/scene/FieldCodec.h"

namespace engine {
class Object;
}

namespace zefCommon {

class playerContral;
class PlayerRole;
class structWeapon;

namespace soldier {

/// Owned-gun id of a trial gun picked up in the battle, and of a team-mate's fixed gun.
constexpr std::int32_t kTrialGunId = 65535;
constexpr std::int32_t kFixedGunId = 123456;
/// Rounds a revive tops the gun in use up to (magazine and reserve together).
constexpr int kReliveRounds = 100;
/// Bullets reach this far.
constexpr float kBulletRange = 5.5f;
/// A player's soldier faces an enemy this near by itself.
constexpr float kFaceEnemyDistance = 1.4f;

/// Degrees of `d` from +x, -180 to 180 (negative below the axis); 0 for no direction.
float angleOf(engine::Vec2 d);

/// Damage after armour of defence `def`: damage x (1 - sqrt(def) / 100), never below 0.
float damageAfterArmour(float damage, float def);

/// Entry `idx` of the player's characters, or nullptr.
PlayerRole* roleAt(int idx);

/// Registration with the neighbours on the soldier's object (follower, reach trigger).
void onWake(playerContral& s);
void setFollowerEnabled(playerContral& s, bool enabled);
/// The map root's script of Global::mMapObject, and the mission's music for the player's soldier.
void bindMap(playerContral& s);
void bindFireBox(playerContral& s, engine::Object& box);
void setFlameOn(playerContral& s, bool on);

/// Registers the gun's sounds and fills the bullet pool for it; `fireRate` in shots a second.
void preloadSounds(const structWeapon& gun);
void topUpPool(const structWeapon& gun, float fireRate);
/// How many pool entries a gun of that kind and rate needs.
int poolTopUp(const structWeapon& gun, float fireRate);

/// One bullet or rocket of a shot, placed at the muzzle.
struct Shot {
    std::string prefab;
    engine::Vec3 position{0, 0, 0};
    float angle = 0;  // the object's rotation, degrees
    engine::Vec2 direction{0, 0};
    float damage = 0;
    int kind = 0;  // GUN_TYPE
    bool rocket = false;
};
/// Takes the projectile from the pool, sets it up for the shooter's side and sends it off.
void launch(playerContral& shooter, const Shot& shot);
/// The bullet pool: an inactive object of the resource, made when none waits; and its return.
engine::Object* takeFromPool(playerContral& s, const std::string& prefab);
void returnToPool(engine::Object& o, const std::string& prefab);
/// A thrown trial gun as a pick-up at the soldier, pushed away in a random direction.
void dropGun(playerContral& s, int weaponId, int rounds);
/// A fallen team-mate's follower hands its leader on; its follower component goes.
void rechainFollowers(playerContral& fallen);
/// The formation offset from the leader of the team-mate at `place` (1 and up) of `count` soldiers.
engine::Vec2 formationSlot(size_t place, size_t count);
void removeFollower(playerContral& fallen);
/// A healing effect made from a pick-up's prefab is only a picture: its pick-up logic is switched off.
void disablePickup(engine::Object& o);
/// One burn of the flame gun's area.
void burn(playerContral& s, float damage);
/// The map root's target: the nearest enemy in reach and clear line (alerting those within the
/// noise radius on the way); nullptr when none.
engine::Object* nearestEnemy(playerContral& s, float reach, bool firedLastFrame);
/// Automatic aim's second choice: the nearest awake enemy within 6, walls or not.
engine::Object* autoAimFallback(playerContral& s);
/// The analytics report of the mission's start.
void reportMissionBegin();

/// The knife's strike on the skeleton event; the timed task's per-frame display; the temporary graph
/// point's end-of-frame removal.
void knifeStrike(playerContral& s);
void showTaskProgress(playerContral& s);
void dropGraphPoint(playerContral& s);

}  // namespace soldier
}  // namespace zefCommon
