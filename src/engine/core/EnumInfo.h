#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An enumeration's names and values, both ways.
class EnumInfo {
public:
    struct Entry {
        std::string name;
        std::int64_t value;
    };

    /// `names` lists the values' names with commas between.
    template <class E>
    EnumInfo(std::string_view typeName, std::string_view names, std::initializer_list<E> values)
        : m_typeName(typeName) {
        for (const E value : values) {
            AddNext(names, static_cast<std::int64_t>(value));
        }
    }

    const std::string& TypeName() const { return m_typeName; }
    const std::vector<Entry>& Entries() const { return m_entries; }
    std::optional<std::int64_t> ValueOf(std::string_view name) const;
    /// The number as text where the value has no name.
    std::string NameOf(std::int64_t value) const;

private:
    void AddNext(std::string_view& names, std::int64_t value);

    std::string m_typeName;
    std::vector<Entry> m_entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    DescribeEnum(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = DescribeEnum(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Entry& entry : DescribeEnum(E{}).Entries()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

}  // namespace Engine

/// Gives an enumeration its names: `REFLECT_ENUM(Mood, Calm, Cross)`, in its header and its namespace.
#define REFLECT_ENUM(Enum, ...)                                                   \
    inline const ::Engine::EnumInfo& DescribeEnum(Enum) {                         \
        using enum Enum;                                                          \
        static const ::Engine::EnumInfo info(#Enum, #__VA_ARGS__, {__VA_ARGS__}); \
        return info;                                                              \
    }
