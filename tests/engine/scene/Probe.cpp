/*
 * Makes Probe's link, mood and events settable from content, and Note callable by name from
 * bindings.
 */
#include "Probe.h"

namespace Engine {

REGISTER_TYPE(Probe, Component);

void Probe::Reflect(TypeBuilder<Probe>& type) {
    type.Field("other", &Probe::other)
        .Field("mood", &Probe::mood)
        .Field("onRing", &Probe::onRing)
        .Field("onSay", &Probe::onSay)
        .Operation("Note", &Probe::Note);
}

}  // namespace Engine
