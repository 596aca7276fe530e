#pragma once
// The driver's match short cut: `practice` starts a practice match as the launcher does (the room client
// in offline mode, a local room, the match scene), and returns once the eight soldiers are in the arena.

namespace drive {

class Driver;

void addMatchCommands(Driver& driver);

}  // namespace drive
