#pragma once
// The autopilot: plays a battle to its end with the HUD's sticks and buttons, as a player would. It
// reads the world (the objectives, the waypoint graph, the enemies) and writes nothing into it: every
// effect it has goes through a finger on the screen or a key.

#include <string>

namespace drive {

class Driver;

struct AutoplayOutcome {
    /// Game_State_success, Game_State_faild, or the state the battle was left in when time ran out.
    int state = 0;
    float seconds = 0;
    bool ended = false;
};

/// Plays until the battle is won or lost, or for `seconds` of game time.
AutoplayOutcome autoplay(Driver& driver, float seconds);

}  // namespace drive
