/*
 * Plays the epilogue as a chain of callbacks. Init puts everything in its starting state, Show
 * fades the black mask away, and Next then passes itself to page after page until the list runs
 * out and Roll starts the credits. While m_isRolling holds, OnUpdate moves them. TriggerRollStop
 * ends in TriggerEnd after a countdown, a confirmed TriggerSkip reaches it at once, and it fades
 * to black and runs CompletedEvent. Init has to come before Show, since it resets the page counter
 * and works out the roll speed.
 */
#include "ui/overlays/EndingHandler.h"

#include <utility>

#include "engine/animation/Ease.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/input/physics/BoxCollider2D.h"
#include "platform/achievements/AchievementManager.h"
#include "services/audio/BGMManager.h"
#include "services/language/LanguageManager.h"
#include "services/tween/UIHepler.h"
#include "ui/UIManager.h"
#include "ui/overlays/DialogHandler.h"
#include "ui/overlays/MaskHandler.h"

namespace Marlo::UI {

constexpr const char* COUNT_DOWN = "CountDown";

REGISTER_TYPE(EndingHandler, Component);

void EndingHandler::Reflect(TypeBuilder<EndingHandler>& type) {
    type.Field("m_mask", &EndingHandler::m_mask)
        .Field("m_pages", &EndingHandler::m_pages)
        .Field("m_rollRoot", &EndingHandler::m_rollRoot)
        .Field("m_rollBg", &EndingHandler::m_rollBg)
        .Field("m_trigger", &EndingHandler::m_trigger)
        .Field("m_thank", &EndingHandler::m_thank)
        .Field("m_tweenThank", &EndingHandler::m_tweenThank)
        .Field("m_timeCountDown", &EndingHandler::m_timeCountDown)
        .Field("m_keySkip", &EndingHandler::m_keySkip)
        .Field("m_skipImage", &EndingHandler::m_skipImage)
        .Field("m_skipCollider", &EndingHandler::m_skipCollider)
        .Field("m_param", &EndingHandler::m_param)
        .Field("m_audioTheme", &EndingHandler::m_audioTheme)
        .Field("m_audioIn", &EndingHandler::m_audioIn)
        .Field("m_audioOut", &EndingHandler::m_audioOut)
        .Field("m_triggerEndAchievement", &EndingHandler::m_triggerEndAchievement)
        .Operation("TriggerSkip", &EndingHandler::TriggerSkip)
        .Operation("TriggerRollStop", &EndingHandler::TriggerRollStop);
}

void EndingHandler::Init(const Action& onReady) {
    m_pointer = 0;
    m_isRolling = false;
    m_mask->OnBlack(true);
    m_skipCollider->SetEnabled(false);
    UIHepler::SetImageAlpha(m_skipImage, 0, true);
    UIHepler::SetCanvasGroupAlpha(m_thank, 0, true);
    for (EndingPage* page : m_pages) {
        page->Init(m_param);
    }
    if (!m_pages.empty()) {
        // Done while the mask is black, so the first background is already opaque when Show fades
        // the mask away.
        m_pages.front()->SetActiveBg(true);
    }
    m_rollRoot->Owner().SetActive(false);
    UIHepler::SetImageAlpha(m_rollBg, 0, true);
    const CanvasScaler* scaler = m_rollBg->GetComponentInParent<CanvasScaler>();
    // A percentage of the canvas height for each second, so the pace follows the layout and not
    // the device: 1080 * 0.3 / 100 gives 3.24 units. Without a CanvasScaler above the background,
    // s_defaultHeight stands in.
    m_offset = (scaler ? scaler->ReferenceResolution.y : s_defaultHeight) * m_param.PercentRollPerSecond / 100;
    m_trigger->SetActive(false);
    onReady();
}

void EndingHandler::Show(Action onCompleted) {
    BGMManager::I()->PlayBGM(m_audioTheme, m_audioIn.FadeTime, m_audioIn.Volume);
    CompletedEvent = std::move(onCompleted);
    m_mask->OnEaseBlack(false, m_param.TimeFadeStart, 0, Ease::Linear, {this, &EndingHandler::Next});
}

void EndingHandler::Next() {
    // m_pointer counts the pages already started. The last page calls Next once more, which lands
    // here; with no pages the very first call does.
    if (m_pointer >= m_pages.size()) {
        StartRoutine(Roll());
        return;
    }
    // Shifts the pages along: the one last shown becomes m_current and the new one m_next. Nothing
    // was shown before the first page, so m_current is empty then and must not be read.
    m_current = std::exchange(m_next, m_pages[m_pointer++]);
    const bool isFirstPage = !m_current;
    // A background at the same or a higher index fades in over the previous one. One with a lower
    // index lies behind it and is made opaque at once: index 2 after 1 fades in, 1 after 2 does
    // not.
    m_next->Show(!isFirstPage && m_next->BgIndex() >= m_current->BgIndex(), isFirstPage ? m_param.DelayPageStart : 0,
                 {this, &EndingHandler::Next});
}

Routine EndingHandler::Roll() {
    m_rollBg->Owner().SetActive(true);
    // Not awaited, so DelayRollStart counts from the beginning of this fade. By default the fade
    // takes 1 second of the 2.
    Tweens::Fade(*m_rollBg, 1, m_param.TimeFadeIn).SetEase(m_param.CurveFadeIn);
    co_await Seconds(m_param.DelayRollStart);

    m_rollRoot->Owner().SetActive(true);
    m_trigger->SetActive(true);
    m_isRolling = true;
    m_skipImage->Owner().SetActive(true);
    co_await Tweens::Fade(*m_skipImage, 1, m_param.TimeFade_Skip).SetEase(Ease::Linear);
    // The credits may have stopped or been ended during the awaited fade. Passing true here would
    // switch the collider back on after TriggerRollStop had switched it off.
    m_skipCollider->SetEnabled(m_isRolling);
}

void EndingHandler::OnUpdate() {
    if (m_isRolling) {
        m_rollRoot->SetLocalPosition(m_rollRoot->LocalPosition() + UP * m_offset * Time::Delta());
    }
}

void EndingHandler::TriggerRollStop() {
    m_isRolling = false;
    // The thank-you fades in within this time, not before it. The name lets TriggerEnd cancel the
    // call.
    CallAfter(
        m_timeCountDown, [this] { TriggerEnd(); }, COUNT_DOWN);
    m_skipCollider->SetEnabled(false);
    Tweens::Fade(*m_skipImage, 0, m_param.TimeFade_Skip).SetEase(Ease::Linear);
    m_thank->Owner().SetActive(true);
    Tweens::Fade(*m_thank, 1, m_tweenThank.Time).SetEase(m_tweenThank.Curve);
}

void EndingHandler::TriggerSkip() {
    DialogHandler& dialog = UIManager::I()->Dialog();
    const Ref<EndingHandler> ending = this;
    // The credits go on behind the question, so the answer is checked against the state at that
    // moment. If the ending still plays, the dialog's mask is released only from onBlack, when the
    // screen is already black.
    const auto skip = [&dialog, ending] {
        const bool isPlaying = ending && !ending->m_isEnd;  // It may have run out behind the question.
        dialog.Hidden(!isPlaying);
        if (isPlaying) {
            ending->TriggerEnd([&dialog] { dialog.SetMask(false); });
        }
    };
    dialog.All(LanguageManager::I().GetMessage(m_keySkip), skip, [&dialog] { dialog.Hidden(true); });
}

void EndingHandler::TriggerEnd(Action onBlack) {
    // A question opened before the credits stopped can still be confirmed during the thank-you.
    // Without this the countdown would then end everything a second time.
    CancelCalls(COUNT_DOWN);
    BGMManager::I()->StopBGM(m_audioOut);
    // Set before the fade and not after it, so a skip confirmed while the screen darkens does not
    // start another ending.
    m_isEnd = true;
    m_isRolling = false;
    m_trigger->SetActive(false);
    const auto finish = [this, onBlack] {
        onBlack();
        // Emptied before it is called, so the callback runs once and may itself set a new one
        // through Show.
        std::exchange(CompletedEvent, {})();
    };
    m_mask->OnEaseBlack(true, m_param.TimeFadeEnd, 0, Ease::Linear, {this, finish});
    AchievementManager::Set(m_triggerEndAchievement);
}

}  // namespace Marlo::UI
