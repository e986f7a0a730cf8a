#pragma once

#include "services/tween/TweenParam.h"
#include "ui/notebook/ItemSetting.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Marlo::UI {

struct ItemPageParam {
    TweenParamNoDelay Fade;
    TweenParamNoDelay Move;    ///< The flight into the notebook.
    float DelayOffset = 0.1f;  ///< The notebook glows this many seconds before the item lands.
    Vec3 ScaleMove{0.2f, 0.2f, 1};

    static void Reflect(TypeBuilder<ItemPageParam>& type);
};

/// One pop-up: an item's picture over a veil, with or without texts. A tap on the veil closes it.
class ItemPageGroup : public Component {
public:
    Event<Action> PlayEffectEvent;

    void Init(const ItemPageParam& param);
    void SetTargetPosition(Vec3 point);

    /// With `isGetting` the picture flies into the notebook on closing, and with `isCountdown` that happens after a
    /// second. An item that is shown over another takes its place, and the one closing calls back for both.
    void Show(const ItemInfo& info, bool isGetting, bool isCountdown, Action onClose, Action onMoveStart = {},
              Action onMoveEnd = {});
    /// Runs `action` now or, while the pop-up is closing, once it is free to show the next item.
    void WhenFree(Action action);
    /// Refused while the picture is still fading in.
    void TriggerClose();

    void Hidden(bool isFade, bool isMove, Action callback = {});
    void SetBlur(bool isShow, float time, Action callback = {});
    void MoveImage(Action onMoveStart, Action onMoveEnd);

    static void Reflect(TypeBuilder<ItemPageGroup>& type);

private:
    /// Those who wait for the pop-up to close.
    struct Listeners {
        Event<> closed;
        Event<> moveStarted;
        Event<> moveEnded;
    };

    void PlacePicture(Image& image, std::shared_ptr<Sprite> sprite) const;
    void Close(bool isGetting);
    /// Makes a part of the closing out of `listeners`: the pop-up is free once all its parts have run.
    Action ClosingStep(Event<> listeners);

    Ref<Button> m_bg;
    Ref<CanvasGroup> m_group;
    Ref<Text> m_title;
    Ref<Text> m_desc;
    Ref<CanvasGroup> m_imageRoot;
    Ref<Image> m_mainImage;
    Ref<Image> m_subImage;
    Vec3 m_target{0};
    ItemPageParam m_param;
    Vec3 m_defPosition{0};
    Vec3 m_defScale{1};
    float m_alphaBg = 1;
    const ItemInfo* m_info = nullptr;
    bool m_isLock = false;
    Action CloseEvent;
    Listeners m_listeners;
    RoutineHandle m_countdown;
    int m_closingSteps = 0;
    Event<> m_whenFree;
};

}  // namespace Marlo::UI
