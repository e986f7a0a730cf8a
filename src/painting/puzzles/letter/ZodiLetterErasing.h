#pragma once

#include "engine/animation/Tween.h"
#include "painting/kit/TuschWerk.h"
#include "services/Marlo.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace TuschWerk {
class CanvasController;
class ScreenCameraController;
}  // namespace TuschWerk

namespace Marlo::Puzzles {

class EraserController;

/// Rubs out what is written on the letter.
class ZodiLetterErasing : public Component {
public:
    Ref<Image> LetterContent;
    float EraseTime = 0;
    float FadeTime = 0;

    void Init(CanvasController& canvas, ScreenCameraController& input);
    /// Moves the writing onto the canvas, where the eraser can reach it.
    void EnabledErase();
    Tween PlayErase();

    static void Reflect(TypeBuilder<ZodiLetterErasing>& type);

private:
    Ref<EraserController> m_eraserController;
    Ref<CanvasController> m_canvas;
};

}  // namespace Marlo::Puzzles
