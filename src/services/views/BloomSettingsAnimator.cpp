/*
 * Feeds animated values into the bloom of the panoramic view. Enabling finds that bloom through
 * the view's BloomPostEffect and switches it on, each late update copies settingsInline over its
 * settings, and disabling switches it off.
 */
#include "services/views/BloomSettingsAnimator.h"

#include "engine/render/Bloom.h"
#include "engine/render/BloomSettings.h"
#include "services/views/ImageEffects.h"
#include "services/views/ViewManager.h"

namespace Marlo {

REGISTER_TYPE(BloomSettingsAnimator, Component);

void BloomSettingsAnimator::Reflect(TypeBuilder<BloomSettingsAnimator>& type) {
    type.Field("settingsInline", &BloomSettingsAnimator::settingsInline)
        .Field("settings", &BloomSettingsAnimator::settings);
}

void BloomSettingsAnimator::OnEnable() {
    // OnStart runs this again, so a bloom that was not found at enabling gets a second lookup.
    // Until one is found, the other methods do nothing.
    if (const auto* effect = ViewManager::I()->PanoramicView().GetPostEffectController<BloomPostEffect>()) {
        m_mainPostProcess = effect->BloomPostEffectHandler();
        m_mainPostProcess->SetEnabled(true);
    }
}

void BloomSettingsAnimator::OnDisable() {
    if (m_mainPostProcess) {
        m_mainPostProcess->SetEnabled(false);
    }
}

void BloomSettingsAnimator::OnLateUpdate() {
    if (!m_mainPostProcess) {
        return;
    }
    std::shared_ptr<BloomSettings>& target = m_mainPostProcess->Settings;
    if (!target) {
        target = settings ? settings : std::make_shared<BloomSettings>();
    }
    // The whole-object assignment also overwrites the Asset base, so that part is set aside first.
    const Asset identity = *target;
    *target = settingsInline;
    static_cast<Asset&>(*target) = identity;  // Only the values change; it keeps its name and path.
}

}  // namespace Marlo
