/*
 * Registers the mixer group as an asset and binds its name, through the setter, and its volume and
 * parent to reflection.
 */
#include "engine/audio/AudioMixerGroup.h"

namespace Engine {

REGISTER_TYPE(AudioMixerGroup, Asset);

void AudioMixerGroup::Reflect(TypeBuilder<AudioMixerGroup>& type) {
    type.Property("name", &AudioMixerGroup::Name, &AudioMixerGroup::SetName)
        .Field("volume", &AudioMixerGroup::Volume)
        .Field("parent", &AudioMixerGroup::Parent);
}

}  // namespace Engine
