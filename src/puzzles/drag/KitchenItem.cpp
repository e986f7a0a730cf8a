/*
 * Reads a shader value off a related object at the moment the food is let go and keeps it as the
 * item's parameter. The value is stored before the base class handles the release, so whatever the
 * base sets off already finds the new reading.
 */
#include "puzzles/drag/KitchenItem.h"

#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(KitchenItem, PuzzleDragableItem);

float KitchenItem::GetPropertyValue(const SceneObject& object, const std::string& propertyName) {
    if (const Renderer* renderer = object.GetComponent<Renderer>()) {
        // Only an override on this renderer counts. Without one the result is 0, whatever value
        // the material itself holds.
        return renderer->Overrides.FindVector(propertyName).value_or(Vec4(0)).x;
    }
    const Graphic* graphic = object.GetComponent<Graphic>();
    return graphic ? graphic->GetMaterial()->GetFloat(propertyName) : 0;
}

void KitchenItem::OnPointerUp(const PointerEventData& pointer) {
    if (m_relativeMaterial && !m_relativePropertyName.empty()) {
        // Makes a fresh parameter each time, so a later release replaces the earlier reading.
        m_parameter.emplace().FloatParam = GetPropertyValue(*m_relativeMaterial, m_relativePropertyName);
    }
    PuzzleDragableItem::OnPointerUp(pointer);
}

void KitchenItem::Reflect(TypeBuilder<KitchenItem>& type) {
    type.Field("m_relativeMaterial", &KitchenItem::m_relativeMaterial)
        .Field("m_relativePropertyName", &KitchenItem::m_relativePropertyName);
}

}  // namespace Marlo::Puzzles
