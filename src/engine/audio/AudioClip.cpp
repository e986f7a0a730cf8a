/*
 * Loads sound files as clips and hands out their samples as streams. A clip made from a file
 * starts without samples: Sound, and through it the length and rate, calls LoadAudioData when they
 * are needed, and UnloadAudioData drops them again. The content check decodes the files by itself,
 * apart from any clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/audio/SoundStream.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 3> ENDINGS{".ogg", ".flac", ".wav"};

std::shared_ptr<const SampleBuffer> DecodeClip(const Path& file) {
    auto sound = DecodeSound(file);
    if (!sound) {
        throw std::runtime_error(file.string() + ": it holds no sound");
    }
    return sound;
}

bool RegisterLoaders() {
    for (const std::string_view ending : ENDINGS) {
        Resources::RegisterLoader({typeid(AudioClip), std::string(ending), [](const Path& file, const std::string&) {
                                       return std::make_shared<AudioClip>(file);
                                   }});
    }
    return true;
}

/// Loading a clip does not read it, so the check has to.
void CheckClipsDecode(ContentCheck& check) {
    for (const std::string& file : Resources::ListFiles("")) {
        if (std::ranges::count(ENDINGS, Path(file).extension().string()) == 0) {
            continue;
        }
        try {
            DecodeClip(Resources::FindFile(file).value());
        } catch (const std::runtime_error& error) {
            check.Report(file, error.what());
        }
    }
}

}  // namespace

REGISTER_TYPE(AudioClip, Asset);
AT_PROGRAM_START(RegisterLoaders());
REGISTER_CONTENT_RULE(CheckClipsDecode);

// `m_file` stays empty, which is how UnloadAudioData knows to leave these samples alone.
AudioClip::AudioClip(SampleBuffer sound)
    : m_sound(std::make_shared<SoundStream>(std::make_shared<SampleBuffer>(std::move(sound)))) {}

// Dividing as double keeps the fraction: 66150 samples at 44100 a second give 1.5, not 1.
float AudioClip::Length() { return static_cast<float>(static_cast<double>(SampleCount()) / SampleRate()); }

std::int64_t AudioClip::SampleCount() {
    if (!m_sampleCount) {
        m_sampleCount = Sound()->Whole()->FrameCount();
    }
    return *m_sampleCount;
}

int AudioClip::SampleRate() {
    if (m_sampleRate == 0) {
        m_sampleRate = Sound()->SampleRate();
    }
    return m_sampleRate;
}

void AudioClip::LoadAudioData() {
    if (IsLoaded()) {
        return;
    }
    try {
        auto sound = SoundStream::Decode(m_file);
        // The audio system holds the sound as well, so an unload during decoding does not drop the
        // last reference to it.
        AudioSystem::Get().Follow(sound);
        m_sound = std::move(sound);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        // An empty sound still counts as loaded, so the broken file is not tried and logged again
        // at each use.
        m_sound = std::make_shared<SoundStream>(std::make_shared<SampleBuffer>());
    }
}

void AudioClip::UnloadAudioData() {
    if (!m_file.empty()) {
        m_sound.reset();
    }
}

std::shared_ptr<const SoundStream> AudioClip::Sound() {
    LoadAudioData();
    return m_sound;
}

}  // namespace Engine
