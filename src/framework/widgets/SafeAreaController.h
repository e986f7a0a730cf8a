#pragma once

#include "framework/Orvin.h"

namespace Orvin {

/// Fits a child of its canvas into the screen's safe area, and can shrink it so that its layout still fits.
class SafeAreaController : public Component {
public:
    /// The properties of the root that it drives, as bits: position x and y, scale, anchors, size and pivot.
    static constexpr int TrackingProperties = 65510;

    /// Whether the canvas is scaled with the screen, and so has a reference resolution to keep.
    bool ResolutionKeepingEnabled() const;
    /// The safe area as shares of the screen.
    void SetSafeAreaScale(const Rect& scale);
    /// The root while the controller drives it.
    const Transform* Driven() const { return tracker; }

    /// Derives what to keep from how the canvas is scaled.
    void Reset();
    /// To call after a field was changed. Refuses a root that is not a direct child.
    void Validate();

    static void Reflect(TypeBuilder<SafeAreaController>& type);

protected:
    void OnCreate() override { Validate(); }
    void OnEnable() override;
    void OnUpdate() override { Apply(); }
    void OnDisable() override { tracker = nullptr; }

private:
    void Apply();
    float ShrinkFactor() const;

    Rect safeAreaScale{0, 0, 1, 1};
    bool isDirty = true;
    Ref<Transform> tracker;
    Ref<Transform> uiRoot;
    bool keepWidth = false;
    bool keepHeight = false;
};

}  // namespace Orvin
