#pragma once

#include "services/Marlo.h"

namespace Engine {
class TweenAnimation;
}

namespace Marlo::Puzzles {

/// Plays the authored tweens on and below its object as one.
class PuzzleTweenGroup : public Component {
public:
    /// Makes every tween move `target`.
    PuzzleTweenGroup& SetTaget(Transform* target);
    PuzzleTweenGroup& OnComplete(Action action);
    /// Each call listens to the longest tween anew, so the n-th play completes n times.
    void PlayAll();
    void ResetAll();
    /// The last of the longest; none for an empty group.
    TweenAnimation* GetMaxDurationTween() const;

    static void Reflect(TypeBuilder<PuzzleTweenGroup>& type);

protected:
    void OnCreate() override { CollectTweens(); }

private:
    void CollectTweens();

    Ref<Transform> m_target;
    ContentEvent<> m_onComplete;
    std::vector<Ref<TweenAnimation>> m_tweeners;
};

}  // namespace Marlo::Puzzles
