#pragma once

#include <span>

#include "services/Marlo.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Marlo::Puzzles {

/// Marks the pixels that are not fully transparent. Each index is its own piece of work.
struct OpaqueCountJob {
    static constexpr float Eplision = 0;

    std::span<const Color32> ColorArr;
    std::span<std::uint8_t> CountArr;

    void Execute(std::size_t index) const { CountArr[index] = ColorArr[index].a > Eplision ? 1 : 0; }
};

/// Measures how much of a layer is still covered.
class OpaqueCounting {
public:
    /// The share of pixels with any alpha at all.
    float GetOpaqueRate(const Texture2D& texture) const;
};

}  // namespace Marlo::Puzzles
