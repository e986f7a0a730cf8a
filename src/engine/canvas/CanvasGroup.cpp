/*
 * Registers the group type for content and folds the groups on and above an object into one
 * effect. The upward walk serves callers that start in the middle of a tree and carry no product
 * down from the root.
 */
#include "engine/canvas/CanvasGroup.h"

namespace Engine {

REGISTER_TYPE(CanvasGroup, Component);

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::Interactable)
        .Field("blocksRaycasts", &CanvasGroup::BlocksRaycasts)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", [](CanvasGroup& group, bool isOn) { group.Interactable = isOn; })
        .Operation("SetBlocksRaycasts", [](CanvasGroup& group, bool isOn) { group.BlocksRaycasts = isOn; });
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject* object) {
    Effect effect;
    for (; object; object = object->Parent()) {
        // A disabled group is skipped, but the walk goes on above it. Alpha 0.5 under 0.5 comes to
        // 0.25, and a single false on the way up stays false.
        if (const auto* group = object->GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
            effect.Alpha *= group->m_alpha;
            effect.Interactable &= group->Interactable;
            effect.BlocksRaycasts &= group->BlocksRaycasts;
        }
    }
    return effect;
}

}  // namespace Engine
