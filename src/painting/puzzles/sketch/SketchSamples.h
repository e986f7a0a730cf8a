#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "services/Marlo.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Marlo::Puzzles {

/// Points at an even stride through a sketch's pixels, of which those on its lines must be uncovered.
class SketchSamples {
public:
    static constexpr int SAMPLES = 250;
    /// A sketch is done when more than this share of its points is uncovered, unless its puzzle says otherwise.
    static constexpr float DEFAULT_SUCCESS_RATE = 0.8f;

    SketchSamples() = default;
    /// A sketch's pixel counts when its alpha is above `clipAlpha`, and a cover's pixel is gone when it is below.
    SketchSamples(const Texture2D& sketch, float clipAlpha);

    /// From 0 to 1. For a sketch that no point falls on it is not a number, which passes no threshold.
    float UncoveredShare(const Texture2D& cover) const;
    /// The rows of a cover of this size that `UncoveredShare` reads, from the bottom up: the rest need no read-back.
    static std::vector<int> RowsRead(const Texture2D& cover);

private:
    static constexpr std::int8_t SKETCH_POINT = 1;

    std::array<std::int8_t, SAMPLES + 1> m_samples{};
    int m_needSketchCount = 0;
    float m_clipAlpha = 0;
};

}  // namespace Marlo::Puzzles
