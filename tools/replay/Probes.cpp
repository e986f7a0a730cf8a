/*
 * Keeps the probes in one map by name, filled by the registrations and searched by FindProbe.
 */
#include "replay/Probes.h"

#include <fmt/format.h>

#include <map>
#include <ranges>
#include <stdexcept>

namespace Replay {
namespace {

std::map<std::string, Probe, std::less<>>& Registry() {
    // Made on first use, so registrations in different source files may run in any order.
    static std::map<std::string, Probe, std::less<>> probes;
    return probes;
}

}  // namespace

ProbeRegistration::ProbeRegistration(Probe probe) {
    const std::string name = probe.name;
    // The key is a copy, as the probe is moved from. A name already present keeps its first probe.
    Registry().emplace(name, std::move(probe));
}

const Probe& FindProbe(std::string_view name) {
    const auto found = Registry().find(name);
    if (found == Registry().end()) {
        throw std::runtime_error(fmt::format("there is no probe \"{}\"; there are: {}", name,
                                             fmt::join(std::views::keys(Registry()), ", ")));
    }
    return found->second;
}

}  // namespace Replay
