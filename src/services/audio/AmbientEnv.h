#pragma once

#include <string>

#include "services/Marlo.h"

namespace Marlo {

/// A looping background bed.
struct AmbientEnv {
    std::string Sound;  ///< A key of the audio table.
    float Volume = 1;
    float FadeTime = 1;  ///< Seconds.

    /// What tells beds apart while they play: the sound and the volume, but not the fade.
    std::string GetKey() const;
    std::string ToString() const;
    /// Both go by the text.
    bool Equals(const AmbientEnv& other) const { return CompareTo(other) == 0; }
    int CompareTo(const AmbientEnv& other) const { return ToString().compare(other.ToString()); }

    static void Reflect(TypeBuilder<AmbientEnv>& type);
};

}  // namespace Marlo
