/*
 * Draws floats and integers from one process-wide Mersenne Twister, seeded from std::random_device
 * on first use until Seed restarts its sequence.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()); }

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // This distribution includes both ends, hence max - 1: Range(0, 3) draws 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

} // namespace engine
