/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of what is malformed in either
 * direction, so neither way fails.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;
constexpr int BITS_PER_TAIL_BYTE = 6;
constexpr unsigned TAIL_MARK = 0x80;
constexpr unsigned TAIL_BITS = 0x3f;

/// 0 for a number that is no character.
std::size_t EncodedLength(char32_t code) {
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    if (isSurrogate || code > 0x10ffff) {
        return 0;
    }
    // Each comparison that holds adds a byte: 0x20ac passes the first two and takes 3.
    return 1 + (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length of the sequence: none for ASCII, two for 0xc3. A single
    // one marks a tail byte, which cannot come first.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length - 1 > text.size()) {
        return REPLACEMENT;
    }
    char32_t code = lead & (0xffu >> length);
    for (const unsigned char tail : text.substr(0, length - 1)) {
        if ((tail & ~TAIL_BITS) != TAIL_MARK) {
            // Only the lead byte has been taken off so far, so the bytes after it are read afresh.
            return REPLACEMENT;
        }
        code = code << BITS_PER_TAIL_BYTE | (tail & TAIL_BITS);
    }
    text.remove_prefix(length - 1);
    // Refuses surrogates, numbers past the last character and forms longer than needed: 0xc0 0x80
    // decodes to 0, which takes one byte and not two.
    return EncodedLength(code) == length ? code : REPLACEMENT;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeFirst(text);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr std::array LEAD_MARKS{0x00u, 0xc0u, 0xe0u, 0xf0u};
    std::string text;
    for (const char32_t character : characters) {
        const char32_t code = EncodedLength(character) > 0 ? character : REPLACEMENT;
        std::size_t tails = EncodedLength(code) - 1;
        text += static_cast<char>(LEAD_MARKS[tails] | code >> tails * BITS_PER_TAIL_BYTE);
        // 0x20ac has two tails, shifted by 6 and then 0 bits, and becomes 0xe2 0x82 0xac.
        while (tails-- > 0) {
            text += static_cast<char>(TAIL_MARK | (code >> tails * BITS_PER_TAIL_BYTE & TAIL_BITS));
        }
    }
    return text;
}

}  // namespace Engine::Utf8
