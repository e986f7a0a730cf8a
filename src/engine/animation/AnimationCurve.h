#pragma once

#include <vector>

namespace Engine {

class Json;
class Reader;
class Writer;

/// A point of a curve, with the slopes at which the curve arrives and leaves.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A smooth curve through keys. Content writes it as `[[time, value, inTangent, outTangent], ...]`, where
/// tangents that are left out are flat, or as the name of an ease.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    /// Flat at both ends.
    static AnimationCurve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    /// In order of time.
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    void AddKey(Keyframe key);

    /// Holds the first value before the first key and the last one after the last; 0 without keys.
    float Evaluate(float time) const;
    /// Stretches the time up to the last key over [0, 1]. Without keys it is linear.
    float EvaluateAsEase(float share) const;

    void ReadJson(const Json& json, Reader& reader);
    Json WriteJson(Writer& writer) const;

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace Engine
