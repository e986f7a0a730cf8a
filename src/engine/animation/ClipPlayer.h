#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/TrackPlayer.h"
#include "engine/scene/ContentEvent.h"

namespace Engine {

/// A clip that has found its fields and operations on one object, and the time that it has reached.
class ClipPlayer {
public:
    /// Throws a `ContentError` that starts with `place` when the clip does not fit the object.
    ClipPlayer(const AnimationClip& clip, SceneObject& object, const std::string& place);

    /// Nothing shows until the next `Advance`. For `blendSeconds` the pose blends over from the present one.
    void Start(double time, float blendSeconds = 0);
    /// Shows the pose for the new time, then calls every event that was passed. Once a clip that does not
    /// loop is over, it leaves its fields alone.
    void Advance(double seconds);

    /// Seconds since the start of the clip, counting on past its end.
    double Elapsed() const { return m_time; }
    /// Whether it has played that share of its length.
    bool HasReached(float share) const;

private:
    struct TimedCall {
        float time;
        Bindings bindings;
    };

    std::vector<std::size_t> TakeDueEvents();
    void ShowPose();

    std::vector<std::unique_ptr<TrackPlayer>> m_tracks;
    std::vector<TimedCall> m_events;
    double m_length;
    bool m_isLooping;

    double m_time = 0;
    double m_startTime = 0;
    float m_blendSeconds = 0;
    double m_eventLoopStart = 0;  ///< When the loop that holds the next event began.
    std::size_t m_nextEvent = 0;
    bool m_isSettled = false;
};

}  // namespace Engine
