#pragma once
// The percentage roll of the offer picks: weights short of 100 are topped up evenly (the remainder to
// the last), a roll of 1..99 picks the first candidate whose running total reaches it.

#include <cstdint>
#include <vector>

namespace zefCommon {

struct Candidate {
    std::int32_t id;
    std::int32_t weight;  // per cent
};

/// The candidate at `roll`; -1 when none is reached (or there are none).
std::int32_t weightedPick(std::vector<Candidate> candidates, int roll);
/// The same with a roll drawn from 1 to 99.
std::int32_t weightedPick(std::vector<Candidate> candidates);

}  // namespace zefCommon
