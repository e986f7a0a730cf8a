#pragma once

#include "services/Marlo.h"

namespace Marlo {

class PraxAudioTrack;

/// Loops a sound for as long as it is enabled.
class LoopSoundPlayer : public Component {
public:
    static void Reflect(TypeBuilder<LoopSoundPlayer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_loopSound;
    Ref<PraxAudioTrack> m_currentTrack;
};

}  // namespace Marlo
