#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace Engine {

/// `Exception` is an exception that nothing caught before the engine did.
enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log. Main thread only.
namespace Log {

void Write(LogLevel level, std::string_view message);

/// Messages below this level are not printed. Listeners hear them all the same.
void SetPrintedLevel(LogLevel level);
Event<LogLevel, std::string_view>& Listeners();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
void Exception(const std::exception& error, const Object* context = nullptr);

}  // namespace Log

/// Runs game code on behalf of the engine: an exception is logged with `context`, and the frame goes on.
template <class F>
void RunLogged(const Object* context, F&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Exception(error, context);
    }
}

}  // namespace Engine
