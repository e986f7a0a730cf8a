/*
 * Plays the audio table by key. A call looks up the entry, picks one of its clips and hands it to
 * the player for its kind of sound, while music goes on to PraxMusicPlayer, a singleton of its
 * own. Setup happens on demand, because Find and Ready both run Init first. Voices sit in a
 * separate dictionary that ChangeVoiceAssetsRefs fills for one language. Loops and ambience return
 * their track, which the caller keeps and hands back to stop it.
 */
#include "services/audio/PraxAudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "services/audio/PraxAudioPlayer.h"
#include "services/audio/PraxAudioSetting.h"
#include "services/audio/PraxMusicPlayer.h"
#include "services/audio/VibrationManager.h"
#include "services/settings/SettingManager.h"

namespace Marlo::Utilities {
namespace {

using Clips = std::vector<std::shared_ptr<AudioClip>>;

constexpr int NO_VARIATION = PraxAudioManager::NO_VARIATION;

const PraxAudioSetting& Setting() { return SettingManager::I().AudioSetting(); }

// English also serves any value that is neither ZH nor JP.
const AudioGroup& VoicesOf(VoiceType type) {
    switch (type) {
        case VoiceType::ZH:
            return Setting().Voice_ZH;
        case VoiceType::JP:
            return Setting().Voice_JP;
        default:
            return Setting().Voice_EN;
    }
}

// Decides first whether to play at all, then which clip. With a probability of 0.25 the draw must
// be below 25 to pass; at 1 or more nothing is drawn for the chance.
int GetRandomIndex(const Clips& clips, float probability = 1) {
    constexpr int PERCENT = 100;
    // Written as a negation so that a probability that is not a number also means silence.
    if (!(probability > 0) || clips.empty()) {
        return NO_VARIATION;
    }
    if (probability < 1 && !(probability * PERCENT > static_cast<float>(Random::Range(0, PERCENT)))) {
        return NO_VARIATION;
    }
    return clips.size() == 1 ? 0 : Random::Range(0, static_cast<int>(clips.size()));
}

// Honours the variation that the caller asks for. NO_VARIATION asks for a random one, and an index
// out of range falls back to the first clip: 5 with three clips gives 0.
int GetAssignIndex(const Clips& clips, int assign) {
    if (assign == NO_VARIATION || clips.empty()) {
        return GetRandomIndex(clips);
    }
    return assign >= 0 && assign < std::ssize(clips) ? assign : 0;
}

// Turns the result of the index helpers into a clip, or null when nothing is to play. The index
// must not be negative otherwise, since only the upper end is checked.
std::shared_ptr<AudioClip> GetAudioClip(const Clips& clips, int index) {
    if (index == NO_VARIATION || clips.empty()) {
        return nullptr;
    }
    return index < std::ssize(clips) ? clips[index] : clips.front();
}

std::shared_ptr<AudioClip> RandomClipOf(const AudioData& data) {
    return GetAudioClip(data.Clips, GetRandomIndex(data.Clips));
}

bool IsInaudible(float volume) { return std::abs(volume) < PraxAudioManager::EPSILON; }

// The mute follows from the volume, so setting an audible volume also lifts a mute that was set by
// hand.
void SetPlayerVolume(PraxAudioPlayer& player, float volume) {
    player.SetIsMute(IsInaudible(volume));
    player.SetVolume(volume);
}

}  // namespace

REGISTER_TYPE(PraxAudioManager, Component);

void PraxAudioManager::Init() {
    // The flag is set before the work starts, so a call that comes back here during setup returns
    // at once.
    if (std::exchange(m_inited, true)) {
        return;
    }
    const PraxAudioSetting& setting = Setting();
    for (const AudioData& data : setting.Music.Datas) {
        // The first entry with a key stays and later ones are only logged. Since music is entered
        // first, a sound with the same key as a piece of music is dropped.
        if (!m_audioDict.emplace(data.Key, data).second) {
            Log::Info("Music ID 重複: {}", data.Key);
        }
    }
    for (const AudioData& data : setting.Sound.Datas) {
        if (!m_audioDict.emplace(data.Key, data).second) {
            Log::Info("SFX ID 重複: {}", data.Key);
        }
    }
    m_mixer = setting.MainMixer;
    m_sound = &PraxAudioPlayer::Generate("PraxSound", Owner(), true, setting.SoundDefault);
    m_cinemaSound =
        &PraxAudioPlayer::Generate("PraxCinemaSound", Owner(), true, setting.CinemaDefault, setting.CinemaSoundVolume);
    m_ambience = &PraxAudioPlayer::Generate("PraxAmbience", Owner(), false, setting.AmbienceDefault);
    m_voice = &PraxAudioPlayer::Generate("PraxVoice", Owner(), true, setting.VoiceDefault);
    // Music has no player here; its own singleton only needs the route.
    PraxMusicPlayer::I()->SetAudioMixerGroup(setting.MusicDefault);
}

// Returns the index that was chosen, so the caller can ask for the same variation again. An
// unknown key gives NO_VARIATION without a log entry, as does an entry without clips.
int PraxAudioManager::PlaySoundOneShotMono(std::string_view key, int assign) {
    const AudioData* data = Find(key);
    if (!data) {
        return NO_VARIATION;
    }
    const int index = GetAssignIndex(data->Clips, assign);
    PlayOneShot(*m_sound, *data, index);
    // Runs whether or not a clip was found, which lets an entry consist of a vibration alone.
    VibrationManager::I().Invoke(data->Vibration);
    return index;
}

void PraxAudioManager::PlaySoundOneShotMono(std::string_view key, const AudioParam& param) {
    if (const AudioData* data = Find(key)) {
        PlayOneShot(*m_sound, *data, GetRandomIndex(data->Clips), param);
    }
}

// Starts at full volume without a fade. The result is null only for an unknown key, so callers
// must be ready for that; an entry without clips still gets a track.
Ref<PraxAudioTrack> PraxAudioManager::PlaySoundLoop(std::string_view key) {
    const AudioData* data = Find(key);
    return data ? &m_sound->PlayLoop(RandomClipOf(*data), 0, 1) : nullptr;
}

void PraxAudioManager::StopLoopSound(PraxAudioTrack* track) {
    if (track) {
        // The clip is read before the stop, so the unloading does not depend on what the track
        // holds afterwards. The player needs no Ready, because a track from PlaySoundLoop means
        // that Init has run.
        m_loopSoundUnload.PushClipAndHandleUnload(track->Clip());
        m_sound->Stop(*track, 0);
    }
}

// Differs from PlaySoundLoop in its player and in taking the volume and the fade from the caller.
// The track must go back to StopAmbience, which uses that same player.
Ref<PraxAudioTrack> PraxAudioManager::PlayAmbience(std::string_view key, float volume, float fadeTime) {
    const AudioData* data = Find(key);
    return data ? &m_ambience->PlayLoop(RandomClipOf(*data), fadeTime, volume) : nullptr;
}

std::vector<std::string> PraxAudioManager::PlayingAmbience() {
    std::vector<std::string> paths;
    for (const std::shared_ptr<AudioClip>& clip : Ready(m_ambience).PlayingClips()) {
        // A track without a clip adds an empty path, so the list keeps one entry for each clip
        // that the player reports.
        paths.push_back(clip ? clip->ResourcePath() : std::string());
    }
    return paths;
}

void PraxAudioManager::StopAmbience(PraxAudioTrack* track, float fadeDuration) {
    if (track) {
        m_ambienceUnload.PushClipAndHandleUnload(track->Clip());
        m_ambience->Stop(*track, fadeDuration);
    }
}

// Only voices use the entry's Probability, so a known key may still stay silent. An unknown key is
// passed over without a log entry.
void PraxAudioManager::PlayVoice(std::string_view key) {
    if (const auto found = m_voiceDict.find(key); found != m_voiceDict.end()) {
        const AudioData& data = found->second;
        PlayOneShot(Ready(m_voice), data, GetRandomIndex(data.Clips, data.Probability));
    }
}

void PraxAudioManager::ChangeVoiceAssetsRefs(VoiceType type) {
    // The old language goes first, because emplace does not replace: lines with the same key would
    // otherwise keep the old voice.
    m_voiceDict.clear();
    for (const AudioData& data : VoicesOf(type).Datas) {
        m_voiceDict.emplace(data.Key, data);
    }
}

void PraxAudioManager::PreloadAudio(std::string_view key) {
    const AudioData* data = FindOrLog(key);
    if (!data) {
        return;
    }
    // Only music with an intro-loop piece goes to the music player. Everything else, including an
    // entry marked as music that lacks one, has its clips loaded.
    if (const auto music = data->IntroAudio()) {
        PraxMusicPlayer::Preload(*music);
        return;
    }
    LoadClips(*data);
}

void PraxAudioManager::PreloadVoice(std::string_view key) {
    if (const auto found = m_voiceDict.find(key); found != m_voiceDict.end()) {
        LoadClips(found->second);
    }
}

void PraxAudioManager::LoadClips(const AudioData& data) {
    for (const std::shared_ptr<AudioClip>& clip : data.Clips) {
        if (clip) {
            clip->LoadAudioData();
        }
    }
}

// An unknown key is logged and the music that plays is left alone. CrossMusicLoop and
// VerticalMixMusicLoop do the same.
void PraxAudioManager::PlayMusicLoop(std::string_view key, float fadeTime, float targetVolume) {
    if (const AudioData* data = FindOrLog(key)) {
        PraxMusicPlayer::I()->PlayMusic(*data, fadeTime, targetVolume);
    }
}

void PraxAudioManager::CrossMusicLoop(std::string_view key, float targetVolume) {
    if (const AudioData* data = FindOrLog(key)) {
        PraxMusicPlayer::I()->CrossMusic(*data, targetVolume);
    }
}

void PraxAudioManager::VerticalMixMusicLoop(std::string_view key, float fadeTime, float targetVolume) {
    if (const AudioData* data = FindOrLog(key)) {
        PraxMusicPlayer::I()->VerticalMixMusic(*data, fadeTime, targetVolume);
    }
}

void PraxAudioManager::SetMusicLoopVolume(float volume) {
    if (const auto music = PraxMusicPlayer::I()) {
        music->SetVolume(volume);
    }
}

// Tolerates a missing music player, so it can still be called when that singleton is gone.
// SetMusicLoopVolume does too.
void PraxAudioManager::StopMusic(float fadeTime) {
    if (const auto music = PraxMusicPlayer::I()) {
        music->StopMusic(fadeTime);
    }
}

void PraxAudioManager::SetSoundMixer(std::string_view mixerGroupName) {
    // Must come before the mixer is read, since Init is what sets m_mixer and the players used
    // below.
    Init();
    if (const auto group = m_mixer ? m_mixer->FindGroup(mixerGroupName) : nullptr) {
        SetSoundMixer(group);
        return;
    }
    Log::Error("The mixer has no group \"{}\"; sounds take their default route", mixerGroupName);
    // The two players have different default routes, so the fallback sets each one by itself.
    m_sound->SetMixerGroup(Setting().SoundDefault);
    m_cinemaSound->SetMixerGroup(Setting().CinemaDefault);
}

// Sounds and cinema sounds are routed together. Ready on the first player has set up both, so the
// second is used directly.
void PraxAudioManager::SetSoundMixer(const std::shared_ptr<AudioMixerGroup>& group) {
    Ready(m_sound).SetMixerGroup(group);
    m_cinemaSound->SetMixerGroup(group);
}

// Does not run Init, being const: before the setup, or without a default track, it sets the source
// to null and returns false.
bool PraxAudioManager::TryGetCinemaSoundSrc(Ref<AudioSource>& source) const {
    const Ref<PraxAudioTrack> track = m_cinemaSound ? m_cinemaSound->DefaultTrack() : nullptr;
    source = track ? track->AudioSource() : nullptr;
    return source != nullptr;
}

float PraxAudioManager::MusicVolume() { return PraxMusicPlayer::I()->GetVolume(); }

// Sets the mute along with the volume, so that a volume of zero is silent and an audible one is
// heard again.
void PraxAudioManager::SetMusicVolume(float volume) {
    SetIsMuteMusic(IsInaudible(volume));
    SetMusicLoopVolume(volume);
}

float PraxAudioManager::SoundVolume() { return Ready(m_sound).Volume(); }

// The sound volume governs cinema sounds as well, and both players are muted together when it is
// inaudible.
void PraxAudioManager::SetSoundVolume(float volume) {
    SetPlayerVolume(Ready(m_sound), volume);
    SetPlayerVolume(*m_cinemaSound, volume);
}

float PraxAudioManager::VoiceVolume() { return Ready(m_voice).Volume(); }

void PraxAudioManager::SetVoiceVolume(float volume) { SetPlayerVolume(Ready(m_voice), volume); }

float PraxAudioManager::AmbienceVolume() { return Ready(m_ambience).Volume(); }

void PraxAudioManager::SetAmbienceVolume(float volume) { SetPlayerVolume(Ready(m_ambience), volume); }

bool PraxAudioManager::IsMuteMusic() { return PraxMusicPlayer::I()->GetMute(); }

// Changes the mute alone and leaves the volume as it was, as the other mute setters do.
void PraxAudioManager::SetIsMuteMusic(bool isMute) { PraxMusicPlayer::I()->SetMute(isMute); }

bool PraxAudioManager::IsMuteSound() { return Ready(m_sound).IsMute(); }

void PraxAudioManager::SetIsMuteSound(bool isMute) {
    Ready(m_sound).SetIsMute(isMute);
    m_cinemaSound->SetIsMute(isMute);
}

bool PraxAudioManager::IsMuteVoice() { return Ready(m_voice).IsMute(); }

void PraxAudioManager::SetIsMuteVoice(bool isMute) { Ready(m_voice).SetIsMute(isMute); }

bool PraxAudioManager::IsMuteAmbience() { return Ready(m_ambience).IsMute(); }

void PraxAudioManager::SetIsMuteAmbience(bool isMute) { Ready(m_ambience).SetIsMute(isMute); }

// The pointer leads into the manager's own dictionary, so callers must not free it. It is null for
// an unknown key.
const AudioData* PraxAudioManager::Find(std::string_view key) {
    Init();
    const auto found = m_audioDict.find(key);
    return found != m_audioDict.end() ? &found->second : nullptr;
}

// For music and preloading, where a missing key is logged as an error; one-shots and loops use
// Find and stay quiet.
const AudioData* PraxAudioManager::FindOrLog(std::string_view key) {
    const AudioData* data = Find(key);
    if (!data) {
        Log::Error("Music dict not have {}", key);
    }
    return data;
}

// Takes the member by reference on purpose. The argument is bound before Init runs, so a copy
// would still hold the null from before the setup.
PraxAudioPlayer& PraxAudioManager::Ready(const Ref<PraxAudioPlayer>& player) {
    Init();
    return *player;
}

void PraxAudioManager::PlayOneShot(PraxAudioPlayer& player, const AudioData& data, int index, const AudioParam& param) {
    // NO_VARIATION and an empty place in the list both end here as null, and then nothing is
    // played or queued for unloading.
    if (const auto clip = GetAudioClip(data.Clips, index)) {
        player.PlayOneShotMono(clip, param);
        m_oneshotUnlaod.PushClipAndHandleUnload(clip);
    }
}

}  // namespace Marlo::Utilities
