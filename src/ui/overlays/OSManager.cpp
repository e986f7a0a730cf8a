/*
 * Sends each line of text to the fader of its layer and remembers that layer in m_layer, which the
 * calls without a layer then act on.
 */
#include "ui/overlays/OSManager.h"

namespace Marlo::UI {

REGISTER_TYPE(OSManager, Component);

void OSManager::Reflect(TypeBuilder<OSManager>& type) {
    type.Field("m_lower", &OSManager::m_lower).Field("m_upper", &OSManager::m_upper);
}

void OSManager::Init() {
    m_lower->Hidden();
    m_upper->Hidden();
}

void OSManager::Show(const std::string& text, OSLayer layer, float osTime, float delay, Action onFadeIn,
                     Action onCompleted) {
    if (text.empty()) {
        return;
    }
    m_layer = layer;
    // The fader is picked now and not after the delay, when another Show may have changed m_layer.
    const auto show = [=, fader = &Fader()] { fader->Show(text, osTime, onFadeIn, onCompleted); };
    if (delay > 0) {
        Fader().CallAfter(delay, show);
    } else {
        show();
    }
}

}  // namespace Marlo::UI
