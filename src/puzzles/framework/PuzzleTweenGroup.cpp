/*
 * Gathers the tweens of its object's hierarchy into one list and plays or rewinds them together.
 * The list is filled on creation and again when a target is set, and completion hangs on the
 * longest tween alone.
 */
#include "puzzles/framework/PuzzleTweenGroup.h"

#include "engine/animation/TweenAnimation.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleTweenGroup, Component);

void PuzzleTweenGroup::CollectTweens() {
    // Cleared first, so that collecting again after a new target lists no tween twice.
    m_tweeners.clear();
    for (TweenAnimation* tween : GetComponentsInChildren<TweenAnimation>()) {
        m_tweeners.emplace_back(tween);
        if (m_target) {
            tween->SetTarget(m_target->Owner());
        }
    }
}

PuzzleTweenGroup& PuzzleTweenGroup::SetTaget(Transform* target) {
    m_target = target;
    CollectTweens();
    return *this;
}

PuzzleTweenGroup& PuzzleTweenGroup::OnComplete(Action action) {
    m_onComplete.Add(std::move(action));
    return *this;
}

TweenAnimation* PuzzleTweenGroup::GetMaxDurationTween() const {
    TweenAnimation* longest = nullptr;
    for (const Ref<TweenAnimation>& tween : m_tweeners) {
        // Durations of 1, 2 and 2 give the third tween, since a tie goes to the later one.
        if (!longest || tween->Duration() >= longest->Duration()) {
            longest = tween;
        }
    }
    return longest;
}

void PuzzleTweenGroup::PlayAll() {
    // The listener is in place before anything plays. An empty group has no longest tween, so it
    // never reports completion.
    if (TweenAnimation* longest = GetMaxDurationTween()) {
        longest->Completed.Add({this, [this] { m_onComplete.Invoke(); }});
    }
    for (const Ref<TweenAnimation>& tween : m_tweeners) {
        tween->Play();
    }
}

void PuzzleTweenGroup::ResetAll() {
    for (const Ref<TweenAnimation>& tween : m_tweeners) {
        tween->Rewind();
    }
}

void PuzzleTweenGroup::Reflect(TypeBuilder<PuzzleTweenGroup>& type) {
    type.Field("m_target", &PuzzleTweenGroup::m_target)
        .Field("m_onComplete", &PuzzleTweenGroup::m_onComplete)
        .Operation("PlayAll", &PuzzleTweenGroup::PlayAll)
        .Operation("ResetAll", &PuzzleTweenGroup::ResetAll);
}

}  // namespace Marlo::Puzzles
