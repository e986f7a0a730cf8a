/*
 * Shows a notebook tab and slides its mark in or out. Show and Hidden switch the whole tab and
 * leave the mark to SetMark, which either sets both mark images at once or runs TweenMark on each.
 * The tweens come from Init, so it has to run before an animated change. A click passes the page
 * number on through ClickEvent.
 */
#include "ui/notebook/NotebookTab.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"

namespace Marlo::UI {

REGISTER_TYPE(NotebookTab, Component);

void NotebookTab::Reflect(TypeBuilder<NotebookTab>& type) {
    type.Field("m_pageNumber", &NotebookTab::m_pageNumber)
        .Field("m_markBack", &NotebookTab::m_markBack)
        .Field("m_markFront", &NotebookTab::m_markFront)
        .Field("m_posIn", &NotebookTab::m_posIn)
        .Field("m_posOut", &NotebookTab::m_posOut)
        .Operation("TriggerClick", &NotebookTab::TriggerClick);
}

// The tweens are copied, so later changes to `param` do not reach a tab that is already set up.
void NotebookTab::Init(const NotebookParam& param) {
    m_tweenOpenAndClose = param.TweenMarkOpenAndClose;
    m_tweenMoveIn = param.TweenMarkMoveIn;
    m_tweenMoveOut = param.TweenMarkMoveOut;
    m_tweenFadeIn = param.TweenMarkFadeIn;
    m_tweenFadeOut = param.TweenMarkFadeOut;
    Hidden(false);
}

void NotebookTab::Show(bool isMark, bool isTween, bool isMove, Action onComplete) {
    Owner().SetActive(true);
    SetMark(isMark, isTween, isMove, std::move(onComplete));
}

void NotebookTab::Hidden(bool isMove, Action onComplete) {
    // Without animation isMove has no effect, as it only picks a tween.
    SetMark(false, false, isMove);
    Owner().SetActive(false);
    onComplete();
}

void NotebookTab::SetMark(bool isMark, bool isTween, bool isMove, Action onComplete) {
    // The mark rests at m_posIn when set and leaves towards m_posOut.
    const Vec3 to = isMark ? m_posIn : m_posOut;
    if (!isTween) {
        for (Image* image : {&*m_markBack, &*m_markFront}) {
            image->GetTransform().SetLocalPosition(to);
            if (isMark) {
                image->SetAlpha(1);  // An earlier slide out has faded it.
            }
            image->Owner().SetActive(isMark);
        }
        m_isMark = isMark;
        onComplete();
        return;
    }

    const Vec3 from = isMark ? m_posOut : m_posIn;
    // A page turn has separate slides for each direction, while opening and closing share one.
    // With isMove true and isMark false this gives m_tweenMoveOut.
    const TweenParam& move = !isMove ? m_tweenOpenAndClose : isMark ? m_tweenMoveIn : m_tweenMoveOut;
    TweenMark(*m_markBack, isMark, from, to, move, {this, [this, isMark] { m_markBack->Owner().SetActive(isMark); }});
    // The front image alone reports the end. Until its slide is over IsMark still gives the old
    // value, and onComplete already sees the new one.
    TweenMark(*m_markFront, isMark, from, to, move, {this, [this, isMark, onComplete] {
                                                         m_markFront->Owner().SetActive(isMark);
                                                         m_isMark = isMark;
                                                         onComplete();
                                                     }});
}

// Fade and slide run side by side, and only the slide reports the end. With a slide of 0.3 s and a
// fade of 0.5 s, a leaving mark is switched off at 0.3 s, before it has faded fully.
void NotebookTab::TweenMark(Image& image, bool isMark, Vec3 from, Vec3 to, const TweenParam& tween, Action onComplete) {
    const TweenParam& fade = isMark ? m_tweenFadeIn : m_tweenFadeOut;
    image.Owner().SetActive(true);
    image.SetAlpha(isMark ? 0 : 1);
    image.GetTransform().SetLocalPosition(from);
    Shaped(Tweens::Fade(image, isMark ? 1 : 0, fade.Time), fade);
    Shaped(Tweens::LocalMove(image.GetTransform(), to, tween.Time), tween).OnComplete(std::move(onComplete));
}

}  // namespace Marlo::UI
