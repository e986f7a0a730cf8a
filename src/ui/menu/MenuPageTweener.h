#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "ui/menu/MenuPageItem.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Marlo::UI {

/// A page of the menu. Its items slide in and out one after the other, or it fades as a whole.
class MenuPageTweener : public Component {
public:
    /// Collects the active items. The first movement calls it, unless someone has before.
    virtual void Init();

    /// Calls back when the last item has arrived; with a tween and no items, never.
    void MoveIn(bool isTween, Action onCompleted = {});
    /// `target`, if any, stays in place. Calls back when the last item has left, and at once when that is the target.
    /// Without a tween the page only disappears, and never calls back.
    void MoveOut(MenuPageTweenItem* target, bool isTween, Action onCompleted = {});

    // Only the first item moves, while the page fades.
    void ChapterMoveIn(Action onCompleted);
    void ChapterMoveOut(Action onCompleted);

    /// `onAfter` runs as soon as the fade has started.
    void FadeIn(bool isTween, const Action& onBefore = {}, const Action& onAfter = {});
    /// `onAfter` runs when the fade has ended.
    void FadeOut(bool isTween, const Action& onBefore = {}, Action onAfter = {});

    float FadeInTime() const { return m_param.FadeIn.Time; }
    float FadeOutTime() const { return m_param.FadeOut.Time; }
    float MoveInTime() const { return m_param.MoveIn.Time; }
    float MoveOutTime() const { return m_param.MoveOut.Time; }

    static void Reflect(TypeBuilder<MenuPageTweener>& type);

protected:
    MenuItemParamater m_param;

private:
    void InitOnce();
    void SetVisible(bool isVisible);
    Tween FadeFromClear(float time);
    void PlaceAllButFirst(bool isShow);

    Ref<CanvasGroup> m_canvas;
    std::vector<Ref<MenuPageTweenItem>> m_options;
    bool m_isInit = false;
};

}  // namespace Marlo::UI
