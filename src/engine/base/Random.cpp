/*
 * Draws numbers from one shared generator with a fixed starting seed, so equal call sequences give
 * equal results.
 */
#include "engine/base/Random.h"

namespace engine {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 e(12345);
    return e;
}

void Random::seed(std::uint64_t seed) { engine().seed(seed); }

int Random::range(int a, int b) {
    if (b <= a) return a;
    // Uniform without std::uniform_int_distribution, whose draws differ between standard libraries.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // For range(3, 7) the span is 4, and a draw of 10 gives 3 + 2 = 5; b itself is never returned.
    return a + static_cast<int>(engine()() % span);
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

float Random::value() {
    // The top 53 bits are scaled to 0 to 1, both ends included.
    return static_cast<float>(static_cast<double>(engine()() >> 11) / static_cast<double>((1ull << 53) - 1));
}

}  // namespace engine
