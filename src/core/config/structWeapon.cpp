/*
 * Maps a part index to that part's increments or cash price, and builds the upgrade check and the
 * fire rate on the increments.
 */
#include "core/config/structWeapon.h"

namespace zefCommon {

// The pointer leads into this object, so don't keep it from a temporary copy of the weapon.
const structWeapon::PartCoe* structWeapon::partCoe(int partidx) const {
    switch (partidx) {
        case weapon_attr_idx_A:
            return &mPatrACoe;
        case weapon_attr_idx_B:
            return &mPatrBCoe;
        case weapon_attr_idx_C:
            return &mPatrCCoe;
        case weapon_attr_idx_D:
            return &mPatrDCoe;
        default:
            return nullptr;
    }
}

float structWeapon::partUpgradeCash(int partidx) const {
    switch (partidx) {
        case weapon_attr_idx_A:
            return PartAUpgradeCash();
        case weapon_attr_idx_B:
            return PartBUpgradeCash();
        case weapon_attr_idx_C:
            return PartCUpgradeCash();
        case weapon_attr_idx_D:
            return PartDUpgradeCash();
        default:
            return 0;
    }
}

bool structWeapon::cheackPartValueEnable(int partidx, int idx) const {
    const PartCoe* coe = partCoe(partidx);
    // The index check must come before the cast, as a negative idx would become a huge array
    // index.
    if (!coe || idx < 0 || idx > 3) return false;
    return (*coe)[static_cast<std::size_t>(idx)] > 0;
}

// Adds to the base rate: base 5 with rate increments 0.1, 0, 0.2 and 0 gives about 5.9 at level 3.
// The level is not clamped.
float structWeapon::getFireRateByLecel(int level) const {
    const auto l = static_cast<float>(level);
    float rate = FireRate();
    rate += mPatrACoe[weaponCoeIdx_rate] * l;
    rate += mPatrBCoe[weaponCoeIdx_rate] * l;
    rate += mPatrCCoe[weaponCoeIdx_rate] * l;
    rate += mPatrDCoe[weaponCoeIdx_rate] * l;
    return rate;
}

}  // namespace zefCommon
