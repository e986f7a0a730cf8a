/*
 * Deals out the remarks one by one and shuffles them between passes.
 */
#include "services/settings/OSShuffleGroup.h"

#include "services/util/RandomHelper.h"

namespace Marlo::Settings {

REGISTER_TYPE(OSShuffleGroup, Asset);

void PuzzleOS::Reflect(TypeBuilder<PuzzleOS>& type) { type.Field("OS", &PuzzleOS::OS); }

const PuzzleOS& OSShuffleGroup::GetKey() {
    // The pointer starts at the largest int, so the first call shuffles too. In an empty group
    // `at(0)` below throws.
    if (m_pointer >= std::ssize(Info)) {
        RandomHelper::Shuffle(Info);
        m_pointer = 0;
    }
    return Info.at(m_pointer++);
}

void OSShuffleGroup::Reflect(TypeBuilder<OSShuffleGroup>& type) { type.Field("Info", &OSShuffleGroup::Info); }

}  // namespace Marlo::Settings
