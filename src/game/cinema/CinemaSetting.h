#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/cinema/CinemaDynamicText.h"
#include "services/audio/MusicAction.h"

// Every time here is in seconds of the video.
namespace Marlo::Cinemas {

struct CinemaOSInfo {
    float Delay = 0;
    std::string Key;  ///< Of the text.

    static void Reflect(TypeBuilder<CinemaOSInfo>& type);
};

struct CinemaSoundInfo {
    float Time = 0;
    std::string SoundKey;

    static void Reflect(TypeBuilder<CinemaSoundInfo>& type);
};

/// A video, and what is said and heard while it plays.
struct CinemaInfo {
    std::string Key;
    std::string Path;
    std::vector<CinemaOSInfo> StaticOS;
    std::vector<DynamicTextInfo> DynamicOS;
    MusicAction MusicEvent;
    std::vector<CinemaSoundInfo> Sounds;

    static void Reflect(TypeBuilder<CinemaInfo>& type);
};

class CinemaSetting : public Asset {
public:
    std::vector<CinemaInfo> Infos;

    static void Reflect(TypeBuilder<CinemaSetting>& type);
};

}  // namespace Marlo::Cinemas
