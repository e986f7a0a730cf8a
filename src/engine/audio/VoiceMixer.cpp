#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <limits>

#include "engine/audio/Voice.h"

namespace Engine {

void VoiceMixer::Add(std::shared_ptr<Voice> voice) {
    if (m_waitsForSound) {
        voice->AwaitSamples(0, SAMPLE_RATE);  // Where it starts may already lie beyond its first block.
    }
    const std::scoped_lock lock(m_mutex);
    m_voices.push_back({std::move(voice)});
}

void VoiceMixer::Mix(std::span<float> output) {
    if (output.empty()) {
        return;
    }
    std::ranges::fill(output, 0.0f);

    const std::scoped_lock lock(m_mutex);
    AwaitSound(output.size() / CHANNELS);
    if (m_voices.size() > MAX_AUDIBLE_VOICES) {
        SortByImportance();
    }
    for (std::size_t index = 0; index < m_voices.size(); ++index) {
        std::shared_ptr<Voice>& voice = m_voices[index].Sound;
        const bool goesOn = index < MAX_AUDIBLE_VOICES ? voice->MixInto(output, SAMPLE_RATE)
                                                       : voice->Skip(output.size() / CHANNELS, SAMPLE_RATE);
        if (!goesOn) {
            voice.reset();
        }
    }
    std::erase_if(m_voices, [](const Entry& entry) { return !entry.Sound; });

    for (float& sample : output) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

void VoiceMixer::Skip(std::size_t frameCount) {
    const std::scoped_lock lock(m_mutex);
    AwaitSound(frameCount);
    std::erase_if(m_voices, [frameCount](const Entry& entry) { return !entry.Sound->Skip(frameCount, SAMPLE_RATE); });
}

void VoiceMixer::SortByImportance() {
    // Ranks are read first, because the main thread may change a voice's controls during the sort.
    for (Entry& entry : m_voices) {
        const VoiceControls controls = entry.Sound->Controls();
        const bool isSilent = controls.IsPaused || controls.Gain == 0;
        entry.Rank = isSilent ? std::numeric_limits<int>::max() : controls.Priority;
    }
    std::ranges::stable_sort(m_voices, {}, &Entry::Rank);
}

void VoiceMixer::AwaitSound(std::size_t frameCount) {
    if (m_waitsForSound) {
        for (const Entry& entry : m_voices) {
            entry.Sound->AwaitSamples(frameCount, SAMPLE_RATE);
        }
    }
}

}  // namespace Engine
