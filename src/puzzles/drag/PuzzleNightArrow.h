#pragma once

#include "puzzles/drag/PuzzleDragHandler.h"

namespace Marlo::Puzzles {

/// A picture at night that leads to a lock puzzle, and can be completed once that is solved.
class PuzzleNightArrow : public PuzzleDragHandler {
public:
    void InitView() override;
    /// Cross-fades to the lock puzzle.
    void TriggerKitchenLockPuzzle();
    void CompletePuzzle() { OnCompleted(); }

    static void Reflect(TypeBuilder<PuzzleNightArrow>& type);

protected:
    /// Passes the puzzle and lets the story go on. The picture stays until the player leaves it.
    void OnCompleted() override;

private:
    void InitExtraPuzzle();
    void LoadLockPuzzle();
    void CrossFadeToLock();

    std::string m_puzzleKey;  ///< Of the lock; may be empty.
    float m_crossFadeTime = 1;
    Ref<SceneObject> m_before;  ///< Shown while the lock is due. Both are optional.
    Ref<SceneObject> m_after;   ///< Shown once it is passed.
    std::string m_clickedSound;
    float DelayAfterOS = 2;  ///< Unused.
    ContentEvent<> OnPuzzleEnter;
    ContentEvent<> OnCompleteEnter;
    bool m_isComplete = false;
};

}  // namespace Marlo::Puzzles
