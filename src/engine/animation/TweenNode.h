#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenDriver.h"
#include "engine/core/Object.h"

namespace Engine {

/// What the setters of `Tween` write.
struct TweenSettings {
    float duration = 0.0f;  ///< Of one loop.
    float delay = 0.0f;
    Ease ease = Ease::Unset;
    std::optional<AnimationCurve> curve;
    int loops = 1;
    LoopType looping = LoopType::Restart;
    bool isRelative = false;
    bool isSpeedBased = false;
    bool isUnscaled = false;
    bool autoKill = true;
    Ref<const Object> target;  ///< What the driver works on.
    Ref<const Object> owner;   ///< What `SetTarget` tied it to.
    Action onStart;
    Action onUpdate;
    Action onComplete;
    Action onKill;
};

/// The state behind a `Tween` handle. Private to the animation folder.
///
/// Any callback may kill, complete or rewind any tween, this one included. A killed node therefore
/// stays in memory until the tween update is over, and every step checks `IsInterrupted` after
/// it has called out.
class TweenNode {
public:
    enum class Placement { Append, Join, Insert };

    TweenNode() = default;
    /// Without a driver it only takes time.
    TweenNode(Tween handle, std::unique_ptr<TweenDriver> driver, float duration);

    TweenSettings settings;

    /// Makes this a sequence.
    void UseAsSequence() { m_isSequence = true; }
    void Adopt(Tween child, Placement placement, float time);
    void PlayFromEnd();
    void SetPaused(bool isPaused) { m_isPaused = isPaused; }
    /// One frame of a tween that is in no sequence.
    void Step(float seconds);
    void Complete();
    void Rewind();
    void Kill();

    Tween Handle() const { return m_handle; }
    bool IsKilled() const { return m_isKilled; }
    bool IsNested() const { return m_parent != nullptr; }
    bool IsComplete() const { return m_isComplete; }
    bool IsPlaying() const;
    float LoopDuration();
    /// All loops; infinite for an endless tween.
    float TotalDuration();
    float Elapsed() const;

private:
    struct Item {
        Tween child;
        Placement place = Placement::Append;
        float start = 0.0f;
        float due = 0.0f;  ///< The start plus the child's delay.
    };

    /// Plays up to a time that counts from before the delay.
    void Seek(double time);
    template <class Work>
    void Drive(Work work);
    void Prepare();
    void ShowLoops(double elapsed, bool isAtEnd);
    void ShowLoop(int loop, float share);
    float Eased(float share) const;
    void SeekItems(float time);
    void RewindItems();
    void Finish();
    void LayOut();
    bool IsBackwards(int loop) const { return settings.looping == LoopType::Yoyo && loop % 2 == 1; }
    bool IsEndless() const { return settings.loops < 0 && !IsNested(); }
    bool HasLostTarget() const { return settings.target.IsDestroyed() || settings.owner.IsDestroyed(); }
    bool MayPlayAgain() const;
    bool IsInterrupted(unsigned revision) const { return m_revision != revision; }

    Tween m_handle;
    std::unique_ptr<TweenDriver> m_driver;
    TweenNode* m_parent = nullptr;  ///< Outlives this node, because killing it kills its items.
    std::vector<Item> m_items;      ///< In the order they were added; by start once playing.
    double m_time = 0.0;
    float m_itemTime = 0.0f;  ///< Where on its time line a sequence stands.
    int m_loop = 0;
    unsigned m_revision = 0;  ///< Counts seeks, rewinds and kills.
    bool m_isSequence = false;
    bool m_isReversed = false;
    bool m_isPaused = false;
    bool m_isStarted = false;
    bool m_isPrepared = false;  ///< The start value is read, or the time line is fixed.
    bool m_isComplete = false;
    bool m_isKilled = false;
};

}  // namespace Engine
