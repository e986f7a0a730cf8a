#pragma once

#include <vector>

#include "painting/puzzles/judging/RepairPaintSamplerCache.h"
#include "services/save/PigmentColor.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Marlo::Puzzles {

struct RepairPaintingSetting;

struct RepairPaintResult {
    int BestRegion = -1;       ///< None without a correct node.
    float CorrectRate = 0;     ///< Of the best region's nodes.
    float IncorrectRate = 0;   ///< Of all nodes: paint that is anywhere but where it is needed.
    float WrongColorRate = 0;  ///< Of the nodes of the region that has most of it.
};

/// A grid over the canvas whose nodes remember the pigment that last changed them.
class RepairPaintSampler {
public:
    static constexpr int RECOGNIZER_SAMPLES = 160;

    /// Throws when the cache was made for another grid or for other regions.
    RepairPaintSampler(int widthSamples, float aspectRatio, const RepairPaintSamplerCache& cache,
                       std::vector<const RepairPaintingSetting*> regions);

    void ClearPainted();
    /// Scans one band of rows. Those that are left over by the division are never scanned.
    void UpdatePaintedSliced(int slice, int sliceCount, const Texture2D& painted, PigmentColor pigment);
    RepairPaintResult GetResult() const;

    const std::vector<RepairPaintNode>& Nodes() const { return m_nodes; }
    const std::vector<int>& NodeCountForEachPrerender() const { return m_nodeCountForEachPrerender; }

private:
    std::vector<RepairPaintNode> m_nodes;
    int m_widthSample;
    int m_heightSample;
    std::vector<const RepairPaintingSetting*> m_settings;
    std::vector<int> m_nodeCountForEachPrerender;
};

}  // namespace Marlo::Puzzles
