#pragma once

#include <limits>

#include "services/Marlo.h"

namespace Marlo::Settings {

struct PuzzleOS {
    std::string OS;  ///< The key of an on-screen text.

    static void Reflect(TypeBuilder<PuzzleOS>& type);
};

/// Remarks that come in a fresh random order on every pass.
class OSShuffleGroup : public Asset {
public:
    std::vector<PuzzleOS> Info;

    /// Throws when the group is empty.
    const PuzzleOS& GetKey();
    operator std::string() { return GetKey().OS; }

    static void Reflect(TypeBuilder<OSShuffleGroup>& type);

private:
    int m_pointer = std::numeric_limits<int>::max();
};

}  // namespace Marlo::Settings
