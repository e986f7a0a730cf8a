#pragma once

#include <map>

#include "engine/input/PointerHandlers.h"
#include "engine/input/physics/ContactHandlers.h"
#include "services/input/CursorHover.h"
#include "ui/notebook/NotebookItem.h"

namespace Engine {
class CompoundCollider2D;
class Body2D;
class PolygonCollider2D;
}  // namespace Engine

namespace Marlo::UI {

/// A piece of a jigsaw. Dropped near its place beside a piece that it touches, it snaps there.
///
/// A loose piece has a body of its own. One that joins a group gives that up and goes under the group's parent,
/// which then takes its drags and overlaps.
class JigsawItemHandler : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler,
                          public IContactHandler2D,
                          public ICursorHoverable {
public:
    /// How far off on each axis a piece still snaps.
    static constexpr float SNAP_DISTANCE = 30;

    Event<> SortEvent;
    Event<JigsawItemHandler&, JigsawItemHandler&> CombineEvent;  ///< This piece, and the one that it met.
    Event<> OnPressItem;
    Event<> OnReleaseItem;
    bool IsParent = false;
    bool IsCompleted = false;  ///< It belongs to a group.

    /// The edges bound its local position while it is dragged.
    void Init(const std::vector<JigsawItemHandler*>& pieces, Vec2 minEdge, Vec2 maxEdge);
    const std::string& Key() const { return m_item->Key; }
    Transform& EndPos() const { return *m_endPos; }
    bool IsGetting() const { return m_item->IsOwned(); }
    /// The parent of its group, or else the piece itself.
    JigsawItemHandler& Leader();

    /// A loose piece glides to its start.
    void TriggerStart(Action callback);
    /// Glides to its place in the picture.
    void TriggerEnd(Action callback);
    /// Goes back to rest: a grouped piece to its place in the picture, a loose one to where it lay.
    /// Without `isTween` it stays where it is and does not call back.
    void Reposition(bool isTween, Action callback = {});
    void Hidden(Action callback);
    /// True puts it in its place in the picture.
    void SetState(bool isCompleted);
    /// Makes it loose.
    void Reset();
    void RemoveRigidbody();

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData&) override { OnReleaseItem.Invoke(); }
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    HoverObjectType GetHoverType(SceneObject*) const override { return HoverObjectType::NotebookGrabItem; }

    static void Reflect(TypeBuilder<JigsawItemHandler>& type);

protected:
    void OnUpdate() override;

private:
    void NoteTouch(const Collider2D& other);
    void TrySnap(JigsawItemHandler& other);
    /// Takes the piece out of the player's hand.
    void BeginMove();
    void SettleAtRest();
    void ShowCopy(bool isShown);

    Ref<Transform> m_startPos;
    Ref<Transform> m_endPos;
    Ref<SceneObject> m_copy;  ///< Optional; shown while it rests in a group.
    Vec3 m_defaultPos{0};
    bool m_isTweening = false;
    bool m_isDragging = false;
    Ref<PolygonCollider2D> m_collider;
    Ref<NotebookItem> m_item;
    Ref<SceneObject> m_parent;
    Ref<CompoundCollider2D> m_composite;
    Ref<Body2D> m_rigidbody;
    Vec2 m_minEdge{0};
    Vec2 m_maxEdge{0};
    std::vector<Ref<JigsawItemHandler>> m_triggers;      ///< The pieces that it touches.
    std::map<const JigsawItemHandler*, Vec3> m_offsets;  ///< Its place in the picture, as each other piece sees it.
    Vec3 pointerLastWorldPos{0};
};

}  // namespace Marlo::UI
