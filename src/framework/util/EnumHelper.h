#pragma once

#include "framework/Orvin.h"

namespace Orvin {

/// Walks and parses the members of an enumeration that has a REFLECT_ENUM.
namespace EnumHelper {

/// Ascending when read as unsigned, so negative members come last.
template <NamedEnum T>
const std::vector<T>& GetValues() {
    static const std::vector<T> values = [] {
        std::vector<T> sorted = EnumValues<T>();
        std::ranges::stable_sort(sorted, {}, [](T value) { return static_cast<std::uint64_t>(value); });
        return sorted;
    }();
    return values;
}

template <NamedEnum T>
std::vector<std::string> GetStrings() {
    std::vector<std::string> names;
    std::ranges::transform(GetValues<T>(), std::back_inserter(names), EnumName<T>);
    return names;
}

template <NamedEnum T>
int Count() {
    return static_cast<int>(GetValues<T>().size());
}

/// `Count` for a value that is no member.
template <NamedEnum T>
int IndexOf(T value) {
    return static_cast<int>(std::ranges::find(GetValues<T>(), value) - GetValues<T>().begin());
}

/// The default value for an index out of range.
template <NamedEnum T>
T GetEnumByIndex(int index) {
    return index >= 0 && index < Count<T>() ? GetValues<T>()[index] : T{};
}

template <NamedEnum T>
T First() {
    return GetEnumByIndex<T>(0);
}

template <NamedEnum T>
T Last() {
    return GetEnumByIndex<T>(Count<T>() - 1);
}

// The three steps leave a value that is no member as it is, and `Next` also the last one.

template <NamedEnum T>
T Next(T now) {
    const int next = IndexOf(now) + 1;
    return next < Count<T>() ? GetValues<T>()[next] : now;
}

template <NamedEnum T>
T CircularNext(T now) {
    return now == Last<T>() ? First<T>() : Next(now);
}

template <NamedEnum T>
T CircularPrev(T now) {
    const int index = IndexOf(now);
    return index == Count<T>() ? now : GetValues<T>()[(index + Count<T>() - 1) % Count<T>()];
}

template <NamedEnum T>
T CreateRandom() {
    return GetEnumByIndex<T>(Random::Range(0, Count<T>()));
}

/// A member's name, or any number. Throws `std::invalid_argument` for anything else.
std::int64_t ParseValue(const EnumInfo& type, std::string_view text);

template <NamedEnum T>
T Parse(std::string_view text) {
    return static_cast<T>(ParseValue(DescribeEnum(T{}), text));
}

/// Takes exact names only, and leaves `value` alone when it gives false.
template <NamedEnum T>
bool Parse(std::string_view text, T& value) {
    const std::optional<T> parsed = ParseEnum<T>(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

}  // namespace EnumHelper

template <NamedEnum T>
class EnumExtensions {
public:
    /// Empty when no member has that value.
    static std::string GetEnumString(int value) {
        static const std::map<int, std::string> enumStrings = [] {
            std::map<int, std::string> names;
            for (const T member : EnumHelper::GetValues<T>()) {
                names.emplace(static_cast<int>(member), EnumName(member));
            }
            return names;
        }();
        const auto found = enumStrings.find(value);
        return found == enumStrings.end() ? std::string() : found->second;
    }
};

}  // namespace Orvin
