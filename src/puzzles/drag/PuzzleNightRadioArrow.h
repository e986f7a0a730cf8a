#pragma once

#include "puzzles/drag/PuzzleNightArrow.h"

namespace Engine {
class EventTrigger;
class Image;
}  // namespace Engine

namespace Marlo::Puzzles {

/// A night picture with a panel that one tap opens, and that another tap or leaving closes.
class PuzzleNightRadioArrow : public PuzzleNightArrow {
public:
    void Init(Marlo::Chapter chapter) override;
    void TriggerOpen(bool isOpen);

    static void Reflect(TypeBuilder<PuzzleNightRadioArrow>& type);

protected:
    void OnBackClick() override;

private:
    void OnOpenButtonClick() { TriggerOpen(true); }
    void OnNotchClick() { TriggerOpen(false); }

    Ref<EventTrigger> m_openBtn;
    Ref<EventTrigger> m_notch;
    Ref<Image> m_open;
    Ref<Image> m_close;
    std::string m_openNotchSound;
    std::string m_closeNotchSound;
    bool m_isOpen = false;
};

}  // namespace Marlo::Puzzles
