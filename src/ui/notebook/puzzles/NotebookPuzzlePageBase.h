#pragma once

#include "services/events/ActionEvent.h"
#include "services/language/LanguageSetting.h"

namespace Engine {
class Image;
}

namespace Marlo::UI {

class NotebookManager;

enum class MemoryState {
    Empty,
    OS,  ///< Some pieces are owned.
    GetAllItems,
    PuzzleStart,
    PuzzleEnd,
    FXCombine,
    ColorfulImage,
    PuzzleClose,  ///< The picture is appearing.
    PuzzlePending,
    Completed,
    Unknown = 99,
};
REFLECT_ENUM(MemoryState, Empty, OS, GetAllItems, PuzzleStart, PuzzleEnd, FXCombine, ColorfulImage, PuzzleClose,
             PuzzlePending, Completed, Unknown)

/// A page whose items are the pieces of a puzzle. Its state is not saved: a loaded game gets the pieces anew.
class NotebookPuzzlePageBase : public Component {
public:
    virtual void Display(MemoryState) {}
    virtual void PlayFXAppear() {}
    /// The appear effect's last event.
    virtual void TriggerFXAppearEnd() {}
    virtual void LoadRecord() {}

    MemoryState State() const { return m_state; }
    void PuzzleStart() { Display(MemoryState::PuzzleStart); }
    void PuzzleEnd() { Display(MemoryState::PuzzleEnd); }
    void PuzzlePending() { Display(MemoryState::PuzzlePending); }

    /// While it listens, the end of a memory scene closes the puzzle.
    void AddEventListener();
    void RemoveEventListener();

    static void Reflect(TypeBuilder<NotebookPuzzlePageBase>& type);

protected:
    void OnDisable() override;

    NotebookManager& Notebook() const;
    /// Stores the state, and offers the tap area in the two states that take a tap.
    void SetState(MemoryState state);
    /// With every piece owned: shows a passed puzzle as completed, or starts by itself if it should.
    void OnAllItems();
    /// Tells the story that the puzzle is solved.
    void AnnounceEnd();
    static void ShowOS(const std::string& key);
    void ShowColorfulImages(bool isShow);
    Routine DelayInvoke(float seconds, Action callback);
    Routine DelayDisplay(float seconds, MemoryState state);

    std::vector<Ref<Image>> m_colorfulImages;
    std::string m_puzzleKey;
    Ref<SceneObject> m_trigger;
    LanguagePair OSPair_NoEnter;
    std::string OS_Start;
    std::string OS_Undone;
    std::string OS_PuzzleEnd;
    std::string OS_FXEnd;
    bool m_isAutoEnterPuzzle = false;
    MemoryState m_state = MemoryState::Unknown;
    int m_itemCount = 0;

private:
    void OnAction(const ActionEvent& event);
};

}  // namespace Marlo::UI
