/*
 * Filters log messages, wraps them in tags and hands them to the engine's log. The settings in
 * force live in one runtime service, which `Init` fills and the logging methods consult on each
 * call.
 */
#include "framework/logging/Logger.h"

using namespace Engine;

namespace {

// The fallback is stored beside the reference so that `Setting` can return either one by
// reference.
struct Chosen {
    EmptyLoggerSettings empty;
    Ref<ILoggerSettings> settings;
};

void Write(LogLevel level, const Object* context, const std::string& text) {
    // A styled text ends in a line break, so the context stands on a line of its own.
    Log::Write(level, context ? fmt::format("{}(in {})", text, context->Describe()) : text);
}

}  // namespace

bool EmptyLoggerSettings::IsEnabled(int) const {
    // This goes straight to the engine's log: through `Logger` it would ask `IsEnabled` again and
    // never end.
    Log::Warning("Debug Setting Not implemented, Default setting using.");
    return true;
}

const ILoggerSettings& Logger::Setting() {
    const Chosen& chosen = Runtime::Service<Chosen>();
    if (chosen.settings) {
        return *chosen.settings;
    }
    return chosen.empty;
}

void Logger::Init(Ref<ILoggerSettings> settings) { Runtime::Service<Chosen>().settings = std::move(settings); }

void Logger::Log(int filter, const Object* context, std::string_view message) {
    if (Setting().IsEnabled(filter)) {
        Write(LogLevel::Info, context, ApplyColor(message, Setting().GetColorHex(filter)));
    }
}

void Logger::LogError(int filter, const Object* context, std::string_view message) {
    if (Setting().IsEnabled(filter)) {
        Write(LogLevel::Error, context, ApplyColor(message, Setting().GetColorHex(filter)));
    }
}

void Logger::LogError(const Object* context, std::string_view message) {
    // Without a filter of its own, the message depends on the default one and gets no colour tag.
    if (Setting().IsEnabled(DefaultFilter)) {
        Write(LogLevel::Error, context, ApplyStyle(message));
    }
}

std::string Logger::ApplyColor(std::string_view message, std::string_view color) {
    return ApplyStyle(fmt::format("<color={0}>{1}</color>", color, message));
}

std::string Logger::ApplyStyle(std::string_view message) {
    const int size = Setting().GetFontSize();
    // Size 12 needs no tag. The fallback's 13 turns "Hi" into "<size=13>Hi</size>" and a line
    // break.
    return size == DEFAULT_SIZE ? fmt::format("{}\n", message) : fmt::format("<size={0}>{1}</size>\n", size, message);
}
