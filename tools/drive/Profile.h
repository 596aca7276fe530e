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

/// Cash taken for the ammunition bought in battle on one play of a mission of stage `stage` (0-3).
int ammunitionPerPlay(int stage);

}  // namespace drive::profile
