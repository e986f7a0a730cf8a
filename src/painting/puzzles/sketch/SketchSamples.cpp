#include "painting/puzzles/sketch/SketchSamples.h"

#include <limits>

#include "engine/render/Texture2D.h"

namespace Marlo::Puzzles {

namespace {

float AlphaOfSample(const Texture2D& texture, int sample) {
    const auto pixels = texture.GetPixels32();
    const std::size_t step = pixels.size() / SketchSamples::SAMPLES;
    return pixels[sample * step].a / 255.f;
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

}  // namespace Marlo::Puzzles
