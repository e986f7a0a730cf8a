#pragma once

#include "engine/canvas/LayoutController.h"

namespace Engine {

/// Keeps its rectangle's proportions on every screen, as large as fits in its parent.
class AspectRatioFitter final : public LayoutController {
public:
    float AspectRatio = 16.0f / 9.0f;  ///< Width over height.
    bool Cover = false;                ///< As small as covers the parent instead.

    static void Reflect(TypeBuilder<AspectRatioFitter>& type);

private:
    void SizeSelf(Axis axis) override;
};

}  // namespace Engine
