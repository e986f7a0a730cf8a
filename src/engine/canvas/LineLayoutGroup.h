#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace Engine {

/// Places its children one after another.
class LineLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ControlWidth = false;  ///< The children get their preferred width instead of keeping their own.
    bool ControlHeight = false;
    bool ExpandWidth = false;  ///< The children share the spare width, and fill it if that is controlled.
    bool ExpandHeight = false;

    static void Reflect(TypeBuilder<LineLayoutGroup>& type);

protected:
    explicit LineLayoutGroup(Axis direction) : m_direction(direction) {}

private:
    float Measure(std::vector<Slot>& slots, Axis axis) const override;
    void Arrange(std::vector<Slot>& slots, Axis axis, float room, float needed) const override;
    bool Controls(Axis axis) const { return axis == AXIS_X ? ControlWidth : ControlHeight; }

    Axis m_direction;
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(AXIS_X) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(AXIS_Y) {}
};

}  // namespace Engine
