/*
 * Follows a picture to its descriptor: grey levels become gradients, gradients fill cell
 * histograms, and overlapping blocks of cells are normalised into one vector. Single stages are
 * also run alone on hand-set pixels, so that the expected numbers can be worked out on paper.
 * BlockNormalize uses what GradientNormalize left in the descriptor, so the two run in that order.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/render/Texture2D.h"
#include "recognition/ExtensionMethods.h"
#include "recognition/HOGDescriptor.h"

namespace ImageRecognition {
namespace {

using namespace Engine;
using testing::Each;
using testing::ElementsAre;

constexpr int SIDE = 128;

// The picture is opaque, so level 0 is real black and not paper.
Texture2D GrayPicture(const std::function<int(int x, int y)>& levelAt) {
    Picture picture(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const auto level = static_cast<std::uint8_t>(levelAt(x, y));
            picture.At(x, y) = {level, level, level, 255};
        }
    }
    return Texture2D(std::move(picture));
}

TEST(HOGDescriptor, ABarePageIsDescribedByZeros) {
    HOGDescriptor descriptor;
    descriptor.MakeHOG(Texture2D(300, 200));
    EXPECT_EQ(descriptor.HOGDescription.size(), 8100u);
    // Each(0.0) fails on NaN too, so a block without gradients must not end up divided by its zero
    // length.
    EXPECT_THAT(descriptor.HOGDescription, Each(0.0));
}

TEST(HOGDescriptor, OnlyTransparentBlackCountsAsPaper) {
    EXPECT_EQ(ExtensionMethods::GrayLevel({0, 0, 0, 0}), 255);
    EXPECT_EQ(ExtensionMethods::GrayLevel({0, 0, 0, 1}), 0);
    EXPECT_EQ(ExtensionMethods::GrayLevel({255, 0, 0, 0}), 76);
}

TEST(HOGDescriptor, GradientsWrapAt256) {
    const auto gradientAtCorner = [](const std::function<int(int, int)>& levelAt) {
        return HOGDescriptor::GradientMap(GrayPicture(levelAt))(64, 64).Gradient;
    };
    EXPECT_EQ(gradientAtCorner([](int x, int) { return x > 64 ? 128 : 0; }), 128);
    EXPECT_EQ(gradientAtCorner([](int x, int) { return x > 64 ? 255 : 0; }), 0);
    // Both axes see a full step, which counts as 256 (hence the 0 above): 256 * sqrt(2) is 362,
    // and wrapping leaves 106.
    EXPECT_EQ(gradientAtCorner([](int x, int y) { return x + y > 128 ? 255 : 0; }), 362 - 256);
}

TEST(HOGDescriptor, DirectionsFoldIntoNineBins) {
    HOGDescriptor::HOGCell cell;
    cell.Pixels = {{0, 0, 1, 0}, {0, 0, 2, -180}, {0, 0, 4, 180}, {0, 0, 8, 90}, {0, 0, 16, -90}, {0, 0, 24, -45}};
    cell.MakeHistogramData();
    // Bins are 20 degrees wide. -45 turns into 135, bin 6; 180 would be bin 9 and goes into the
    // last one, 8.
    EXPECT_THAT(cell.Histogram, ElementsAre(3, 0, 0, 0, 24, 0, 24, 0, 4));
    // Bins 4 and 6 tie at 24. The earlier one wins, and 90 is its middle.
    EXPECT_EQ(cell.Angle, 90);
    EXPECT_EQ(cell.MaxGradient, 24);
}

TEST(HOGDescriptor, ACellAppearsNormalisedInEachOfItsFourBlocks) {
    Grid<HOGDescriptor::HOGPixel> pixels(SIDE, SIDE);
    pixels(17, 9) = {17, 9, 30, 90};   // Cell (2, 1), bin 4.
    pixels(23, 15) = {23, 15, 40, 0};  // The same cell, bin 0.
    HOGDescriptor descriptor;
    descriptor.GradientNormalize(pixels, 16, 16);
    descriptor.BlockNormalize();

    std::vector<double> expected(HOGDescriptor::LENGTH);
    // A block holds 2 by 2 cells of 9 bins, 36 values, and a row has 15 blocks. Cell (2, 1) is the
    // last cell of block 1 (27), the third of block 2 (18), the second of block 16 (9) and the
    // first of block 17. The length of (40, 30) is 50, which gives 0.8 and 0.6.
    for (const int cellStart : {36 * 1 + 27, 36 * 2 + 18, 36 * 16 + 9, 36 * 17}) {
        expected[cellStart] = 0.8;
        expected[cellStart + 4] = 0.6;
    }
    EXPECT_THAT(descriptor.HOGDescription, testing::Pointwise(testing::DoubleNear(1e-7), expected));
}

TEST(HOGDescriptor, TheDebugImagesShowAnEdgeWhereItIs) {
    HOGDescriptor descriptor;
    descriptor.MakeHOG(GrayPicture([](int, int y) { return y >= 60 ? 255 : 0; }));
    EXPECT_GT(descriptor.MakeGradientImage()->GetPixel(20, 59).r, 0.4f);
    EXPECT_EQ(descriptor.MakeGradientImage()->GetPixel(20, 20).r, 0);
    EXPECT_EQ(descriptor.MakeOrientationCellImage()->GetPixel(20, 62).r, 1);
    EXPECT_EQ(descriptor.MakeOrientationCellImage()->GetPixel(20, 22).r, 0);
}

}  // namespace
}  // namespace ImageRecognition
