#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "services/Marlo.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Marlo::Puzzles {

class AreaColorSample;

/// A coarse grid of a texture's colours, row by row from the bottom.
class AreaColorSampler {
public:
    static constexpr float Eplision = 0.01f;  ///< A sample with no more alpha than this is empty.
    static constexpr int DEFAULT_SAMPLES = 160;
    static constexpr int DEFAULT_VISUAL_SAMPLES = 16;

    /// Draws one dot of the debug view: a place, a radius and a colour.
    using DrawSphere = std::function<void(Vec3, float, Color)>;

    explicit AreaColorSampler(std::shared_ptr<Texture2D> texture = nullptr, int samples = DEFAULT_SAMPLES,
                              int vSamples = DEFAULT_VISUAL_SAMPLES);
    /// Holds a stored grid. It knows no width or height, so it serves only as the region side of a comparison.
    explicit AreaColorSampler(const AreaColorSample& sample);

    /// How many rows a scan at that ratio, height over width, takes of `samples` across.
    static int Rows(int samples, float aspectRatio);
    /// The ratio is height over width.
    void CalculateSample(float aspectRatio);
    void CalculateSample(std::shared_ptr<Texture2D> texture, float aspectRatio);
    /// The rows of `texture` that a scan of it at that ratio reads, bottom up and each once: the texture needs no
    /// others.
    std::vector<int> RowsRead(const Texture2D& texture, float aspectRatio) const;
    /// Throws outside [0, 1).
    Color GetColor(float u, float v) const;

    const std::shared_ptr<Texture2D>& Texture() const { return m_texture; }
    /// Nothing sets it.
    const std::shared_ptr<Texture2D>& SampledTexture() const { return m_sampledTexture; }
    const std::vector<Color>& SampleData() const { return m_sampleData; }
    std::vector<Color>& SampleData() { return m_sampleData; }

    void SetVSamples(int vSamples) { m_vSamples = vSamples; }
    /// Shows a thinned-out grid over a rectangle of the world.
    void DrawVisualizationGizmo(Vec3 origin, float worldWidth, float worldHeight, const DrawSphere& draw) const;

private:
    std::shared_ptr<Texture2D> m_texture;
    int m_samples;
    int m_vSamples;
    std::vector<Color> m_sampleData;
    int m_widthSample = 0;
    int m_heightSample = 0;
    std::shared_ptr<Texture2D> m_sampledTexture;
};

}  // namespace Marlo::Puzzles
