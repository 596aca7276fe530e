#pragma once
// The game's one random source, seeded by the app so that the same seed and script give the same game.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void seed(std::uint64_t seed);
    /// Integer in [a, b); range(a, a) is a.
    static int range(int a, int b);
    /// Float in [a, b] inclusive.
    static float range(float a, float b);
    /// Float in [0, 1].
    static float value();

private:
    static std::mt19937_64& engine();
};

}  // namespace engine
