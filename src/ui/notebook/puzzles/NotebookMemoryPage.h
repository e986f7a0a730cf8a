#pragma once

#include "ui/notebook/puzzles/NotebookPuzzlePageBase.h"

namespace Engine {
class Animator;
}

namespace Marlo::UI {

class NotebookPuzzleJigsawBase;

/// A page with a jigsaw. It can be played from two pieces on, and left half way until all are found.
class NotebookMemoryPage : public NotebookPuzzlePageBase {
public:
    Event<NotebookPuzzlePageBase&> PuzzleStartEvent;

    void Init();
    /// Bound to each piece's `GetItemEvent`.
    void OnGetting();
    /// Bound to the tap area.
    void OnClick();

    /// Does nothing for the state that it is in.
    void Display(MemoryState state) override;
    void PlayFXAppear() override;
    void TriggerFXAppearEnd() override;
    void LoadRecord() override;

    static void Reflect(TypeBuilder<NotebookMemoryPage>& type);

protected:
    void OnDestroy() override { ReleaseBackKey(); }

private:
    void StartBoard();
    void FinishBoard();
    void LeaveBoard();
    /// An empty action swallows the key.
    void HoldBackKey(Action action);
    void ReleaseBackKey();

    Ref<NotebookPuzzleJigsawBase> m_puzzle;
    Ref<SceneObject> m_pointFocus;
    float m_timeAppear = 0;
    Ref<Animator> m_fxAppear;
    std::vector<ActionEvent> m_afterPuzzleEndEvents;  ///< Raised when the book is closed after the puzzle.
    bool m_holdsBackKey = false;
};

class NotebookUmberPicturePage : public NotebookMemoryPage {};

}  // namespace Marlo::UI
