/*
 * Both overloads of Fade hand over to one template, which sets the start state, runs a tween on
 * the alpha and settles the active state before it calls back.
 */
#include "services/tween/FadeTweenHelper.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"

namespace Marlo::Utilities::FadeTweenHelper {

namespace {

template <class T>
void FadeAlpha(T* target, bool isShow, float from, float to, float time, Action callback) {
    if (!target) {
        return;
    }
    // Here `to` decides on the active state and `isShow` isn't read: 0.5 leaves the object active,
    // 0 switches it off.
    if (time <= 0) {
        target->SetAlpha(to);
        target->Owner().SetActive(to > 0);
        callback();
        return;
    }
    // Set before the object is activated, so that it doesn't appear with its old alpha.
    target->SetAlpha(from);
    target->Owner().SetActive(true);
    const auto finish = [target, isShow, callback] {
        if (!isShow) {
            target->Owner().SetActive(false);
        }
        // Comes after the deactivation, so a callback that activates the object again isn't
        // undone.
        callback();
    };
    Tweens::Fade(*target, to, time).OnComplete({target, finish});
}

}  // namespace

void Fade(CanvasGroup* target, bool isShow, float from, float to, float time, Action callback) {
    FadeAlpha(target, isShow, from, to, time, std::move(callback));
}

void Fade(Image* target, bool isShow, float from, float to, float time, Action callback) {
    FadeAlpha(target, isShow, from, to, time, std::move(callback));
}

}  // namespace Marlo::Utilities::FadeTweenHelper
