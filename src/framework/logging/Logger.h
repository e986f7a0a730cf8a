#pragma once

#include "framework/Orvin.h"

namespace Orvin {

/// The filter ids of the framework's own messages.
struct LogType {
    static constexpr int DefaultFilter = 90000;
    static constexpr int ExceptionFilter = 90001;
    static constexpr int AssetBundle = 10000;
    static constexpr int Resource = 10001;
};

}  // namespace Orvin

/// Decides for each filter whether its messages are written, and how they look.
class ILoggerSettings {
public:
    virtual ~ILoggerSettings() = default;

    virtual bool IsEnabled(int filter) const = 0;
    virtual std::string GetColorHex(int filter) const = 0;
    virtual int GetFontSize() const = 0;
};

/// Lets everything through in white, with a warning each time that no settings were chosen.
class EmptyLoggerSettings : public ILoggerSettings, public Engine::Object {
public:
    bool IsEnabled(int filter) const override;
    std::string GetColorHex(int) const override { return "FFFFFFFF"; }
    int GetFontSize() const override { return 13; }
};

/// The framework's log: each message carries a filter id, and is wrapped in size and colour tags.
class Logger {
public:
    static constexpr int DefaultFilter = Orvin::LogType::DefaultFilter;
    static constexpr int DEFAULT_SIZE = 12;

    /// An `EmptyLoggerSettings` until `Init`, and again once the given settings are gone.
    static const ILoggerSettings& Setting();
    static void Init(Engine::Ref<ILoggerSettings> settings);

    static void Log(int filter, std::string_view message) { Log(filter, nullptr, message); }
    static void Log(int filter, const Engine::Object* context, std::string_view message);
    static void LogError(int filter, std::string_view message) { LogError(filter, nullptr, message); }
    static void LogError(int filter, const Engine::Object* context, std::string_view message);
    static void LogError(std::string_view message) { LogError(nullptr, message); }
    static void LogError(const Engine::Object* context, std::string_view message);

private:
    static std::string ApplyColor(std::string_view message, std::string_view color);
    static std::string ApplyStyle(std::string_view message);
};
