#pragma once

#include "services/input/CursorHover.h"
#include "ui/notebook/NotebookParam.h"

namespace Engine {
class Image;
}

namespace Marlo::UI {

/// A tab at the book's edge. That of the spread on show carries a mark, which slides in and out.
class NotebookTab : public Component, public ICursorHoverable {
public:
    Event<int> ClickEvent;  ///< With the page number.

    /// Takes the tweens of the marks, and hides the tab.
    void Init(const NotebookParam& param);
    int PageNumber() const { return m_pageNumber; }
    bool IsMark() const { return m_isMark; }

    /// Activates the tab and sets its mark. `isMove` chooses the tweens of a page turn.
    void Show(bool isMark, bool isTween, bool isMove, Action onComplete = {});
    void Hidden(bool isMove, Action onComplete = {});
    void SetMark(bool isMark, bool isTween, bool isMove, Action onComplete = {});
    void TriggerClick() { ClickEvent.Invoke(m_pageNumber); }

    HoverObjectType GetHoverType(SceneObject*) const override { return HoverObjectType::NotebookPointItem; }
    static void Reflect(TypeBuilder<NotebookTab>& type);

private:
    void TweenMark(Image& image, bool isMark, Vec3 from, Vec3 to, const TweenParam& tween, Action onComplete);

    int m_pageNumber = 0;
    Ref<Image> m_markBack;
    Ref<Image> m_markFront;
    Vec3 m_posIn{0};
    Vec3 m_posOut{70, 190, 0};
    TweenParam m_tweenOpenAndClose;
    TweenParam m_tweenMoveIn;
    TweenParam m_tweenMoveOut;
    TweenParam m_tweenFadeIn;
    TweenParam m_tweenFadeOut;
    bool m_isMark = false;
};

}  // namespace Marlo::UI
