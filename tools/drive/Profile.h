#pragma once
// The player that `profile KEY` sets up: one who has done the tutorials and won every campaign mission
// before KEY with two of its three stars, and who spent what that paid in the menus as a careful player
// would. Apart from the driver's commands, so that tests can look at what it bought.

#include <optional>
#include <string>
#include <vector>

namespace drive::profile {

struct Options {
    /// False keeps the gear of a new game: the progress and the purse, nothing bought, worn or claimed.
    bool buyGear = true;
    /// Star tasks met in each mission won (0-3); two is grade B.
    int stars = 2;
};

/// What the player was paid and spent on the way, the new game's purse included.
struct Summary {
    int cashPaid = 0;
    int goldPaid = 0;
    int cashSpent = 0;  // gear and the ammunition bought in battle
    int goldSpent = 0;
    std::vector<std::string> purchases;  // in order: "buy NAME", "upgrade NAME to LEVEL" (as shown, 1-10)
};

/// Sets up the player for mission `key` in PlayerData (the game tables loaded). Nullopt when no campaign
/// or training mission has that key.
std::optional<Summary> build(int key, const Options& options);

/// The player on arrival at one mission of a walk through the campaign.
struct Stop {
    int key = 0;
    int battleValue = 0;  // what the mission asks
    bool checked = true;  // whether the team view compares it (not for the first two missions)
    float power = 0;      // what the player has, after the replays
    float gunPower = 0;   // of the best gun: its damage a second
    float health = 0;     // the character's and its armour's
    float defence = 0;    // of its armour
    int level = 0;        // the character's level, 0 for the first
    int cash = 0;         // the purse
    int cashPaid = 0;     // all paid so far
    int replays = 0;      // of the mission before, to afford this one
    std::string gear;     // see describeGear
};

/// The played character's worn gear as the screens name it: "Gun 5, Vest 3, ..." (levels 1-10).
std::string describeGear();

/// Walks the whole campaign as the player of `options`: before each mission whose battleValue the
/// player lacks, the mission before it is won again, at most `maxReplays` times.
std::vector<Stop> walk(const Options& options, int maxReplays);

/// One step of the careful player's shopping: buy the gun or armour record `recordId` (or take the owned
/// item `ownedId`), raise it `levels` levels in the equipment view and wear it.
struct Purchase {
    bool gun = true;
    int recordId = -1;
    int ownedId = -1;
    int levels = 0;
};

/// What the careful player in PlayerData buys or raises next on the way to mission `key`, keeping back
/// the cash that the mission's ammunition costs; none when nothing more is worth the purse.
std::optional<Purchase> nextPurchase(int key);

/// Cash taken for the ammunition bought in battle on one play of a mission of stage `stage` (0-3).
int ammunitionPerPlay(int stage);

}  // namespace drive::profile
