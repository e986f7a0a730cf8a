#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "services/Marlo.h"

namespace Marlo {

/// Remembers the clips heard last, and frees the samples of those that drop out.
class PraxAudioUnload {
public:
    explicit PraxAudioUnload(int capacity) : audioClipCapacity(capacity) {}

    /// Makes the clip the most recent one; none is ignored.
    void PushClipAndHandleUnload(const std::shared_ptr<AudioClip>& clip);

private:
    std::vector<std::shared_ptr<AudioClip>> m_toUnloadAudioList;  ///< Oldest first.
    int audioClipCapacity;
};

}  // namespace Marlo
