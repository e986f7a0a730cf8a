/*
 * Draws its numbers from one Mersenne Twister, seeded from the run's options or else from the
 * random device.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Runtime.h"

namespace Engine::Random {
namespace {

struct Source {
    std::mt19937 generator{Runtime::Options().seed.value_or(std::random_device()())};
};

std::mt19937& Generator() { return Runtime::Service<Source>().generator; }

}  // namespace

void Seed(std::uint32_t seed) { Generator().seed(seed); }

float Value() {
    constexpr int FLOAT_BITS = 24;  // With more, rounding could give 1.
    return static_cast<float>(Generator()() >> (32 - FLOAT_BITS)) / (1 << FLOAT_BITS);
}

float Range(float min, float max) { return min + (max - min) * Value(); }

// The distribution includes its upper bound, hence max - 1: (0, 3) gives 0, 1 or 2.
int Range(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator()); }

}  // namespace Engine::Random
