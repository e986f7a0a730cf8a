/*
 * Draws a random sound name from a list that is filled through reflection.
 */
#include "services/audio/PraxSoundGroup.h"

namespace Marlo {

REGISTER_TYPE(PraxSoundGroup, Asset);

void PraxSound::Reflect(TypeBuilder<PraxSound>& type) { type.Field("Name", &PraxSound::Name); }

void PraxSoundGroup::Reflect(TypeBuilder<PraxSoundGroup>& type) { type.Field("Members", &PraxSoundGroup::Members); }

std::optional<std::string> PraxSoundGroup::RandomGet() const {
    if (Members.empty()) {
        return std::nullopt;
    }
    // The size serves as an exclusive upper bound; the empty list was ruled out above.
    return Members[Random::Range(0, static_cast<int>(Members.size()))].Name;
}

}  // namespace Marlo
