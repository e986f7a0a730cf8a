#pragma once

#include "engine/animation/Tween.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class Image;
class ParticleSystem;
class RawImage;
}  // namespace Engine

namespace Marlo::Puzzles {

class ExhibitWindowCrossAnim;

/// Turns an uncovered picture into its finished look.
class ExhibitSuccessAnim : public Component {
public:
    void Play(RawImage& backLayer, Action onPlayed);
    /// The picture's part alone, without the windows.
    Tween PlayCrossPaint(RawImage& backLayer);

    static void Reflect(TypeBuilder<ExhibitSuccessAnim>& type);

private:
    Ref<Image> m_beforePaint;  ///< Fades away with the rest of the cover.
    Ref<Image> m_afterPaint;   ///< Lies beneath it.
    // These three are optional.
    Ref<ParticleSystem> m_crossParticles;
    Ref<ExhibitWindowCrossAnim> m_windowFadeOut;
    Ref<ExhibitWindowCrossAnim> m_windowFadeIn;
    TweenParam m_draftFadeOut;
    TweenParam m_windowFadeParam;
    TweenParam m_windowEffectFadeParam;
};

}  // namespace Marlo::Puzzles
