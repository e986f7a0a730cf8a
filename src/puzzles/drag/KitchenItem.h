#pragma once

#include <optional>

#include "puzzles/drag/PuzzleDragableItem.h"
#include "services/util/Parameter.h"

namespace Marlo::Puzzles {

/// Its `FloatParam` is how done the food is, from 0 to 1.
struct KitchenParameter : Parameter {};

/// Food that reads how done it looks when it is let go.
class KitchenItem : public PuzzleDragableItem {
public:
    /// A shader's value on the object's renderer, or else on its graphic; 0 with neither.
    static float GetPropertyValue(const SceneObject& object, const std::string& propertyName);

    /// None before the first release, and for food that does not cook.
    const std::optional<KitchenParameter>& GetParameter() const { return m_parameter; }
    void OnPointerUp(const PointerEventData& pointer) override;

    static void Reflect(TypeBuilder<KitchenItem>& type);

private:
    std::optional<KitchenParameter> m_parameter;
    Ref<SceneObject> m_relativeMaterial;
    std::string m_relativePropertyName;
};

}  // namespace Marlo::Puzzles
