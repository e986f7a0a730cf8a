#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/input/physics/ContactHandlers.h"
#include "services/input/CursorHover.h"
#include "ui/notebook/NotebookItem.h"

namespace Engine {
class BoxCollider2D;
}

namespace Marlo::UI {

enum class SortKey { Left, Center, Right, Unknown };
REFLECT_ENUM(SortKey, Left, Center, Right, Unknown)

/// The three slots.
struct SortPosition {
    Ref<Transform> PosLeft;
    Ref<Transform> PosCenter;
    Ref<Transform> PosRight;

    /// In the world; zero for `Unknown`.
    Vec3 GetPosition(SortKey key) const;
    static void Reflect(TypeBuilder<SortPosition>& type);
};

/// A card of the sort puzzle. Dropped on another, it changes places with that one.
class SortItemHandler : public Component,
                        public IPointerDownHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IContactHandler2D,
                        public ICursorHoverable {
public:
    Event<SortItemHandler&, SortItemHandler&> SwitchEvent;  ///< This card, and the one that it was dropped on.
    Event<> BeginDragEvent;
    Event<> EndDragEvent;

    void Init(const SortPosition& slots);
    /// The slot that it lies in; it changes at the end of a move.
    SortKey Key() const { return m_key; }
    bool IsCompleted() const { return m_key == m_endPos; }
    bool IsGetting() const { return m_item->IsOwned(); }

    /// Does nothing, and does not call back, for `Unknown`.
    void Move(SortKey key, float seconds, Action callback = {});
    void Switch(SortKey key, Action callback = {});
    void TriggerStart(Action callback);
    /// It can no longer be dragged.
    void TriggerEnd(Action callback);
    void Hidden(Action callback);
    void Completed(Action callback) { Hidden(std::move(callback)); }

    void OnPointerDown(const PointerEventData&) override { Owner().SetAsLastSibling(); }
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    HoverObjectType GetHoverType(SceneObject*) const override { return HoverObjectType::NotebookGrabItem; }

    static void Reflect(TypeBuilder<SortItemHandler>& type);

private:
    /// The other card of an overlap that counts.
    SortItemHandler* CardOf(const Collider2D& other) const;
    SortItemHandler* DropTarget() const;

    SortKey m_startPos = SortKey::Unknown;
    SortKey m_endPos = SortKey::Unknown;
    Ref<BoxCollider2D> m_collider;
    SortPosition m_pos;
    std::vector<Ref<SortItemHandler>> m_triggers;
    Ref<NotebookItem> m_item;
    bool m_isTweening = false;
    bool m_isDragging = false;
    SortKey m_key = SortKey::Left;
};

}  // namespace Marlo::UI
