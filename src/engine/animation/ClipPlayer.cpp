/*
 * Plays one clip on one object by keeping a clock that only Start can set back. Each Advance moves
 * the clock, collects the events it passed, shows the pose through the tracks and then calls the
 * events. The event cursor is the pair m_nextEvent and m_eventLoopStart, and it relies on the
 * events being in time order.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// Seconds. Frame times do not add up exactly, and must not cost a clip one more frame.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

// A clip without length never loops, because looping divides by the length and steps through
// events by it.
ClipPlayer::ClipPlayer(const AnimationClip& clip, SceneObject& object, const std::string& place)
    : m_length(clip.Length()), m_isLooping(clip.IsLooping() && m_length > 0) {
    Reader reader(place);
    reader.SetScope(&object, nullptr);
    clip.CheckLength(reader);
    for (const ClipTrack& track : clip.Tracks()) {
        reader.At("keys." + track.target, [&] { m_tracks.push_back(TrackPlayer::Bind(track, reader)); });
    }
    for (const ClipEvent& event : clip.Events()) {
        m_events.push_back({event.time, {}});
        reader.At("events", [&] { m_events.back().bindings.ReadJson(event.binding, reader); });
    }
}

void ClipPlayer::Start(double time, float blendSeconds) {
    m_time = m_startTime = std::max(time, 0.0);
    m_blendSeconds = blendSeconds;
    m_isSettled = false;
    m_eventLoopStart = m_isLooping ? std::floor(m_time / m_length) * m_length : 0;
    // Skips events before the start but keeps one exactly on it. Starting at 5 in a 2 second loop
    // puts the loop start at 4: an event at 0.5 is skipped, one at 1 is still due.
    m_nextEvent = std::ranges::count_if(
        m_events, [this](const TimedCall& event) { return m_eventLoopStart + event.time < m_time - TIME_TOLERANCE; });
    for (const auto& track : m_tracks) {
        track->Start();
    }
}

void ClipPlayer::Advance(double seconds) {
    m_time += std::max(seconds, 0.0);
    // Taken first, so that a key which hides the object does not swallow the event beside it.
    const std::vector<std::size_t> due = TakeDueEvents();
    if (!m_isSettled) {
        ShowPose();
    }
    for (const std::size_t index : due) {
        RunLogged(nullptr, [&] { m_events[index].bindings.Invoke(); });
    }
}

bool ClipPlayer::HasReached(float share) const { return m_time >= share * m_length - TIME_TOLERANCE; }

std::vector<std::size_t> ClipPlayer::TakeDueEvents() {
    std::vector<std::size_t> due;
    // One long step can pass the same event repeatedly: with a 1 second loop and an event at 0.5,
    // going from 0 to 2.6 yields it three times.
    while (!m_events.empty()) {
        if (m_nextEvent == m_events.size() && m_isLooping) {
            m_nextEvent = 0;
            m_eventLoopStart += m_length;
        }
        if (m_nextEvent == m_events.size() || m_eventLoopStart + m_events[m_nextEvent].time > m_time + TIME_TOLERANCE) {
            break;
        }
        due.push_back(m_nextEvent++);
    }
    return due;
}

void ClipPlayer::ShowPose() {
    const float blend = m_blendSeconds > 0 ? Clamp01(static_cast<float>(m_time - m_startTime) / m_blendSeconds) : 1;
    const bool isOver = !m_isLooping && HasReached(1);
    const double time = m_isLooping ? std::fmod(m_time, m_length) : m_time;
    // A fade longer than the clip keeps showing the end pose until the blend is complete; only
    // then are the fields left alone.
    m_isSettled = isOver && blend == 1;
    const auto shownTime = static_cast<float>(isOver ? m_length : time);
    for (const auto& track : m_tracks) {
        track->Show(shownTime, blend);
    }
}

}  // namespace Engine
