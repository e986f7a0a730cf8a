/*
 * Runs the cards as a group. Init collects them and subscribes to their events, and the group
 * steps go out to each card through StepAll. A drop raises SwitchEvent, SwitchItems moves both
 * cards, and the end of the second move runs CheckAnswer, which raises CompletedEvent once every
 * card is in place. Init must come first, since the rest works on the list that it fills.
 */
#include "ui/notebook/puzzles/NotebookPuzzleSortHandler.h"

#include "services/audio/PraxAudioManager.h"

namespace Marlo::UI {

REGISTER_TYPE(NotebookPuzzleSortHandler, Component);

void NotebookPuzzleSortHandler::Reflect(TypeBuilder<NotebookPuzzleSortHandler>& type) {
    type.Field("m_pos", &NotebookPuzzleSortHandler::m_pos)
        .Field("m_spreadSound", &NotebookPuzzleSortHandler::m_spreadSound)
        .Field("m_grabSound", &NotebookPuzzleSortHandler::m_grabSound)
        .Field("m_dropSound", &NotebookPuzzleSortHandler::m_dropSound)
        .Field("m_effectSound", &NotebookPuzzleSortHandler::m_effectSound);
}

void NotebookPuzzleSortHandler::Init() {
    // Inactive cards are included, since Hidden switches the cards' objects off.
    for (SortItemHandler* card : GetComponentsInChildren<SortItemHandler>(Inactive::Include)) {
        card->Init(m_pos);
        card->SwitchEvent.Add({this, &NotebookPuzzleSortHandler::SwitchItems});
        card->BeginDragEvent.Add({this, &NotebookPuzzleSortHandler::PlayDragStartSound});
        card->EndDragEvent.Add({this, &NotebookPuzzleSortHandler::PlayDragEndSound});
        m_items.emplace_back(card);
    }
}

void NotebookPuzzleSortHandler::TriggerStart(Action callback) {
    StepAll(&SortItemHandler::TriggerStart, std::move(callback));
    PraxAudioManager::I()->PlaySoundOneShotMono(m_spreadSound);
}

void NotebookPuzzleSortHandler::SwitchItems(SortItemHandler& a, SortItemHandler& b) {
    // With a in Left dropped on b in Center, a goes to Center and b to Left. The check waits for
    // b's move, because a key changes only on arrival.
    const SortKey vacated = a.Key();
    a.Switch(b.Key());
    b.Switch(vacated, {this, &NotebookPuzzleSortHandler::CheckAnswer});
}

void NotebookPuzzleSortHandler::CheckAnswer() {
    if (std::ranges::all_of(m_items, &SortItemHandler::IsCompleted)) {
        CompletedEvent.Invoke();
    }
}

void NotebookPuzzleSortHandler::PlayEffectSound() const { PraxAudioManager::I()->PlaySoundOneShotMono(m_effectSound); }

void NotebookPuzzleSortHandler::PlayDragStartSound() const { PraxAudioManager::I()->PlaySoundOneShotMono(m_grabSound); }

void NotebookPuzzleSortHandler::PlayDragEndSound() const { PraxAudioManager::I()->PlaySoundOneShotMono(m_dropSound); }

void NotebookPuzzleSortHandler::StepAll(void (SortItemHandler::*step)(Action), Action callback) {
    // Only the last card in the list gets the callback, so it runs once for the group; with no
    // cards it does not run.
    for (SortItemHandler* card : m_items) {
        (card->*step)(card == m_items.back() ? callback : Action());
    }
}

}  // namespace Marlo::UI
