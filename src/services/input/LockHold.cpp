/*
 * Files this object's bits in the manager under its own address, so releasing them leaves other
 * holders' entries alone.
 */
#include "services/input/LockHold.h"

#include "services/input/InputManager.h"

namespace Marlo::Inputs {

void LockHold::Take(LockType bits) {
    InputManager& input = *InputManager::I();
    input.SetHeld(this, input.Held(this) | bits);
}

void LockHold::Release() {
    if (const auto input = InputManager::I()) {
        input->SetHeld(this, LockType::None);
    }
}

}  // namespace Marlo::Inputs
