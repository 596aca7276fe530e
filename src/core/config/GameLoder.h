#pragma once
// The one start-up load: paths, the ten tables, the ammunition prices, the achievement slots, then the
// saved progress or a new game, then the sale offers.

namespace zefCommon {

class GameLoder {
public:
    GameLoder() = default;

    /// False when a configuration table is bad (logged); nothing after the tables has run then, and
    /// the app must end rather than play, or save, on half a game.
    static bool initData();
    /// A new game's progress and gear, in memory (the first change of progress saves it).
    static void setUpNewGame();

private:
    static void setPaths();
    static void setAmmunitionTables();
    static void prepareAchievements();
};

}  // namespace zefCommon
