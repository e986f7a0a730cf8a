/*
 * Fades one crowd in and out by tweening the alpha of all sprites below three root objects. `Init`
 * must come first, since it stores the durations and makes the sprites transparent; `FadeIn` then
 * shows the standing group and the glow, and `FadeOut` swaps the standing group for the walking
 * one. `FinishEvent` ends the run, after the glow has gone. `m_isTweening` tells the owner when a
 * new fade may start.
 */
#include "painting/puzzles/gallery/PuzzleGalleryAnimator.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "services/audio/PraxAudioManager.h"
#include "services/tween/UIHepler.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleGalleryAnimator, Component);

// `m_param` is not listed, because `Init` receives it from the owner.
void PuzzleGalleryAnimator::Reflect(TypeBuilder<PuzzleGalleryAnimator>& type) {
    type.Field("m_umber", &PuzzleGalleryAnimator::m_umber)
        .Field("m_before", &PuzzleGalleryAnimator::m_before)
        .Field("m_after", &PuzzleGalleryAnimator::m_after)
        .Field("m_walkSound", &PuzzleGalleryAnimator::m_walkSound);
}

void PuzzleGalleryParam::Reflect(TypeBuilder<PuzzleGalleryParam>& type) {
    type.Field("BeforeFadeIn", &PuzzleGalleryParam::BeforeFadeIn)
        .Field("BeforeFadeOut", &PuzzleGalleryParam::BeforeFadeOut)
        .Field("AfterFadeIn", &PuzzleGalleryParam::AfterFadeIn)
        .Field("AfterFadeOut", &PuzzleGalleryParam::AfterFadeOut)
        .Field("UmberFadeIn", &PuzzleGalleryParam::UmberFadeIn)
        .Field("UmberFadeOut", &PuzzleGalleryParam::UmberFadeOut);
}

void PuzzleGalleryAnimator::Init(const PuzzleGalleryParam& param) {
    m_param = param;
    for (const Ref<SceneObject>& root : {m_before, m_after, m_umber}) {
        SetGroupAlpha(*root, FADE_OUT, true);
    }
}

// Both roots are activated before their fades are built, since `DoFadeGroup` does not ask for
// inactive sprites.
void PuzzleGalleryAnimator::FadeIn() {
    SetActive(*m_before, true);
    SetActive(*m_umber, true);
    m_isTweening = true;
    DoFadeGroup(*m_before, FADE_IN, m_param.BeforeFadeIn);
    // The glow's fade alone clears the flag, so `UmberFadeIn` decides how long a tap is ignored.
    DoFadeGroup(*m_umber, FADE_IN, m_param.UmberFadeIn).OnComplete({this, [this] { m_isTweening = false; }});
}

void PuzzleGalleryAnimator::FadeOut() {
    // Nothing in this class clears the flag after this, so a second tap cannot start the departure
    // again.
    m_isTweening = true;
    SetActive(*m_after, true);
    DoFadeGroup(*m_before, FADE_OUT, m_param.BeforeFadeOut).OnComplete({this, [this] { SetActive(*m_before, false); }});

    // The glow is switched off before the event, whose handler may bring in the next crowd at
    // once.
    const auto finish = [this] {
        SetActive(*m_umber, false);
        FinishEvent.Invoke();
    };
    // Runs alongside the fade of `m_before`. With each duration at 1, the walk sound plays after 1
    // second, the walkers are gone after 2, and the glow after 3, when `finish` runs. All the
    // fades are built right here, so `m_after` has to be active already, even for its later
    // fade-out.
    Sequence::Create()
        .Append(DoFadeGroup(*m_after, FADE_IN, m_param.AfterFadeIn))
        .AppendCallback({this, [this] { PraxAudioManager::I()->PlaySoundOneShotMono(m_walkSound); }})
        .Append(DoFadeGroup(*m_after, FADE_OUT, m_param.AfterFadeOut))
        .AppendCallback({this, [this] { SetActive(*m_after, false); }})
        .Append(DoFadeGroup(*m_umber, FADE_OUT, m_param.UmberFadeOut))
        .OnComplete({this, finish});
}

void PuzzleGalleryAnimator::SetActive(SceneObject& root, bool show) {
    root.SetActive(show);
    for (SceneObject* child : root.Children()) {
        child->SetActive(true);
    }
}

void PuzzleGalleryAnimator::SetGroupAlpha(SceneObject& root, float alpha, bool isCheckActive) {
    // The puzzle is still inactive when it is prepared for its fade-in.
    for (SpriteRenderer* sprite : root.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        UIHepler::SetSpriteRendererAlpha(sprite, alpha, isCheckActive);
    }
}

Tween PuzzleGalleryAnimator::DoFadeGroup(SceneObject& root, float endAlpha, float duration) {
    const Sequence fades = Sequence::Create();
    // Only the sprites found at this moment take part. Joined fades run together, so the group
    // takes `duration` however many sprites it has.
    for (SpriteRenderer* sprite : root.GetComponentsInChildren<SpriteRenderer>()) {
        fades.Join(Tweens::Fade(*sprite, endAlpha, duration));
    }
    return fades;
}

}  // namespace Marlo::Puzzles
