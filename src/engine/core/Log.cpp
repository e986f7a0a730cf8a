/*
 * Messages go through Write, which prints those at or above printedLevel to stderr and then passes
 * them to the listeners whatever their level.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>

namespace Engine::Log {
namespace {

// Indexed by the value of LogLevel, so the order must match the enum's.
constexpr std::array<std::string_view, 4> PREFIXES{"", "warning: ", "error: ", "exception: "};

LogLevel printedLevel = LogLevel::Info;

}  // namespace

void Write(LogLevel level, std::string_view message) {
    if (level >= printedLevel) {
        const std::string line = fmt::format("{}{}\n", PREFIXES[static_cast<int>(level)], message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    Listeners().Invoke(level, message);
}

void SetPrintedLevel(LogLevel level) { printedLevel = level; }

Event<LogLevel, std::string_view>& Listeners() {
    // Made on first use, so even static initialisers can subscribe.
    static Event<LogLevel, std::string_view> listeners;
    return listeners;
}

void Exception(const std::exception& error, const Object* context) {
    Write(LogLevel::Exception, context ? fmt::format("{} (in {})", error.what(), context->Describe()) : error.what());
}

}  // namespace Engine::Log
