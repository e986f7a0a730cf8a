#pragma once

#include <string>

#include "services/tween/TweenTextFade.h"

namespace Marlo::UI {

enum class OSLayer { Lower, Upper };
REFLECT_ENUM(OSLayer, Lower, Upper)

/// The two lines of on-screen text. A new line replaces the one on its own layer.
class OSManager : public Component {
public:
    void Init();
    /// An empty text does nothing, and calls nothing back.
    void Show(const std::string& text, OSLayer layer, float osTime, float delay, Action onFadeIn, Action onCompleted);
    /// Lays out a line that is to be shown next on that layer, and makes its glyphs.
    void Prepare(const std::string& text, OSLayer layer) const { FaderOf(layer).Prepare(text); }

    // These three concern the layer that was shown last.
    TextFadeState State() const { return Fader().State; }
    void FadeOut() { Fader().TriggerFadeOut(); }
    void Hidden() { Fader().TriggerHidden(); }

    static void Reflect(TypeBuilder<OSManager>& type);

private:
    TweenTextFade& Fader() const { return FaderOf(m_layer); }
    TweenTextFade& FaderOf(OSLayer layer) const { return *(layer == OSLayer::Upper ? m_upper : m_lower); }

    Ref<TweenTextFade> m_lower;
    Ref<TweenTextFade> m_upper;
    OSLayer m_layer = OSLayer::Lower;
};

}  // namespace Marlo::UI
