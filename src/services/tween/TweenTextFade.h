#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "services/Marlo.h"
#include "services/tween/TweenParam.h"

namespace Marlo::Utilities {

enum class TextFadeState { NoContent, FadeIn, Display, FadeOut };

/// Fades one line in on the text of its object, holds it and fades it out. A line that is cut short never calls back.
class TweenTextFade : public Component {
public:
    TextFadeState State = TextFadeState::NoContent;

    const TweenPingPongParam& Parameter() const { return m_params; }

    /// Replaces the present line. `osTime` is the hold; 0 takes the component's own.
    void Show(std::string content, float osTime, Action fnFadeIn = {}, Action fnCompleted = {});
    /// Makes ready a line that is to be shown next (`Text::Prepare`).
    void Prepare(std::string content) const;
    void TriggerFadeOut();
    /// A much quicker fade out.
    void TriggerHidden();
    void Hidden();

    static void Reflect(TypeBuilder<TweenTextFade>& type);

private:
    void FadeOut(float time, float delay, Action fnCompleted);

    TweenPingPongParam m_params;
    Tween m_tween;
};

}  // namespace Marlo::Utilities
