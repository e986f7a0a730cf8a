#pragma once

#include "engine/input/PointerHandlers.h"
#include "puzzles/drag/PuzzleShakeItem.h"
#include "services/input/CursorHover.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Marlo::Puzzles {

/// A thing that follows the finger. Its 2D collider is what triggers feel; while it is disabled it stays put.
class PuzzleDragableItem : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public ICursorHoverable {
public:
    static constexpr const char* DRAGABLE_PUZZLE_ITEM_TAG = "PuzzleDragItem";

    // The `PuzzleDragHandler` above listens to these.
    Event<PuzzleDragableItem&> HoldItemEvent;
    Event<PuzzleDragableItem&, Action> ReleaseItemEvent;  ///< With what to run once the item is home.
    Event<PuzzleDragableItem&> RegisterEvent;

    /// Its kind, which triggers and sounds go by.
    const std::string& ItemTag() const { return m_tag; }
    bool IsDragging() const { return m_isDragging; }

    void Shake();
    void CancelShake();
    void StickAt(Vec2 screenPosition);
    /// Makes the place where it stands now its home.
    void RenewRegister() { RegisterEvent.Invoke(*this); }
    /// Shows its other sprite, until `ResetImage`.
    void ReplaceImage() { SetReplaced(true); }
    void ResetImage() { SetReplaced(false); }

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnBeginDrag(const PointerEventData&) override { m_isDragging = true; }
    void OnDrag(const PointerEventData& pointer) override { StickAt(pointer.position); }
    void OnEndDrag(const PointerEventData&) override { m_isDragging = false; }
    HoverObjectType GetHoverType(SceneObject* hovered) const override;

    static void Reflect(TypeBuilder<PuzzleDragableItem>& type);

protected:
    void OnCreate() override;
    void OnStart() override { Owner().SetTag(DRAGABLE_PUZZLE_ITEM_TAG); }

private:
    void SetReplaced(bool isReplaced);
    void OnLanded();

    std::string m_tag;
    Ref<Image> m_image;
    std::shared_ptr<Sprite> m_dragReplaceSprite;  ///< Whichever of the two is not shown.
    ContentEvent<> m_onHold;
    ContentEvent<> m_onRelease;  ///< When it has flown home.
    ShakeParameter m_shakePosParam;
    ShakeParameter m_shakeRotParam;
    ShakeParameter m_shakeScaleParam;
    std::vector<Ref<PuzzleShakeItem>> m_shakeItems;
    bool m_isDragging = false;
    bool m_isReplaced = false;
};

}  // namespace Marlo::Puzzles
