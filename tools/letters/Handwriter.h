#pragma once

#include <cstdint>
#include <random>
#include <string_view>

#include "letters/LetterShapes.h"

namespace Letters {

/// An imaginary writer who never writes a letter the same way twice. The same seed gives the same drawings.
class Handwriter {
public:
    Handwriter(std::uint32_t seed, std::uint32_t drawingNumber);

    /// One letter, or several side by side, about 100 high.
    Drawing Write(std::string_view letters);

    /// Something that is no letter: a dot, lines, a zigzag or a tangle.
    Drawing Scribble();

    float Between(float low, float high);
    bool Chance(float probability) { return Between(0, 1) < probability; }

    template <class Range>
    const auto& OneOf(const Range& choices) {
        return choices[m_random() % std::size(choices)];
    }

private:
    float Normal(float deviation);
    Point Offset(float deviation);

    Drawing WriteLetter(char letter);
    void Misplace(Outline& outline);
    void AddHooks(Outline& outline);
    Stroke Trace(const Outline& outline);
    void Warp(Drawing& drawing);
    void Lean(Drawing& drawing);
    void Shake(Drawing& drawing);

    std::mt19937 m_random;
    /// Draws dead straight and upright, as a mouse can. Such lines need examples of their own: the descriptor is nearly
    /// blind to an edge that runs exactly along the pixels.
    bool m_isRuled;
    float m_sloppiness;  ///< Scales every deviation from the model shapes; about 1.
};

}  // namespace Letters
