/*
 * Runs the layout that derived groups fill in: it gathers the children that take part, lets
 * Measure size their slots and Arrange place them inside the padding, and writes the outcome to
 * the transforms. The last outcome is kept for each axis, and children are touched only when a new
 * one differs.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/LayoutElement.h"

namespace Engine {
namespace {

/// Left or top, and right or bottom.
Vec2 PaddingAlong(Vec4 padding, Axis axis) {
    // Top comes before bottom, because slots are counted downwards.
    return axis == AXIS_X ? Vec2(padding.x, padding.z) : Vec2(padding.w, padding.y);
}

/// Hangs a rectangle from its parent's top left corner, `start` to the right of it or below it.
void Place(Transform& child, Axis axis, float start, float size) {
    // Read before the anchors change, since a stretched child's size depends on them. The other
    // axis keeps this size.
    Vec2 sizes = child.Size();
    sizes[axis] = size;
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta(sizes);

    Vec2 position = child.AnchoredPosition();
    // Y points up while `start` counts down: start 10, size 40 and a pivot in the middle give -10
    // - 20 = -30.
    position[axis] = axis == AXIS_X ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

}  // namespace

REGISTER_TYPE(LayoutGroup, LayoutController);

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::Padding).Field("childAlignment", &LayoutGroup::ChildAlignment);
}

std::vector<LayoutGroup::Slot>& LayoutGroup::GatherSlots() const {
    // One buffer serves every call on this group, so the next call overwrites the list that this
    // one returned.
    m_slots.clear();
    for (SceneObject* child : Owner().Children()) {
        const auto* element = child->GetComponent<LayoutElement>();
        if (child->IsActiveSelf() && !(element && element->IsEnabled() && element->IgnoreLayout)) {
            m_slots.push_back({.Child = &child->GetTransform()});
        }
    }
    return m_slots;
}

float LayoutGroup::PreferredSize(Axis axis) const {
    const Vec2 padding = PaddingAlong(Padding, axis);
    return padding[0] + Measure(GatherSlots(), axis) + padding[1];
}

void LayoutGroup::PlaceChildren(Axis axis) {
    const Vec2 padding = PaddingAlong(Padding, axis);
    std::vector<Slot>& slots = GatherSlots();
    const float needed = Measure(slots, axis);
    Arrange(slots, axis, GetTransform().Size()[axis] - padding[0] - padding[1], needed);
    for (Slot& slot : slots) {
        slot.Start += padding[0];
    }
    // Slots also compare their child, so a new order of equal children counts as a change.
    if (slots != m_applied[axis]) {
        m_applied[axis] = slots;
        for (const Slot& slot : slots) {
            Place(*slot.Child, axis, slot.Start, slot.Size);
        }
    }
}

void LayoutGroup::OnEnable() {
    // Cleared before the base class rebuilds, so that enabling the group places its children even
    // if nothing in the arrangement changed.
    m_applied = {};
    LayoutController::OnEnable();
}

}  // namespace Engine
