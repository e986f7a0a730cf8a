#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace Engine {

class Animator;

/// What an animator's layer is playing.
struct AnimatorStateInfo {
    int shortNameHash = 0;     ///< Of "Open".
    int fullPathHash = 0;      ///< Of "Base.Open".
    float length = 0;          ///< Seconds, at the state's speed.
    float normalizedTime = 0;  ///< 0 at its start and 1 at its end, and counting on from there.
    bool loop = false;

    /// Takes the short name or the full path.
    bool IsName(std::string_view name) const;
};

/// Code that content attaches to a state. Each animator gets an instance of its own.
/// A class says `REGISTER_TYPE(Blink, StateBehaviour);`.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    /// Once a frame, after the state has moved on.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

}  // namespace Engine
