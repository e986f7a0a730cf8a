/*
 * Scans a texture into a coarse grid, stored row after row, that other code compares sample by
 * sample. `CalculateSample` sets the width, the height and the data together, and `GetColor` and
 * the debug drawing rely on all three. `RowsRead` walks the same heights without reading colours,
 * to tell which texture rows a scan will touch.
 */
#include "painting/puzzles/judging/AreaColorSampler.h"

#include <algorithm>
#include <array>

#include "engine/render/Texture2D.h"
#include "painting/puzzles/judging/AreaColorSample.h"

namespace Marlo::Puzzles {

namespace {

/// Calls `visit` with each row of a scan and its height in the texture. The heights are added up, as a scan has
/// always taken them, so that the rows read are the same.
void EachRow(int rows, const std::function<void(int, float)>& visit) {
    // Adding up can round differently from `row / rows`. `CalculateSample` and `RowsRead` must
    // therefore share this loop, or the rows listed could differ from those read.
    float v = 0;
    for (int row = 0; row < rows; ++row, v += 1.f / rows) {
        visit(row, v);
    }
}

}  // namespace

AreaColorSampler::AreaColorSampler(std::shared_ptr<Texture2D> texture, int samples, int vSamples)
    : m_texture(std::move(texture)), m_samples(samples), m_vSamples(vSamples) {}

AreaColorSampler::AreaColorSampler(const AreaColorSample& sample)
    : m_texture(sample.Texture),
      m_samples(sample.Sample),
      m_vSamples(sample.VSample),
      m_sampleData(sample.GetSampleData()) {}

void AreaColorSampler::CalculateSample(std::shared_ptr<Texture2D> texture, float aspectRatio) {
    m_texture = std::move(texture);
    CalculateSample(aspectRatio);
}

// Rounds down: 160 samples across at a ratio of 0.75 give 120 rows.
int AreaColorSampler::Rows(int samples, float aspectRatio) {
    return static_cast<int>(std::floor(samples * aspectRatio));
}

void AreaColorSampler::CalculateSample(float aspectRatio) {
    m_widthSample = m_samples;
    m_heightSample = Rows(m_samples, aspectRatio);
    m_sampleData.resize(m_widthSample * m_heightSample);
    EachRow(m_heightSample, [&](int row, float v) {
        float u = 0;
        for (int column = 0; column < m_widthSample; ++column, u += 1.f / m_widthSample) {
            const Color color = m_texture->GetPixelBilinear(u, v);
            // Nearly transparent samples lose their colour too, so a faint remainder cannot match
            // a colour in a later comparison.
            m_sampleData[row * m_widthSample + column] = color.a <= Eplision ? Color::Clear() : color;
        }
    });
}

std::vector<int> AreaColorSampler::RowsRead(const Texture2D& texture, float aspectRatio) const {
    std::vector<int> rows;
    EachRow(Rows(m_samples, aspectRatio), [&](int, float v) {
        // A bilinear read blends two texture rows, so both are needed.
        const std::array<int, 2> blended = texture.BilinearRows(v);
        rows.insert(rows.end(), blended.begin(), blended.end());
    });
    // Neighbouring heights can share a row, and `unique` removes only adjacent repeats, so the
    // sort has to come first.
    std::ranges::sort(rows);
    const auto repeated = std::ranges::unique(rows);
    rows.erase(repeated.begin(), repeated.end());
    return rows;
}

// Needs a finished scan. In a grid of 160 by 120, the point (0.5, 0.25) is column 80 and row 30,
// so index 4880.
Color AreaColorSampler::GetColor(float u, float v) const {
    const auto column = static_cast<int>(std::floor(m_widthSample * u));
    const auto row = static_cast<int>(std::floor(m_heightSample * v));
    return m_sampleData.at(row * m_widthSample + column);
}

void AreaColorSampler::DrawVisualizationGizmo(Vec3 origin, float worldWidth, float worldHeight,
                                              const DrawSphere& draw) const {
    // For a texture of 1024 by 768, 16 visual samples and a grid of 160 by 120, this gives 12 rows
    // and steps of 10 both ways, so 16 by 12 dots. The lower limit of 1 avoids a division by zero
    // here and, for the steps, a loop that never advances.
    const int shownRows = std::max(1, m_texture->Height() * m_vSamples / m_texture->Width());
    const int columnStep = std::max(1, m_widthSample / m_vSamples);
    const int rowStep = std::max(1, m_heightSample / shownRows);
    for (int column = 0; column < m_widthSample; column += columnStep) {
        for (int row = 0; row < m_heightSample; row += rowStep) {
            const Vec3 offset(worldWidth * column / m_widthSample, worldHeight * row / m_heightSample, 0);
            draw(origin + offset, 1, m_sampleData[row * m_widthSample + column]);
        }
    }
}

}  // namespace Marlo::Puzzles
