#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace Engine {

/// Places its children in cells of one size, row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 CellSize{100};
    Vec2 Spacing{0};
    int Columns = 0;  ///< 0: as many as fit.

    static void Reflect(TypeBuilder<GridLayoutGroup>& type);

private:
    float Measure(std::vector<Slot>& slots, Axis axis) const override;
    void Arrange(std::vector<Slot>& slots, Axis axis, float room, float needed) const override;
    int ColumnCount() const;
};

}  // namespace Engine
