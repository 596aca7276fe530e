#pragma once
// Buying, upgrading and wearing guns and armour: the rules that the arsenal and the equipment view
// apply, apart from their screens, so that everything that changes the player's gear goes one way.

#include <cstdint>
#include <optional>

namespace zefCommon {
class structWeapon;
class structEquip;
class playerWeapon;
class playerEquip;
class PlayerRole;
}  // namespace zefCommon

namespace zefUI::gear {

/// The top upgrade level of every part (the screens show it as level 10).
inline constexpr int kMaxLevel = 9;
/// Gun slots of a character: 0 the handgun, 1 and 2 any other gun.
inline constexpr int kGunSlots = 3;

/// A price in cash or in gold.
struct Price {
    int amount = 0;
    bool gold = false;
};

/// The arsenal's price of a gun or armour piece; none when the arsenal does not sell it (no buy type,
/// or a gun sold only in packs).
std::optional<Price> priceOf(const zefCommon::structWeapon& gun);
std::optional<Price> priceOf(const zefCommon::structEquip& piece);

/// Whether the purse holds `price`.
bool canAfford(const Price& price);
/// Takes `price` from the purse; false, and nothing taken, when it is short.
bool pay(const Price& price);

/// Pays the arsenal's price and adds the item to the player's; nullptr, and nothing paid, when the
/// arsenal does not sell it or the purse is short.
zefCommon::playerWeapon* buy(const zefCommon::structWeapon& gun);
zefCommon::playerEquip* buy(const zefCommon::structEquip& piece);

/// The cash that raises every part of the item one level (the price of its first part); none once it
/// is at the top level.
std::optional<int> upgradePrice(const zefCommon::playerWeapon& gun);
std::optional<int> upgradePrice(const zefCommon::playerEquip& piece);
/// Raises every part one level, none beyond the top.
void raise(zefCommon::playerWeapon& gun);
void raise(zefCommon::playerEquip& piece);
/// Pays the upgrade price and raises; false, and nothing paid, at the top level or when short.
bool upgrade(zefCommon::playerWeapon& gun);
bool upgrade(zefCommon::playerEquip& piece);

/// The character's armour slot for an armour type (0 helmet, 1 body, 2 gloves, 3 trousers, 4 boots);
/// nullptr for any other type.
std::int32_t* armourSlot(zefCommon::PlayerRole& role, int type);

/// Puts an owned gun into slot `slot` of the character, taking off the gun that was there. False, and
/// nothing changed, when the gun is worn by another character, the slot does not exist, or the gun is
/// of the wrong kind for it (slot 0 holds handguns only, the others any other gun).
bool wear(zefCommon::PlayerRole& role, int slot, zefCommon::playerWeapon& gun);
/// Puts an owned armour piece on in its type's slot, taking off the piece that was there; false when
/// the piece is worn by another character or has no record.
bool wear(zefCommon::PlayerRole& role, zefCommon::playerEquip& piece);

}  // namespace zefUI::gear
