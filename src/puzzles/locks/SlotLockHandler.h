#pragma once

#include "puzzles/framework/PuzzleBase.h"

namespace Marlo::Puzzles {

class SlotHandler;

/// A lock of reels, which opens when each shows its answer. The template plays the opening; the puzzle ends when
/// its items are taken, or through `TriggerPuzzleEnd`.
class SlotLockHandler : public PuzzleBase {
public:
    /// Unlocks it.
    void SlotEnd();
    void TriggerPuzzleEnd();
    void TriggerZoomOut() { m_zoomOutEvent.Invoke(); }
    /// Sets whether the items of `m_gettings` can be taken.
    void SwitchGettings(bool isShow);

    static void Reflect(TypeBuilder<SlotLockHandler>& type);

protected:
    void OnCreate() override;
    void BeforePuzzle() override { StopSlots(); }
    void CurrentPuzzle() override;
    void AfterPuzzle() override;
    void OnInteractableClick() override;
    void GetAllItemsCompleted() override { TriggerPuzzleEnd(); }

private:
    void StopSlots();
    void OnClick();
    void CheckAnswer();

    ContentEvent<> m_slotStartEvent;
    float m_delayOSFinalStep = 0;
    ContentEvent<> m_slotEndEvent;
    ContentEvent<> m_zoomOutEvent;
    ContentEvent<> m_afterPuzzleEvent;
    ContentEvent<> m_onPreviewBoxClicked;  ///< Only before the puzzle is due.
    std::string m_rotateSound;
    std::string m_unlockSound;
    std::vector<Ref<PuzzleItemGetter>> m_gettings;
    std::vector<Ref<SlotHandler>> m_slots;
    bool m_isUnlocked = false;  ///< It stays so if the player leaves and comes back.
};

}  // namespace Marlo::Puzzles
