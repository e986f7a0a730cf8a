#pragma once

#include "engine/canvas/LayoutController.h"

namespace Engine {

/// Gives its rectangle the size that the text, image or layout group on its object prefers.
class ContentSizeFitter final : public LayoutController {
public:
    bool FitWidth = false;
    bool FitHeight = false;

    static void Reflect(TypeBuilder<ContentSizeFitter>& type);

private:
    void SizeSelf(Axis axis) override;
};

}  // namespace Engine
