/*
 * Plays a timeline's clip through a ClipPlayer that exists only while playing, so m_player doubles
 * as the playing flag. Play creates it, Animate advances it each time it is called, and Stop or
 * the end of a clip that does not loop drops it.
 */
#include "engine/animation/TimelineDirector.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"

namespace Engine {

// Building a player binds every track and event, so a misfit throws here just as it would in Play.
void Timeline::CheckTargets(SceneObject& object) const { const ClipPlayer bound(Clip, object, ResourcePath()); }

void Timeline::Reflect(TypeBuilder<Timeline>& type) { type.Field("clip", &Timeline::Clip); }

void TimelineDirector::SetTimeline(std::shared_ptr<Timeline> timeline) {
    Stop();
    m_timeline.asset = std::move(timeline);
}

float TimelineDirector::Duration() const { return GetTimeline() ? GetTimeline()->Clip.Length() : 0; }

float TimelineDirector::Elapsed() const { return m_player ? static_cast<float>(m_player->Elapsed()) : 0; }

void TimelineDirector::Play() {
    if (const std::shared_ptr<Timeline>& timeline = GetTimeline()) {
        m_player = std::make_shared<ClipPlayer>(timeline->Clip, Owner(), timeline->ResourcePath());
    }
}

void TimelineDirector::Stop() { m_player.reset(); }

void TimelineDirector::OnEnable() {
    Animated::OnEnable();
    if (m_playOnEnable) {
        Play();
    }
}

void TimelineDirector::OnDisable() { Stop(); }

void TimelineDirector::Animate() {
    // The local copy keeps the player alive while its own events call Stop or Play.
    if (const std::shared_ptr<ClipPlayer> player = m_player) {
        player->Advance(Time::Delta());
        // An event may have stopped, restarted or swapped the timeline. The comparison comes first
        // so that a new player is not stopped and a cleared timeline is not read.
        if (player == m_player && player->HasReached(1) && !GetTimeline()->Clip.IsLooping()) {
            Stop();
        }
    }
}

void TimelineDirector::Reflect(TypeBuilder<TimelineDirector>& type) {
    type.Field("timeline", &TimelineDirector::m_timeline)
        .Field("playOnEnable", &TimelineDirector::m_playOnEnable)
        .Operation("Play", &TimelineDirector::Play)
        .Operation("Stop", &TimelineDirector::Stop);
}

REGISTER_TYPE(Timeline, Asset);
REGISTER_TYPE(TimelineDirector, Animated);

}  // namespace Engine
