#pragma once

#include <string_view>

#include "bake/picture/Bitmap.h"

namespace Bake {

/// How much of the hand-painted finish a drawing gets. An SVG chooses with `data-look`.
enum class Look {
    Gouache,  ///< Wobbling edges, uneven paint and paper grain.
    Grain,    ///< Paint and grain with true edges: for pieces that must meet, and for sliced or tiled pictures.
    Clean,    ///< Exactly as drawn: for masks, brush tips and glows.
    Map,      ///< As drawn and without anti-aliasing, so that every pixel has one of the drawn colours.
};

/// Empty is `Gouache`. Throws for an unknown name.
Look ParseLook(std::string_view name);

/// Gives the bitmap its finish. `left` and `top` say where it lies on the paper, in pixels, so that the parts of
/// one composition wobble together.
void ApplyLook(Bitmap& bitmap, Look look, int left = 0, int top = 0);

/// Smooth noise from -1 to 1 that changes over about one unit. Each seed is another pattern.
float Noise(float x, float y, uint32_t seed);

}  // namespace Bake
