#pragma once
// The autopilot: plays a battle to its end with the HUD's sticks and buttons, as a player would. It
// reads the world (the objectives, the waypoint graph, the enemies) and writes nothing into it: every
// effect it has goes through a finger on the screen or a key.

#include <functional>
#include <string>

namespace drive {

class Driver;

struct AutoplayOutcome {
    /// Game_State_success, Game_State_faild, or the state the battle was left in when time ran out.
    int state = 0;
    float seconds = 0;
    bool ended = false;
    /// The caller's condition came to hold before the battle ended.
    bool stopped = false;
};

/// Plays until the battle is won or lost, or for `seconds` of game time, or (when given) until `stop`
/// holds: a scenario hands a stretch of play to the autopilot and takes over again. Its one purchase is
/// rounds, unless `buysMedkits`: then, hurt and out of medkits, it also takes the medkit button's offer
/// of three for gold, as the campaign's careful player does.
AutoplayOutcome autoplay(Driver& driver, float seconds, const std::function<bool()>& stop = {},
                         bool buysMedkits = false);

}  // namespace drive
