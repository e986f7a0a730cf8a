/*
 * Fills the brush from a pigment: the colour is taken from the image on the same object, the
 * pigment's identity from m_color.
 */
#include "painting/tools/ChangeInkColor.h"

#include "engine/canvas/Image.h"
#include "painting/tools/InkController.h"

namespace Marlo::Puzzles {

void ChangeInkColor::OnStart() {
    // A missing controller is reported once here, and later taps then do nothing.
    if (!InkController) {
        Log::Warning("Change Ink Component doesn't set with ink controller");
    }
}

void ChangeInkColor::ChangeAndFillInk() {
    if (InkController) {
        // The image is used unchecked, so the object must carry one.
        InkController->FillInkWith(GetComponent<Image>()->GetColor(), m_color);
    }
}

REGISTER_TYPE(ChangeInkColor, Component);

void ChangeInkColor::Reflect(TypeBuilder<ChangeInkColor>& type) {
    type.Field("InkController", &ChangeInkColor::InkController)
        .Field("m_color", &ChangeInkColor::m_color)
        .Operation("ChangeAndFillInk", &ChangeInkColor::ChangeAndFillInk)
        .Operation("SetPigmentColor", &ChangeInkColor::SetPigmentColor);
}

}  // namespace Marlo::Puzzles
