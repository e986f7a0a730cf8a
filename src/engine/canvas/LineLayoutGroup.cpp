/*
 * Lines children up along one direction and aligns each by itself across it. Measure takes each
 * size from the child's preference or its present rectangle, and Arrange then shares out the room
 * that is left, or puts it around the children as the alignment says.
 */
#include "engine/canvas/LineLayoutGroup.h"

namespace Engine {

REGISTER_TYPE(LineLayoutGroup, LayoutGroup);
REGISTER_TYPE(HorizontalLayoutGroup, LineLayoutGroup);
REGISTER_TYPE(VerticalLayoutGroup, LineLayoutGroup);

void LineLayoutGroup::Reflect(TypeBuilder<LineLayoutGroup>& type) {
    type.Field("spacing", &LineLayoutGroup::Spacing)
        .Field("controlWidth", &LineLayoutGroup::ControlWidth)
        .Field("controlHeight", &LineLayoutGroup::ControlHeight)
        .Field("expandWidth", &LineLayoutGroup::ExpandWidth)
        .Field("expandHeight", &LineLayoutGroup::ExpandHeight);
}

float LineLayoutGroup::Measure(std::vector<Slot>& slots, Axis axis) const {
    float sum = 0;
    float largest = 0;
    for (Slot& slot : slots) {
        slot.Size = Controls(axis) ? PreferredSizeOf(slot.Child->Owner(), axis) : slot.Child->Size()[axis];
        sum += slot.Size + Spacing;
        largest = std::max(largest, slot.Size);
    }
    // The sum holds one gap too many: three children of 50 with spacing 10 add up to 180 but need
    // 170. Across the line, the largest child decides.
    return axis == m_direction && !slots.empty() ? sum - Spacing : largest;
}

void LineLayoutGroup::Arrange(std::vector<Slot>& slots, Axis axis, float room, float needed) const {
    const bool expands = axis == AXIS_X ? ExpandWidth : ExpandHeight;
    const float before = SpareRoomBefore(ChildAlignment)[axis];
    if (axis != m_direction) {
        for (Slot& slot : slots) {
            if (Controls(axis)) {
                // A controlled child fills the room if it expands; otherwise it keeps its
                // preferred size, cut to the room.
                slot.Size = expands ? room : std::min(slot.Size, room);
            }
            slot.Start = (room - slot.Size) * before;
        }
        return;
    }

    const float spare = room - needed;
    // With room 300 and 240 needed, three children get 20 more each. Nothing is shared when they
    // overflow.
    const float share = expands && spare > 0 && !slots.empty() ? spare / static_cast<float>(slots.size()) : 0;
    float position = share > 0 ? 0 : spare * before;
    for (Slot& slot : slots) {
        const float cell = slot.Size + share;
        // A child that is not controlled keeps its size and is aligned within its larger cell.
        slot.Size = Controls(axis) ? cell : slot.Size;
        slot.Start = position + (cell - slot.Size) * before;
        position += cell + Spacing;
    }
}

}  // namespace Engine
