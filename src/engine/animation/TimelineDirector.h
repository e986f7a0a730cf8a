#pragma once

#include <memory>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"

namespace Engine {

class ClipPlayer;

/// One clip as an asset, for a director to play.
class Timeline : public Asset {
public:
    AnimationClip Clip;

    /// Throws a `ContentError` unless the clip fits the object.
    void CheckTargets(SceneObject& object) const;

    static void Reflect(TypeBuilder<Timeline>& type);
};

/// Plays a timeline on its object and those below, from the start each time that it is enabled.
class TimelineDirector : public Animated {
public:
    const std::shared_ptr<Timeline>& GetTimeline() const { return m_timeline.asset; }
    /// Stops the one that is playing.
    void SetTimeline(std::shared_ptr<Timeline> timeline);
    /// Seconds; 0 without a timeline.
    float Duration() const;
    /// Seconds since it started; 0 when it is not playing.
    float Elapsed() const;
    bool IsPlaying() const { return m_player != nullptr; }

    /// From the start.
    void Play();
    void Stop();

    static void Reflect(TypeBuilder<TimelineDirector>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate() override;

    AnimationSource<Timeline> m_timeline;
    bool m_playOnEnable = true;
    std::shared_ptr<ClipPlayer> m_player;  ///< Shared with a running step, whose events may stop it.
};

}  // namespace Engine
