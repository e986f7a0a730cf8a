/*
 * Estimates how much of a sketch is uncovered from a fixed number of pixels instead of reading the
 * whole texture. The constructor marks the samples that fall on the sketch, and UncoveredShare
 * looks at the same sample numbers in the cover. Both textures and RowsRead go through
 * PixelOfSample, so the rows listed are the ones the share is taken from.
 */
#include "painting/puzzles/sketch/SketchSamples.h"

#include <limits>

#include "engine/render/Texture2D.h"

namespace Marlo::Puzzles {

namespace {

// The stride is rounded down: 100 by 100 pixels give 10000 / 250 = 40, so the last sample, 249,
// reads pixel 9960.
std::size_t PixelOfSample(const Texture2D& texture, int sample) {
    const auto pixels = static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height());
    return static_cast<std::size_t>(sample) * (pixels / SketchSamples::SAMPLES);
}

float AlphaOfSample(const Texture2D& texture, int sample) {
    return texture.GetPixels32()[PixelOfSample(texture, sample)].a / 255.f;
}

}  // namespace

SketchSamples::SketchSamples(const Texture2D& sketch, float clipAlpha) : m_clipAlpha(clipAlpha) {
    for (int i = 0; i < SAMPLES; ++i) {
        if (AlphaOfSample(sketch, i) > m_clipAlpha) {
            m_samples[i] = SKETCH_POINT;
            ++m_needSketchCount;
        }
    }
}

float SketchSamples::UncoveredShare(const Texture2D& cover) const {
    if (m_needSketchCount == 0) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    int uncovered = 0;
    for (int i = 0; i < SAMPLES; ++i) {
        if (m_samples[i] == SKETCH_POINT && AlphaOfSample(cover, i) < m_clipAlpha) {
            ++uncovered;
        }
    }
    return static_cast<float>(uncovered) / static_cast<float>(m_needSketchCount);
}

std::vector<int> SketchSamples::RowsRead(const Texture2D& cover) {
    std::vector<int> rows;
    for (int i = 0; i < SAMPLES; ++i) {
        const auto row = static_cast<int>(PixelOfSample(cover, i) / static_cast<std::size_t>(cover.Width()));
        // Pixel numbers never fall as i grows, so samples of one row are neighbours and a look at
        // the last entry is enough to drop duplicates.
        if (rows.empty() || rows.back() != row) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace Marlo::Puzzles
