/*
 * Parses colours, wraps angles, and builds and reads rotations. Wrapping rests on Repeat, and
 * directions go through NormalizedOrZero, whose exact zero for a very short vector is what
 * LookRotation tests for.
 */
#include "engine/core/Math.h"

#include <charconv>

namespace Engine {
namespace {

constexpr float TOO_SHORT = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > TOO_SHORT ? v / length : V(0);
}

/// Rounding leaves an angle of 0 a hair below it, which must not read back as nearly 360.
float WrapDegrees(double radians) {
    constexpr double NOISE = 1e-4;
    const double degrees = glm::degrees(radians);
    return std::abs(degrees) < NOISE ? 0.f : Repeat(static_cast<float>(degrees), 360);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    // A single digit is divided by 15 and a pair by 255, so "#f80" gives 1, 8/15 and 0; alpha
    // keeps its 1 when the text has none.
    const std::size_t digits = text.size() == 3 ? 1 : 2;
    Vec4 channels{1};
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        const char* end = text.data() + digits;
        // Stopping short of the end means a character that is no hex digit.
        if (std::from_chars(text.data(), end, value, 16).ptr != end) {
            return std::nullopt;
        }
        channels[channel] = value / (digits == 1 ? 15.f : 255.f);
    }
    return FromVec4(channels);
}

Color32 Color32::From(Color color) {
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // For -30 and 360 the floor is -1, giving 330. A tiny negative value can round to the length
    // itself, which the range leaves out, so it becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }

Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    constexpr double GIMBAL_LOCK = 0.9999999;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding could carry the sine past 1, where asin gives NaN.
    const double sinPitch = std::clamp(-m[2][1], -1.0, 1.0);
    const float pitch = WrapDegrees(std::asin(sinPitch));
    if (std::abs(sinPitch) > GIMBAL_LOCK) {
        // Looking straight up or down, yaw and roll turn about the same axis, so roll is set to 0
        // and yaw takes up the whole turn.
        return {pitch, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {pitch, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return NO_ROTATION;
    }
    const Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        return Quat(FORWARD, z);  // Looking along `up` leaves the roll open, so take the shortest turn.
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace Engine
