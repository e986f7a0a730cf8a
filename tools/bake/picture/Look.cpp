/*
 * Makes a repeating paper texture out of hashed noise and lays it on finished pixels. Paper builds
 * the tile once; ApplyLook then finds the fibre under each pixel, fetches the paint, shifted for
 * Gouache, and tones it. A fibre depends only on its place on the paper, so pictures painted
 * separately still match.
 */
#include "bake/picture/Look.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Bake {

namespace {

/// The paper is one square tile of this many pixels. Every wavelength below divides it.
constexpr int PAPER_SIZE = 1024;

/// What the paper does to the paint at one pixel.
struct Fibre {
    float shiftX;  ///< Pixels.
    float shiftY;
    float tone;  ///< Lightens when positive; a fraction of full brightness.
};

// A scrambled value for one grid point, the same for the same arguments. It keeps the upper 24
// bits, which a float holds exactly: 0 becomes -1, 1 << 23 becomes 0, and 1 itself is never
// reached.
float Lattice(int x, int y, uint32_t seed) {
    uint32_t hash =
        static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x85EBCA77u + seed * 0xC2B2AE3Du;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
    return static_cast<float>(hash >> 8) / (1 << 23) - 1.0f;
}

/// Value noise that repeats after `maskX + 1` and `maskY + 1` cells.
float WrappedNoise(float x, float y, uint32_t seed, int maskX, int maskY) {
    // Floor and not a plain cast, so that -0.25 falls in cell -1 and not in cell 0.
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    const auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    // The masks work as a remainder only when they are a power of two less one. Waves of 128
    // pixels have a mask of 1024 / 128 - 1 = 7, so cell 8 is cell 0 again and the tile's edges
    // join.
    const auto corner = [&](int dx, int dy) { return Lattice((left + dx) & maskX, (top + dy) & maskY, seed); };
    const float across = smooth(x - left);
    const float upper = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * across;
    const float lower = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * across;
    return upper + (lower - upper) * smooth(y - top);
}

Fibre MakeFibre(int x, int y) {
    const auto wave = [&](int lengthX, int lengthY, uint32_t seed) {
        return WrappedNoise(static_cast<float>(x) / lengthX, static_cast<float>(y) / lengthY, seed,
                            PAPER_SIZE / lengthX - 1, PAPER_SIZE / lengthY - 1);
    };
    const float pooling = 0.014f * wave(128, 128, 5) + 0.010f * wave(32, 32, 6);
    // Cells 64 wide and 4 high stretch the marks sideways. Where the second wave is below -0.3
    // there are none, so they come in patches.
    const float brushMarks = 0.014f * wave(64, 4, 7) * std::max(0.0f, wave(128, 64, 8) + 0.3f);
    const float tooth = 0.020f * wave(2, 2, 9) + 0.008f * wave(4, 4, 10);
    // The weights add up to 1.7, so no shift is longer than that along either axis.
    // Drawing::Bounds leaves a margin for it, which must grow if these do.
    return {.shiftX = 1.2f * wave(32, 32, 1) + 0.5f * wave(8, 8, 2),
            .shiftY = 1.2f * wave(32, 32, 3) + 0.5f * wave(8, 8, 4),
            .tone = pooling + brushMarks + tooth};
}

const std::vector<Fibre>& Paper() {
    static const std::vector<Fibre> paper = [] {
        std::vector<Fibre> fibres;
        fibres.reserve(PAPER_SIZE * PAPER_SIZE);
        for (int y = 0; y < PAPER_SIZE; ++y) {
            for (int x = 0; x < PAPER_SIZE; ++x) {
                fibres.push_back(MakeFibre(x, y));
            }
        }
        return fibres;
    }();
    return paper;
}

Pixel Toned(Pixel pixel, float tone) {
    // Half in proportion and half outright, so that dark paint shows grain too.
    const auto shift = [&](int channel) {
        // At alpha 200 and tone 0.02, a channel of 100 becomes 103 and one of 0 becomes 2. A
        // premultiplied channel may not exceed its alpha, hence the clamp, which also keeps clear
        // pixels clear.
        const int toned = static_cast<int>(channel + tone * 0.5f * (channel + pixel.alpha) + 0.5f);
        return static_cast<uint8_t>(std::clamp<int>(toned, 0, pixel.alpha));
    };
    return {shift(pixel.blue), shift(pixel.green), shift(pixel.red), pixel.alpha};
}

}  // namespace

Look ParseLook(std::string_view name) {
    if (name.empty() || name == "gouache") {
        return Look::Gouache;
    }
    if (name == "grain") {
        return Look::Grain;
    }
    if (name == "clean") {
        return Look::Clean;
    }
    if (name == "map") {
        return Look::Map;
    }
    throw std::runtime_error("data-look is gouache, grain, clean or map, not \"" + std::string(name) + "\"");
}

void ApplyLook(Bitmap& bitmap, Look look, int left, int top) {
    if (look == Look::Clean || look == Look::Map) {
        return;
    }
    const std::vector<Fibre>& paper = Paper();
    // Sampling reads neighbouring pixels, so it needs a copy that has not been toned yet.
    const Bitmap drawn = bitmap;
    for (int y = 0; y < bitmap.Height(); ++y) {
        // The mask wraps negative positions too: row -1 is row 1023 of the tile.
        const int paperRow = (top + y) & (PAPER_SIZE - 1);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Fibre& fibre = paper[paperRow * PAPER_SIZE + ((left + x) & (PAPER_SIZE - 1))];
            const Pixel paint =
                look == Look::Gouache ? drawn.Sample(x + fibre.shiftX, y + fibre.shiftY) : drawn.At(x, y);
            bitmap.At(x, y) = Toned(paint, fibre.tone);
        }
    }
}

// Masks with all bits set leave the grid points as they are, so this noise does not repeat with
// the paper tile.
float Noise(float x, float y, uint32_t seed) { return WrappedNoise(x, y, seed, ~0, ~0); }

}  // namespace Bake
