#pragma once

#include "puzzles/drag/PuzzleDragHandler.h"

namespace Engine {
class Animator;
}

namespace Marlo::Puzzles {

class PuzzleDragableGroup;

/// Tidying things away one after another. The view then closes in on what they hid, and taking that ends it.
class PuzzleCleaning : public PuzzleDragHandler {
public:
    /// Gives the next thing its turn; after the last, the zoom.
    void Next();
    void DelayZoomIn() { StartRoutine(ZoomIn()); }
    void TriggerUmberBoxOS();

    static void Reflect(TypeBuilder<PuzzleCleaning>& type);

protected:
    void OnCreate() override;
    void CurrentPuzzle() override;
    /// The last drop does not end it.
    void OnCompleted() override {}
    void GetAllItemsCompleted() override;

private:
    static constexpr int NOT_STARTED = -1;

    Routine ZoomIn();

    std::vector<Ref<PuzzleDragableGroup>> m_targets;
    std::string m_umberBoxOS;
    Ref<Animator> m_offset;   ///< Plays the zoom on the trigger `m_param`.
    Ref<Animator> m_storage;  ///< Unused.
    std::string m_param;
    float m_delayZoomIn = 1;
    std::string m_openSound;
    int m_pointer = NOT_STARTED;
};

}  // namespace Marlo::Puzzles
