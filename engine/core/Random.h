#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one source of random numbers, seedable for tests and `--seed`.
class Random {
public:
    static void Seed(std::uint32_t seed);
    // A float in [0, 1].
    static float Value();
    // A float in [min, max].
    static float Range(float min, float max);
    // An integer in [min, max) like most engines' integer ranges; returns min when max <= min.
    static int Range(int min, int max);
    static std::mt19937& Generator();
};

} // namespace engine
