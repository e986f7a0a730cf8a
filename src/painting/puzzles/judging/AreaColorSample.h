#pragma once

#include <memory>
#include <span>
#include <vector>

#include "services/camera/WalkPattern.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Marlo::Puzzles {

/// The places of a grid that have one colour.
struct ColorList {
    Engine::Color Color;
    std::vector<int> IndexCollection;

    static void Reflect(TypeBuilder<ColorList>& type);
};

/// The grid of a region map, sampled ahead of play and stored by colour.
class AreaColorSample : public Asset {
public:
    std::shared_ptr<Texture2D> Texture;
    std::vector<ColorList> Datas;
    int Sample = 0;   ///< Samples across.
    int VSample = 0;  ///< The same for the debug drawing.
    int TotalSamples = 0;

    AreaColorSample() = default;
    AreaColorSample(std::shared_ptr<Texture2D> texture, std::span<const Color> grid, int samples, int vSamples);

    /// The whole grid again; transparent black where no group has a sample.
    std::vector<Color> GetSampleData() const;
    /// Also sorts the groups, lightest first.
    void LogColorAndCount();

    void OnLoaded() override;
    static void Reflect(TypeBuilder<AreaColorSample>& type);
};

}  // namespace Marlo::Puzzles
