#pragma once
// The arsenal's rules, apart from its screen: which guns it sells, how its two-cell rows are counted,
// and the firing show of each kind of gun (its muzzle point, recoil, length and spread of shots).

#include <optional>
#include <string_view>

#include "core/config/Enums.h"

namespace zefCommon {
class structWeapon;
}

namespace zefUI::arsenal {

/// The gun the first-purchase lesson gives for nothing.
inline constexpr int kTutorialGun = 4;
/// The shop item of the arsenal's package offer.
inline constexpr int kPackageShopItem = 17;
/// Cells in one row of the list.
inline constexpr int kCellsPerRow = 2;
/// Star places of a cell and of the detail panel.
inline constexpr int kStarPlaces = 6;

/// Rows for `count` items: the last row holds the odd one and hides its spare cell.
constexpr int rowCount(int count) { return count <= 0 ? 0 : (count + kCellsPerRow - 1) / kCellsPerRow; }

/// Guns sold only in packs: the arsenal shows the package hint instead of the buy button.
bool canBuy(const zefCommon::structWeapon& gun);
bool canBuyGunId(int gunId);

/// How one kind of gun plays its firing show.
struct FireStyle {
    std::string_view muzzle;  // the muzzle point beside the gun picture
    float recoil;             // canvas units the picture kicks back
    float cycles;             // shots per unit of fire rate
};

/// The show of a gun of this type and id; none for a flame gun.
std::optional<FireStyle> fireStyle(zefCommon::GUN_TYPE type, int gunId);
/// Shots of a show at `rate` shots a second (a whole number, rounded down).
int showShots(const FireStyle& style, float rate);
/// Projectiles of one shot: nine pellets of a shotgun, two to four of a light machine gun, else one.
int projectilesPerShot(zefCommon::GUN_TYPE type);
/// The angle in degrees of projectile `i` of a shot, with the random spread of its kind of gun.
float projectileAngle(zefCommon::GUN_TYPE type, int i);

}  // namespace zefUI::arsenal
