#pragma once

#include "puzzles/drag/ComputerResume.h"
#include "puzzles/drag/PuzzleRoutineBase.h"

namespace Marlo::Puzzles {

class PuzzleDayComputerButton;

/// Typing a page: every key, whichever it is, brings the next line.
class PuzzleDayComputer : public PuzzleRoutineBase {
public:
    void PopUpEnd() { ShowOS(OS_End()); }

    static void Reflect(TypeBuilder<PuzzleDayComputer>& type);

protected:
    void OnCreate() override;
    void PreparePopUp() override { m_popUp->SetActive(true); }
    void EnterPopUp() override;

private:
    void LoadResumeTextMultiLang();
    void OnKeyboardClick(int keyId);
    /// Follows whether one key has done all the typing.
    void HandleContext(int keyId);

    ComputerResumeLanguageSplitter m_resumeLanguageSplitter;
    Ref<SceneObject> m_resumeRoot;
    float m_typingFinDelay = 1;  ///< Unused, as is `m_popUpTime`.
    Ref<SceneObject> m_popUp;
    float m_popUpDelay = 2;  ///< Seconds from the last line to the end.
    float m_popUpTime = 6;
    std::vector<Ref<PuzzleDayComputerButton>> m_buttons;
    std::string m_typingSound;
    std::string m_triggerSameButtonAchievement;
    std::size_t m_pointer = 0;  ///< The next line.
    Ref<ComputerResume> m_resumeText;
    std::optional<int> m_clickContext;  ///< The first key that was pressed.
    bool m_isAchievementMatch = true;
};

}  // namespace Marlo::Puzzles
