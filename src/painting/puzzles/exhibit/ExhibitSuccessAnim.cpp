/*
 * Plays the change from an uncovered picture to its finished look. Play runs the picture's
 * cross-fade together with the optional window fades and reports back when the whole performance
 * is over. PlayCrossPaint fades what is left of the cover and so reveals the finished picture
 * beneath.
 */
#include "painting/puzzles/exhibit/ExhibitSuccessAnim.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/ParticleSystem.h"
#include "painting/puzzles/exhibit/ExhibitWindowCrossAnim.h"
#include "painting/tools/ShapedTween.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(ExhibitSuccessAnim, Component);

void ExhibitSuccessAnim::Reflect(TypeBuilder<ExhibitSuccessAnim>& type) {
    type.Field("m_beforePaint", &ExhibitSuccessAnim::m_beforePaint)
        .Field("m_afterPaint", &ExhibitSuccessAnim::m_afterPaint)
        .Field("m_crossParticles", &ExhibitSuccessAnim::m_crossParticles)
        .Field("m_windowFadeOut", &ExhibitSuccessAnim::m_windowFadeOut)
        .Field("m_windowFadeIn", &ExhibitSuccessAnim::m_windowFadeIn)
        .Field("m_draftFadeOut", &ExhibitSuccessAnim::m_draftFadeOut)
        .Field("m_windowFadeParam", &ExhibitSuccessAnim::m_windowFadeParam)
        .Field("m_windowEffectFadeParam", &ExhibitSuccessAnim::m_windowEffectFadeParam);
}

void ExhibitSuccessAnim::Play(RawImage& backLayer, Action onPlayed) {
    // The window fades are joined to this step, so they start with it and do not wait for its end.
    const Sequence performance = Sequence::Create().Append(PlayCrossPaint(backLayer));
    if (m_windowFadeIn) {
        performance.Join(m_windowFadeIn->Fade(0, 1, m_windowFadeParam, m_windowEffectFadeParam));
    }
    if (m_windowFadeOut) {
        performance.Join(m_windowFadeOut->Fade(1, 0, m_windowFadeParam, m_windowEffectFadeParam));
    }
    // Runs after the longest part. If the picture takes 1 second and the windows take 2, the
    // caller hears after 2.
    performance.OnComplete(std::move(onPlayed));
}

Tween ExhibitSuccessAnim::PlayCrossPaint(RawImage& backLayer) {
    m_afterPaint->Owner().SetActive(true);
    m_beforePaint->Owner().SetActive(true);
    // The finished picture is not faded in. It has to be fully opaque from the start, since the
    // fading cover alone reveals it.
    m_afterPaint->SetAlpha(1);
    const auto finish = [this] {
        if (m_crossParticles) {
            m_crossParticles->Play();
        }
        m_beforePaint->Owner().SetActive(false);
    };
    // The brushed layer and the untouched picture share one timing, so they vanish as one cover.
    // The callback is appended, not joined, and so the particles start once both are gone.
    return Sequence::Create()
        .Append(Shaped(Tweens::Fade(backLayer, 0, m_draftFadeOut.Time), m_draftFadeOut))
        .Join(Shaped(Tweens::Fade(*m_beforePaint, 0, m_draftFadeOut.Time), m_draftFadeOut))
        .AppendCallback({this, finish});
}

}  // namespace Marlo::Puzzles
