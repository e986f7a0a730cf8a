#pragma once

#include "services/input/LockType.h"

namespace Marlo::Inputs {

/// One holder's share of the input lock. Bits that several holders hold stay set until the last of them lets go,
/// and `InputManager::RemoveLock` cannot take them. `InputManager::UnLock` still clears them, as going home must.
class LockHold {
public:
    LockHold() = default;
    LockHold(const LockHold&) = delete;
    LockHold& operator=(const LockHold&) = delete;
    ~LockHold() { Release(); }

    /// Adds to what this holds.
    void Take(LockType bits);
    /// Safe when nothing is held, and while the game quits.
    void Release();
};

}  // namespace Marlo::Inputs
