/*
 * Computes easing curves from ten "in" functions. EvaluateEase splits the enum value into a family
 * and a form, then derives the out and in-out forms by mirroring the "in" curve.
 */
#include "engine/animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Sine(float t) { return 1.0f - std::cos(t * PI / 2.0f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(t) * Quad(t); }
float Quint(float t) { return Quart(t) * t; }
// Gives about 0.001 rather than 0 at t = 0; EvaluateEase returns the ends itself, so they stay
// exact.
float Expo(float t) { return std::exp2(10.0f * (t - 1.0f)); }
float Circ(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

float Elastic(float t) {
    constexpr float PERIOD = 0.3f;
    return Expo(t) * std::cos((t - 1.0f) * 2.0f * PI / PERIOD);
}

float Back(float t) {
    constexpr float OVERSHOOT = 1.70158f;  // Ten per cent.
    return t * t * ((OVERSHOOT + 1.0f) * t - OVERSHOOT);
}

/// Parabolas that each last half as long as the next.
float Bounce(float t) {
    struct Arc {
        float middle;
        float halfWidth;
    };
    constexpr float SPAN = 2.75f;
    constexpr std::array<Arc, 4> ARCS{{{0.125f, 0.125f}, {0.5f, 0.25f}, {1.25f, 0.5f}, {SPAN, 1.0f}}};
    const float x = t * SPAN;
    // Picks the first arc that reaches x. For t = 0.2, x is 0.55, which falls in the second arc
    // and gives 0.0625 - 0.0025 = 0.06. The last arc peaks at 1 when t is 1.
    for (const Arc& arc : ARCS) {
        if (x <= arc.middle + arc.halfWidth) {
            return Quad(arc.halfWidth) - Quad(x - arc.middle);
        }
    }
    return 1.0f;
}

/// The "in" form of each family, in the order of `Ease`, which lists in, out and in-out for each.
constexpr std::array FAMILIES{Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce};
enum Form { IN, OUT, IN_OUT, FORM_COUNT };

}  // namespace

float EvaluateEase(Ease ease, float time) {
    if (time <= 0.0f) {
        return 0.0f;
    }
    if (time >= 1.0f) {
        return 1.0f;
    }
    // Unset, Linear and numbers outside the enum all run linearly.
    if (ease < Ease::InSine || ease > Ease::InOutBounce) {
        return time;
    }
    // OutQuad is 6 and InSine is 2, so the index is 4: family 4 / 3 = 1 (Quad), form 4 % 3 = 1
    // (OUT). Reordering either list breaks this.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto easeIn = FAMILIES[index / FORM_COUNT];
    switch (index % FORM_COUNT) {
        case IN:
            return easeIn(time);
        case OUT:
            return 1.0f - easeIn(1.0f - time);
        default:
            // Each half runs the curve at double speed and half height; InOutQuad at 0.75 gives 1
            // - 0.25 / 2 = 0.875.
            return time < 0.5f ? easeIn(2.0f * time) / 2.0f : 1.0f - easeIn(2.0f - 2.0f * time) / 2.0f;
    }
}

}  // namespace Engine
