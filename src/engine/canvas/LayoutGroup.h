#pragma once

#include <array>

#include "engine/canvas/Alignment.h"
#include "engine/canvas/LayoutController.h"

namespace Engine {

/// Places its active children. It moves them only when the arrangement changes, so they can be tweened.
class LayoutGroup : public LayoutController {
public:
    Vec4 Padding{0};  ///< Left, bottom, right, top.
    Alignment ChildAlignment = Alignment::TopLeft;

    /// The size that holds the children and the padding.
    float PreferredSize(Axis axis) const;

    static void Reflect(TypeBuilder<LayoutGroup>& type);

protected:
    /// A child's place along one axis, from the left or from the top of the room inside the padding.
    struct Slot {
        Ref<Transform> Child;
        float Start = 0;
        float Size = 0;

        bool operator==(const Slot&) const = default;
    };

    /// Sizes the slots as their children prefer, and gives the room that they need together.
    virtual float Measure(std::vector<Slot>& slots, Axis axis) const = 0;
    /// Places measured slots in `room`, of which they need `needed`.
    virtual void Arrange(std::vector<Slot>& slots, Axis axis, float room, float needed) const = 0;

    void OnEnable() override;

private:
    void PlaceChildren(Axis axis) final;
    std::vector<Slot>& GatherSlots() const;

    mutable std::vector<Slot> m_slots;
    std::array<std::vector<Slot>, 2> m_applied;  ///< By axis.
};

}  // namespace Engine
