#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

class Voice;

/// Sums the sounding voices into stereo. An AudioOutput pulls from it, on any thread.
class VoiceMixer {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;
    /// Beyond this many, the least important voices keep time but are not heard.
    static constexpr std::size_t MAX_AUDIBLE_VOICES = 32;

    /// The voice stays in the mix until it ends or is stopped.
    void Add(std::shared_ptr<Voice> voice);

    /// A mix on the engine's clock waits for sound that is still being decoded, so that a replay gives the same
    /// samples on any machine; a sound card's never does, and plays silence where a sound has not yet arrived.
    void SetWaitsForSound(bool waits) { m_waitsForSound = waits; }

    /// Overwrites the interleaved output with the next frames.
    void Mix(std::span<float> output);

    /// Lets frames pass without computing them, for when nobody listens.
    void Skip(std::size_t frameCount);

private:
    struct Entry {
        std::shared_ptr<Voice> Sound;
        int Rank = 0;  ///< Lower is heard first.
    };

    void SortByImportance();
    void AwaitSound(std::size_t frameCount);

    std::mutex m_mutex;
    std::vector<Entry> m_voices;
    std::atomic<bool> m_waitsForSound = false;
};

}  // namespace Engine
