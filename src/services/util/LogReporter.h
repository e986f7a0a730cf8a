/*
 * Keeps debug text in one shared instance, which the static methods reach through Get.
 */
#pragma once

#include "services/Marlo.h"

namespace Marlo::Utilities {

/// Collects lines for the debug screen, while it is recording.
class LogReporter {
public:
    static bool IsRecord() { return Get().m_isRecord; }
    // Stopping keeps the text gathered so far; Clear empties it.
    static void SetRecord(bool isRecord) { Get().m_isRecord = isRecord; }
    static const std::string& Log() { return Get().m_log; }

    static void Add(std::string_view text) {
        if (IsRecord() && !text.empty()) {
            // The break goes before a line, not after it, so "a" and "b" give two lines without a
            // trailing break.
            Get().m_log.append(Log().empty() ? "" : "\n").append(text);
        }
    }
    static void Clear() { Get().m_log.clear(); }

private:
    static LogReporter& Get() { return Runtime::Service<LogReporter>(); }

    bool m_isRecord = false;
    std::string m_log;
};

}  // namespace Marlo::Utilities
