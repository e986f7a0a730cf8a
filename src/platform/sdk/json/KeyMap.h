#pragma once

#include "framework/util/StringHelper.h"
#include "platform/sdk/Hesk.h"

namespace Marlo::Hesk {

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StringHelper::ToLower(a) == StringHelper::ToLower(b);
}

/// A map in insertion order whose keys ignore case. A key keeps the spelling that it was first set with.
template <class Value>
class KeyMap {
public:
    using Entry = std::pair<std::string, Value>;

    const Value* Find(std::string_view key) const {
        const auto found = std::ranges::find_if(m_entries, Matching(key));
        return found != m_entries.end() ? &found->second : nullptr;
    }
    void Set(std::string_view key, Value value) {
        if (const auto found = std::ranges::find_if(m_entries, Matching(key)); found != m_entries.end()) {
            found->second = std::move(value);
        } else {
            m_entries.emplace_back(key, std::move(value));
        }
    }
    void Erase(std::string_view key) { std::erase_if(m_entries, Matching(key)); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    static auto Matching(std::string_view key) {
        return [key](const Entry& entry) { return EqualsIgnoringCase(entry.first, key); };
    }

    std::vector<Entry> m_entries;
};

}  // namespace Marlo::Hesk
