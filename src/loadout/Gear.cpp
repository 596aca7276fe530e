/*
 * Looks up prices, takes payment and changes which gear is owned, upgraded or worn. Purchases and
 * upgrades run in one order: find the price, pay it, then add or raise the item, so a refusal
 * leaves purse and gear as they were. The purse is shared state in PlayerData, and no function
 * here calls a save. Wearing keeps two records in step: the id in the character's slot, and the
 * used flag and role id on the item.
 */
#include "loadout/Gear.h"

#include <algorithm>

#include "core/config/structEquip.h"
#include "core/config/structWeapon.h"
#include "core/progress/PlayerData.h"
#include "core/progress/PlayerRole.h"
#include "core/progress/playerEquip.h"
#include "core/progress/playerWeapon.h"
#include "loadout/ArsenalRules.h"

namespace zefUI::gear {

using zefCommon::PlayerData;

std::optional<Price> priceOf(const zefCommon::structWeapon& gun) {
    // Buy type 0 means cash and any positive type gold: type 1 at price 50 gives {50, true}.
    if (gun.BuyType() < 0 || !arsenal::canBuy(gun)) return std::nullopt;
    return Price{gun.Price(), gun.BuyType() != 0};
}

std::optional<Price> priceOf(const zefCommon::structEquip& piece) {
    if (piece.BuyType() < 0) return std::nullopt;
    return Price{piece.Price(), piece.BuyType() != 0};
}

bool canAfford(const Price& price) {
    // The purse names differ from the flag: Diamond() holds what Price calls gold, Gold() holds
    // the cash. A price equal to the balance can be paid.
    return price.amount <= (price.gold ? PlayerData::Diamond() : PlayerData::Gold());
}

bool pay(const Price& price) {
    // A negative amount could pass the purse test and would then add money, so it is refused
    // first.
    if (price.amount < 0 || !canAfford(price)) return false;
    if (price.gold)
        PlayerData::setDiamond(PlayerData::Diamond() - price.amount);
    else
        PlayerData::setGold(PlayerData::Gold() - price.amount);
    return true;
}

zefCommon::playerWeapon* buy(const zefCommon::structWeapon& gun) {
    const std::optional<Price> price = priceOf(gun);
    // Payment is the last step that can refuse, so the gun is added only after the money is taken.
    if (!price || !pay(*price)) return nullptr;
    return &PlayerData::addWeapon(gun.mId);
}

zefCommon::playerEquip* buy(const zefCommon::structEquip& piece) {
    const std::optional<Price> price = priceOf(piece);
    if (!price || !pay(*price)) return nullptr;
    return &PlayerData::addEquip(piece.mId);
}

std::optional<int> upgradePrice(const zefCommon::playerWeapon& gun) {
    // The first part stands for the whole gun, because raise() lifts all parts together. Level 8
    // still has a price, level 9 has none.
    if (gun.getLevel(zefCommon::weapon_attr_idx_A) >= kMaxLevel) return std::nullopt;
    return gun.getUpGradePrice(zefCommon::weapon_attr_idx_A);
}

std::optional<int> upgradePrice(const zefCommon::playerEquip& piece) {
    if (piece.Level(zefCommon::equip_attr_idx_def) >= kMaxLevel) return std::nullopt;
    return piece.getUpgradePrice(zefCommon::equip_attr_idx_def);
}

void raise(zefCommon::playerWeapon& gun) {
    // Each part is capped on its own: levels 8, 9, 8, 8 become 9, 9, 9, 9.
    for (int k = 0; k < 4; ++k) gun.setLevel(k, std::min(gun.getLevel(k) + 1, kMaxLevel));
}

void raise(zefCommon::playerEquip& piece) {
    for (int k = 0; k < 3; ++k) piece.SetLevel(k, std::min(piece.Level(k) + 1, kMaxLevel));
}

bool upgrade(zefCommon::playerWeapon& gun) {
    const std::optional<int> price = upgradePrice(gun);
    if (!price || !pay({*price, false})) return false;
    raise(gun);
    return true;
}

bool upgrade(zefCommon::playerEquip& piece) {
    const std::optional<int> price = upgradePrice(piece);
    if (!price || !pay({*price, false})) return false;
    raise(piece);
    return true;
}

// Returns a pointer into the role itself, so wear() can read the old id and write the new one
// through it.
std::int32_t* armourSlot(zefCommon::PlayerRole& role, int type) {
    switch (type) {
        case 0:
            return &role.mCurUsedCap;
        case 1:
            return &role.mCurUsedVest;
        case 2:
            return &role.mCurUsedGloves;
        case 3:
            return &role.mCurUsedTrousers;
        case 4:
            return &role.mCurUsedBoots;
        default:
            return nullptr;
    }
}

bool wear(zefCommon::PlayerRole& role, int slot, zefCommon::playerWeapon& gun) {
    const zefCommon::structWeapon* record = gun.getWpData();
    if (!record || slot < 0 || slot >= kGunSlots) return false;
    // Compares two yes/no answers: a rifle for slot 0 and a handgun for slot 1 both differ and are
    // refused.
    if ((slot == 0) != (record->mGunType == zefCommon::GUN_TYPE_HANDGUN)) return false;
    if (gun.mIsUsed && gun.mUsedRoleId != role.mRoleId) return false;
    auto& worn = role.mCurUsedWeapon[static_cast<std::size_t>(slot)];
    if (worn == gun.mId) return true;
    // With slots {5, 7, 9}, putting gun 9 into slot 1 first gives {5, 7, -1}, then frees gun 7 and
    // ends at {5, 9, -1}.
    for (auto& other : role.mCurUsedWeapon)  // worn in another slot of this character: moved
        if (other == gun.mId) other = -1;
    // Must run before the slot is overwritten, since worn is a reference that still holds the old
    // id here.
    if (zefCommon::playerWeapon* old = PlayerData::getWeaponByGetIdx(worn)) {
        old->mIsUsed = false;
        old->mUsedRoleId = -1;
    }
    worn = gun.mId;
    gun.mIsUsed = true;
    gun.mUsedRoleId = role.mRoleId;
    return true;
}

bool wear(zefCommon::PlayerRole& role, zefCommon::playerEquip& piece) {
    const zefCommon::structEquip* record = piece.getEquipData();
    std::int32_t* slot = record ? armourSlot(role, record->mEquipTpe) : nullptr;
    if (!slot || (piece.mIsUsed && piece.mUsedRoleId != role.mRoleId)) return false;
    // Each armour type has a single slot, so no move between slots is needed as it is for guns.
    if (*slot == piece.mId) return true;
    if (zefCommon::playerEquip* old = PlayerData::getEquipByGetIdx(*slot)) {
        old->mIsUsed = false;
        old->mUsedRoleId = -1;
    }
    *slot = piece.mId;
    piece.mIsUsed = true;
    piece.mUsedRoleId = role.mRoleId;
    return true;
}

}  // namespace zefUI::gear
