#pragma once

#include "puzzles/locks/SlotLockHandler.h"

namespace Engine {
class CanvasGroup;
}

namespace Marlo::Puzzles {

/// The lock of a door, whose picture fades from shut to open.
class StoreroomDoorLock : public SlotLockHandler {
public:
    void Display(bool isOpen, bool isTween, Action fnCompleted);
    /// Opens the door, and then ends the puzzle.
    void TriggerBlackMask() { Display(true, true, {this, &StoreroomDoorLock::TriggerPuzzleEnd}); }

    static void Reflect(TypeBuilder<StoreroomDoorLock>& type);

protected:
    void OnCreate() override;

private:
    Ref<CanvasGroup> m_close;
    Ref<CanvasGroup> m_open;  ///< Drawn over the other.
    float m_time = 0.5f;
    float m_delay = 1;
    std::string m_openSound;
};

}  // namespace Marlo::Puzzles
