/*
 * Turns a bed into text for keys and comparison: "Rain" at volume 0.5 with a fade of 2.5 has the
 * key "Rain : 0.5" and the text "Rain : 0.5 : 2.5".
 */
#include "services/audio/AmbientEnv.h"

namespace Marlo {

std::string AmbientEnv::GetKey() const { return fmt::format("{} : {}", Sound, Volume); }

std::string AmbientEnv::ToString() const { return fmt::format("{} : {} : {}", Sound, Volume, FadeTime); }

void AmbientEnv::Reflect(TypeBuilder<AmbientEnv>& type) {
    type.Field("Sound", &AmbientEnv::Sound)
        .Field("Volume", &AmbientEnv::Volume)
        .Field("FadeTime", &AmbientEnv::FadeTime);
}

}  // namespace Marlo
