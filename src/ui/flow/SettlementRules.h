#pragma once
// The rules the settlement screens judge a mission by: which star tasks were met, the grade with its
// gold and experience multipliers, and the gold and experience a won mission pays.

#include <array>
#include <cstdint>

namespace zefCommon {
class levelStarTast;
class LevelData;
}  // namespace zefCommon

namespace zefUI::settlement {

/// Whether a star task was met by the battle statistics in Global. A won mission judges kinds 1 to 15;
/// a lost one only kinds 2 to 9 and shows the others, and the completion itself, as missed.
bool taskAchieved(const zefCommon::levelStarTast& task, bool won);

/// Grade codes as stored per mission: 1 D, 2 C, 3 B, 4 A, 5 S.
struct Grade {
    int code;
    float goldMultiplier;
    float expMultiplier;
};

/// The grade for `achieved` tasks (0 to 3); three tasks in at most 80 % of the time limit is S.
Grade gradeFor(int achieved, float passTime, float timeLimit);

/// What a won mission pays a character of level `level` (the level before the reward).
struct Reward {
    int gold;
    int experience;
};
Reward rewardFor(const zefCommon::LevelData& level, const Grade& grade, int characterLevel);

/// The mission's linear index from its level key (stage x 10 + mission).
int linearIndex(int levelKey);

/// The grade picture of a code.
const char* gradePicture(int code);

}  // namespace zefUI::settlement
