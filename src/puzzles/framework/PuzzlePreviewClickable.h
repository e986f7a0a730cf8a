#pragma once

#include "engine/input/PointerHandlers.h"
#include "services/Marlo.h"

namespace Marlo::Puzzles {

enum class PuzzlePreviewType { Unknown, Interactable, Background };
REFLECT_ENUM(PuzzlePreviewType, Unknown, Interactable, Background)

/// An area that answers taps while its puzzle is only looked at: with a line, or by leaving.
class PuzzlePreviewClickable : public Component, public IPointerClickHandler {
public:
    PuzzlePreviewType Type = PuzzlePreviewType::Unknown;
    Event<PuzzlePreviewType> OnClickAction;

    void InitAction(Callback<void(PuzzlePreviewType)> action) { OnClickAction.Add(std::move(action)); }
    void OnPointerClick(const PointerEventData&) override { OnClickAction.Invoke(Type); }

    static void Reflect(TypeBuilder<PuzzlePreviewClickable>& type);
};

}  // namespace Marlo::Puzzles
