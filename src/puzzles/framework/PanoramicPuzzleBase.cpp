/*
 * Lets a puzzle share the screen with the room through one flag on `ViewManager`, `KeepPanoramic`.
 * `InitView` sets it again at each showing, and `Unload` clears it, so hiding the puzzle alone
 * leaves it set. The helper functions hold no state of their own.
 */
#include "puzzles/framework/PanoramicPuzzleBase.h"

#include "services/views/ViewManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PanoramicPuzzleBase, PuzzleBase);

void PanoramicPuzzleHelper::Init() { ViewManager::I()->KeepPanoramic = true; }

void PanoramicPuzzleHelper::Reset() {
    // The manager may already be gone when a puzzle is unloaded; then there is no flag left to
    // clear.
    if (const Ref<ViewManager> views = ViewManager::I()) {
        views->KeepPanoramic = false;
    }
}

void PanoramicPuzzleHelper::SetBlur_Internal(bool show) {
    constexpr float BLUR_TIME = 0.5f;
    for (const ViewLayer layer : {ViewLayer::Puzzle, ViewLayer::Panoramic}) {
        if (show) {
            ViewManager::I()->FadeInDualBlur(layer, BLUR_TIME);
        } else {
            ViewManager::I()->FadeOutDualBlur(layer, BLUR_TIME);
        }
    }
}

void PanoramicPuzzleBase::InitView() {
    PuzzleBase::InitView();
    PanoramicPuzzleHelper::Init();
}

void PanoramicPuzzleBase::Unload() {
    PuzzleBase::Unload();
    PanoramicPuzzleHelper::Reset();
}

void PanoramicPuzzleBase::Reflect(TypeBuilder<PanoramicPuzzleBase>& type) {
    type.Field("m_isPostEffectEnabled", &PanoramicPuzzleBase::m_isPostEffectEnabled);
}

}  // namespace Marlo::Puzzles
