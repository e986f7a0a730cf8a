#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/ContentEvent.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Moves its content inside the content's parent, the viewport, by drags and by the wheel.
///
/// The content glides on after a drag and stops at its edges. The viewport needs a mask to hide the
/// rest, and a graphic to take the pointer.
class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<Transform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    ContentEvent<Vec2> OnValueChanged;  ///< With the normalised position.

    /// (0, 0) shows the content's bottom left, and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;
    void OnScroll(const PointerEventData& pointer) override;

    static void Reflect(TypeBuilder<ScrollView>& type);

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// How much of the content does not fit in the viewport.
    Vec2 Overhang() const;
    /// From the content's bottom left to the viewport's.
    Vec2 Scrolled() const;
    void MoveContent(Vec2 distance);

    std::optional<Vec2> m_dragPoint;  ///< In the viewport's space.
    Vec2 m_draggedThisFrame{0};
    Vec2 m_velocity{0};
};

}  // namespace Engine
