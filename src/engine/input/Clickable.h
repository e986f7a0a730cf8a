#pragma once

namespace Engine {

/// A component of the world that answers a tap on its object or on one below it.
/// The event system does not call it: whoever recognises taps does, and so can lock them out.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void OnClick() = 0;
};

}  // namespace Engine
