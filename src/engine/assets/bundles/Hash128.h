#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The hash of a bundle's content.
class Hash128 {
public:
    static constexpr std::size_t DIGITS = 32;

    /// All bits clear.
    Hash128() = default;
    static Hash128 Of(std::string_view bytes);
    static Hash128 AllBitsSet() { return Parse(std::string(DIGITS, 'f')); }
    /// Anything that does not start with 32 hexadecimal digits gives the zero hash.
    static Hash128 Parse(std::string_view text);

    /// In lower case.
    const std::string& ToString() const { return m_digits; }
    bool operator==(const Hash128&) const = default;

private:
    std::string m_digits = std::string(DIGITS, '0');
};

}  // namespace Engine
