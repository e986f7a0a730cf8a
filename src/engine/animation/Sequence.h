#pragma once

#include "engine/animation/Tween.h"

namespace Engine {

/// A tween that plays other tweens and callbacks along a time line. Sequences nest.
///
/// An adopted tween keeps its delay, ease and callbacks, which can still be set until the sequence
/// starts. An inactive tween counts as an item without length. Add every item before calling the
/// setters of `Tween` in one chain, because those hand back a plain `Tween`.
class Sequence : public Tween {
public:
    /// An empty handle; `Create` makes a sequence.
    Sequence() = default;
    static Sequence Create();

    /// After everything so far.
    Sequence Append(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    /// Together with the item that was added last.
    Sequence Join(Tween tween) const;
    /// At a time from the start of the sequence.
    Sequence Insert(float time, Tween tween) const;
    Sequence InsertCallback(float time, Action callback) const;

private:
    explicit Sequence(Tween tween) : Tween(tween) {}
};

}  // namespace Engine
