#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "painting/kit/PageConfig.h"
#include "painting/kit/PuzzlePaintHelper.h"

namespace Marlo::Puzzles {

/// One place of the grid over a damaged picture. Pigments are `PigmentColor` numbers, and -1 is none.
class RepairPaintNode {
public:
    std::int8_t PrerenColor = -1;  ///< The pigment that it needs.
    std::int8_t RegionIndex = -1;
    std::int8_t PaintedColor = -1;

    bool IsPaintedNode(Color color) const { return !PuzzlePaintHelper::ColorRGBEqual(color, m_prevColor); }
    void SetPrevColor(Color color) { m_prevColor = color; }
    void SetPrerenderColor(std::int8_t pigment) { PrerenColor = pigment; }
    void SetPrerenderIndex(std::int8_t region) { RegionIndex = region; }
    void SetPaintedColor(std::int8_t pigment) { PaintedColor = pigment; }
    bool IsPainted() const { return PaintedColor >= 0; }
    bool IsColoredCorrectly() const { return PrerenColor == PaintedColor; }
    bool IsNeedToDrawNode() const { return RegionIndex >= 0; }
    void ClearColor() {
        PaintedColor = -1;
        m_prevColor = Color::Clear();
    }

private:
    Color m_prevColor = Color::Clear();  ///< What the canvas showed at the last change.
};

struct RegionData {
    int PrerenderIndex = -1;
    int PrerenderColor = -1;
    std::vector<int> NodeIndice;

    static void Reflect(TypeBuilder<RegionData>& type);
};

/// Which nodes belong to which region, worked out ahead of play.
struct RepairPaintSamplerCache {
    static constexpr int MOST_NODES = 32768;  ///< An index must fit a signed 16-bit number.

    std::vector<RegionData> Regions;
    int TotalNodeCount = 0;
    std::vector<int> NodeCountForEachPrerender;

    static RepairPaintSamplerCache Of(std::span<const RepairPaintNode> nodes, std::size_t regionCount);
    /// Throws for a grid that is too large, and for a node or a region that lies outside it.
    std::vector<RepairPaintNode> ToNodeArray() const;

    static void Reflect(TypeBuilder<RepairPaintSamplerCache>& type);
};

class RepairPaintPreprocessData : public Asset {
public:
    RepairPaintSamplerCache SamplerCache;
    std::shared_ptr<BlankPageConfig> PageConfig;

    static void Reflect(TypeBuilder<RepairPaintPreprocessData>& type);
};

struct SamplerCacheData {
    std::string RegionPaintId;
    RepairPaintSamplerCache SamplerCache;

    static void Reflect(TypeBuilder<SamplerCacheData>& type);
};

/// One cache for each paint group.
class KitchenPaintPreprocessData : public Asset {
public:
    std::vector<SamplerCacheData> SamplerDatas;
    std::shared_ptr<BlankPageConfig> PageConfig;

    /// The first entry for an id stays.
    void AddSampleData(SamplerCacheData data);
    const RepairPaintSamplerCache* GetSampleCache(const std::string& regionPaintId) const;

    static void Reflect(TypeBuilder<KitchenPaintPreprocessData>& type);
};

}  // namespace Marlo::Puzzles
