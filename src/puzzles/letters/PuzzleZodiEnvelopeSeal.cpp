/*
 * Closes and seals an envelope in two taps, each of which starts a timed routine. `EnabledPopUp`
 * gives the click mask its first action, `Close`; that routine folds the envelope, lets the wax
 * play and then hands the mask `Stamp`, which ends in `OnSealDoneAction`. `FadeInSealing` reaches
 * the same event without the taps. The waits are authored seconds, not read from the animator, so
 * a change in an animation's length needs a matching change here.
 */
#include "puzzles/letters/PuzzleZodiEnvelopeSeal.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "puzzles/framework/PuzzleClickMask.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleZodiEnvelopeSeal, Component);

void PuzzleZodiEnvelopeSeal::OnCreate() {
    // The four pictures start hidden, and the step that needs one shows it.
    for (const Ref<Image>& picture : {BlurMask, EnvelopeOpen, EnvelopeClose, Sealing}) {
        picture->Owner().SetActive(false);
    }
}

void PuzzleZodiEnvelopeSeal::EnabledPopUp() {
    BlurMask->Owner().SetActive(true);
    EnvelopeOpen->Owner().SetActive(true);
    ClickMask->OnClickAction({this, [this] { StartRoutine(Close()); }});
    // Raised last, so its listeners find the pictures shown and the mask ready for the tap.
    OnPopUp.Invoke();
}

Routine PuzzleZodiEnvelopeSeal::Close() {
    EnvelopeOpen->Owner().SetActive(false);
    EnvelopeClose->Owner().SetActive(true);
    // A strength of 5 becomes (5, 5, 0), which keeps the shake within the picture's plane.
    const Shake wiggle{.duration = EnvelopeWiggleParam.Time, .strength = Vec3(Vec2(EnvelopeWiggleStrength), 0)};
    Tweens::ShakePosition(EnvelopeClose->GetTransform(), wiggle)
        .SetEase(EnvelopeWiggleParam.Curve)
        .SetDelay(EnvelopeWiggleParam.Delay);
    PraxAudioManager::I()->PlaySoundOneShotMono(m_foldEnvelopSFX);

    // Counted from the fold, not from the end of the wiggle, which runs on its own and isn't
    // awaited.
    co_await Seconds(StartPlayWaxDelay);
    SealingAnimator->SetTrigger(kPlayWaxTrigger);
    PraxAudioManager::I()->PlaySoundOneShotMono(m_waxSFX);

    // With the default times the wax starts 0.5 seconds after the fold, and the stamp can be
    // tapped 2 seconds later, at 2.5.
    co_await Seconds(PlayWaxTime);
    // The hover type changes along with the action, so the cursor doesn't promise the stamp before
    // a tap can bring it down.
    ClickMask->Owner().GetOrAddComponent<CursorHoverableBehaviour>().HoverObjectType = EnvelopeStampHoverType;
    ClickMask->OnClickAction({this, [this] { StartRoutine(Stamp()); }});
}

Routine PuzzleZodiEnvelopeSeal::Stamp() {
    SealingAnimator->SetTrigger(kPlaySealingTrigger);
    PraxAudioManager::I()->PlaySoundOneShotMono(m_stampEnvelopSFX);
    // Holds back the done event while the stamp plays, for 3.5 seconds by default.
    co_await Seconds(PlaySealingTime);
    OnSealDoneAction.Invoke();
}

void PuzzleZodiEnvelopeSeal::FadeInSealing() {
    Sealing->Owner().SetActive(true);
    // Cleared before the tween is made; otherwise the seal could show at its authored alpha during
    // the fade's delay.
    Sealing->SetAlpha(0);
    Tweens::Fade(*Sealing, 1, SealFadeParam.Time)
        .SetEase(SealFadeParam.Curve)
        .SetDelay(SealFadeParam.Delay)
        .OnComplete({this, [this] { OnSealDoneAction.Invoke(); }});
}

void PuzzleZodiEnvelopeSeal::Reflect(TypeBuilder<PuzzleZodiEnvelopeSeal>& type) {
    type.Field("BlurMask", &PuzzleZodiEnvelopeSeal::BlurMask)
        .Field("EnvelopeOpen", &PuzzleZodiEnvelopeSeal::EnvelopeOpen)
        .Field("EnvelopeClose", &PuzzleZodiEnvelopeSeal::EnvelopeClose)
        .Field("EnvelopeWiggleParam", &PuzzleZodiEnvelopeSeal::EnvelopeWiggleParam)
        .Field("EnvelopeWiggleStrength", &PuzzleZodiEnvelopeSeal::EnvelopeWiggleStrength)
        .Field("Sealing", &PuzzleZodiEnvelopeSeal::Sealing)
        .Field("SealFadeParam", &PuzzleZodiEnvelopeSeal::SealFadeParam)
        .Field("ClickMask", &PuzzleZodiEnvelopeSeal::ClickMask)
        .Field("EnvelopeStampHoverType", &PuzzleZodiEnvelopeSeal::EnvelopeStampHoverType)
        .Field("SealingAnimator", &PuzzleZodiEnvelopeSeal::SealingAnimator)
        .Field("StartPlayWaxDelay", &PuzzleZodiEnvelopeSeal::StartPlayWaxDelay)
        .Field("PlayWaxTime", &PuzzleZodiEnvelopeSeal::PlayWaxTime)
        .Field("PlaySealingTime", &PuzzleZodiEnvelopeSeal::PlaySealingTime)
        .Field("OnPopUp", &PuzzleZodiEnvelopeSeal::OnPopUp)
        .Field("m_foldEnvelopSFX", &PuzzleZodiEnvelopeSeal::m_foldEnvelopSFX)
        .Field("m_stampEnvelopSFX", &PuzzleZodiEnvelopeSeal::m_stampEnvelopSFX)
        .Field("m_waxSFX", &PuzzleZodiEnvelopeSeal::m_waxSFX)
        .Operation("FadeInSealing", &PuzzleZodiEnvelopeSeal::FadeInSealing);
}

}  // namespace Marlo::Puzzles
