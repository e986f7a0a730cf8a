#pragma once

#include <memory>

#include "engine/render/BloomSettings.h"
#include "services/Marlo.h"

namespace Engine {
class Bloom;
}  // namespace Engine

namespace Marlo {

/// Every value of a bloom asset, held in place so that clips can key them.
using BloomSettingsInline = BloomSettings;

/// While it is enabled, its values replace those of the room's bloom in every frame.
class BloomSettingsAnimator : public Component {
public:
    BloomSettingsInline settingsInline;
    std::shared_ptr<BloomSettings> settings;  ///< Stands in when the room has no bloom asset.

    static void Reflect(TypeBuilder<BloomSettingsAnimator>& type);

protected:
    void OnEnable() override;
    void OnStart() override { OnEnable(); }
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    Ref<Bloom> m_mainPostProcess;
};

}  // namespace Marlo
