/*
 * Sets the hand's opacity each time it is enabled.
 */
#include "puzzles/framework/PuzzleCue.h"

#include "engine/canvas/CanvasGroup.h"
#include "puzzles/framework/PuzzleBase.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleCue, Component);

void PuzzleCue::OnEnable() {
    const PuzzleBase* puzzle = GetComponentInParent<PuzzleBase>();
    // Without a puzzle above it, the hand counts as being in play and is shown.
    const bool isPreview = puzzle && puzzle->IsPreviewClickableEnabled(PuzzlePreviewType::Interactable);
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    group->SetAlpha(isPreview ? 0 : 1);
}

}  // namespace Marlo::Puzzles
