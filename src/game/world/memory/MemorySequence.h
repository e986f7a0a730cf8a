#pragma once

#include <vector>

#include "game/world/memory/MemoryAction.h"

namespace Marlo::Panoramics {

/// A script of camera turns, fades, sounds, lines and events.
struct MemorySequence {
    /// Locks all input while it plays. Its end clears every lock, also those of others.
    bool InputLock = true;
    std::vector<MemoryAction> Actions;
    ContentEvent<> OnStart;
    ContentEvent<> OnComplete;

    /// `owner` is the component that holds the sequence, and takes it along when it is destroyed; `OnComplete` and
    /// `onComplete` are called then too, unless the game is quitting. Throws without actions.
    Tween Play(const Component& owner, Action onComplete = {}) const;

    static void Reflect(TypeBuilder<MemorySequence>& type);
};

}  // namespace Marlo::Panoramics
