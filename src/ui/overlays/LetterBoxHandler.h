#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "services/Marlo.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Marlo::UI {

/// The two bars of a scene that plays by itself. A new slide takes over from the running one.
class LetterBoxHandler : public Component {
public:
    Tween Show();
    Tween Hide();
    void KillPlayingTween() { m_playingTween.Kill(); }

    static void Reflect(TypeBuilder<LetterBoxHandler>& type);

private:
    Sequence Slide(float offset);
    void EnableBars(bool isEnabled);

    Ref<Image> m_upper;
    Ref<Image> m_lower;
    float m_moveTime = 1;
    Ease m_easing = Ease::OutSine;
    float m_moveOutOffset = 30;
    Tween m_playingTween;
};

}  // namespace Marlo::UI
