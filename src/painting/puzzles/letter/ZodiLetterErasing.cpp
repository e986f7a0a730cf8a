/*
 * Rubs out the letter's writing with an animated eraser. Init comes first, as it stores the canvas
 * that the other methods use; EnabledErase then puts the writing on that canvas, and PlayErase
 * returns the tween that removes it.
 */
#include "painting/puzzles/letter/ZodiLetterErasing.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/BackLayerController.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/ScreenCameraController.h"
#include "painting/tools/EraserController.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(ZodiLetterErasing, Component);

void ZodiLetterErasing::Reflect(TypeBuilder<ZodiLetterErasing>& type) {
    type.Field("LetterContent", &ZodiLetterErasing::LetterContent)
        .Field("m_eraserController", &ZodiLetterErasing::m_eraserController)
        .Field("EraseTime", &ZodiLetterErasing::EraseTime)
        .Field("FadeTime", &ZodiLetterErasing::FadeTime);
}

void ZodiLetterErasing::Init(CanvasController& canvas, ScreenCameraController& input) {
    m_canvas = &canvas;
    m_eraserController->Init(input);
}

void ZodiLetterErasing::EnabledErase() {
    // Left on, this picture would still show the writing after the canvas has faded.
    LetterContent->SetEnabled(false);
    m_canvas->ClearCanvas(LetterContent->GetSprite()->GetTexture());
    // An earlier fade may have left the layer at 0, with nothing to see fading.
    m_canvas->BackLayerController->Image().SetAlpha(1);
}

Tween ZodiLetterErasing::PlayErase() {
    // Both parts start together, so the whole ends with the longer one.
    return Sequence::Create()
        .Join(m_eraserController->PlayEraserAnim(EraseTime))
        .Join(Tweens::Fade(m_canvas->BackLayerController->Image(), 0, FadeTime));
}

}  // namespace Marlo::Puzzles
