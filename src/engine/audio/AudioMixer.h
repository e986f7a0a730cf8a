#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace Engine {

/// The mixer groups of a game, to be found by name.
class AudioMixer : public Asset {
public:
    std::vector<std::shared_ptr<AudioMixerGroup>> Groups;

    /// The first group of that name, or none.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    void OnLoaded() override;
    static void Reflect(TypeBuilder<AudioMixer>& type);
};

}  // namespace Engine
