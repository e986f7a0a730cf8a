#include "recognition/thumbnails/Thumbnails.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/render/Texture2D.h"
#include "recognition/ExtensionMethods.h"

namespace ImageRecognition::ExtensionMethods {

using Engine::Texture2D;

namespace {

constexpr float THUMBNAIL_AREA = THUMBNAIL_SIDE * THUMBNAIL_SIDE;
constexpr float PERCENT = 100;

std::uint8_t Difference(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(std::abs(a - b)); }

double RoundTo8Decimals(double value) { return std::nearbyint(value * 1e8) / 1e8; }

}  // namespace

GrayGrid GetGrayScaleValues(const Texture2D& texture, int sizeX, int sizeY) {
    const auto resized = ResizeVersion(texture, sizeX, sizeY);
    GrayGrid grays(sizeX, sizeY);
    std::ranges::transform(resized->GetPixels32(), grays.begin(), GrayLevel);
    return grays;
}

std::vector<std::uint8_t> GetGrayScaleValuesArray(const Texture2D& texture, int sizeX, int sizeY) {
    return GetGrayScaleValues(texture, sizeX, sizeY).Values();
}

std::vector<std::uint8_t> GetDifferences(GraySpan a, GraySpan b) {
    if (b.size() < a.size()) {
        throw std::out_of_range("The second thumbnail is smaller than the first.");
    }
    std::vector<std::uint8_t> differences(a.size());
    std::ranges::transform(a, b, differences.begin(), Difference);
    return differences;
}

GrayGrid GetDifferences(const GrayGrid& a, const GrayGrid& b) {
    if (b.Width() < a.Width() || b.Height() < a.Height()) {
        throw std::out_of_range("The second thumbnail is smaller than the first.");
    }
    GrayGrid differences(a.Width(), a.Height());
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            differences(x, y) = Difference(a(x, y), b(x, y));
        }
    }
    return differences;
}

GrayGrid GetDifferences(const Texture2D& a, const Texture2D& b) {
    return GetDifferences(GetGrayScaleValues(a), GetGrayScaleValues(b));
}

float PercentageDifference(GraySpan a, GraySpan b, std::uint8_t threshold) {
    const auto exceeds = [threshold](std::uint8_t difference) { return difference > threshold; };
    return static_cast<float>(std::ranges::count_if(GetDifferences(a, b), exceeds)) / THUMBNAIL_AREA;
}

float PercentageDifference(const Texture2D& a, const Texture2D& b, std::uint8_t /*threshold*/) {
    return PercentageDifference(GetGrayScaleValuesArray(a), GetGrayScaleValuesArray(b));
}

float GetDistance(GraySpan a, GraySpan b) { return PERCENT * PercentageDifference(a, b); }

float GetDistance(const Texture2D& a, const Texture2D& b) { return PERCENT * PercentageDifference(a, b); }

float BhattacharyyaDifference(const Texture2D& a, const Texture2D& b) {
    const std::vector<std::uint8_t> graysA = GetGrayScaleValuesArray(a);
    const std::vector<std::uint8_t> graysB = GetGrayScaleValuesArray(b);
    const double totalA = std::accumulate(graysA.begin(), graysA.end(), 0.0);
    const double totalB = std::accumulate(graysB.begin(), graysB.end(), 0.0);
    double coefficient = 0;
    for (std::size_t i = 0; i < graysA.size(); ++i) {
        coefficient += std::sqrt((graysA[i] / totalA) * (graysB[i] / totalB));
    }
    return static_cast<float>(RoundTo8Decimals(std::sqrt(RoundTo8Decimals(1 - coefficient))));
}

}  // namespace ImageRecognition::ExtensionMethods
