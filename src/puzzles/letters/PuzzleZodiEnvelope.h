#pragma once

#include "puzzles/drag/PuzzleDragHandler.h"

namespace Marlo::Puzzles {

/// The step of the letter puzzle in which the pages are dragged into an envelope. It is never shown by itself, and
/// raises no puzzle event.
class PuzzleZodiEnvelope : public PuzzleDragHandler {
public:
    ContentEvent<> OnEnabledDrag;
    Event<> OnEnvelopeDone;  ///< Every piece is inside.

    /// Until this is called, the pieces stay put.
    void EnabledDrag();

    static void Reflect(TypeBuilder<PuzzleZodiEnvelope>& type);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void RefreshPieces();
    void HideMatchItem(PuzzleDragableItem& piece);
    void OnEnvelopeFinished() { OnEnvelopeDone.Invoke(); }

    bool m_isDragEnabled = false;  ///< May be set before the start, in the frame that activates the envelope.
};

}  // namespace Marlo::Puzzles
