/*
 * Sets its own object active or inactive once, on creation, from the platform the device reports.
 */
#include "ui/menu/ActiveByPlatform.h"

#include "engine/system/Device.h"

namespace Marlo::UI {

REGISTER_TYPE(ActiveByPlatform, Component);

void ActiveByPlatform::Reflect(TypeBuilder<ActiveByPlatform>& type) {
    type.Field("ActivePlatform", &ActiveByPlatform::ActivePlatform);
}

void ActiveByPlatform::OnCreate() {
    const RuntimePlatform platform = Device::Current().Platform();
    // With Android chosen, the object is active on Android and in both editors.
    Owner().SetActive(platform == ActivePlatform || platform == RuntimePlatform::MacOSEditor ||
                      platform == RuntimePlatform::WindowsEditor);
}

}  // namespace Marlo::UI
