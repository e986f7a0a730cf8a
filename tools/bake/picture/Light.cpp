/*
 * Recolours an SVG as plain text, without parsing it: it goes from one hash sign to the next and
 * overwrites those six-digit colours that are not references. A new colour is as long as the old
 * one, so positions in the text stay valid during the scan.
 */
#include "bake/picture/Light.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

namespace Bake {

namespace {

using Rgb = std::array<float, 3>;

constexpr size_t HEX_DIGITS = 6;
constexpr Rgb LUMA = {0.30f, 0.59f, 0.11f};

/// Drains some of the colour, and then stretches what is left between two tints.
struct Grade {
    // At 0 only the brightness is left; at 1 the colour is kept whole.
    float saturation;
    Rgb black;
    Rgb white;
};

const std::map<std::string, Grade> GRADES = {
    {"Dusk", {0.95f, {14, 4, 28}, {246, 208, 194}}},   {"Night", {0.75f, {6, 8, 30}, {132, 146, 194}}},
    {"Lamp", {0.9f, {22, 14, 30}, {238, 218, 190}}},   {"Memory", {0.35f, {58, 32, 14}, {255, 244, 212}}},
    {"Faded", {0.06f, {44, 42, 42}, {250, 246, 236}}},
};

// Pure black and white land on the tints themselves: under Night, white becomes "8492c2" and black
// "06081e".
std::string Graded(unsigned colour, const Grade& grade) {
    const Rgb source = {(colour >> 16) / 255.0f, (colour >> 8 & 0xFF) / 255.0f, (colour & 0xFF) / 255.0f};
    const float luma = source[0] * LUMA[0] + source[1] * LUMA[1] + source[2] * LUMA[2];
    std::string hex;
    for (size_t channel = 0; channel < source.size(); ++channel) {
        const float drained = std::lerp(luma, source[channel], grade.saturation);
        hex += fmt::format("{:02x}", std::lround(std::lerp(grade.black[channel], grade.white[channel], drained)));
    }
    return hex;
}

}  // namespace

std::string Relight(std::string document, const std::string& light) {
    if (light.empty() || light == "Day") {
        return document;
    }
    const auto grade = GRADES.find(light);
    if (grade == GRADES.end()) {
        throw std::runtime_error("a light is Day, Dusk, Night, Lamp, Memory or Faded, not \"" + light + "\"");
    }
    for (size_t hash = document.find('#'); hash != std::string::npos; hash = document.find('#', hash + 1)) {
        const std::string_view before(document.data(), hash);
        // A hash can also start a link to an element or a character reference. Without this test,
        // an id such as "#facade" would pass for a colour.
        const bool isReference = before.ends_with("href=\"") || before.ends_with("url(") || before.ends_with('&');
        const char* digits = document.data() + hash + 1;
        unsigned colour = 0;
        const char* end = std::from_chars(digits, document.data() + document.size(), colour, 16).ptr;
        // Parsing stops at the first character that is not a hex digit, so "#fff" and eight-digit
        // colours are left alone.
        if (!isReference && end == digits + HEX_DIGITS) {
            document.replace(hash + 1, HEX_DIGITS, Graded(colour, grade->second));
        }
    }
    return document;
}

}  // namespace Bake
