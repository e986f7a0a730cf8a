#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/scene/ContentEvent.h"

namespace Engine {

/// Raises an event when a graphic or collider on or below its object is tapped.
class Button : public Selectable, public IPointerClickHandler {
public:
    ContentEvent<> OnClick;

    void OnPointerClick(const PointerEventData& pointer) override;

    static void Reflect(TypeBuilder<Button>& type);
};

}  // namespace Engine
