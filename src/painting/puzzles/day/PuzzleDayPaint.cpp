/*
 * Exposes the end of a free painting and its hint as operations that a template can call; no
 * stroke is judged here.
 */
#include "painting/puzzles/day/PuzzleDayPaint.h"

#include "painting/tools/PuzzlePaintBase.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDayPaint, PuzzlePaintBase);

void PuzzleDayPaint::Reflect(TypeBuilder<PuzzleDayPaint>& type) {
    type.Field("OS_Hint", &PuzzleDayPaint::OS_Hint)
        .Operation("DrawEnd", &PuzzleDayPaint::DrawEnd)
        .Operation("ShowHintOS", &PuzzleDayPaint::ShowHintOS);
}

}  // namespace Marlo::Puzzles
