/*
 * Packs the nodes of a painting grid into one index list for each region, and unpacks them into
 * nodes again. `Of` builds the cache, and `ToNodeArray` checks it and restores each node's region
 * and colour, but no paint. The two asset types store such caches with a page config, one holding
 * a single cache and the other a list searched by id.
 */
#include "painting/puzzles/judging/RepairPaintSamplerCache.h"

#include <algorithm>

namespace Marlo::Puzzles {

// Nodes in regions 1, none, 0, 1 with a `regionCount` of 3 give region 1 with indices 0 and 3,
// then region 0 with index 2, and the counts 1, 2, 0.
RepairPaintSamplerCache RepairPaintSamplerCache::Of(std::span<const RepairPaintNode> nodes, std::size_t regionCount) {
    RepairPaintSamplerCache cache{{}, static_cast<int>(nodes.size()), std::vector<int>(regionCount)};
    for (int index = 0; index < cache.TotalNodeCount; ++index) {
        const RepairPaintNode& node = nodes[index];
        if (node.IsNeedToDrawNode()) {
            // The old count is 0 only at a region's first node, so its entry is made once and the
            // search below always finds it. Entries therefore stand in order of first appearance,
            // not of region index. `at` throws for an index beyond `regionCount`.
            if (cache.NodeCountForEachPrerender.at(node.RegionIndex)++ == 0) {
                // The first node's colour is stored for the whole region, so all nodes of a region
                // should share it.
                cache.Regions.push_back({node.RegionIndex, node.PrerenColor, {}});
            }
            std::ranges::find(cache.Regions, node.RegionIndex, &RegionData::PrerenderIndex)
                ->NodeIndice.push_back(index);
        }
    }
    return cache;
}

std::vector<RepairPaintNode> RepairPaintSamplerCache::ToNodeArray() const {
    // Checked before the allocation, so that a bad stored count cannot ask for a huge array.
    if (TotalNodeCount < 0 || TotalNodeCount > MOST_NODES) {
        throw std::runtime_error(fmt::format("A node cache holds at most {} nodes", MOST_NODES));
    }
    // Nodes that no region lists stay as they are constructed here.
    std::vector<RepairPaintNode> nodes(TotalNodeCount);
    for (const RegionData& region : Regions) {
        for (const int index : region.NodeIndice) {
            // The data may come from a stored asset, so each index is checked before it is used to
            // write.
            if (index < 0 || index >= TotalNodeCount ||
                region.PrerenderIndex >= std::ssize(NodeCountForEachPrerender)) {
                throw std::runtime_error("A node cache names a node or a region that it does not have");
            }
            // Nodes take the colour and the region index as eight-bit values, so region indices
            // have to stay within 127.
            nodes[index].SetPrerenderColor(static_cast<std::int8_t>(region.PrerenderColor));
            nodes[index].SetPrerenderIndex(static_cast<std::int8_t>(region.PrerenderIndex));
        }
    }
    return nodes;
}

// The first cache for an id stays; a later one with the same id is dropped, not merged or
// replaced.
void KitchenPaintPreprocessData::AddSampleData(SamplerCacheData data) {
    if (!GetSampleCache(data.RegionPaintId)) {
        SamplerDatas.push_back(std::move(data));
    }
}

// Returns null for an unknown id. The pointer leads into `SamplerDatas`, so adding another cache
// can invalidate it.
const RepairPaintSamplerCache* KitchenPaintPreprocessData::GetSampleCache(const std::string& regionPaintId) const {
    const auto found = std::ranges::find(SamplerDatas, regionPaintId, &SamplerCacheData::RegionPaintId);
    return found == SamplerDatas.end() ? nullptr : &found->SamplerCache;
}

void RegionData::Reflect(TypeBuilder<RegionData>& type) {
    type.Field("PrerenderIndex", &RegionData::PrerenderIndex)
        .Field("PrerenderColor", &RegionData::PrerenderColor)
        .Field("NodeIndice", &RegionData::NodeIndice);
}

void RepairPaintSamplerCache::Reflect(TypeBuilder<RepairPaintSamplerCache>& type) {
    type.Field("Regions", &RepairPaintSamplerCache::Regions)
        .Field("TotalNodeCount", &RepairPaintSamplerCache::TotalNodeCount)
        .Field("NodeCountForEachPrerender", &RepairPaintSamplerCache::NodeCountForEachPrerender);
}

void SamplerCacheData::Reflect(TypeBuilder<SamplerCacheData>& type) {
    type.Field("RegionPaintId", &SamplerCacheData::RegionPaintId)
        .Field("SamplerCache", &SamplerCacheData::SamplerCache);
}

REGISTER_TYPE(RepairPaintPreprocessData, Asset);

void RepairPaintPreprocessData::Reflect(TypeBuilder<RepairPaintPreprocessData>& type) {
    type.Field("SamplerCache", &RepairPaintPreprocessData::SamplerCache)
        .Field("PageConfig", &RepairPaintPreprocessData::PageConfig);
}

REGISTER_TYPE(KitchenPaintPreprocessData, Asset);

void KitchenPaintPreprocessData::Reflect(TypeBuilder<KitchenPaintPreprocessData>& type) {
    type.Field("SamplerDatas", &KitchenPaintPreprocessData::SamplerDatas)
        .Field("PageConfig", &KitchenPaintPreprocessData::PageConfig);
}

}  // namespace Marlo::Puzzles
