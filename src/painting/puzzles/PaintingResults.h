#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/render/Texture2D.h"
#include "painting/puzzles/PuzzlePaintSettings.h"
#include "services/save/SaveRecords.h"

namespace Marlo::Puzzles::PaintingResults {

// What the paintings that keep their progress share. A region is a record with `IsComplete` and `PrerenderImage`.

template <class Region>
PaintingCompleteData Record(const std::vector<Region>& regions) {
    PaintingCompleteData data;
    for (const Region& region : regions) {
        data.PreRenderCompleteness.push_back(region.IsComplete ? 1 : 0);
    }
    return data;
}

/// Ignores a record that is too short, or that would leave nothing to paint: it is another painting's or run's.
template <class Region>
bool Restore(const PaintingCompleteData& data, std::vector<Region>& regions) {
    const std::vector<int>& flags = data.PreRenderCompleteness;
    if (flags.size() < regions.size() ||
        std::all_of(flags.begin(), flags.begin() + regions.size(), [](int flag) { return flag == 1; })) {
        return false;
    }
    for (std::size_t index = 0; index < regions.size(); ++index) {
        regions[index].IsComplete = flags[index] == 1;
    }
    return true;
}

template <class Region>
std::vector<Ref<Transform>> FinishedImages(const std::vector<Region>& regions) {
    std::vector<Ref<Transform>> images;
    for (const Region& region : regions) {
        if (region.IsComplete) {
            images.emplace_back(&region.PrerenderImage->GetTransform());
        }
    }
    return images;
}

void ShowImage(Image& image, bool isShown);

Path PicturePath(const PaintingSavefileSetting& setting);
/// Does nothing for an NPC that is not there.
void PasteOnNPC(const std::string& npc, const std::shared_ptr<Texture2D>& picture);

}  // namespace Marlo::Puzzles::PaintingResults
