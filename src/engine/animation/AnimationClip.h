#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Reflection.h"

namespace Engine {

/// The keys of one field, as content wrote them. What a value means is settled when the clip meets its objects.
struct ClipTrack {
    struct Key {
        float time = 0;
        Json value;
        Ease ease = Ease::Linear;  ///< Of the way to this key.
    };

    std::string target;  ///< "Lid/Knob:position.x"
    std::vector<Key> keys;
};

struct ClipEvent {
    float time = 0;
    Json binding;
};

/// Keys and events over a stretch of time: what a state or a timeline plays.
class AnimationClip {
public:
    /// Seconds: as written, or else up to the last key or event.
    float Length() const;
    bool IsLooping() const { return m_isLooping; }
    const std::vector<ClipTrack>& Tracks() const { return m_tracks.items; }
    /// In order of time.
    const std::vector<ClipEvent>& Events() const { return m_events.items; }

    /// Fails when a key or an event lies past the written length.
    void CheckLength(Reader& reader) const;

    static void Reflect(TypeBuilder<AnimationClip>& type);

private:
    struct TrackList {
        std::vector<ClipTrack> items;
        Json source;

        void ReadJson(const Json& json, Reader& reader);
        Json WriteJson(Writer&) const { return source; }
    };
    struct EventList {
        std::vector<ClipEvent> items;
        Json source;

        void ReadJson(const Json& json, Reader& reader);
        Json WriteJson(Writer&) const { return source; }
    };

    float LastTime() const;

    std::optional<float> m_length;
    bool m_isLooping = false;
    TrackList m_tracks;
    EventList m_events;
};

}  // namespace Engine
