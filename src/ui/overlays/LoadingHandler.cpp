/*
 * Shows a loading screen whose counter trails the reported progress. SetRatio only moves m_target;
 * OnUpdate steps m_current towards it, and Progress writes the number and runs CompleteEvent at
 * the end. Show and Hidden share m_fade and kill what is running there, so a late fade in cannot
 * work against a fade out.
 */
#include "ui/overlays/LoadingHandler.h"

#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "services/tween/UIHepler.h"
#include "ui/OutgameUI.h"
#include "ui/UIManager.h"

namespace Marlo::UI {

constexpr float COVER_TIME = 1;

REGISTER_TYPE(LoadingHandler, Component);

void LoadingHandler::Reflect(TypeBuilder<LoadingHandler>& type) {
    type.Field("m_useOutgameUI", &LoadingHandler::m_useOutgameUI)
        .Field("m_number", &LoadingHandler::m_number)
        .Field("m_minSpeed", &LoadingHandler::m_minSpeed)
        .Field("m_maxSpeed", &LoadingHandler::m_maxSpeed)
        .Field("m_canvas", &LoadingHandler::m_canvas)
        .Field("m_tweenIn", &LoadingHandler::m_tweenIn)
        .Field("m_tweenOut", &LoadingHandler::m_tweenOut);
}

void LoadingHandler::Show(bool isTween, float delay, Action onComplete) {
    CompleteEvent = std::move(onComplete);
    m_isEnable = true;
    m_target = 0;
    Progress(0);
    m_fade.Kill();
    // Without a tween the delay is ignored and everything is covered within this call.
    if (!isTween) {
        CoverMenu(0);
        UIHepler::SetCanvasGroupAlpha(m_canvas, 1, true);
        return;
    }
    // Left to the start of the fade, so that the menu is not covered while the delay still runs.
    const auto begin = [this] {
        CoverMenu(COVER_TIME);
        m_canvas->SetAlpha(0);
        m_canvas->Owner().SetActive(true);
    };
    m_fade = Tweens::Fade(*m_canvas, 1, m_tweenIn.Time).SetEase(m_tweenIn.Curve).SetDelay(delay).OnStart({this, begin});
}

void LoadingHandler::CoverMenu(float time) const {
    if (const OutgameUI* menu = m_useOutgameUI ? UIManager::I()->Outgame.Get() : nullptr) {
        // A time of 0 blackens the mask at once, as MaskHandler does not tween then.
        menu->Mask().OnCurveBlack(true, time, 0, {});
    }
}

void LoadingHandler::Hidden(bool isTween) {
    // Stops the counter straight away, so OnUpdate cannot complete the loading while the screen
    // fades out.
    m_isEnable = false;
    m_fade.Kill();
    const auto hide = [this] { UIHepler::SetCanvasGroupAlpha(m_canvas, 0, true); };
    if (isTween) {
        m_fade = Tweens::Fade(*m_canvas, 0, m_tweenOut.Time).SetEase(m_tweenOut.Curve).OnComplete({this, hide});
    } else {
        hide();
    }
}

void LoadingHandler::SetRatio(float progress) {
    // Rounds to the nearest step, so 0.994 gives 99 but 0.996 already gives 100 and lets the
    // counter finish. Values above 1 are cut to 100.
    m_target = std::min(static_cast<int>(std::nearbyint(progress * MAX_NUMBER)), MAX_NUMBER);
}

void LoadingHandler::OnUpdate() {
    if (m_isEnable && m_current < m_target) {
        // The random step is cut at the target: from 95 a step of 15 gives 100, not 110. With the
        // default speeds a full run takes five to ten frames.
        Progress(std::min(m_current + Random::Range(m_minSpeed, m_maxSpeed), m_target));
    }
}

void LoadingHandler::Progress(int number) {
    m_current = number;
    if (m_number) {
        m_number->SetText(std::to_string(number));
    }
    if (number >= MAX_NUMBER) {
        // Taken out before the call, so it runs once and a Show made from inside it keeps its own
        // callback.
        std::exchange(CompleteEvent, {})();
    }
}

}  // namespace Marlo::UI
