/*
 * Lays out equal cells one axis at a time: Measure gives each slot the cell's size and returns the
 * room of the whole grid, then Arrange turns a child's index into a column or a row. Rows depend
 * on the column count, which may come from the group's own width, so that has to be settled first.
 */
#include "engine/canvas/GridLayoutGroup.h"

namespace Engine {

REGISTER_TYPE(GridLayoutGroup, LayoutGroup);

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::CellSize)
        .Field("spacing", &GridLayoutGroup::Spacing)
        .Field("columns", &GridLayoutGroup::Columns);
}

int GridLayoutGroup::ColumnCount() const {
    constexpr float TOLERANCE = 0.01f;
    // A row has one gap fewer than cells, so one is added to the room: with cells of 100, spacing
    // 10 and 320 inside the padding, 330.01 / 110 gives 3 columns. The tolerance absorbs rounding.
    const float room = GetTransform().Size().x - Padding.x - Padding.z + Spacing.x + TOLERANCE;
    return Columns > 0 ? Columns : std::max(1, static_cast<int>(room / std::max(CellSize.x + Spacing.x, 1.0f)));
}

float GridLayoutGroup::Measure(std::vector<Slot>& slots, Axis axis) const {
    for (Slot& slot : slots) {
        slot.Size = CellSize[axis];
    }
    const int count = static_cast<int>(slots.size());
    // Rows round up: 7 children in 3 columns take (7 + 2) / 3 = 3.
    const int cells = axis == AXIS_X ? std::min(count, ColumnCount()) : (count + ColumnCount() - 1) / ColumnCount();
    return std::max(0.0f, static_cast<float>(cells) * (CellSize[axis] + Spacing[axis]) - Spacing[axis]);
}

void GridLayoutGroup::Arrange(std::vector<Slot>& slots, Axis axis, float room, float needed) const {
    const float first = (room - needed) * SpareRoomBefore(ChildAlignment)[axis];
    for (int index = 0; index < std::ssize(slots); ++index) {
        const int cell = axis == AXIS_X ? index % ColumnCount() : index / ColumnCount();
        slots[index].Start = first + static_cast<float>(cell) * (CellSize[axis] + Spacing[axis]);
    }
}

}  // namespace Engine
