#pragma once

#include "ui/notebook/puzzles/SortItemHandler.h"

namespace Marlo::UI {

/// The sort puzzle: three cards that are swapped until each lies in its own slot. Their order is not saved.
class NotebookPuzzleSortHandler : public Component {
public:
    Event<> CompletedEvent;

    void Init();
    bool IsGetAllItems() const { return std::ranges::all_of(m_items, &SortItemHandler::IsGetting); }

    // Each calls back with its last card.
    void Hidden(Action callback = {}) { StepAll(&SortItemHandler::Hidden, std::move(callback)); }
    void TriggerStart(Action callback = {});
    void TriggerEnd(Action callback = {}) { StepAll(&SortItemHandler::TriggerEnd, std::move(callback)); }
    void Completed(Action callback = {}) { StepAll(&SortItemHandler::Completed, std::move(callback)); }

    void SwitchItems(SortItemHandler& a, SortItemHandler& b);
    void CheckAnswer();

    void PlayEffectSound() const;
    void PlayDragStartSound() const;
    void PlayDragEndSound() const;

    static void Reflect(TypeBuilder<NotebookPuzzleSortHandler>& type);

private:
    void StepAll(void (SortItemHandler::*step)(Action), Action callback);

    SortPosition m_pos;
    std::string m_spreadSound;
    std::string m_grabSound;
    std::string m_dropSound;
    std::string m_effectSound;
    std::vector<Ref<SortItemHandler>> m_items;
};

}  // namespace Marlo::UI
