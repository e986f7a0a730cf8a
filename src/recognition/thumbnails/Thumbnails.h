#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "recognition/Grid.h"

namespace Engine {
class Texture2D;
}

namespace ImageRecognition {

constexpr int THUMBNAIL_SIDE = 16;
constexpr std::uint8_t DEFAULT_GRAY_THRESHOLD = 3;  ///< Grey levels this far apart still count as the same.

using GrayGrid = Grid<std::uint8_t>;
using GraySpan = std::span<const std::uint8_t>;

/// Comparing pictures by their small grey thumbnails.
namespace ExtensionMethods {

/// A picture's thumbnail, as a grid or row by row from the bottom.
GrayGrid GetGrayScaleValues(const Engine::Texture2D& texture, int sizeX = THUMBNAIL_SIDE, int sizeY = THUMBNAIL_SIDE);
std::vector<std::uint8_t> GetGrayScaleValuesArray(const Engine::Texture2D& texture, int sizeX = THUMBNAIL_SIDE,
                                                  int sizeY = THUMBNAIL_SIDE);

/// The absolute difference at each place of `a`. Throws std::out_of_range when `b` is smaller.
std::vector<std::uint8_t> GetDifferences(GraySpan a, GraySpan b);
GrayGrid GetDifferences(const GrayGrid& a, const GrayGrid& b);
GrayGrid GetDifferences(const Engine::Texture2D& a, const Engine::Texture2D& b);

/// The share, 0 to 1, of a 16 x 16 thumbnail that differs by more than `threshold`.
float PercentageDifference(GraySpan a, GraySpan b, std::uint8_t threshold = DEFAULT_GRAY_THRESHOLD);
/// Textures are always compared with the default threshold, whichever is passed.
float PercentageDifference(const Engine::Texture2D& a, const Engine::Texture2D& b,
                           std::uint8_t threshold = DEFAULT_GRAY_THRESHOLD);

/// The percentage, 0 to 100, of thumbnail pixels that differ.
float GetDistance(GraySpan a, GraySpan b);
float GetDistance(const Engine::Texture2D& a, const Engine::Texture2D& b);

/// 0 when the light is spread alike over both thumbnails, 1 when they have none in common. NaN for a black picture.
float BhattacharyyaDifference(const Engine::Texture2D& a, const Engine::Texture2D& b);

/// Logs each element as an entry of its own.
template <class T>
void ToConsole(const std::vector<T>& values) {
    for (const T& value : values) {
        Engine::Log::Info("{}", value);
    }
}

template <class T>
void ToConsole(const Grid<T>& values) {
    for (int y = 0; y < values.Height(); ++y) {
        Engine::Log::Info("[");
        for (int x = 0; x < values.Width(); ++x) {
            Engine::Log::Info("{:>3},", values(x, y));
        }
        Engine::Log::Info("]");
    }
}

}  // namespace ExtensionMethods

/// Orders grids by their first differing element, column by column, and grids of different sizes by their size.
template <class T>
struct ArrayComparer {
    /// Negative, zero or positive.
    int Compare(const Grid<T>& a, const Grid<T>& b) const {
        if (a.Width() != b.Width() || a.Height() != b.Height()) {
            return std::pair(a.Width(), a.Height()) < std::pair(b.Width(), b.Height()) ? -1 : 1;
        }
        for (int x = 0; x < a.Width(); ++x) {
            for (int y = 0; y < a.Height(); ++y) {
                if (a(x, y) != b(x, y)) {
                    return a(x, y) < b(x, y) ? -1 : 1;
                }
            }
        }
        return 0;
    }
};

/// Orders (path, thumbnail) pairs by their thumbnails, which brings duplicate pictures together.
struct PathGrayscaleTupleComparer {
    using PathGrayscale = std::pair<std::string, GrayGrid>;

    int Compare(const PathGrayscale& a, const PathGrayscale& b) const {
        return ArrayComparer<std::uint8_t>().Compare(a.second, b.second);
    }
};

}  // namespace ImageRecognition
