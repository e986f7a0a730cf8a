/*
 * Sorts the components of one object into typed slots in a single pass, so that painting and hit
 * tests share the same view of it.
 */
#include "engine/canvas/CanvasNode.h"

#include "engine/canvas/Book.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"

namespace Engine {
namespace {

// True means that the type matched, not that the slot was filled: a disabled component ends the
// caller's chain and leaves the slot free for a later, enabled one.
template <class T>
bool Take(Component& component, T*& slot) {
    T* match = slot ? nullptr : dynamic_cast<T*>(&component);
    if (match && component.IsEnabled()) {
        slot = match;
    }
    return match != nullptr;
}

}  // namespace

CanvasNode::CanvasNode(const SceneObject& object) : isApart(!object.IsActive()) {
    if (isApart) {
        return;
    }
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (component.get() == &object.GetTransform() || Take(*component, graphic) || Take(*component, group) ||
            Take(*component, mask) || Take(*component, rectMask) || Take(*component, book)) {
            continue;
        }
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            isApart = !canvas->IsEnabled() || canvas->OverrideSorting;
        }
    }
    // A mask takes its shape from the graphic's quads, so without an enabled graphic it does not
    // limit the children.
    if (!graphic) {
        mask = nullptr;
    }
}

}  // namespace Engine
