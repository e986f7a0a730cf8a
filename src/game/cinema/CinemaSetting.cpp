/*
 * Names the fields of the cinema table for reflection, from single lines and sounds up to the
 * `CinemaSetting` asset that holds the whole list.
 */
#include "game/cinema/CinemaSetting.h"

namespace Marlo::Cinemas {

void CinemaOSInfo::Reflect(TypeBuilder<CinemaOSInfo>& type) {
    type.Field("Delay", &CinemaOSInfo::Delay).Field("Key", &CinemaOSInfo::Key);
}

void CinemaSoundInfo::Reflect(TypeBuilder<CinemaSoundInfo>& type) {
    type.Field("Time", &CinemaSoundInfo::Time).Field("SoundKey", &CinemaSoundInfo::SoundKey);
}

// `Key` must be unique within the list, since `CinemaManager` looks cinemas up by it and throws on
// a duplicate.
void CinemaInfo::Reflect(TypeBuilder<CinemaInfo>& type) {
    type.Field("Key", &CinemaInfo::Key)
        .Field("Path", &CinemaInfo::Path)
        .Field("StaticOS", &CinemaInfo::StaticOS)
        .Field("DynamicOS", &CinemaInfo::DynamicOS)
        .Field("MusicEvent", &CinemaInfo::MusicEvent)
        .Field("Sounds", &CinemaInfo::Sounds);
}

REGISTER_TYPE(CinemaSetting, Asset);

void CinemaSetting::Reflect(TypeBuilder<CinemaSetting>& type) { type.Field("Infos", &CinemaSetting::Infos); }

}  // namespace Marlo::Cinemas
