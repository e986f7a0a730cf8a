/*
 * Makes the element's opt-out and its two optional preferred sizes known to reflection under the
 * names given here.
 */
#include "engine/canvas/LayoutElement.h"

namespace Engine {

REGISTER_TYPE(LayoutElement, Component);

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::IgnoreLayout)
        .Field("preferredWidth", &LayoutElement::PreferredWidth)
        .Field("preferredHeight", &LayoutElement::PreferredHeight);
}

}  // namespace Engine
