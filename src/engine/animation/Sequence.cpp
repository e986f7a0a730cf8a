/*
 * Builds sequences by handing tweens to a node's Adopt along with a placement. Each adder leaves
 * things unchanged when the handle has no active node, and returns the same handle so that calls
 * can be chained.
 */
#include "engine/animation/Sequence.h"

#include "engine/animation/TweenSystem.h"
#include "engine/animation/Tweens.h"

namespace Engine {

using Placement = TweenNode::Placement;

Sequence Sequence::Create() {
    // The wait without length only supplies a node, which then becomes the sequence.
    const Sequence sequence(Tweens::Wait(0.0f));
    sequence.Node()->UseAsSequence();
    return sequence;
}

Sequence Sequence::Append(Tween tween) const {
    if (TweenNode* node = Node()) {
        node->Adopt(tween, Placement::Append, 0.0f);
    }
    return *this;
}

// Checked first, so that no wait is created that no sequence would adopt.
Sequence Sequence::AppendInterval(float seconds) const { return IsActive() ? Append(Tweens::Wait(seconds)) : *this; }

Sequence Sequence::AppendCallback(Action callback) const {
    return IsActive() ? Append(Tweens::DelayedCall(0.0f, std::move(callback))) : *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (TweenNode* node = Node()) {
        node->Adopt(tween, Placement::Join, 0.0f);
    }
    return *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    if (TweenNode* node = Node()) {
        node->Adopt(tween, Placement::Insert, time);
    }
    return *this;
}

Sequence Sequence::InsertCallback(float time, Action callback) const {
    return IsActive() ? Insert(time, Tweens::DelayedCall(0.0f, std::move(callback))) : *this;
}

}  // namespace Engine
