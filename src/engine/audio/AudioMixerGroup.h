#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Reflection.h"

namespace Engine {

/// A route through the mixer, which scales the sources that are sent to it.
class AudioMixerGroup : public Asset {
public:
    float Volume = 1;                         ///< Linear. Set it before sources are routed here.
    std::shared_ptr<AudioMixerGroup> Parent;  ///< None: straight to the output.

    /// Its volume times those of the groups above it.
    float Gain() const { return Volume * (Parent ? Parent->Gain() : 1); }

    static void Reflect(TypeBuilder<AudioMixerGroup>& type);
};

}  // namespace Engine
