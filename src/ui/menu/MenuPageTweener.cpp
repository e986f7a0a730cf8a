/*
 * Runs a page's transitions over its canvas group and the tween items found beneath it. Each
 * transition goes through InitOnce first, so a page that nobody set up collects its items on first
 * use. MoveIn and MoveOut stagger the items by turn, the chapter variants slide the first item
 * while the page fades, and FadeIn and FadeOut leave the items alone.
 */
#include "ui/menu/MenuPageTweener.h"

#include <ranges>

#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "services/tween/UIHepler.h"

namespace Marlo::UI {

REGISTER_TYPE(MenuPageTweener, Component);

void MenuPageTweener::Reflect(TypeBuilder<MenuPageTweener>& type) { type.Field("m_param", &MenuPageTweener::m_param); }

void MenuPageTweener::Init() {
    m_canvas = GetComponent<CanvasGroup>();
    // Emptied first, so that a repeated Init does not list the items twice.
    m_options.clear();
    for (MenuPageTweenItem* item : GetComponentsInChildren<MenuPageTweenItem>()) {
        item->Init(m_param);
        m_options.emplace_back(item);
    }
    m_isInit = true;
}

void MenuPageTweener::MoveIn(bool isTween, Action onCompleted) {
    InitOnce();
    SetVisible(true);
    float turn = 0;
    for (const Ref<MenuPageTweenItem>& item : m_options) {
        // Three items get the turns 0, 1 and 2, and only the third carries the callback.
        item->Show(true, isTween, turn++, item == m_options.back() ? onCompleted : Action());
    }
    // Items shown without a tween do not call back, so the page does it for them.
    if (!isTween) {
        onCompleted();
    }
}

void MenuPageTweener::MoveOut(MenuPageTweenItem* target, bool isTween, Action onCompleted) {
    InitOnce();
    if (!isTween) {
        SetVisible(false);
        return;
    }
    float turn = 0;
    for (const Ref<MenuPageTweenItem>& item : m_options) {
        const Action onGone = item == m_options.back() ? onCompleted : Action();
        // The target uses up no turn: with items A, B and C and B as the target, A gets turn 0 and
        // C gets turn 1.
        if (item.Get() == target) {
            onGone();
        } else {
            item->Show(false, true, turn++, onGone);
        }
    }
}

void MenuPageTweener::ChapterMoveIn(Action onCompleted) {
    InitOnce();
    // There is no slide to wait for, so the callback runs at once, before the page is made
    // visible.
    if (m_options.empty()) {
        onCompleted();
        SetVisible(true);
        return;
    }
    FadeFromClear(m_options.front()->TimeMoveIn());
    m_options.front()->Show(true, true, 0, std::move(onCompleted));
    PlaceAllButFirst(true);
}

void MenuPageTweener::ChapterMoveOut(Action onCompleted) {
    InitOnce();
    if (m_options.empty()) {
        onCompleted();
        SetVisible(false);
        return;
    }
    // Lasts as long as the first item's slide but leaves out its Delay, so the two end together
    // only when that Delay is zero.
    Tweens::Fade(*m_canvas, 0, m_options.front()->TimeMoveOut()).OnComplete({this, [this] { SetVisible(false); }});
    const auto finish = [this, onCompleted] {
        PlaceAllButFirst(false);
        onCompleted();
    };
    m_options.front()->Show(false, true, 0, {this, finish});
}

void MenuPageTweener::FadeIn(bool isTween, const Action& onBefore, const Action& onAfter) {
    InitOnce();
    onBefore();
    if (isTween) {
        FadeFromClear(m_param.FadeIn.Time).SetEase(m_param.FadeIn.Curve);
    } else {
        SetVisible(true);
    }
    onAfter();
}

void MenuPageTweener::FadeOut(bool isTween, const Action& onBefore, Action onAfter) {
    InitOnce();
    onBefore();
    const auto finish = [this, onAfter] {
        SetVisible(false);
        onAfter();
    };
    if (isTween) {
        Tweens::Fade(*m_canvas, 0, m_param.FadeOut.Time).SetEase(m_param.FadeOut.Curve).OnComplete({this, finish});
    } else {
        finish();
    }
}

void MenuPageTweener::InitOnce() {
    if (!m_isInit) {
        Init();
    }
}

void MenuPageTweener::SetVisible(bool isVisible) { UIHepler::SetCanvasGroupAlpha(m_canvas, isVisible ? 1 : 0, true); }

Tween MenuPageTweener::FadeFromClear(float time) {
    // Cleared before the page is activated, or it could appear for a moment at its old alpha.
    m_canvas->SetAlpha(0);
    Owner().SetActive(true);
    return Tweens::Fade(*m_canvas, 1, time);
}

void MenuPageTweener::PlaceAllButFirst(bool isShow) {
    for (const Ref<MenuPageTweenItem>& item : m_options | std::views::drop(1)) {
        // The turn of 0 has no effect, since an untweened Show does not read it.
        item->Show(isShow, false, 0);
    }
}

}  // namespace Marlo::UI
