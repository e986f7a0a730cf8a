/*
 * A click gives the line configuration this brush and saves the brush's name under the name of the
 * configuration's object. Init later compares that saved name with its own brush to set the toggle
 * and restore the choice. Buttons for one configuration therefore share a key, and their brushes
 * need different names.
 */
#include "painting/kit/controls/ChangeBrushOnClickController.h"

#include "engine/canvas/Toggle.h"
#include "engine/input/PointerEventData.h"
#include "engine/system/Preferences.h"
#include "painting/kit/Brush.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

void ChangeBrushOnClickController::Init() {
    if (!LineConfig) {
        Log::Error("LineConfig must be provided");
    } else if (!Brush) {
        Log::Error("Brush could not be null here");
    } else if (auto* toggle = GetComponent<Toggle>()) {
        const std::string saved = Preferences::GetString(LineConfig->Owner().Name());
        // With nothing saved yet, the brush that the line already has decides which toggle is on,
        // so the first run keeps its default.
        const bool isChosen = saved.empty() ? LineConfig->Brush == Brush : saved == Brush->Name();
        toggle->SetOn(isChosen);
        if (isChosen) {
            LineConfig->Brush = Brush;
        }
    }
}

void ChangeBrushOnClickController::OnPointerClick(const PointerEventData&) {
    if (LineConfig && Brush) {
        LineConfig->Brush = Brush;
        Preferences::SetString(LineConfig->Owner().Name(), Brush->Name());
        Preferences::Save();
    }
}

REGISTER_TYPE(ChangeBrushOnClickController, Component);

void ChangeBrushOnClickController::Reflect(TypeBuilder<ChangeBrushOnClickController>& type) {
    type.Field("LineConfig", &ChangeBrushOnClickController::LineConfig)
        .Field("Brush", &ChangeBrushOnClickController::Brush)
        .Operation("Init", &ChangeBrushOnClickController::Init);
}

}  // namespace TuschWerk
