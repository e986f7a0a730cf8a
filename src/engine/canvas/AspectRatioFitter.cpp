#include "engine/canvas/AspectRatioFitter.h"

namespace Engine {

REGISTER_TYPE(AspectRatioFitter, LayoutController);

void AspectRatioFitter::Reflect(TypeBuilder<AspectRatioFitter>& type) {
    type.Field("aspectRatio", &AspectRatioFitter::AspectRatio).Field("cover", &AspectRatioFitter::Cover);
}

void AspectRatioFitter::SizeSelf(Axis) {
    const Transform* parent = GetTransform().Parent();
    if (parent && AspectRatio > 0) {
        const Vec2 heights(parent->Size().x / AspectRatio, parent->Size().y);
        const float height = Cover ? std::max(heights.x, heights.y) : std::min(heights.x, heights.y);
        GetTransform().SetSize({height * AspectRatio, height});
    }
}

}  // namespace Engine
