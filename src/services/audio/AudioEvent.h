#pragma once

#include "services/audio/AmbientEnv.h"

namespace Marlo {

enum class AudioAction {
    Unknown = 0,
    PlayBGM = 10,
    CrossBGM = 15,
    VertMixBGM = 16,
    StopBGM = 20,
    PlayStinger = 30,
    PlaySFX = 31,
    JoinAmbience = 40,
    LeaveAmbience = 41,
    ClearAmbience = 42,
    ChangeAmbience = 43,
    EnviromentMixer = 50,
};
REFLECT_ENUM(AudioAction, Unknown, PlayBGM, CrossBGM, VertMixBGM, StopBGM, PlayStinger, PlaySFX, JoinAmbience,
             LeaveAmbience, ClearAmbience, ChangeAmbience, EnviromentMixer)

/// The volume and the fade of a change of music.
struct CrossAudioParam {
    float Volume = 1;
    float FadeTime = 1;

    static void Reflect(TypeBuilder<CrossAudioParam>& type);
};

/// An audio command of a flow step, which runs when the event that it listens for comes.
struct AudioEvent {
    static constexpr const char* TYPE_START = "Start";      ///< The step starts.
    static constexpr const char* TYPE_END = "End";          ///< The step completes.
    static constexpr const char* PREFIX_GET_ITEM = "Get_";  ///< Followed by the key of an item that the step gives.

    std::string ListeningEvent;
    AudioAction Action = AudioAction::Unknown;
    std::string Key;  ///< Of the audio table; for `EnviromentMixer`, a mixer group's name.
    AmbientEnv Ambient;
    CrossAudioParam CrossParam;

    void Trigger() const;

    static void Reflect(TypeBuilder<AudioEvent>& type);
};

/// Marks whatever sends events that audio events can listen for.
class IAudioEventSender {
public:
    virtual ~IAudioEventSender() = default;
};

}  // namespace Marlo
