#pragma once

#include "framework/BaseBehaviour.h"

namespace Engine {
class Animator;
}

namespace Orvin {

/// Drives the animator on or below its object, and knows whether a playback is running.
class AnimatorBehaviour : public BaseBehaviour {
public:
    /// True from the beginning, until the playback that it starts by itself has ended.
    bool IsPlaying() const { return m_isPlaying; }
    void SetPlaying(bool isPlaying) { m_isPlaying = isPlaying; }
    Animator* GetAnimator() const { return m_animator; }

    void Restart(Action callback = {});
    void Restart(std::string state, Action callback = {});
    /// Dropped, callback and all, while another playback runs.
    void Play(std::string state, Action callback = {});

protected:
    void OnCreate() override;
    void OnStart() override { Restart(); }

private:
    /// Without an animator it warns and calls back.
    bool CheckAnimator(const Action& callback) const;
    /// Marks a playback as running, and gives the callback for its end.
    Action Begin(Action callback);

    Ref<Animator> m_animator;
    bool m_isPlaying = true;
    std::string m_state;
};

}  // namespace Orvin
