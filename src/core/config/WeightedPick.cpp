/*
 * Picks by walking the running total of the weights, on a by-value copy of the list, so topping up
 * leaves the caller's weights alone.
 */
#include "core/config/WeightedPick.h"

#include "engine/base/Random.h"

namespace zefCommon {

std::int32_t weightedPick(std::vector<Candidate> candidates, int roll) {
    if (candidates.empty()) return -1;
    std::int32_t sum = 0;
    for (const Candidate& c : candidates) sum += c.weight;
    // Weights 20, 30 and 25 lack 25: each gains 8 and the last 1 more, giving 28, 38 and 34. A
    // roll of 50 then picks the second, at total 66.
    if (sum < 100) {
        const auto n = static_cast<std::int32_t>(candidates.size());
        const std::int32_t rest = 100 - sum;
        for (Candidate& c : candidates) c.weight += rest / n;
        candidates.back().weight += rest % n;
    }
    std::int32_t total = 0;
    for (const Candidate& c : candidates) {
        total += c.weight;
        if (total >= roll) return c.id;
    }
    return -1;
}

std::int32_t weightedPick(std::vector<Candidate> candidates) {
    return weightedPick(std::move(candidates), engine::Random::range(1, 100));
}

}  // namespace zefCommon
