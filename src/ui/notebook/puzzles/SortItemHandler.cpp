/*
 * Moves one card between the slots, by tween or by drag. While the card is dragged, contact events
 * collect the cards that it overlaps in m_triggers; at the drop, DropTarget picks one of them, and
 * SwitchEvent leaves the exchange to the listener. Without a target the card returns to its own
 * slot. All slot moves go through Move, which keeps the collider off on the way and updates m_key
 * on arrival. Init must run before these, as it fetches the collider and the slots.
 */
#include "ui/notebook/puzzles/SortItemHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/physics/BoxCollider2D.h"
#include "framework/extensions/ListExtensions.h"

namespace Marlo::UI {

namespace {

constexpr float SWITCH_SECONDS = 0.1f;
constexpr float STRAIGHTEN_SECONDS = 0.15f;
constexpr float SPREAD_SECONDS = 0.5f;

}  // namespace

REGISTER_TYPE(SortItemHandler, Component);

Vec3 SortPosition::GetPosition(SortKey key) const {
    switch (key) {
        case SortKey::Left:
            return PosLeft->Position();
        case SortKey::Center:
            return PosCenter->Position();
        case SortKey::Right:
            return PosRight->Position();
        default:
            return Vec3(0);
    }
}

void SortPosition::Reflect(TypeBuilder<SortPosition>& type) {
    type.Field("PosLeft", &SortPosition::PosLeft)
        .Field("PosCenter", &SortPosition::PosCenter)
        .Field("PosRight", &SortPosition::PosRight);
}

void SortItemHandler::Reflect(TypeBuilder<SortItemHandler>& type) {
    type.Field("m_startPos", &SortItemHandler::m_startPos).Field("m_endPos", &SortItemHandler::m_endPos);
}

void SortItemHandler::Init(const SortPosition& slots) {
    m_pos = slots;
    m_collider = GetComponent<BoxCollider2D>();
    m_item = GetComponent<NotebookItem>();
}

void SortItemHandler::Move(SortKey key, float seconds, Action callback) {
    if (key == SortKey::Unknown) {
        return;
    }
    // Both hold until arrival: the flag makes OnDrag leave the position to the tween, and the
    // collider is off so that the card cannot be picked up on its way.
    m_isTweening = true;
    m_collider->SetEnabled(false);
    Tweens::Move(GetTransform(), m_pos.GetPosition(key), seconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this, key, callback] {
                         // The key is set before the callback, because the callback may be the
                         // answer check, which reads it.
                         m_key = key;
                         m_isTweening = false;
                         m_collider->SetEnabled(true);
                         callback();
                     }});
}

void SortItemHandler::Switch(SortKey key, Action callback) { Move(key, SWITCH_SECONDS, std::move(callback)); }

void SortItemHandler::TriggerStart(Action callback) {
    Owner().SetActive(true);
    // Straightening ends well before the spread does, so the callback hangs on the longer move.
    Tweens::Rotate(GetTransform(), Vec3(0), STRAIGHTEN_SECONDS).SetEase(Ease::Linear);
    Move(m_startPos, SPREAD_SECONDS, std::move(callback));
}

void SortItemHandler::TriggerEnd(Action callback) {
    Owner().SetActive(true);
    m_collider->SetEnabled(false);
    callback();
}

void SortItemHandler::Hidden(Action callback) {
    Owner().SetActive(false);
    callback();
}

void SortItemHandler::OnBeginDrag(const PointerEventData&) {
    m_isDragging = true;
    BeginDragEvent.Invoke();
}

void SortItemHandler::OnDrag(const PointerEventData& pointer) {
    if (pointer.dragging && !m_isTweening) {
        // The pointer moves in screen pixels but the card in canvas units: at a scale factor of
        // 1.5, a delta of 30 pixels moves it by 20.
        const float pixelsPerUnit = Ref(GetComponentInParent<Canvas>())->ScaleFactor();
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vec3(pointer.delta / pixelsPerUnit, 0));
    }
}

void SortItemHandler::OnEndDrag(const PointerEventData&) {
    m_isDragging = false;
    if (SortItemHandler* other = DropTarget()) {
        SwitchEvent.Invoke(*this, *other);
    } else {
        // The key did not change during the drag, so this sends the card back to where it came
        // from.
        Switch(m_key);
    }
    // Cleared only after DropTarget has read the list, so that the next drag starts with no
    // overlaps.
    m_triggers.clear();
    EndDragEvent.Invoke();
}

void SortItemHandler::OnTriggerEnter2D(Collider2D& other) {
    if (SortItemHandler* card = CardOf(other)) {
        ExtensionMethods::TryAdd(m_triggers, card);
    }
}

void SortItemHandler::OnTriggerExit2D(Collider2D& other) { ExtensionMethods::TryRemove(m_triggers, CardOf(other)); }

SortItemHandler* SortItemHandler::CardOf(const Collider2D& other) const {
    // Only the dragged card records overlaps, so the card beneath it collects none. Cards are told
    // apart by object name, so their names must differ.
    return m_isDragging && other.Owner().Name() != Owner().Name() ? other.GetComponent<SortItemHandler>() : nullptr;
}

SortItemHandler* SortItemHandler::DropTarget() const {
    if (m_triggers.size() == 1) {
        return m_triggers.front();
    }
    // Over two cards, the one in the center slot wins: a card from Left that touches both others
    // changes with Center. A card from Center touches Left and Right, neither wins, and it goes
    // back.
    const auto center = std::ranges::find(m_triggers, SortKey::Center, &SortItemHandler::Key);
    return m_triggers.size() == 2 && center != m_triggers.end() ? center->Get() : nullptr;
}

}  // namespace Marlo::UI
