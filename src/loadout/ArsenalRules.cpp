/*
 * Answers the arsenal's questions about a gun from its type and id: whether it can be bought, and
 * how its firing show looks. fireStyle() picks a row of kMuzzles, and showShots() turns that row's
 * cycles and a fire rate into a shot count. The projectile functions draw from engine::Random for
 * some gun types, so repeated calls can differ.
 */
#include "loadout/ArsenalRules.h"

#include <algorithm>
#include <array>

#include "core/config/structWeapon.h"
#include "engine/base/Random.h"

namespace zefUI::arsenal {
namespace {

using namespace zefCommon;

constexpr std::array kPackOnlyGuns{10, 25, 29, 30, 33, 34, 35, 36, 37, 38, 39};

// A row with one special gun repeats its id, as in {4, 4}; only the first id is tested for -1.
struct MuzzleRow {
    GUN_TYPE type;
    std::array<int, 2> ids;  // -1: any other gun of the type
    FireStyle style;
};

// First match wins, so each type's special guns come before its "any" row.
constexpr std::array kMuzzles{
    MuzzleRow{GUN_TYPE_HANDGUN, {2, 26}, {"fire0_1", 15, 1}},
    MuzzleRow{GUN_TYPE_HANDGUN, {3, 27}, {"fire0_2", 15, 1}},
    MuzzleRow{GUN_TYPE_HANDGUN, {-1, -1}, {"fire0", 15, 1}},
    MuzzleRow{GUN_TYPE_SUBMACHINE, {29, 6}, {"fire2_1", 15, 1}},
    MuzzleRow{GUN_TYPE_SUBMACHINE, {4, 4}, {"fire2_2", 15, 1}},
    MuzzleRow{GUN_TYPE_SUBMACHINE, {-1, -1}, {"fire2", 15, 1}},
    MuzzleRow{GUN_TYPE_RIFLE, {10, 10}, {"fire1_1", 15, 1.5f}},
    MuzzleRow{GUN_TYPE_RIFLE, {-1, -1}, {"fire1", 15, 1.5f}},
    MuzzleRow{GUN_TYPE_SANDANG, {-1, -1}, {"fire3", 20, 1}},
    MuzzleRow{GUN_TYPE_BAZOOKA, {-1, -1}, {"fire5", 35, 1}},
    MuzzleRow{GUN_TYPE_LMG, {-1, -1}, {"fire4", 20, 1}},
};

}  // namespace

bool canBuyGunId(int gunId) {
    return std::find(kPackOnlyGuns.begin(), kPackOnlyGuns.end(), gunId) == kPackOnlyGuns.end();
}

bool canBuy(const structWeapon& gun) { return canBuyGunId(gun.mId); }

// Submachine gun 6 stops at the fire2_1 row; id 8 matches neither special row and takes fire2.
std::optional<FireStyle> fireStyle(GUN_TYPE type, int gunId) {
    for (const MuzzleRow& row : kMuzzles) {
        if (row.type != type) continue;
        const bool any = row.ids[0] < 0;
        if (any || row.ids[0] == gunId || row.ids[1] == gunId) return row.style;
    }
    return std::nullopt;
}

int showShots(const FireStyle& style, float rate) {
    // The cast truncates: 1.5 cycles at rate 5 is 7.5, so 7 shots.
    return rate > 0 ? static_cast<int>(style.cycles * rate) : 0;
}

int projectilesPerShot(GUN_TYPE type) {
    switch (type) {
        case GUN_TYPE_SANDANG:
            return 9;
        case GUN_TYPE_LMG:
            // Integer division: a draw of 250 gives 2.
            return engine::Random::range(200, 500) / 100;
        default:
            return 1;
    }
}

float projectileAngle(GUN_TYPE type, int i) {
    switch (type) {
        case GUN_TYPE_SANDANG:
            // Pellet 0 starts from -16 degrees and pellet 8 from 10, each with a random whole
            // number added.
            return 3.25f * static_cast<float>(i) - 16 + static_cast<float>(engine::Random::range(0, 6));
        case GUN_TYPE_LMG:
            return static_cast<float>(engine::Random::range(-10, 10));
        case GUN_TYPE_SUBMACHINE:
        case GUN_TYPE_RIFLE:
            return static_cast<float>(engine::Random::range(-5, 5));
        default:
            return 0;
    }
}

}  // namespace zefUI::arsenal
