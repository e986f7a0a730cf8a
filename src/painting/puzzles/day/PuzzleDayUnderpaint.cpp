/*
 * Measures the painted share after each stroke and tells the template when it reaches the target.
 * The share travels through the canvas's score event, which Init subscribes to and OnCompleted
 * leaves. Reaching the target does not end the puzzle by itself; Complete does.
 */
#include "painting/puzzles/day/PuzzleDayUnderpaint.h"

#include <utility>

#include "painting/puzzles/judging/OpaqueCounting.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "puzzles/framework/PuzzleBase.h"
#include "services/Chapter.h"

namespace Marlo::Puzzles {

constexpr float HINT_DELAY = 1;

REGISTER_TYPE(PuzzleDayUnderpaint, PuzzlePaintBase);

void PuzzleDayUnderpaint::Reflect(TypeBuilder<PuzzleDayUnderpaint>& type) {
    type.Field("m_targetPercentage", &PuzzleDayUnderpaint::m_targetPercentage)
        .Field("m_hintOS", &PuzzleDayUnderpaint::m_hintOS)
        .Field("m_onConditionTriggered", &PuzzleDayUnderpaint::m_onConditionTriggered)
        .Operation("CheckPercentage", &PuzzleDayUnderpaint::CheckPercentage)
        .Operation("Complete", &PuzzleDayUnderpaint::Complete)
        .Operation("ShowHintOS", &PuzzleDayUnderpaint::ShowHintOS);
}

void PuzzleDayUnderpaint::Init(Marlo::Chapter chapter) {
    PuzzleBase::Init(chapter);
    m_paintController->ScoreEvent.Add({this, &PuzzleDayUnderpaint::CheckPercentage});
}

void PuzzleDayUnderpaint::OnBrushUp() {
    PuzzlePaintBase::OnBrushUp();
    // Goes through the event instead of calling CheckPercentage directly, so that other listeners
    // of the score hear the share too.
    m_paintController->ScoreEvent.Invoke(OpaqueCounting().GetOpaqueRate(*m_paintController->ReadBackLayer()));
}

void PuzzleDayUnderpaint::CheckPercentage(float share) {
    Log::Info("Underpaint now drawing : {} %", share * 100);
    // Nothing is latched here. With a target of 0.8, strokes that end at 0.81 and 0.85 raise the
    // event twice.
    if (share >= m_targetPercentage) {
        m_onConditionTriggered.Invoke();
    }
}

void PuzzleDayUnderpaint::OnCompleted() {
    PuzzlePaintBase::OnCompleted();
    m_paintController->ScoreEvent.Remove({this, &PuzzleDayUnderpaint::CheckPercentage});
}

void PuzzleDayUnderpaint::ShowHintOS() {
    // The flag is set before the delay starts, so a second call during the wait does not queue
    // another hint.
    if (!std::exchange(m_isShowHint, true)) {
        StartRoutine(ShowHintSoon());
    }
}

Routine PuzzleDayUnderpaint::ShowHintSoon() {
    co_await Seconds(HINT_DELAY);
    ShowOS(m_hintOS);
}

}  // namespace Marlo::Puzzles
