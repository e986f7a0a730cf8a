#pragma once

#include "engine/input/PointerHandlers.h"
#include "puzzles/locks/DrawerButton.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Marlo::Puzzles {

class PuzzleLockBtnFade;

/// A drawer's button that fades to white when it is pressed. It needs a `PuzzleLockBtnFade` above it.
class PuzzleDayMissingCatLockItem : public DrawerButton, public IPointerClickHandler {
public:
    /// It takes no taps while it fades.
    void Display(bool isClick, bool isTween);
    void OnPointerClick(const PointerEventData& pointer) override;

    static void Reflect(TypeBuilder<PuzzleDayMissingCatLockItem>& type);

protected:
    void OnCreate() override;

private:
    void OnFaded();

    Ref<Image> m_back;   ///< The coloured face.
    Ref<Image> m_front;  ///< The white one, over it.
    std::shared_ptr<Sprite> m_whiteCommon;
    std::shared_ptr<Sprite> m_whiteShadow;  ///< The shadowed faces show under the finger.
    std::shared_ptr<Sprite> m_colorShadow;
    std::shared_ptr<Sprite> m_colorCommon;
    Ref<PuzzleLockBtnFade> m_lockFadeBtnHandler;  ///< The nearest above it.
};

}  // namespace Marlo::Puzzles
