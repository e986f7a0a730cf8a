/*
 * Lets the player drag jigsaw pieces and snaps them together where they fit. Init stores where
 * this piece belongs relative to each of the others. During a drag the pointer handlers move the
 * piece, OnUpdate holds it within the edges, and the trigger handlers gather the touched pieces in
 * m_triggers. The drop tries each of those; a fit aligns this piece's group and raises
 * CombineEvent, whose listeners do the joining. Scripted moves keep the player out through
 * m_isTweening and the collider.
 */
#include "ui/notebook/puzzles/JigsawItemHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/input/physics/Bodies.h"
#include "engine/input/physics/CompoundCollider2D.h"
#include "engine/input/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "framework/extensions/ListExtensions.h"

namespace Marlo::UI {

namespace {

constexpr float SPREAD_SECONDS = 0.2f;
constexpr float FINISH_SECONDS = 2;
constexpr float RETURN_SECONDS = 0.7f;

// Without a press camera the screen position itself serves as the world point.
Vec3 PointerInWorld(Vec2 position, const PointerEventData& pointer) {
    const Vec3 onScreen(position, 0);
    return pointer.PressEventCamera() ? pointer.PressEventCamera()->ScreenToWorldPoint(onScreen) : onScreen;
}

}  // namespace

REGISTER_TYPE(JigsawItemHandler, Component);

void JigsawItemHandler::Reflect(TypeBuilder<JigsawItemHandler>& type) {
    type.Field("m_startPos", &JigsawItemHandler::m_startPos)
        .Field("m_endPos", &JigsawItemHandler::m_endPos)
        .Field("m_copy", &JigsawItemHandler::m_copy);
}

void JigsawItemHandler::Init(const std::vector<JigsawItemHandler*>& pieces, Vec2 minEdge, Vec2 maxEdge) {
    m_minEdge = minEdge;
    m_maxEdge = maxEdge;
    // Position and parent are remembered as they are now, so Init has to run while the piece lies
    // at its home place.
    m_defaultPos = GetTransform().LocalPosition();
    m_parent = Owner().Parent();
    m_collider = GetComponent<PolygonCollider2D>();
    m_item = GetComponent<NotebookItem>();
    Reset();
    for (const JigsawItemHandler* other : pieces) {
        if (other != this) {
            // The offset is taken between the end markers, so the pieces may lie anywhere at this
            // time. With this end at (300, 100) and the other at (200, 100), unscaled and
            // unrotated, it is (100, 0).
            m_offsets[other] = other->EndPos().InverseTransformPoint(m_endPos->Position());
        }
    }
    ShowCopy(false);
}

// Looks just one level up, so a group has to stay flat, with its members directly under the
// leader. A piece with no piece above it leads itself.
JigsawItemHandler& JigsawItemHandler::Leader() {
    JigsawItemHandler* above = Owner().Parent()->GetComponent<JigsawItemHandler>();
    return above ? *above : *this;
}

void JigsawItemHandler::TriggerStart(Action callback) {
    // The collider comes on only once the piece has arrived, together with the permission to drag.
    const Action begin{this, [this, callback] {
                           m_isTweening = false;
                           m_collider->SetEnabled(true);
                           callback();
                       }};
    Owner().SetActive(true);
    if (IsCompleted) {
        ShowCopy(false);
        begin();
    } else {
        m_isTweening = true;
        Tweens::Move(GetTransform(), m_startPos->Position(), SPREAD_SECONDS).SetEase(Ease::Linear).OnComplete(begin);
    }
}

// Nothing here clears m_isTweening, so the piece stays out of the player's hands after the move,
// until TriggerStart or an animated Reposition releases it.
void JigsawItemHandler::TriggerEnd(Action callback) {
    BeginMove();
    Tweens::Move(GetTransform(), m_endPos->Position(), FINISH_SECONDS)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(callback));
}

void JigsawItemHandler::Reposition(bool isTween, Action callback) {
    if (!isTween) {
        m_collider->SetEnabled(false);
        SettleAtRest();
        return;
    }
    BeginMove();
    // m_defaultPos was measured under m_parent, so a piece that hangs under a leader must return
    // there before the local move.
    if (!IsCompleted) {
        Owner().SetParent(m_parent);
    }
    Tweens::LocalMove(GetTransform(), IsCompleted ? m_endPos->LocalPosition() : m_defaultPos, RETURN_SECONDS)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this, callback] {
                         m_isTweening = false;
                         SettleAtRest();
                         callback();
                     }});
}

void JigsawItemHandler::Hidden(Action callback) {
    Owner().SetActive(false);
    m_collider->SetEnabled(false);
    callback();
}

// False leaves the piece as it is.
void JigsawItemHandler::SetState(bool isCompleted) {
    if (isCompleted) {
        ShowCopy(true);
        GetTransform().SetPosition(m_endPos->Position());
    }
}

// Existing components are reused, so repeated calls do not pile them up. This also restores what
// RemoveRigidbody took away.
void JigsawItemHandler::Reset() {
    m_composite = &Owner().GetOrAddComponent<CompoundCollider2D>();
    m_composite->SetTrigger(true);
    m_rigidbody = &Owner().GetOrAddComponent<Body2D>();
    IsCompleted = false;
}

// Both pointers are cleared, which makes a second call do nothing.
void JigsawItemHandler::RemoveRigidbody() {
    if (m_rigidbody) {
        std::exchange(m_composite, nullptr)->Remove();
        std::exchange(m_rigidbody, nullptr)->Remove();
    }
}

void JigsawItemHandler::OnPointerDown(const PointerEventData&) {
    OnPressItem.Invoke();
    // The piece moves to the front before SortEvent, so listeners see the new order.
    Owner().SetAsLastSibling();
    SortEvent.Invoke();
}

void JigsawItemHandler::OnBeginDrag(const PointerEventData& pointer) {
    m_isDragging = !m_isTweening;
    // Starts from where the press happened and not from the current position, so the way covered
    // before the drag was recognised is not lost. Pressed at x 100 and first dragged at 112, the
    // piece moves by 12.
    pointerLastWorldPos = PointerInWorld(pointer.pressPosition, pointer);
}

void JigsawItemHandler::OnDrag(const PointerEventData& pointer) {
    const Vec3 point = PointerInWorld(pointer.position, pointer);
    if (m_isDragging && pointer.dragging) {
        // Moving by the difference keeps the piece under the pointer at the point where it was
        // gripped.
        GetTransform().SetPosition(GetTransform().Position() + point - pointerLastWorldPos);
    }
    pointerLastWorldPos = point;
}

void JigsawItemHandler::OnEndDrag(const PointerEventData&) {
    pointerLastWorldPos = Vec3(0);
    if (std::exchange(m_isDragging, false)) {
        // Loops over a copy, because listeners of CombineEvent may change m_triggers. One drop can
        // join several pieces.
        for (JigsawItemHandler* other : std::vector(m_triggers)) {
            TrySnap(*other);
        }
    }
}

void JigsawItemHandler::OnTriggerEnter2D(Collider2D& other) {
    if (m_isDragging) {
        NoteTouch(other);
    }
}

// Takes over while no drag is running, when OnTriggerEnter2D notes nothing, so that pieces already
// touching are known before the next drag.
void JigsawItemHandler::OnTriggerStay2D(Collider2D& other) {
    if (!m_isDragging) {
        NoteTouch(other);
    }
}

void JigsawItemHandler::OnTriggerExit2D(Collider2D& other) {
    if (m_isDragging) {
        ExtensionMethods::TryRemove(m_triggers, other.GetComponent<JigsawItemHandler>());
    }
}

void JigsawItemHandler::OnUpdate() {
    if (m_isDragging) {
        const Vec3 position = GetTransform().LocalPosition();
        // OnDrag follows the pointer without limits, and the edges are applied here in the
        // parent's space. With an upper edge of 300, an x of 340 becomes 300; z is kept.
        GetTransform().SetLocalPosition({glm::clamp(Vec2(position), m_minEdge, m_maxEdge), position.z});
    }
}

void JigsawItemHandler::NoteTouch(const Collider2D& other) {
    JigsawItemHandler* piece = other.GetComponent<JigsawItemHandler>();
    // Colliders without a piece are ignored, as are those on objects that share this one's name.
    if (piece && other.Owner().Name() != Owner().Name()) {
        ExtensionMethods::TryAdd(m_triggers, piece);
    }
}

void JigsawItemHandler::TrySnap(JigsawItemHandler& other) {
    // A snap is refused for the same key, for a piece Init did not know, within one group, and
    // when both are completed and only this one is a parent. The check for a known piece also
    // keeps the lookup below from inserting an empty offset.
    const bool isParentOnSub = IsCompleted && other.IsCompleted && IsParent && !other.IsParent;
    if (other.Key() == Key() || isParentOnSub || !m_offsets.contains(&other) || &other.Leader() == &Leader()) {
        return;
    }
    const Vec3 place = m_offsets[&other];
    // The miss is measured in the other piece's space and for each axis alone, so the tolerance is
    // a square. If the place is (100, 0) and the piece lies at (92, 5), the miss is (8, 5), and
    // both numbers must be within SNAP_DISTANCE.
    const Vec2 miss = glm::abs(place - other.GetTransform().InverseTransformPoint(GetTransform().Position()));
    if (miss.x <= SNAP_DISTANCE && miss.y <= SNAP_DISTANCE) {
        // After an earlier snap of the same drop, the whole new group moves with this piece.
        Transform& leader = Leader().GetTransform();
        // The leader moves by what this piece lacks: with the target at x 500 and the piece at
        // 492, the group shifts by 8. This comes before the event, so listeners find the pieces
        // aligned.
        leader.SetPosition(leader.Position() + other.GetTransform().TransformPoint(place) - GetTransform().Position());
        CombineEvent.Invoke(*this, other);
    }
}

// Ends a running drag as well, so a drop during the move snaps nothing.
void JigsawItemHandler::BeginMove() {
    m_isTweening = true;
    m_isDragging = false;
    m_collider->SetEnabled(false);
}

void JigsawItemHandler::SettleAtRest() {
    if (!IsCompleted) {
        Reset();
    }
    ShowCopy(IsCompleted);
}

void JigsawItemHandler::ShowCopy(bool isShown) {
    // The copy is optional.
    if (m_copy) {
        m_copy->SetActive(isShown);
    }
}

}  // namespace Marlo::UI
