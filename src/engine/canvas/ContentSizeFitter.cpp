/*
 * Sets its rectangle to the preferred size of its object's content, one axis per call.
 */
#include "engine/canvas/ContentSizeFitter.h"

namespace Engine {

REGISTER_TYPE(ContentSizeFitter, LayoutController);

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("fitWidth", &ContentSizeFitter::FitWidth).Field("fitHeight", &ContentSizeFitter::FitHeight);
}

void ContentSizeFitter::SizeSelf(Axis axis) {
    if (axis == AXIS_X ? FitWidth : FitHeight) {
        // Read anew in each call, so that setting one axis keeps whatever the other has by now.
        Vec2 size = GetTransform().Size();
        size[axis] = PreferredSizeOf(Owner(), axis);
        GetTransform().SetSize(size);
    }
}

}  // namespace Engine
