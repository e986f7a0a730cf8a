/*
 * Wraps FFmpeg's Base64 functions for strings, adding the strict check of length and padding that
 * the decoder leaves out.
 */
#include "engine/system/Base64.h"

#include <cstdint>
#include <stdexcept>

extern "C" {
#include <libavutil/base64.h>
}

namespace Engine::Base64 {
namespace {

constexpr std::size_t GROUP_LENGTH = 4;
constexpr std::size_t MAX_PADDING = 2;

/// The library stops quietly at a NUL or an early "=", and accepts a cut-off last group.
bool HasWholeGroups(std::string_view text) {
    // Without an "=", find gives npos, at which substr would throw; the minimum turns that into
    // empty padding.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    return text.size() % GROUP_LENGTH == 0 && text.find('\0') == text.npos && padding.size() <= MAX_PADDING &&
           padding.find_first_not_of('=') == padding.npos;
}

}  // namespace

std::string Encode(std::string_view bytes) {
    // The macro's size includes the NUL: 3 bytes need 5 characters, of which 4 remain.
    std::string text(AV_BASE64_SIZE(bytes.size()), '\0');
    av_base64_encode(text.data(), static_cast<int>(text.size()), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                     static_cast<int>(bytes.size()));
    text.pop_back();  // The terminating NUL.
    return text;
}

std::string Decode(std::string_view text) {
    std::string bytes(AV_BASE64_DECODE_SIZE(text.size()), '\0');
    // The decoder needs a terminated string, which a view does not promise, hence the copy. The
    // buffer is an upper bound: "QQ==" reserves 3 bytes and yields 1.
    const int length = av_base64_decode(reinterpret_cast<std::uint8_t*>(bytes.data()), std::string(text).c_str(),
                                        static_cast<int>(bytes.size()));
    if (length < 0 || !HasWholeGroups(text)) {
        throw std::invalid_argument("The text is not valid Base64");
    }
    bytes.resize(static_cast<std::size_t>(length));
    return bytes;
}

}  // namespace Engine::Base64
