/*
 * Keeps a colour as RGB and HSV side by side. Changing a channel of one form recomputes the other,
 * and Get reads from whichever form holds the channel.
 */
#include "painting/kit/PointColor.h"

namespace TuschWerk {

namespace {

constexpr int HSV_START = static_cast<int>(PointColor::Channel::Hue);

Vec3 ToHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float range = high - std::min({color.r, color.g, color.b});
    // A grey has no hue, and the divisions below would be by zero.
    if (range == 0) {
        return {0, 0, high};
    }
    // Counts the hue in sixths of the circle: blue gives 4 / 6 = 0.667. For (1, 0, 0.5) it is -0.5
    // / 6, which Repeat wraps to 0.917.
    float sixths = 4 + (color.r - color.g) / range;
    if (high == color.r) {
        sixths = (color.g - color.b) / range;
    } else if (high == color.g) {
        sixths = 2 + (color.b - color.r) / range;
    }
    return {Repeat(sixths / 6, 1), range / high, high};
}

Vec3 ToRgb(Vec3 hsv) {
    // For a hue of 1/3 the sum is (2, 6, 4), the modulo (2, 0, 4), and the result (0, 1, 0), pure
    // green.
    const Vec3 pure = glm::clamp(glm::abs(glm::mod(hsv.x * 6 + Vec3(0, 4, 2), 6.f) - 3.f) - 1.f, 0.f, 1.f);
    return hsv.z * glm::mix(Vec3(1), pure, hsv.y);
}

}  // namespace

void PointColor::SetColor(Color color) {
    m_color = color;
    m_hsv = ToHsv(color);
}

float PointColor::Get(Channel channel) const {
    const int index = static_cast<int>(channel);
    return index < HSV_START ? m_color.ToVec4()[index] : m_hsv[index - HSV_START];
}

void PointColor::Set(Channel channel, float value) {
    const int index = static_cast<int>(channel);
    if (index < HSV_START) {
        Vec4 parts = m_color.ToVec4();
        parts[index] = value;
        SetColor(Color::FromVec4(parts));
    } else {
        // Edits the HSV parts directly. SetColor would work them out again from the RGB, and a
        // saturation of 0 would then lose the hue.
        m_hsv[index - HSV_START] = value;
        m_color = Color::FromVec4({ToRgb(m_hsv), m_color.a});
    }
}

}  // namespace TuschWerk
