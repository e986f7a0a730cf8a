#pragma once

#include <array>
#include <functional>
#include <optional>

#include "bake/picture/Drawing.h"

namespace Bake {

constexpr int FILM_WIDTH = 640;
constexpr int FILM_HEIGHT = 360;
constexpr int FRAMES_PER_SECOND = 24;

/// Shots are composed on a page of this size.
constexpr Box FILM_PAGE = {0, 0, 1920, 1080};

/// One drawing of a shot, and what it does. Times are seconds from the start of the shot.
struct Layer {
    Drawing drawing;
    std::array<double, 2> from{};  ///< Its offset on the page at the start of the shot, and at the end.
    std::array<double, 2> to{};
    std::array<double, 2> bob{};     ///< {page units up and down, seconds a swing}
    std::array<double, 2> appear{};  ///< {start, end} of its fade-in.
    /// When set, it appears not by fading but by spreading from this point, like paint on wet paper.
    std::optional<std::array<double, 2>> spreadFrom{};
};

struct Shot {
    double seconds = 0;
    /// The camera, as {x, y, zoom}: the point of the page in the middle of the picture. It never leaves the page.
    std::array<double, 3> from = {FILM_PAGE.width / 2, FILM_PAGE.height / 2, 1};
    std::array<double, 3> to = from;
    std::vector<Layer> layers;  ///< Back to front.
};

/// Hands every frame of the shots to `onFrame`. Each shot dissolves in over the one before.
void RenderFilm(const std::vector<Shot>& shots, const std::function<void(const Bitmap&)>& onFrame);

}  // namespace Bake
