/*
 * Judges a painting by a grid of nodes, each of which knows its region and the pigment it was last
 * painted with. The constructor restores the nodes from a cache, `UpdatePaintedSliced` records new
 * paint one band at a time, and `GetResult` turns the nodes into rates. Callers can spread the
 * bands over several calls, and a result taken in between mixes new bands with older ones.
 */
#include "painting/puzzles/judging/RepairPaintSampler.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "painting/puzzles/repair/RepairPaintingSetting.h"
#include "services/save/PigmentColor.h"

namespace Marlo::Puzzles {

RepairPaintSampler::RepairPaintSampler(int widthSamples, float aspectRatio, const RepairPaintSamplerCache& cache,
                                       std::vector<const RepairPaintingSetting*> regions)
    : m_nodes(cache.ToNodeArray()),
      m_widthSample(widthSamples),
      m_heightSample(static_cast<int>(std::floor(widthSamples * aspectRatio))),
      m_settings(std::move(regions)),
      m_nodeCountForEachPrerender(cache.NodeCountForEachPrerender) {
    // The scan finds nodes by row and column, and `GetResult` uses one region index for both the
    // settings and the counts, so the sizes have to agree.
    if (std::ssize(m_nodes) != m_widthSample * m_heightSample ||
        m_settings.size() != m_nodeCountForEachPrerender.size()) {
        throw std::runtime_error("A node cache does not fit its painting");
    }
}

void RepairPaintSampler::ClearPainted() { std::ranges::for_each(m_nodes, &RepairPaintNode::ClearColor); }

void RepairPaintSampler::UpdatePaintedSliced(int slice, int sliceCount, const Texture2D& painted,
                                             PigmentColor pigment) {
    // With 120 rows and 8 slices a band has 15 rows, so slice 1 covers rows 15 to 29.
    const int rows = m_heightSample / sliceCount;
    for (int row = slice * rows; row < (slice + 1) * rows; ++row) {
        for (int column = 0; column < m_widthSample; ++column) {
            const Color color = painted.GetPixelBilinear(static_cast<float>(column) / m_widthSample,
                                                         static_cast<float>(row) / m_heightSample);
            RepairPaintNode& node = m_nodes.at(row * m_widthSample + column);
            // A node that answers no keeps its earlier pigment, so `pigment` is credited only with
            // the nodes that answer yes.
            if (node.IsPaintedNode(color)) {
                node.SetPaintedColor(static_cast<std::int8_t>(pigment));
                node.SetPrevColor(color);
            }
        }
    }
}

RepairPaintResult RepairPaintSampler::GetResult() const {
    std::vector<float> correct(m_settings.size());
    std::vector<float> wrong(m_settings.size());
    float misplaced = 0;
    for (const RepairPaintNode& node : m_nodes) {
        if (!node.IsPainted()) {
            continue;
        }
        // Wrong colour counts twice, against its region and as misplaced. Paint outside the
        // regions, or the right colour in a region already complete, is only misplaced.
        if (node.IsNeedToDrawNode() && !node.IsColoredCorrectly()) {
            ++wrong[node.RegionIndex];
            ++misplaced;
        } else if (node.IsNeedToDrawNode() && !m_settings[node.RegionIndex]->IsComplete) {
            ++correct[node.RegionIndex];
        } else {
            ++misplaced;
        }
    }
    // With 1000 nodes and one open region of 200, of which 150 are right and 20 wrong, plus 30
    // painted outside, the rates are 0.75 correct, 0.1 wrong colour and 0.05 incorrect.
    RepairPaintResult result{.IncorrectRate = misplaced / m_nodes.size()};
    for (int region = 0; region < std::ssize(m_settings); ++region) {
        const int count = m_nodeCountForEachPrerender[region];
        // The strict comparison lets the lower index win a tie. A region without nodes gives 0 /
        // 0, which is not a number and never compares as greater.
        if (correct[region] / count > result.CorrectRate) {
            result.CorrectRate = correct[region] / count;
            result.BestRegion = region;
        }
        // The order of the arguments matters: `std::max` returns the first when the second is not
        // a number, so an empty region leaves the rate alone.
        result.WrongColorRate = std::max(result.WrongColorRate, wrong[region] / count);
    }
    return result;
}

}  // namespace Marlo::Puzzles
