#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Replay {

using ProbeArguments = std::span<const std::string>;
/// "true", "false", numbers with commas between them, or any text. None: nothing there to read.
using Reading = std::optional<std::string>;

/// A named reading of the game's state, for `expect`, `wait until` and `print`. It never changes
/// that state. To add one, put a registration in any file of this folder:
///
///     const ProbeRegistration CHAPTER({"chapter", 0, [](ProbeArguments) { return ReadingOf(...); }});
struct Probe {
    std::string name;
    std::size_t argumentCount = 0;
    std::function<Reading(ProbeArguments)> read;
};

/// The reading of a flag or a number.
template <class Number>
Reading ReadingOf(Number value) {
    return fmt::format("{}", value);
}

struct ProbeRegistration {
    explicit ProbeRegistration(Probe probe);
};

/// Throws, listing the known probes, when there is none of that name.
const Probe& FindProbe(std::string_view name);

}  // namespace Replay
