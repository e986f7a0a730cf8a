/*
 * Switches a room's decorations to the group for its state, by hiding the groups below it and then
 * showing one.
 */
#include "game/world/DecoActiveChanger.h"

#include <algorithm>

namespace Marlo::Panoramics {

REGISTER_TYPE(DecoActiveGroup, Component);

void DecoActiveInfo::Reflect(TypeBuilder<DecoActiveInfo>& type) {
    type.Field("State", &DecoActiveInfo::State).Field("Target", &DecoActiveInfo::Target);
}

REGISTER_TYPE(DecoActiveChanger, Component);

void DecoActiveChanger::Change(PanoramicState state) {
    for (DecoActiveGroup* group : GetComponentsInChildren<DecoActiveGroup>(Inactive::Include)) {
        group->Show(false);
    }
    // Comes after the hiding, which covers the chosen group too.
    if (DecoActiveGroup* shown = GroupFor(state)) {
        shown->Show(true);
    }
}

DecoActiveGroup* DecoActiveChanger::GroupFor(PanoramicState state) const {
    const auto entry = std::ranges::find(m_changers, state, &DecoActiveInfo::State);
    // The default stands in only for a state without an entry; an entry with an empty target shows
    // nothing.
    return entry == m_changers.end() ? m_default : entry->Target;
}

void DecoActiveChanger::Reflect(TypeBuilder<DecoActiveChanger>& type) {
    type.Field("m_default", &DecoActiveChanger::m_default).Field("m_changers", &DecoActiveChanger::m_changers);
}

}  // namespace Marlo::Panoramics
