/*
 * Runs the step in which pieces are dragged into an envelope. The pieces stay disabled until
 * `EnabledDrag`, a correctly placed one is hidden, and the checker's completion is passed on as
 * `OnEnvelopeDone`.
 */
#include "puzzles/letters/PuzzleZodiEnvelope.h"

#include "puzzles/drag/PuzzleDragableItem.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleZodiEnvelope, PuzzleDragHandler);

void PuzzleZodiEnvelope::OnCreate() {
    PuzzleDragHandler::OnCreate();
    DetachResultChecker();
    m_resultChecker.CompletedEvent.Add({this, &PuzzleZodiEnvelope::OnEnvelopeFinished});
}

void PuzzleZodiEnvelope::OnStart() {
    PuzzleDragHandler::OnStart();
    // Applies the flag instead of plainly disabling, so an earlier `EnabledDrag` isn't undone.
    RefreshPieces();
    OnItemCorrect.Add({this, &PuzzleZodiEnvelope::HideMatchItem});
}

void PuzzleZodiEnvelope::EnabledDrag() {
    m_isDragEnabled = true;
    RefreshPieces();
    OnEnabledDrag.Invoke();
}

void PuzzleZodiEnvelope::RefreshPieces() {
    // Inactive pieces are included, so that one shown later already has the right setting.
    for (PuzzleDragableItem* piece : GetComponentsInChildren<PuzzleDragableItem>(Inactive::Include)) {
        piece->SetEnabled(m_isDragEnabled);
    }
}

void PuzzleZodiEnvelope::HideMatchItem(PuzzleDragableItem& piece) { piece.Owner().SetActive(false); }

void PuzzleZodiEnvelope::Reflect(TypeBuilder<PuzzleZodiEnvelope>& type) {
    type.Field("OnEnabledDrag", &PuzzleZodiEnvelope::OnEnabledDrag);
}

}  // namespace Marlo::Puzzles
