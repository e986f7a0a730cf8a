/*
 * Holds values that differ by platform: touch offset and frame rate by device, and picture widths
 * for the desktops. The two width getters share one platform switch, while the device rows are
 * searched by `SettingManager::DeviceSetting`.
 */
#include "services/settings/DeviceSettings.h"

#include "engine/system/Device.h"

namespace Marlo::Settings {

namespace {

// The editor counts as the system it runs on, so it gets the same width as the game there.
int ForPlatform(int onWindows, int onMac) {
    switch (Device::Current().Platform()) {
        case RuntimePlatform::Windows:
        case RuntimePlatform::WindowsEditor:
            return onWindows;
        case RuntimePlatform::MacOS:
        case RuntimePlatform::MacOSEditor:
            return onMac;
        default:
            // Zero stands for no width, so a caller must test for it before using the result as a
            // size.
            return 0;
    }
}

}  // namespace

REGISTER_TYPE(ScreenModeSwitcher, Component);
REGISTER_TYPE(DeviceDependentSettings, Asset);
REGISTER_TYPE(ResolutionSettings, Asset);
REGISTER_TYPE(IOSLocalizationConfig, Asset);

// The fallback for a platform without a row: no offset and 30 frames. It is static because
// `SettingManager` hands out a reference to it.
const DeviceSetting DeviceSetting::Default;

void DeviceSetting::Reflect(TypeBuilder<DeviceSetting>& type) {
    type.Field("InputOffset", &DeviceSetting::InputOffset).Field("TargetFPS", &DeviceSetting::TargetFPS);
}

void DeviceDependent::Reflect(TypeBuilder<DeviceDependent>& type) {
    type.Field("Platform", &DeviceDependent::Platform).Field("Setting", &DeviceDependent::Setting);
}

void DeviceDependentSettings::Reflect(TypeBuilder<DeviceDependentSettings>& type) {
    type.Field("DeviceSettings", &DeviceDependentSettings::DeviceSettings);
}

// With the default fields this is 1920 on Windows and macOS, and 0 on Android.
int ResolutionSettings::manualScreenWidth() const { return ForPlatform(manualScreenWidthWin, manualScreenWidthOsx); }

int ResolutionSettings::windowedScreenWidth() const {
    return ForPlatform(windowedScreenWidthWin, windowedScreenWidthOsx);
}

void ResolutionSettings::Reflect(TypeBuilder<ResolutionSettings>& type) {
    type.Field("manualScreenWidthWin", &ResolutionSettings::manualScreenWidthWin)
        .Field("manualScreenWidthOsx", &ResolutionSettings::manualScreenWidthOsx)
        .Field("windowedScreenWidthWin", &ResolutionSettings::windowedScreenWidthWin)
        .Field("windowedScreenWidthOsx", &ResolutionSettings::windowedScreenWidthOsx);
}

void IOSLocalizationConfig::Reflect(TypeBuilder<IOSLocalizationConfig>& type) {
    type.Field("LanguageList", &IOSLocalizationConfig::LanguageList);
}

}  // namespace Marlo::Settings
