/*
 * Walks down the object tree to size and place rectangles, finishing one axis for the whole tree
 * before it starts the other. An object is sized and its children placed before the walk goes on
 * to them, so a child works with what its parent gave it. Preferred sizes flow the other way, from
 * the children up to the group that asks.
 */
#include "engine/canvas/LayoutController.h"

#include <utility>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LayoutGroup.h"

namespace Engine {
namespace {

// Treats a disabled component as absent, so the next source of a size gets its turn.
template <class T>
const T* Enabled(const SceneObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace

REGISTER_TYPE(LayoutController, Component);

void LayoutController::Rebuild(SceneObject& object) {
    Apply(object, AXIS_X);
    Apply(object, AXIS_Y);
}

void LayoutController::Apply(SceneObject& object, Axis axis) {
    // Two passes over the components, so that one which sizes the object does so before another
    // places children in it, whatever their order on the object.
    for (const auto step : {&LayoutController::SizeSelf, &LayoutController::PlaceChildren}) {
        for (const std::unique_ptr<Component>& component : object.Components()) {
            auto* controller = dynamic_cast<LayoutController*>(component.get());
            if (controller && controller->IsEnabled()) {
                (controller->*step)(axis);
            }
        }
    }
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) {
            Apply(*child, axis);
        }
    }
}

float LayoutController::PreferredSizeOf(const SceneObject& object, Axis axis) {
    if (const auto* element = Enabled<LayoutElement>(object)) {
        // Tests whether a size is set, not whether it is above zero: a preferred width of 0
        // counts. An axis left unset falls through to the group or the graphic.
        if (const auto size = axis == AXIS_X ? element->PreferredWidth : element->PreferredHeight) {
            return *size;
        }
    }
    if (const auto* group = Enabled<LayoutGroup>(object)) {
        return group->PreferredSize(axis);
    }
    if (const auto* graphic = Enabled<Graphic>(object)) {
        return axis == AXIS_X ? graphic->PreferredWidth() : graphic->PreferredHeight();
    }
    return object.GetTransform().Size()[axis];
}

bool LayoutController::IsTopmost() const {
    for (const SceneObject* above = Owner().Parent(); above; above = above->Parent()) {
        if (Enabled<LayoutController>(*above)) {
            return false;
        }
    }
    return true;
}

void LayoutController::OnEnable() {
    // The flag stays set, so enabling the controller again does not list it twice.
    if (!std::exchange(m_isListed, true)) {
        Runtime::Service<CanvasSystem>().Add(*this);
    }
    Rebuild(Owner());
}

}  // namespace Engine
