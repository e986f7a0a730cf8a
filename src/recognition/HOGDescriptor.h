#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "recognition/Grid.h"

namespace Engine {
class Texture2D;
}

namespace ImageRecognition {

/// Describes a picture by a histogram of oriented gradients: which way its edges run in each small cell.
///
/// The letter model only fits descriptors computed exactly like this, down to the precision of each step. After any
/// change, rebuild it with `marlo-letters train`.
class HOGDescriptor {
public:
    static constexpr int BIN_COUNT = 9;  ///< Directions of 20 degrees each, folded into [0, 180).
    static constexpr int CELLS_PER_BLOCK = 4;
    static constexpr int BLOCK_LENGTH = CELLS_PER_BLOCK * BIN_COUNT;
    static constexpr int CELLS_PER_SIDE = 16;
    static constexpr int BLOCKS_PER_SIDE = CELLS_PER_SIDE - 1;
    static constexpr int LENGTH = BLOCKS_PER_SIDE * BLOCKS_PER_SIDE * BLOCK_LENGTH;

    struct HOGPixel {
        int X = 0;
        int Y = 0;
        float Gradient = 0;  ///< The magnitude in 256ths, wrapped to a byte: a full black-to-white step gives 0.
        float Theta = 0;     ///< Degrees, -180 to 180.

        std::string ToString() const;
    };

    struct HOGCell {
        int X = 0;
        int Y = 0;
        std::vector<HOGPixel> Pixels;
        std::vector<float> Histogram;
        float Angle = 0;        ///< The centre of the strongest bin, in degrees.
        float SumGradient = 0;  ///< No sum, but the bin value that the debug image draws half a cell long.
        float MaxGradient = 0;

        void MakeHistogramData();
        std::string ToString() const;
        void PrintPixel() const;
    };

    struct HOGBlock {
        int X = 0;
        int Y = 0;
        std::array<const HOGCell*, CELLS_PER_BLOCK> Cells{};  ///< In `HOGCells`: bottom row first, left to right.
        std::array<double, BLOCK_LENGTH> NormalizedVectors{};

        /// Joins the histograms and scales them to length 1. A cell without one is logged and leaves zeros.
        void MakeNormalizeData();
        std::string ToString() const;
    };

    HOGDescriptor() = default;
    HOGDescriptor(const HOGDescriptor&) = delete;  // A copy's blocks would point at this one's cells.
    HOGDescriptor& operator=(const HOGDescriptor&) = delete;

    /// Fills the cells, the blocks and the description from a picture of any size.
    void MakeHOG(const Engine::Texture2D& tester);

    /// The steps of MakeHOG after resizing and greying, in their order.
    static Grid<HOGPixel> GradientMap(const Engine::Texture2D& img);
    const Grid<HOGCell>& GradientNormalize(const Grid<HOGPixel>& hogPixels, int sizeX, int sizeY);
    const Grid<HOGBlock>& BlockNormalize();

    /// For debugging: the gradient magnitudes in grey, and a red line along each cell's strongest gradient.
    std::shared_ptr<Engine::Texture2D> MakeGradientImage() const;
    std::shared_ptr<Engine::Texture2D> MakeOrientationCellImage() const;

    // The descriptor is only defined for these three values.
    Engine::Vec2 Size{128, 128};   ///< The picture is resized to this many pixels.
    Engine::Vec2 CellSize{8, 8};   ///< In pixels.
    Engine::Vec2 BlockSize{2, 2};  ///< In cells.

    Grid<HOGCell> HOGCells;
    Grid<HOGBlock> HOGBlocks;
    std::vector<double> HOGDescription;  ///< The blocks' vectors, bottom row first, left to right.
};

}  // namespace ImageRecognition
