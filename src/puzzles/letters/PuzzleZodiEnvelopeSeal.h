#pragma once

#include "services/input/CursorHover.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Marlo::Puzzles {

class PuzzleClickMask;

/// The last step of the letter puzzle: one tap closes the envelope and drips the wax, a second one stamps it.
class PuzzleZodiEnvelopeSeal : public Component {
public:
    Event<> OnSealDoneAction;

    /// Shows the open envelope and waits for the first tap.
    void EnabledPopUp();
    /// Another way to end, for an animation to call: `Sealing` fades in, and then the seal is done.
    void FadeInSealing();

    static void Reflect(TypeBuilder<PuzzleZodiEnvelopeSeal>& type);

protected:
    void OnCreate() override;

private:
    static constexpr const char* kPlayWaxTrigger = "Play Wax";
    static constexpr const char* kPlaySealingTrigger = "Play Sealing";

    Routine Close();
    Routine Stamp();

    Ref<Image> BlurMask;
    Ref<Image> EnvelopeOpen;
    Ref<Image> EnvelopeClose;
    TweenParam EnvelopeWiggleParam;
    float EnvelopeWiggleStrength = 0;
    Ref<Image> Sealing;
    TweenParam SealFadeParam;
    Ref<PuzzleClickMask> ClickMask;
    HoverObjectType EnvelopeStampHoverType = HoverObjectType::PuzzleStampItem;
    Ref<Animator> SealingAnimator;
    float StartPlayWaxDelay = 0.5f;
    float PlayWaxTime = 2;
    float PlaySealingTime = 3.5f;
    ContentEvent<> OnPopUp;
    std::string m_foldEnvelopSFX;
    std::string m_stampEnvelopSFX;
    std::string m_waxSFX;
};

}  // namespace Marlo::Puzzles
