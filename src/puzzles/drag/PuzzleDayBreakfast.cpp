/*
 * Plays the eating scene up to the callback that tells the kitchen it is over. SetResults has to
 * come before Init, because Init picks the events by the stored grades. The empty dishes are then
 * counted in TriggerComplete, and the last one expected leads to OnCompleted, which stops the
 * automatic eating, fades in the mask in washing chapters and invokes the callback.
 */
#include "puzzles/drag/PuzzleDayBreakfast.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDayBreakfast, Component);

namespace {

constexpr float MASK_FADE_TIME = 2;

void InvokeMatching(const std::vector<ValueEvent>& events, int value) {
    // Does not stop at the first match, so several entries for one grade are invoked in list
    // order. A grade without an entry invokes nothing.
    for (const ValueEvent& entry : events) {
        if (entry._equal == value) {
            entry._event.Invoke();
        }
    }
}

}  // namespace

void PuzzleDayBreakfast::SetResults(int egg, int toast) {
    m_eggResult = egg;
    m_toastResult = toast;
}

void PuzzleDayBreakfast::Init(Marlo::Chapter chapter, Action onEaten) {
    Chapter = chapter;
    m_stateMachine->SetInteger(m_eggKey, 1);
    m_stateMachine->SetInteger(m_toastKey, 1);
    InvokeMatching(m_eggEvent, m_eggResult);
    InvokeMatching(m_toastEvent, m_toastResult);
    m_completeCallback.Add(std::move(onEaten));
}

void PuzzleDayBreakfast::TriggerComplete() {
    // Testing for equality lets the end come once: with the default of 2 the second report
    // completes the scene and a third does nothing.
    if (++m_endCount == m_endEventCount) {
        OnCompleted();
    }
}

void PuzzleDayBreakfast::OnCompleted() {
    // AutoRun does not look at the dishes, so without this it would go on clicking until its
    // hundred bites were used up.
    m_autoRun.Stop();
    if (IsWash()) {
        StartRoutine(ShowMask(0));
    }
    // Does not wait for the mask. PuzzleDayKitchen asks IsWash and chooses its own delay to the
    // end.
    m_completeCallback.Invoke();
}

bool PuzzleDayBreakfast::IsWash() const { return std::ranges::count(m_showMaskChapters, Chapter) > 0; }

Routine PuzzleDayBreakfast::AutoRun() {
    // The first bite comes at once. At the default interval the whole loop takes about 55 seconds.
    for (int bite = 0; bite < HUGENUM; ++bite) {
        m_stateMachine->SetTrigger("Click");
        co_await Seconds(m_interval);
    }
}

Routine PuzzleDayBreakfast::ShowMask(float delay) {
    co_await Seconds(delay);
    // The event waits for the end of the fade. The easing keeps the mask faint at first: starting
    // from 0, it has reached only 0.125 after one of the two seconds.
    Tweens::Fade(*m_washingDishMask, 1, MASK_FADE_TIME)
        .SetEase(Ease::InCubic)
        .OnComplete({this, [this] { m_onWashingDishes.Invoke(); }});
}

void ValueEvent::Reflect(TypeBuilder<ValueEvent>& type) {
    type.Field("_equal", &ValueEvent::_equal).Field("_event", &ValueEvent::_event);
}

void PuzzleDayBreakfast::Reflect(TypeBuilder<PuzzleDayBreakfast>& type) {
    type.Field("m_stateMachine", &PuzzleDayBreakfast::m_stateMachine)
        .Field("m_eggKey", &PuzzleDayBreakfast::m_eggKey)
        .Field("m_toastKey", &PuzzleDayBreakfast::m_toastKey)
        .Field("m_eggEvent", &PuzzleDayBreakfast::m_eggEvent)
        .Field("m_toastEvent", &PuzzleDayBreakfast::m_toastEvent)
        .Field("m_endEventCount", &PuzzleDayBreakfast::m_endEventCount)
        .Field("m_onWashingDishes", &PuzzleDayBreakfast::m_onWashingDishes)
        .Field("m_washingDishMask", &PuzzleDayBreakfast::m_washingDishMask)
        .Field("m_interval", &PuzzleDayBreakfast::m_interval)
        .Field("m_showMaskChapters", &PuzzleDayBreakfast::m_showMaskChapters)
        .Operation("TriggerComplete", &PuzzleDayBreakfast::TriggerComplete);
}

}  // namespace Marlo::Puzzles
