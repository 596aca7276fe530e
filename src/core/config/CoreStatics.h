#pragma once
// Makes the game-wide fields of Global and PlayerData readable and writable by name
// ("PlayerData.Gold", "Global.mGameState"), for the scripted player and its checks.

namespace zefCommon {

void registerCoreStatics();

}  // namespace zefCommon
