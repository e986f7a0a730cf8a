/*
 * Walks through m_targets one group at a time and starts the delayed zoom when they run out.
 * m_pointer holds the whole progress: -1 before the start, then the index of the current group,
 * and the number of groups when all are done. Next advances it and CurrentPuzzle picks up from it.
 * The end comes from GetAllItemsCompleted, not from the last drop.
 */
#include "puzzles/drag/PuzzleCleaning.h"

#include "engine/animation/Animator.h"
#include "puzzles/drag/PuzzleDragableGroup.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleCleaning, PuzzleDragHandler);

void PuzzleCleaning::OnCreate() {
    PuzzleDragHandler::OnCreate();
    for (const Ref<PuzzleDragableGroup>& group : m_targets) {
        group->Init();
    }
}

void PuzzleCleaning::CurrentPuzzle() {
    // While a group has its turn neither branch applies, so coming back does not start that group
    // again.
    if (m_pointer == NOT_STARTED) {
        Next();
    } else if (m_pointer >= std::ssize(m_targets)) {
        DelayZoomIn();  // Leaving may have cut the wait for it short.
    }
}

void PuzzleCleaning::Next() {
    // With three groups the calls give 0, 1, 2 and then 3, which starts the zoom. An empty list
    // zooms on the first call.
    if (++m_pointer < std::ssize(m_targets)) {
        m_targets[m_pointer]->OnDrag();
    } else {
        DelayZoomIn();
    }
}

Routine PuzzleCleaning::ZoomIn() {
    co_await Seconds(m_delayZoomIn);
    m_offset->SetTrigger(m_param);
}

void PuzzleCleaning::TriggerUmberBoxOS() {
    ShowOS(m_umberBoxOS);
    PraxAudioManager::I()->PlaySoundOneShotMono(m_openSound);
}

void PuzzleCleaning::GetAllItemsCompleted() {
    ShowOS(OS_End());
    OnExit();
}

void PuzzleCleaning::Reflect(TypeBuilder<PuzzleCleaning>& type) {
    type.Field("m_targets", &PuzzleCleaning::m_targets)
        .Field("m_umberBoxOS", &PuzzleCleaning::m_umberBoxOS)
        .Field("m_offset", &PuzzleCleaning::m_offset)
        .Field("m_storage", &PuzzleCleaning::m_storage)
        .Field("m_param", &PuzzleCleaning::m_param)
        .Field("m_delayZoomIn", &PuzzleCleaning::m_delayZoomIn)
        .Field("m_openSound", &PuzzleCleaning::m_openSound)
        .Operation("Next", &PuzzleCleaning::Next)
        .Operation("DelayZoomIn", &PuzzleCleaning::DelayZoomIn)
        .Operation("TriggerUmberBoxOS", &PuzzleCleaning::TriggerUmberBoxOS);
}

}  // namespace Marlo::Puzzles
