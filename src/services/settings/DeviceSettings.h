#pragma once

#include "engine/system/RuntimePlatform.h"
#include "framework/singletons/MonoSingleton.h"
#include "framework/singletons/ScriptableSingleton.h"
#include "services/Marlo.h"

namespace Marlo::Settings {

struct DeviceSetting {
    Vec2 InputOffset{0};  ///< Added to touches while painting, so that a finger does not hide the brush.
    int TargetFPS = 30;

    static const DeviceSetting Default;
    static void Reflect(TypeBuilder<DeviceSetting>& type);
};

struct DeviceDependent {
    RuntimePlatform Platform = RuntimePlatform::Android;
    DeviceSetting Setting;

    static void Reflect(TypeBuilder<DeviceDependent>& type);
};

class DeviceDependentSettings : public Asset {
public:
    std::vector<DeviceDependent> DeviceSettings;

    static void Reflect(TypeBuilder<DeviceDependentSettings>& type);
};

/// The widths of the picture on Windows and macOS.
class ResolutionSettings : public ScriptableSingleton<ResolutionSettings> {
public:
    int manualScreenWidthWin = 1920;
    int manualScreenWidthOsx = 1920;
    int windowedScreenWidthWin = 1280;
    int windowedScreenWidthOsx = 1280;

    /// For the running platform; 0 on any other than those two.
    int manualScreenWidth() const;
    int windowedScreenWidth() const;

    std::string AssetPath() const override { return "Settings/ResolutionSettings"; }
    static void Reflect(TypeBuilder<ResolutionSettings>& type);
};

/// Marks the object that a desktop edition switches the screen mode with.
class ScreenModeSwitcher : public MonoSingleton<ScreenModeSwitcher> {};

/// The languages that an iOS package declares.
class IOSLocalizationConfig : public Asset {
public:
    std::vector<std::string> LanguageList;

    static void Reflect(TypeBuilder<IOSLocalizationConfig>& type);
};

}  // namespace Marlo::Settings
