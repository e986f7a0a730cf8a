/*
 * Turns pointer input into a draggable item's movement and reports holds and releases through
 * events. The listener decides what a drop means and calls back once the item has landed. Shaking
 * is passed on to the parts found at creation.
 */
#include "puzzles/drag/PuzzleDragableItem.h"

#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "puzzles/framework/PuzzleManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDragableItem, Component);

void PuzzleDragableItem::OnCreate() {
    for (PuzzleShakeItem* part : GetComponentsInChildren<PuzzleShakeItem>()) {
        m_shakeItems.emplace_back(part);
    }
}

void PuzzleDragableItem::OnPointerDown(const PointerEventData& pointer) {
    CancelShake();
    // Must come before StickAt: the handler may kill a flight here, which puts the item at its
    // home, and StickAt then brings it to the pointer.
    HoldItemEvent.Invoke(*this);
    StickAt(pointer.position);
    m_onHold.Invoke();
}

void PuzzleDragableItem::OnPointerUp(const PointerEventData& /*pointer*/) {
    ReleaseItemEvent.Invoke(*this, {this, &PuzzleDragableItem::OnLanded});
}

void PuzzleDragableItem::OnLanded() {
    // An item that was disabled during its flight lands without raising m_onRelease.
    if (IsEnabled()) {
        m_onRelease.Invoke();
    }
}

void PuzzleDragableItem::StickAt(Vec2 screenPosition) {
    PuzzleManager& puzzles = *PuzzleManager::I();
    Vec3 position = puzzles.ClampWorldPosition(puzzles.PuzzleCamera()->ScreenToWorldPoint(Vec3(screenPosition, 0)));
    // Only x and y follow the pointer; the item keeps its own depth.
    position.z = GetTransform().Position().z;
    GetTransform().SetPosition(position);
}

void PuzzleDragableItem::Shake() {
    for (const Ref<PuzzleShakeItem>& part : m_shakeItems) {
        part->Shake(m_shakePosParam, m_shakeRotParam, m_shakeScaleParam);
    }
}

void PuzzleDragableItem::CancelShake() {
    for (const Ref<PuzzleShakeItem>& part : m_shakeItems) {
        part->CancelShake();
    }
}

void PuzzleDragableItem::SetReplaced(bool isReplaced) {
    // The check of m_isReplaced matters because the swap below is symmetrical: a second
    // ReplaceImage would otherwise bring the first sprite back.
    if (!m_image || !m_dragReplaceSprite || m_isReplaced == isReplaced) {
        return;
    }
    m_isReplaced = isReplaced;
    // The shown sprite goes into the field as the hidden one comes out, so the same line serves
    // both directions.
    m_image->SetSprite(std::exchange(m_dragReplaceSprite, m_image->GetSprite()));
    m_image->SetNativeSize();
}

HoverObjectType PuzzleDragableItem::GetHoverType(SceneObject* /*hovered*/) const {
    return IsEnabled() ? HoverObjectType::PuzzleDragItem : HoverObjectType::Unknown;
}

void PuzzleDragableItem::Reflect(TypeBuilder<PuzzleDragableItem>& type) {
    type.Field("m_tag", &PuzzleDragableItem::m_tag)
        .Field("m_image", &PuzzleDragableItem::m_image)
        .Field("m_dragReplaceSprite", &PuzzleDragableItem::m_dragReplaceSprite)
        .Field("m_onHold", &PuzzleDragableItem::m_onHold)
        .Field("m_onRelease", &PuzzleDragableItem::m_onRelease)
        .Field("m_shakePosParam", &PuzzleDragableItem::m_shakePosParam)
        .Field("m_shakeRotParam", &PuzzleDragableItem::m_shakeRotParam)
        .Field("m_shakeScaleParam", &PuzzleDragableItem::m_shakeScaleParam)
        .Operation("Shake", &PuzzleDragableItem::Shake)
        .Operation("CancelShake", &PuzzleDragableItem::CancelShake)
        .Operation("RenewRegister", &PuzzleDragableItem::RenewRegister)
        .Operation("ReplaceImage", &PuzzleDragableItem::ReplaceImage)
        .Operation("ResetImage", &PuzzleDragableItem::ResetImage);
}

}  // namespace Marlo::Puzzles
