#pragma once

#include "ui/notebook/puzzles/NotebookPuzzlePageBase.h"

namespace Engine {
class Animator;
}

namespace Marlo::UI {

class NotebookPuzzleSortHandler;

/// The page with the cards to sort. It can be played once all of them are owned.
class NotebookFamiliarPaintingPage : public NotebookPuzzlePageBase {
public:
    void Init();
    /// Bound to each card's `GetItemEvent`.
    void OnGetting();
    /// Bound to the tap area.
    void OnClick();

    void Display(MemoryState state) override;
    void PlayFXAppear() override;
    void TriggerFXAppearEnd() override;

    static void Reflect(TypeBuilder<NotebookFamiliarPaintingPage>& type);

protected:
    void OnCreate() override;

private:
    Ref<NotebookPuzzleSortHandler> m_puzzle;
    float m_timeCombine = 0;
    Ref<SceneObject> m_fxCombine;
    Ref<Animator> m_fxAppear;
};

}  // namespace Marlo::UI
