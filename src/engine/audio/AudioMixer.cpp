/*
 * Loads a list of mixer groups and finds them by name with a linear search.
 */
#include "engine/audio/AudioMixer.h"

namespace Engine {

REGISTER_TYPE(AudioMixer, Asset);

void AudioMixer::Reflect(TypeBuilder<AudioMixer>& type) { type.Field("groups", &AudioMixer::Groups); }

void AudioMixer::OnLoaded() {
    // FindGroup reads the name through each pointer, so a null group has to be refused at loading.
    if (std::ranges::count(Groups, nullptr) > 0) {
        throw std::invalid_argument("one of the mixer's groups is empty");
    }
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find(Groups, name, &AudioMixerGroup::Name);
    return found != Groups.end() ? *found : nullptr;
}

}  // namespace Engine
