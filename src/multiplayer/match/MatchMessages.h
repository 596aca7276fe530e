#pragma once
// Every message that the devices of a match exchange, declared once: remote calls with their target,
// argument types and who may send them; the two raised events with their content checks; the
// templates that may be created over the network and by whom. Handlers bind to these declarations
// (bindCall), senders go through them (sendCall), so a name, an argument type or a sender rule cannot
// differ between the two ends.
//
// Sender rules: Master - only the master client; Owner - only the owner of the view (the master owns
// its computer players, the map's objects and the pick-ups); Anyone - any member of the room, for the
// calls that honest devices send on views they do not own (every device re-sends a pick-up's loadout).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/FieldCodec.h"
#include "net/protocol/NetValue.h"
#include "net/protocol/Protocol.h"
#include "net/views/NetView.h"
#include "net/views/Remote.h"

namespace match {

template <class... A>
struct Call {
    const char* name;
    net::Target target;
    net::Sender sender;
};

namespace msg {
using engine::Vec2;
using engine::Vec3;
using net::Byte;
using net::Sender;
using net::Target;

// The soldier (RoleManager).
inline constexpr Call<int, int> updateGun{"updateGun", Target::All, Sender::Anyone};
inline constexpr Call<int, int, int, int, int> updateEquip{"updateEquip", Target::All, Sender::Anyone};
inline constexpr Call<float> sendGameTime{"sendGameTime", Target::Others, Sender::Owner};
inline constexpr Call<> changeGun{"changeGun", Target::All, Sender::Owner};
inline constexpr Call<Byte> onGunChanged{"onGunChanged", Target::All, Sender::Anyone};
inline constexpr Call<Vec2> throwBomb{"throwBomb", Target::All, Sender::Owner};
inline constexpr Call<int> updateLevel{"updateLevel", Target::All, Sender::Anyone};
/// Accepted, never sent by the program; the handler checks the sender against the damage's source.
inline constexpr Call<float, int> setDamageRpc{"setDamageRpc", Target::All, Sender::Anyone};
/// To the master from a death, to all from a crate; obeyed from the master only.
inline constexpr Call<Vec3, Vec2, Byte, Byte> dropItem{"DropItem", Target::MasterClient, Sender::Master};
inline constexpr Call<Vec3, Vec2, Byte, Byte> dropItemFromCrate{"DropItem", Target::All, Sender::Master};
inline constexpr Call<Byte, Byte> colletItem{"ColletItem", Target::All, Sender::Owner};

// The match manager (GameManager).
inline constexpr Call<> createRole{"createRole", Target::All, Sender::Master};

// The other networked objects.
inline constexpr Call<Byte> setEquipAndWeaponIdx{"setEquipAndWeaponIdx", Target::All, Sender::Master};
inline constexpr Call<> netPickup{"NetPickup", Target::All, Sender::Anyone};
inline constexpr Call<> collected{"Collected", Target::All, Sender::Master};
inline constexpr Call<> reClose{"reClose", Target::All, Sender::Master};
inline constexpr Call<Vec3> destoryBullet{"DestoryBullet", Target::All, Sender::Owner};
inline constexpr Call<> bomb{"Bomb", Target::All, Sender::Anyone};
inline constexpr Call<> reActive{"ReActive", Target::All, Sender::Master};
inline constexpr Call<int, int> killEvent{"killEvent", Target::All, Sender::Master};
inline constexpr Call<Vec3, Vec2, Byte, Byte> monsterDropItem{"DropItem", Target::All, Sender::Master};
inline constexpr Call<float, int> monsterSetDamageRpc{"setDamageRpc", Target::All, Sender::Anyone};
inline constexpr Call<> rpcEventActive{"RPCEventActive", Target::All, Sender::Master};
inline constexpr Call<> rpcEventDisActive{"RPCEventDisActive", Target::All, Sender::Master};
}  // namespace msg

/// Binds a handler to its declaration: the handler's parameters must be the declared types.
template <class T, class... A>
void bindCall(net::Remote<T>& r, const Call<A...>& c, void (T::*fn)(A...)) {
    r.call(c.name, fn, c.sender);
}

/// Sends a declared call on a view to the declared target.
template <class... A>
void sendCall(net::NetView& view, const Call<A...>& c, const std::type_identity_t<A>&... args) {
    view.rpc(c.name, c.target, net::wireArgs(args...));
}

// Raised events.
inline constexpr int kEventDamage = 50;
inline constexpr int kEventSound = 51;

struct DamageEvent {
    int killer = 0;
    int victim = 0;
    int damage = 0;
};
/// Reads event 50: three 32-bit ints, damage 0 or more; none for anything else.
std::optional<DamageEvent> readDamageEvent(const net::NetValue& content);
net::NetValue writeDamageEvent(const DamageEvent& e);
/// Whether `sender` may report that damage: the killer (its bullets), the victim (grenades, mines and
/// monster melee judged on its own device) or the master (computer players, monsters, map objects).
bool damageSenderAllowed(const DamageEvent& e, int sender, int master);

struct SoundEvent {
    std::string clip;
    float x = 0;
    float y = 0;
};
/// Reads event 51: "clip,x,y" with finite numbers and a clip that is a gun's shot sound or a death
/// sound; none for anything else, so a peer cannot name a resource to load.
std::optional<SoundEvent> readSoundEvent(const net::NetValue& content);
std::string writeSoundEvent(const SoundEvent& e);
/// The clips a sound event may name.
bool isMatchSound(std::string_view clip);

// Networked creations.
inline constexpr const char* kSoldierTemplate = "net_soldier";
inline constexpr const char* kBulletTemplate = "net_bullet";
inline constexpr const char* kMonsterBulletTemplate = "multi_bullet_boss";
/// Whether a peer may create an object from `prefab`: the soldier and its bullet from anyone; the
/// monster's bullet and the pick-ups from the master only; nothing else at all.
bool creationAllowed(const std::string& prefab, int creator, int master);
/// The resource path of a networked template ("Prefabs/" + its name), or empty for a name that is not
/// one.
std::string networkTemplatePath(const std::string& prefab);

/// The death sounds, in order; a death draws one of the first seven.
inline constexpr const char* kDeathSounds[8] = {"player_die",    "se_enemy_die2", "se_enemy_die3",
                                                "player_die",    "se_enemy_die1", "se_enemy_die2",
                                                "se_enemy_die3", "player_die"};

}  // namespace match
