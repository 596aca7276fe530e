#pragma once
// The driver's battle short cut: `mission KEY` starts a battle straight away, as the mission loading
// screen would: Global's battle fields reset, the map made and kept, the battle scene loaded.

namespace drive {

class Driver;

void addBattleCommands(Driver& driver);

}  // namespace drive
