/*
 * Extends the main painting's set-up with lines chosen by the puzzles already passed and with its
 * own canvas alpha.
 */
#include "painting/puzzles/main/DLCPuzzleMainPaint.h"

#include "painting/puzzles/main/PuzzleMainPaint.h"
#include "puzzles/framework/PuzzleInfo.h"
#include "puzzles/framework/PuzzleManager.h"

namespace Marlo::Puzzles {

void DLCPuzzleMainPaint::InitView() {
    PuzzleMainPaint::InitView();
    for (const PuzzleKeyOSInfoPair& pair : m_osOverrideByPuzzlePass) {
        if (PuzzleManager::I()->IsPassPuzzle(pair.PuzzleKey)) {
            // The loop runs on, so with the first and third pairs passed the third stays. The
            // pointer leads into the vector, which must not change while m_OS is in use.
            m_OS = &pair.AfterPassInfo;
        }
    }
}

void DLCPuzzleMainPaint::CurrentPuzzle() {
    PuzzleMainPaint::CurrentPuzzle();
    InitPuzzle();  // Without a fade, this comes before the first tick.
    BackLayerImage().SetAlpha(CanvasAlphaOverride);
}

REGISTER_TYPE(DLCPuzzleMainPaint, PuzzleMainPaint);

void DLCPuzzleMainPaint::Reflect(TypeBuilder<DLCPuzzleMainPaint>& type) {
    type.Field("m_osOverrideByPuzzlePass", &DLCPuzzleMainPaint::m_osOverrideByPuzzlePass)
        .Field("CanvasAlphaOverride", &DLCPuzzleMainPaint::CanvasAlphaOverride);
}

}  // namespace Marlo::Puzzles
