#pragma once

#include <cstdint>

#include "engine/animation/Ease.h"
#include "engine/core/Callback.h"

namespace Engine {

class AnimationCurve;
class TweenNode;

enum class LoopType { Restart, Yoyo };
REFLECT_ENUM(LoopType, Restart, Yoyo)

/// A handle to a motion that the engine runs; `Tweens.h` makes them. Copy it freely. An empty
/// handle, or one whose tween has ended, reads as inactive and ignores every call.
///
/// A tween plays by itself from the next tween update, and goes on while its target is inactive.
/// If the target is destroyed, the tween is killed and a sequence around it goes on.
class Tween {
public:
    static constexpr int ENDLESS = -1;

    Tween() = default;

    /// The default is out-quad, and linear for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const AnimationCurve& curve) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or `ENDLESS`. Inside a sequence an endless tween plays once.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is added to the start value.
    Tween SetRelative(bool isRelative = true) const;
    /// The duration is a speed, in units per second. A sequence must know its length in advance,
    /// so inside one the number counts as seconds after all.
    Tween SetSpeedBased(bool isSpeedBased = true) const;
    /// Ignores the game's time scale.
    Tween SetUnscaled(bool isUnscaled = true) const;
    /// False keeps the tween after it completes, to be rewound or restarted.
    Tween SetAutoKill(bool autoKill) const;
    /// Also kills the tween when this object is destroyed, and lets `Tweens::KillAll` find it by the object.
    Tween SetTarget(const Object& target) const;
    /// Jumps to the end value now and plays from there to the present value.
    Tween From() const;

    // Each callback replaces the one of its kind that was set before. Bind it to its object, as in
    // `{this, [this] { ... }}`, because a tween may outlive whoever made it.

    /// After the delay, before the start value is read.
    Tween OnStart(Action callback) const;
    /// After each change of the value.
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;
    /// When it is killed, and after it completes.
    Tween OnKill(Action callback) const;

    /// Goes on after `Pause` or `Rewind`.
    Tween Play() const;
    Tween Pause() const;
    /// Back to the start value, paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end and runs every callback on the way, at once. Not for endless tweens.
    void Complete() const;
    /// Stops where it is and runs only the kill callbacks, unless it is to `complete` first.
    void Kill(bool complete = false) const;

    /// False once it has been killed, which completing does too.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Also true during the delay.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds, without the delay.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    /// Seconds played since the delay.
    float Elapsed() const;

    /// Lets a routine `co_await` the tween.
    bool IsDone() const { return !IsActive() || IsComplete(); }

    bool operator==(const Tween&) const = default;

protected:
    /// None when inactive.
    TweenNode* Node() const;

private:
    friend class TweenNode;
    friend class TweenSystem;

    template <class Change>
    Tween Edit(Change change) const;

    std::uint32_t m_slot = 0;
    std::uint32_t m_serial = 0;  ///< 0: empty.
};

}  // namespace Engine
