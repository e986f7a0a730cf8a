#pragma once

#include <map>

#include "platform/sdk/trace/TraceList.h"

namespace Marlo::Hesk::Demo {

using TextsByCode = std::map<int, std::string>;

/// Traces the text that goes with a reply's code.
inline void TraceByCode(int code, const TextsByCode& texts, const std::string& otherwise = {}) {
    Trace(texts.contains(code) ? texts.at(code) : otherwise);
}

/// A callback that traces the subject, and whether its command worked.
inline HeskBack TraceOutcome(const std::string& subject) {
    return [subject](int code, const HeskText&, const HeskText&) {
        Trace(subject + (HeskCode::isSucc(code) ? "成功" : "失败"));
    };
}

}  // namespace Marlo::Hesk::Demo
