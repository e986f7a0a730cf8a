/*
 * Makes a hash from content or from text, both by way of Parse, which keeps the digits in lower
 * case so that comparing strings is enough for equality.
 */
#include "engine/assets/bundles/Hash128.h"

#include <algorithm>
#include <cctype>

#include "engine/system/Checksums.h"

namespace Engine {

Hash128 Hash128::Of(std::string_view bytes) { return Parse(Md5Hex(bytes)); }

Hash128 Hash128::Parse(std::string_view text) {
    text = text.substr(0, DIGITS);
    Hash128 hash;
    if (text.size() == DIGITS && std::ranges::all_of(text, [](unsigned char digit) { return std::isxdigit(digit); })) {
        std::ranges::transform(text, hash.m_digits.begin(), [](unsigned char digit) { return std::tolower(digit); });
    }
    return hash;
}

}  // namespace Engine
