/*
 * Turns a grid of colours into lists of indices, one list for each colour, and back again. The
 * constructor builds the groups, `GetSampleData` spreads them out over a grid of `TotalSamples`,
 * and `OnLoaded` checks stored indices before they are used that way. For example, red,
 * transparent, red becomes one red group with indices 0 and 2, and comes back as red, clear, red.
 */
#include "painting/puzzles/judging/AreaColorSample.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/PuzzlePaintHelper.h"
#include "services/camera/WalkPattern.h"

namespace Marlo::Puzzles {

namespace {

constexpr float LEAST_GROUPED_ALPHA = 0.1f;

}  // namespace

AreaColorSample::AreaColorSample(std::shared_ptr<Texture2D> texture, std::span<const Color> grid, int samples,
                                 int vSamples)
    : Texture(std::move(texture)), Sample(samples), VSample(vSamples), TotalSamples(static_cast<int>(grid.size())) {
    for (int index = 0; index < TotalSamples; ++index) {
        const Color color = grid[index];
        // Faint samples join no group but still count in `TotalSamples`, so the restored grid
        // keeps its length and positions.
        if (color.a < LEAST_GROUPED_ALPHA) {
            continue;
        }
        // Searches from the newest group back, so if several match, the newest takes the sample.
        const auto lastMatch = std::find_if(Datas.rbegin(), Datas.rend(), [&](const ColorList& group) {
            return PuzzlePaintHelper::ColorRGBEqual(group.Color, color);
        });
        if (lastMatch == Datas.rend()) {
            // The first sample's colour, alpha included, stands for the whole group;
            // `GetSampleData` gives it to every member.
            Datas.push_back({color, {index}});
        } else {
            lastMatch->IndexCollection.push_back(index);
        }
    }
}

std::vector<Color> AreaColorSample::GetSampleData() const {
    std::vector<Color> grid(TotalSamples, Color::Clear());
    for (const ColorList& group : Datas) {
        for (const int index : group.IndexCollection) {
            grid[index] = group.Color;
        }
    }
    return grid;
}

void AreaColorSample::LogColorAndCount() {
    // Only the red channel is compared, and groups with equal red keep their order.
    std::ranges::stable_sort(Datas, std::greater(), [](const ColorList& group) { return group.Color.r; });
    for (const auto& [color, indices] : Datas) {
        Log::Info("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f}) : {}", color.r, color.g, color.b, color.a, indices.size());
    }
}

// `GetSampleData` writes to these indices without a check of its own, so a bad one has to stop the
// load here.
void AreaColorSample::OnLoaded() {
    for (const ColorList& group : Datas) {
        if (std::ranges::any_of(group.IndexCollection, [&](int index) { return index < 0 || index >= TotalSamples; })) {
            throw std::runtime_error("a sample lies outside the grid");
        }
    }
}

void ColorList::Reflect(TypeBuilder<ColorList>& type) {
    type.Field("Color", &ColorList::Color).Field("IndexCollection", &ColorList::IndexCollection);
}

REGISTER_TYPE(AreaColorSample, Asset);

void AreaColorSample::Reflect(TypeBuilder<AreaColorSample>& type) {
    type.Field("Texture", &AreaColorSample::Texture)
        .Field("Datas", &AreaColorSample::Datas)
        .Field("Sample", &AreaColorSample::Sample)
        .Field("VSample", &AreaColorSample::VSample)
        .Field("TotalSamples", &AreaColorSample::TotalSamples);
}

}  // namespace Marlo::Puzzles
