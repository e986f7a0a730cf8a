/*
 * Adds to the panoramic sketch flow what surrounds the drawing: texts in the current language, a
 * blur over the room, spoken lines and music. The hooks extend the base class's state handling and
 * leave the order of states to it.
 */
#include "painting/puzzles/sketch/PuzzlePanoramicSketch.h"

#include "painting/puzzles/letter/PuzzleZodiLetterLocalization.h"
#include "services/Chapter.h"
#include "services/audio/MusicAction.h"
#include "services/views/View.h"
#include "services/views/ViewManager.h"
#include "ui/UIManager.h"

namespace Marlo::Puzzles {

constexpr float IRIS_TIME = 1;

REGISTER_TYPE(PuzzlePanoramicSketch, PanoramicSketchPuzzle);

void PuzzlePanoramicSketch::Reflect(TypeBuilder<PuzzlePanoramicSketch>& type) {
    type.Field("m_localizationItems", &PuzzlePanoramicSketch::m_localizationItems);
}

void PuzzlePanoramicSketch::Init(Marlo::Chapter chapter) {
    PanoramicSketchPuzzle::Init(chapter);
    LoadLetterContentByLanguage();
}

void PuzzlePanoramicSketch::LoadLetterContentByLanguage() {
    for (const PuzzleZodiLetterLocalization& item : m_localizationItems) {
        item.Apply();
    }
}

void PuzzlePanoramicSketch::EnterFlowState(PuzzleFlowState state) {
    // A click moves from one element to the next without leaving PaintingPhase, so the blur fades
    // in once for the whole series and goes at CompletePhase.
    if (state == PuzzleFlowState::PaintingPhase) {
        UIManager::I()->LetterBox().Hide();
        ViewManager::I()->FadeInIrisBlur(ViewLayer::Panoramic, IRIS_TIME);
    } else if (state == PuzzleFlowState::CompletePhase) {
        ViewManager::I()->FadeOuIrisBlur(ViewLayer::Panoramic, IRIS_TIME);
        ShowOS(OS_End());
    }
    PanoramicSketchPuzzle::EnterFlowState(state);
}

void PuzzlePanoramicSketch::EnterPaintState(PaintingPhaseState state) {
    PanoramicSketchPuzzle::EnterPaintState(state);
    // Reached for each finished element, so three elements give this line and this music trigger
    // three times.
    if (state == PaintingPhaseState::SuccessPerformance) {
        ShowOS(OS_FinalStep());
        MusicAction.Trigger(SKETCH_FINISH);
    }
}

}  // namespace Marlo::Puzzles
