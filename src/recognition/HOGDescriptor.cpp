/*
 * Turns a picture into a vector of 8100 numbers that describes its edges. MakeHOG resizes and
 * greys the picture, then GradientMap gives each pixel a strength and a direction,
 * GradientNormalize gathers the pixels into cell histograms, and BlockNormalize scales overlapping
 * groups of four cells and appends them to HOGDescription. The cells stay in the object
 * afterwards, and both debug images are drawn from them. Blocks hold pointers into HOGCells, so
 * the cells must be built first and stay in place while the blocks are in use.
 */
#include "recognition/HOGDescriptor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "recognition/ExtensionMethods.h"

namespace ImageRecognition {

using namespace Engine;

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float HALF_TURN = 180;
constexpr float BIN_WIDTH = HALF_TURN / HOGDescriptor::BIN_COUNT;
constexpr int GRADIENT_LEVELS = 256;
constexpr float FULL_LINE_GRADIENT = 2048;
constexpr float NORM_PADDING = 0.000001f;  ///< Keeps an empty block at zero.

// Opposite directions count as the same line, so a negative angle is turned by half a turn: -90
// becomes 90 and lands in bin 4. An angle of exactly 180 would give bin 9, which the min brings
// back to 8.
int BinOf(float theta) {
    const float folded = theta < 0 ? theta + HALF_TURN : theta;
    return std::min(static_cast<int>(folded / BIN_WIDTH), HOGDescriptor::BIN_COUNT - 1);
}

}  // namespace

std::string HOGDescriptor::HOGPixel::ToString() const {
    return fmt::format("Pixel({},{}) Gradient:{} Theta:{}", X, Y, Gradient, Theta);
}

// Each pixel adds its whole gradient to a single bin. On a tie the first bin counts as the
// strongest, so a cell without gradients gets a MaxGradient of 0 and an Angle of 10.
void HOGDescriptor::HOGCell::MakeHistogramData() {
    Histogram.assign(BIN_COUNT, 0);
    for (const HOGPixel& pixel : Pixels) {
        Histogram[BinOf(pixel.Theta)] += pixel.Gradient;
    }
    const auto strongest = std::ranges::max_element(Histogram);
    SumGradient = FULL_LINE_GRADIENT;
    MaxGradient = *strongest;
    Angle = BIN_WIDTH * static_cast<float>(strongest - Histogram.begin()) + BIN_WIDTH / 2;
}

std::string HOGDescriptor::HOGCell::ToString() const {
    std::string text = fmt::format("Cell({},{}) \n", X, Y);
    for (std::size_t bin = 0; bin < Histogram.size(); ++bin) {
        text += fmt::format("{}:{}\n", bin, Histogram[bin]);
    }
    return text + fmt::format(" Orientation:{}", Angle);
}

void HOGDescriptor::HOGCell::PrintPixel() const {
    std::string text;
    for (const HOGPixel& pixel : Pixels) {
        text += pixel.ToString() + "\n";
    }
    Log::Info("{}", text);
}

void HOGDescriptor::HOGBlock::MakeNormalizeData() {
    NormalizedVectors.fill(0);
    std::array<float, BLOCK_LENGTH> values{};
    auto next = values.begin();
    for (const HOGCell* cell : Cells) {
        if (!cell || cell->Histogram.size() != BIN_COUNT) {
            Log::Info("x:{}y:{}無法取得Cell資料", X, Y);
            return;
        }
        next = std::ranges::copy(cell->Histogram, next).out;
    }

    // The squares are taken in float and summed in double, the root is float again, and the
    // division is in double. Changing one of these types would shift the last digits of the
    // vectors.
    double sumOfSquares = 0;
    for (const float value : values) {
        sumOfSquares += value * value;
    }
    const double norm = std::sqrt(static_cast<float>(sumOfSquares)) + NORM_PADDING;
    std::ranges::transform(values, NormalizedVectors.begin(), [norm](float value) { return value / norm; });
}

std::string HOGDescriptor::HOGBlock::ToString() const {
    return fmt::format("NormalizedVectors:{},", fmt::join(NormalizedVectors, ","));
}

void HOGDescriptor::MakeHOG(const Texture2D& tester) {
    const auto resized = ExtensionMethods::ResizeVersion(tester, static_cast<int>(Size.x), static_cast<int>(Size.y));
    const auto gray = ExtensionMethods::GetGrayScaleVersion(*resized);
    // With the default sizes this is 128 / 8 = 16 cells in each direction.
    GradientNormalize(GradientMap(*gray), gray->Width() / static_cast<int>(CellSize.x),
                      gray->Height() / static_cast<int>(CellSize.y));
    BlockNormalize();
}

Grid<HOGDescriptor::HOGPixel> HOGDescriptor::GradientMap(const Texture2D& img) {
    const int width = img.Width();
    const int height = img.Height();
    Grid<float> intensity(width, height);
    // This relies on GetPixels32 listing the pixels row by row, as Grid stores them.
    std::ranges::transform(img.GetPixels32(), intensity.begin(), ExtensionMethods::Luminance);

    Grid<HOGPixel> pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // At the border the pixel itself stands in for the missing neighbour, so the
            // difference there spans one pixel instead of two. It is not divided by that distance.
            const float gx = intensity(std::min(width - 1, x + 1), y) - intensity(std::max(0, x - 1), y);
            const float gy = intensity(x, std::min(height - 1, y + 1)) - intensity(x, std::max(0, y - 1));
            // A difference of 0.5 along x alone ends as a gradient of 128. Differences of 1 along
            // both axes give 1.414, which is 362 levels and wraps to 106.
            const float magnitude = std::sqrt(gx * gx + gy * gy);
            // The wrap looks like an overflow, but the letter model is trained on it.
            const int gradient = static_cast<int>(magnitude * GRADIENT_LEVELS) % GRADIENT_LEVELS;
            const float theta = magnitude > 0 ? std::atan2(gy, gx) * HALF_TURN / PI : 0;
            pixels(x, y) = {x, y, static_cast<float>(gradient), theta};
        }
    }
    return pixels;
}

const Grid<HOGDescriptor::HOGCell>& HOGDescriptor::GradientNormalize(const Grid<HOGPixel>& hogPixels, int sizeX,
                                                                     int sizeY) {
    const auto cellWidth = static_cast<int>(CellSize.x);
    const auto cellHeight = static_cast<int>(CellSize.y);
    // The old blocks point into the old cells, so they are dropped before HOGCells is replaced.
    HOGBlocks = {};
    HOGCells = Grid<HOGCell>(sizeX, sizeY);
    for (int cellY = 0; cellY < sizeY; ++cellY) {
        for (int cellX = 0; cellX < sizeX; ++cellX) {
            HOGCell& cell = HOGCells(cellX, cellY);
            cell.X = cellX;
            cell.Y = cellY;
            cell.Pixels.reserve(cellWidth * cellHeight);
            // The picture's edge cuts off a cell that reaches past it. A cell that starts beyond
            // the edge gets no pixels and a histogram of zeros.
            const int right = std::min(hogPixels.Width(), (cellX + 1) * cellWidth);
            const int top = std::min(hogPixels.Height(), (cellY + 1) * cellHeight);
            for (int x = cellX * cellWidth; x < right; ++x) {
                for (int y = cellY * cellHeight; y < top; ++y) {
                    cell.Pixels.push_back(hogPixels(x, y));
                }
            }
            cell.MakeHistogramData();
        }
    }
    return HOGCells;
}

const Grid<HOGDescriptor::HOGBlock>& HOGDescriptor::BlockNormalize() {
    // Null stands for a cell outside the grid, which happens when GradientNormalize was given
    // fewer cells than Size and CellSize imply. The block then contributes zeros, so the
    // description keeps its length.
    const auto cellAt = [this](int x, int y) {
        return x < HOGCells.Width() && y < HOGCells.Height() ? &HOGCells(x, y) : nullptr;
    };
    // Blocks advance by one cell and overlap: 16 cells in a row give 15 blocks, and a cell away
    // from the border is part of four of them, each with its own scale.
    HOGBlocks = Grid<HOGBlock>(static_cast<int>(Size.x / CellSize.x) - 1, static_cast<int>(Size.y / CellSize.y) - 1);
    HOGDescription.clear();
    HOGDescription.reserve(LENGTH);
    for (int y = 0; y < HOGBlocks.Height(); ++y) {
        for (int x = 0; x < HOGBlocks.Width(); ++x) {
            HOGBlock& block = HOGBlocks(x, y);
            block.X = x;
            block.Y = y;
            block.Cells = {cellAt(x, y), cellAt(x + 1, y), cellAt(x, y + 1), cellAt(x + 1, y + 1)};
            block.MakeNormalizeData();
            HOGDescription.insert(HOGDescription.end(), block.NormalizedVectors.begin(), block.NormalizedVectors.end());
        }
    }
    return HOGBlocks;
}

std::shared_ptr<Texture2D> HOGDescriptor::MakeGradientImage() const {
    auto image = std::make_shared<Texture2D>(static_cast<int>(Size.x), static_cast<int>(Size.y));
    for (const HOGCell& cell : HOGCells) {
        for (const HOGPixel& pixel : cell.Pixels) {
            // The gradient was already wrapped in GradientMap, so a strong edge can come out dark.
            const float gray = pixel.Gradient / GRADIENT_LEVELS;
            image->SetPixel(pixel.X, pixel.Y, Color{gray, gray, gray, 1});
        }
    }
    return image;
}

std::shared_ptr<Texture2D> HOGDescriptor::MakeOrientationCellImage() const {
    const Color red{1, 0, 0, 1};
    auto image = std::make_shared<Texture2D>(static_cast<int>(Size.x), static_cast<int>(Size.y));
    for (const HOGCell& cell : HOGCells) {
        // In pixels: with cells of 8, cell (2, 0) has its centre at (20, 4).
        const Vec2 centre = CellSize * Vec2(cell.X, cell.Y) + CellSize / 2.0f;
        // With cells of 8, a strongest bin of 2048 gives a line of 4 pixels and one of 1024 gives
        // 2.
        const float length = cell.MaxGradient / cell.SumGradient * CellSize.x / 2;
        const float radians = cell.Angle * PI / HALF_TURN;
        ExtensionMethods::DrawLine(*image, centre, centre + Vec2(std::cos(radians), std::sin(radians)) * length, red);
    }
    return image;
}

}  // namespace ImageRecognition
