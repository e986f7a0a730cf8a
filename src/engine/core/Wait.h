#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"

namespace Engine {

/// What a routine or a task waits for. A wait on time or frames is never over in the frame it was made in.
class Wait {
public:
    enum class Kind { NextFrame, GameTime, UnscaledTime, EndOfFrame, Condition };

    explicit Wait(Kind kind = Kind::NextFrame, double seconds = 0);
    explicit Wait(std::function<bool()> condition);

    /// Whether the waiter may go on now; `isEndOfFrame` tells which of the frame's two passes is asking.
    bool IsOver(bool isEndOfFrame) const;
    /// True for a condition that holds already, which is then not waited for at all.
    bool IsMet() const { return m_kind == Kind::Condition && m_condition(); }

private:
    Kind m_kind;
    std::int64_t m_frame = 0;
    double m_deadline = 0;
    std::function<bool()> m_condition;
};

Wait NextFrame();
/// Scaled game time; 0 still waits a frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Until this frame has been drawn.
Wait EndOfFrame();
/// Asks `condition` now and then once a frame.
Wait Until(std::function<bool()> condition);

inline Wait ToWait(Wait wait) { return wait; }

/// A copyable handle with `IsDone()` can be awaited: a running routine, a task.
template <class T>
requires requires(const T& handle) { handle.IsDone(); }
Wait ToWait(T handle) {
    return Until([handle] { return handle.IsDone(); });
}

/// So can a shared request with `IsDone()`: a load, a web request.
template <class T>
requires requires(T& request) { request.IsDone(); }
Wait ToWait(std::shared_ptr<T> request) {
    return Until([request] { return !request || request->IsDone(); });
}

/// The object whose member a coroutine is, so that it is never resumed on a destroyed one.
struct CoroutineSelf {
    CoroutineSelf() = default;
    template <class First, class... Rest>
    explicit CoroutineSelf(First& first, Rest&...) {
        if constexpr (std::derived_from<First, Object>) {
            self = static_cast<const Object*>(&first);
        }
    }

    Ref<const Object> self;
};

}  // namespace Engine
