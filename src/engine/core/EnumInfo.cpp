/*
 * Looks entries up by linear search in the order they were listed, so the first one wins where two
 * share a value.
 */
#include "engine/core/EnumInfo.h"

#include <algorithm>

namespace Engine {

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    return found == m_entries.end() ? std::nullopt : std::optional(found->value);
}

std::string EnumInfo::NameOf(std::int64_t value) const {
    const auto found = std::ranges::find(m_entries, value, &Entry::value);
    return found == m_entries.end() ? std::to_string(value) : found->name;
}

void EnumInfo::AddNext(std::string_view& names, std::int64_t value) {
    // From "Calm, Cross" the first call takes "Calm" and leaves ", Cross", whose separators the
    // next call skips here.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    m_entries.push_back({std::string(name), value});
}

}  // namespace Engine
