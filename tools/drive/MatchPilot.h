#pragma once
// The autopilot's arena player: it plays a match to its settlement with the match HUD's sticks and
// buttons. It hunts the soldiers and monsters it sees, picks up what lies near, reloads, heals and
// finds its way round the arena's walls by feeling ahead along the way it wants to go. Like the
// battle autopilot it reads the world and writes nothing into it.

#include <functional>
#include <string>

#include "Autopilot.h"

namespace drive {

/// How the other devices' soldiers moved on screen while the autopilot played: every sample is the
/// step of one remote soldier's drawn position between two looks, against the way its running speed
/// covers in that time. A step of more than half a unit is a jump (a respawn, a teleporter, a wall
/// pushing the owner back, a snap after a long silence) and is counted apart.
struct MotionFigures {
    int samples = 0;
    int soldiers = 0;
    int jumps = 0;
    int snaps = 0;   // of the jumps, those that landed on the owner's last heard place
    int deaths = 0;  // of the other devices' soldiers while measured, each a respawn jump
    float worstRatio = 0;
    float p99Ratio = 0;  // 99 of 100 steps are within this
    float worstStep = 0;
    std::string describe() const;
};
const MotionFigures& lastMotion();

/// Whether the world shows the arena match.
bool inMatch(Driver& driver);

/// Plays the match until its settlement shows or the scene is left, for `seconds` of game time at
/// most, or until `stop` holds.
AutoplayOutcome autoplayMatch(Driver& driver, float seconds, const std::function<bool()>& stop);

}  // namespace drive
