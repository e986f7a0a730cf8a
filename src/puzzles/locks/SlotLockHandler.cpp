/*
 * Watches over the reels found below it and opens when the last one falls into place. The puzzle's
 * stages start and stop the reels; a reel that lands on its answer asks for a check of all of
 * them. `SlotEnd` then freezes the reels and hands over to content through `m_slotEndEvent`, while
 * the puzzle itself ends later, in `TriggerPuzzleEnd`.
 */
#include "puzzles/locks/SlotLockHandler.h"

#include "engine/input/physics/Collider2D.h"
#include "puzzles/framework/PuzzleItemGetter.h"
#include "puzzles/locks/SlotHandler.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(SlotLockHandler, PuzzleBase);

void SlotLockHandler::OnCreate() {
    PuzzleBase::OnCreate();
    for (SlotHandler* slot : GetComponentsInChildren<SlotHandler>()) {
        m_slots.emplace_back(slot);
        slot->CheckAnswerEvent.Add({this, &SlotLockHandler::CheckAnswer});
        slot->OnClickEvent.Add({this, &SlotLockHandler::OnClick});
    }
}

void SlotLockHandler::CurrentPuzzle() {
    // An open lock keeps its reels stopped when this stage is entered again.
    if (m_isUnlocked) {
        return;
    }
    std::ranges::for_each(m_slots, &SlotHandler::SlotStart);
    m_slotStartEvent.Invoke();
}

void SlotLockHandler::AfterPuzzle() {
    StopSlots();
    m_afterPuzzleEvent.Invoke();
}

void SlotLockHandler::StopSlots() { std::ranges::for_each(m_slots, &SlotHandler::SlotStop); }

void SlotLockHandler::OnInteractableClick() {
    PuzzleBase::OnInteractableClick();
    if (m_enterState == PuzzleState::Before) {
        m_onPreviewBoxClicked.Invoke();
    }
}

void SlotLockHandler::OnClick() { PraxAudioManager::I()->PlaySoundOneShotMono(m_rotateSound); }

void SlotLockHandler::CheckAnswer() {
    // The event tells of one reel only, so all are asked. A reel that started on its answer sends
    // no event but still counts here.
    if (!m_isUnlocked && std::ranges::all_of(m_slots, &SlotHandler::IsCorrect)) {
        SlotEnd();
    }
}

// Content can call this too, which opens the lock without looking at the reels.
void SlotLockHandler::SlotEnd() {
    // Comes first, so that nothing triggered below can unlock it again through `CheckAnswer` or
    // restart the reels through `CurrentPuzzle`.
    m_isUnlocked = true;
    // Only the OS waits for the delay; the reels, the event and the sound follow at once.
    DelayCall(m_delayOSFinalStep, [this] { ShowOS(OS_FinalStep()); });
    StopSlots();
    m_slotEndEvent.Invoke();
    UnregisterAndHideBackBtn();
    PraxAudioManager::I()->PlaySoundOneShotMono(m_unlockSound);
}

void SlotLockHandler::TriggerPuzzleEnd() {
    ShowOS(OS_End());
    OnCompleted();
}

void SlotLockHandler::SwitchGettings(bool isShow) {
    for (const Ref<PuzzleItemGetter>& getter : m_gettings) {
        // Only the colliders change, so the items stay as visible as they were.
        getter->Collider()->SetEnabled(isShow);
    }
}

void SlotLockHandler::Reflect(TypeBuilder<SlotLockHandler>& type) {
    type.Field("m_slotStartEvent", &SlotLockHandler::m_slotStartEvent)
        .Field("m_delayOSFinalStep", &SlotLockHandler::m_delayOSFinalStep)
        .Field("m_slotEndEvent", &SlotLockHandler::m_slotEndEvent)
        .Field("m_zoomOutEvent", &SlotLockHandler::m_zoomOutEvent)
        .Field("m_afterPuzzleEvent", &SlotLockHandler::m_afterPuzzleEvent)
        .Field("m_onPreviewBoxClicked", &SlotLockHandler::m_onPreviewBoxClicked)
        .Field("m_rotateSound", &SlotLockHandler::m_rotateSound)
        .Field("m_unlockSound", &SlotLockHandler::m_unlockSound)
        .Field("m_gettings", &SlotLockHandler::m_gettings)
        .Operation("SlotEnd", &SlotLockHandler::SlotEnd)
        .Operation("TriggerPuzzleEnd", &SlotLockHandler::TriggerPuzzleEnd)
        .Operation("TriggerZoomOut", &SlotLockHandler::TriggerZoomOut)
        .Operation("SwitchGettings", &SlotLockHandler::SwitchGettings);
}

}  // namespace Marlo::Puzzles
