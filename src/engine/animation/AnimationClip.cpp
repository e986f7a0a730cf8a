/*
 * Reads clips from JSON into keys and events sorted by time, and works out how long a clip lasts.
 * Tracks and events each keep the JSON they came from beside the parsed items, and writing returns
 * that JSON, so short forms survive a round trip. The order that reading enforces lets the length
 * be found from the last entries alone.
 */
#include "engine/animation/AnimationClip.h"

namespace Engine {
namespace {

/// Reads `[time, second]` or `[time, second, third]` as far as the time, which must not run backwards.
float ReadTime(const Json& entry, float earliest, std::string_view form, Reader& reader) {
    if (!entry.IsArray() || entry.AsArray().size() < 2 || entry.AsArray().size() > 3) {
        reader.Fail("expected " + std::string(form));
    }
    const float time = entry.AsArray().front().AsFloat();
    // Equal times pass: 0, 0.5, 0.5 is accepted, but 0, 0.5, 0.4 is not.
    if (time < earliest) {
        reader.Fail("times must start at 0 or later, and rise");
    }
    return time;
}

std::vector<ClipTrack::Key> ReadKeys(const Json& json, Reader& reader) {
    // Anything but a list of lists is one key at time 0: [1, 2, 3] is a single constant value,
    // while [[0, 1], [2, 5]] is two keys. An empty list counts as a value too, so a track has at
    // least one key, which LastTime relies on.
    if (!json.IsArray() || json.AsArray().empty() || !json.AsArray().front().IsArray()) {
        return {{0, json}};
    }
    std::vector<ClipTrack::Key> keys;
    ReadItems(json, reader, [&](std::size_t, const Json& entry) {
        const float time = ReadTime(entry, keys.empty() ? 0 : keys.back().time, "[time, value, ease]", reader);
        keys.push_back({time, entry.AsArray()[1]});
        if (entry.AsArray().size() > 2) {
            ReadValue(keys.back().ease, entry.AsArray()[2], reader);
        }
    });
    return keys;
}

}  // namespace

// A written length of 0 still counts as written. Without one, this equals LastTime, so CheckLength
// cannot fail.
float AnimationClip::Length() const { return m_length ? *m_length : LastTime(); }

float AnimationClip::LastTime() const {
    float last = Events().empty() ? 0 : Events().back().time;
    for (const ClipTrack& track : Tracks()) {
        last = std::max(last, track.keys.back().time);
    }
    return last;
}

void AnimationClip::CheckLength(Reader& reader) const {
    if (LastTime() > Length()) {
        reader.Fail("a key or an event lies past the length");
    }
}

void AnimationClip::TrackList::ReadJson(const Json& json, Reader& reader) {
    source = json;
    items.clear();
    for (const auto& track : json.AsObject()) {
        reader.At(track.first, [&] { items.push_back({track.first, ReadKeys(track.second, reader)}); });
    }
}

void AnimationClip::EventList::ReadJson(const Json& json, Reader& reader) {
    source = json;
    items.clear();
    ReadItems(json, reader, [&](std::size_t, const Json& entry) {
        const float time = ReadTime(entry, items.empty() ? 0 : items.back().time, "[time, call, argument]", reader);
        const Json::Array& parts = entry.AsArray();
        // A third part is folded into an object: [0.5, "Open", 3] is stored as {"call": "Open",
        // "with": 3}. With two parts, the second is the binding as it stands.
        items.push_back({time, parts.size() == 2 ? parts[1] : Json::Members{{"call", parts[1]}, {"with", parts[2]}}});
    });
}

void AnimationClip::Reflect(TypeBuilder<AnimationClip>& type) {
    type.Field("length", &AnimationClip::m_length)
        .Field("loop", &AnimationClip::m_isLooping)
        .Field("keys", &AnimationClip::m_tracks)
        .Field("events", &AnimationClip::m_events);
}

}  // namespace Engine
