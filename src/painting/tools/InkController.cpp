/*
 * Keeps the brush's colour, pigment and ink level and passes them on to the line and the brush
 * tips. FillInkWith updates the state and then calls SyncColor, while SetColor alone stores the
 * colour and tells its listeners, so the line and the tips stay as they were until SyncColor is
 * called.
 */
#include "painting/tools/InkController.h"

#include "engine/canvas/Image.h"
#include "painting/tools/DipController.h"
#include "painting/tools/PaintingHand.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "services/save/PigmentCacher.h"

namespace Marlo::Puzzles {

void InkController::Init(PuzzlePaintBase& puzzle, PaintingHand* hand, DipController* dip) {
    m_paintController = &puzzle;
    m_paintingBrushNib = hand ? hand->BrushNib() : nullptr;
    m_dipBrushNib = dip ? dip->BrushNib() : nullptr;
    SyncColor();
}

void InkController::FillInkWith(Color color, PigmentColor pigment) {
    // The level is raised before SyncColor, which multiplies it into the line's alpha.
    m_ink = 1;
    SetColor(color);
    SyncColor();
    m_currentPigmentColor = pigment;
    // Black and Unknown still become the brush's pigment but do not replace the player's saved
    // choice.
    if (pigment != PigmentColor::Black && pigment != PigmentColor::Unknown) {
        PigmentCacher::CurrentColor() = pigment;
    }
}

void InkController::SetColor(Color color) {
    m_currentColor = color;
    OnColorChanged.Invoke(color);
}

void InkController::SyncColor() {
    // The line's alpha is the colour's alpha times the ink, the tips' alpha is the ink alone. A
    // colour with alpha 0.5 at full ink draws at 0.5 but shows on the tips at 1.
    LineConfig->Color = CurrentColor();
    for (Image* nib : {m_paintingBrushNib, m_dipBrushNib}) {
        if (nib) {
            nib->SetColor(m_currentColor.WithAlpha(m_ink));
        }
    }
}

void InkController::CheckInkZero() {
    // The exact comparison works because SetInk clamps: a level of -0.2 is stored as 0.
    if (m_ink == 0) {
        m_onInkChecked.Invoke();
    }
}

REGISTER_TYPE(InkController, Component);

void InkController::Reflect(TypeBuilder<InkController>& type) {
    type.Field("LineConfig", &InkController::LineConfig)
        .Field("m_inkDistance", &InkController::m_inkDistance)
        .Field("m_onInkChecked", &InkController::m_onInkChecked)
        .Operation("SetInk", &InkController::SetInk)
        .Operation("InkSet", &InkController::InkSet)
        .Operation("CheckInkZero", &InkController::CheckInkZero)
        .Operation("SyncColor", &InkController::SyncColor);
}

}  // namespace Marlo::Puzzles
