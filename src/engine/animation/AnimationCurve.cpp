/*
 * Evaluates curves through keys that are kept sorted by time, which the binary search in Evaluate
 * depends on. The constructor sorts, and AddKey inserts in place, so content may list keys in any
 * order. Named eases are turned into ordinary keys on reading, so evaluation has just one kind of
 * curve to handle.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/animation/Ease.h"
#include "engine/core/Codec.h"

namespace Engine {
namespace {

// Makes 33 keys, at 0, 1/32 and so on up to 1. Each side's slope is measured separately over a
// small step, so a corner in the ease keeps its two slopes. At the ends this also asks the ease
// for times just outside 0 to 1.
std::vector<Keyframe> SampleEase(Ease ease) {
    constexpr int STRETCHES = 32;
    constexpr float NEARBY = 1e-3f;
    std::vector<Keyframe> keys;
    for (int index = 0; index <= STRETCHES; ++index) {
        const float time = static_cast<float>(index) / STRETCHES;
        const float value = EvaluateEase(ease, time);
        keys.push_back({time, value, (value - EvaluateEase(ease, time - NEARBY)) / NEARBY,
                        (EvaluateEase(ease, time + NEARBY) - value) / NEARBY});
    }
    return keys;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    std::ranges::stable_sort(m_keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two ends at the same time would divide by zero, so their slope is 0.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // Goes after keys of the same time, the order that the stable sort in the constructor also
    // keeps.
    m_keys.insert(std::ranges::upper_bound(m_keys, key.time, {}, &Keyframe::time), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) {
        return 0;
    }
    // Finds the first key later than the time, so of several keys at one time the last decides
    // from there on. It also keeps the span below above zero, since the key before it is not later
    // than the time.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Keyframe::time);
    if (next == m_keys.begin() || next == m_keys.end()) {
        return next == m_keys.begin() ? m_keys.front().value : m_keys.back().value;
    }
    // A cubic Hermite stretch.
    const Keyframe& from = next[-1];
    const float span = next->time - from.time;
    const float done = (time - from.time) / span;
    const float left = 1 - done;
    // The first part eases between the values with flat ends, and the second adds the slopes. From
    // 0 to 1 over one second with both slopes 1, time 0.25 gives 0.15625 + 0.09375 = 0.25, a
    // straight line.
    return std::lerp(from.value, next->value, done * done * (3 - 2 * done)) +
           span * done * left * (from.outTangent * left - next->inTangent * done);
}

float AnimationCurve::EvaluateAsEase(float share) const {
    return m_keys.empty() ? share : Evaluate(share * m_keys.back().time);
}

void AnimationCurve::ReadJson(const Json& json, Reader& reader) {
    if (json.IsString()) {
        Ease ease = Ease::Linear;
        ReadValue(ease, json, reader);
        *this = ease == Ease::Linear ? Linear() : AnimationCurve(SampleEase(ease));
        return;
    }
    m_keys.clear();
    ReadItems(json, reader, [&](std::size_t, const Json& item) {
        std::vector<float> numbers;
        ReadValue(numbers, item, reader);
        if (numbers.size() != 2 && numbers.size() != 4) {
            reader.Fail("a key is [time, value] or [time, value, inTangent, outTangent]");
        }
        // Fills the left-out tangents with 0, which makes them flat.
        numbers.resize(4);
        AddKey({numbers[0], numbers[1], numbers[2], numbers[3]});
    });
}

// Always writes the four-number form, so a curve read from an ease's name is written as its keys,
// not as the name.
Json AnimationCurve::WriteJson(Writer&) const {
    Json json = Json::Array();
    for (const Keyframe& key : m_keys) {
        json.Add(Json::Array{key.time, key.value, key.inTangent, key.outTangent});
    }
    return json;
}

}  // namespace Engine
