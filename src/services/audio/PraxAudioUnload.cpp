/*
 * Keeps clips in order of last use and unloads the oldest once there are more than the capacity.
 */
#include "services/audio/PraxAudioUnload.h"

namespace Marlo {

void PraxAudioUnload::PushClipAndHandleUnload(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) {
        return;
    }
    // With a capacity of 2, pushing A, B, A, C unloads B, because the second A moved behind it.
    std::erase(m_toUnloadAudioList, clip);
    m_toUnloadAudioList.push_back(clip);
    if (std::ssize(m_toUnloadAudioList) > audioClipCapacity) {
        m_toUnloadAudioList.front()->UnloadAudioData();
        m_toUnloadAudioList.erase(m_toUnloadAudioList.begin());
    }
}

}  // namespace Marlo
