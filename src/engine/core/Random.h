#pragma once

#include <cstdint>

/// The run's random source; `RuntimeOptions::seed` makes it repeatable.
namespace Engine::Random {

void Seed(std::uint32_t seed);
/// In [0, 1).
float Value();
/// Between `min` and `max`.
float Range(float min, float max);
/// In [min, max); `min` when the range is empty.
int Range(int min, int max);

}  // namespace Engine::Random
