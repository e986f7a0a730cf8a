/*
 * Fits the panel's anchors to the safe area when enabled, and again when OnUpdate notices a change
 * of the screen.
 */
#include "ui/overlays/SafeAreaShift.h"

#include <utility>

#include "engine/system/Screen.h"

namespace Marlo::UI {

REGISTER_TYPE(SafeAreaShift, Component);

void SafeAreaShift::UpdateBySafeArea(const Rect& area) {
    LastSafeArea = area;
    // Anchors are fractions of the screen: an area from 120 to 2280 on a width of 2400 gives 0.05
    // and 0.95.
    Panel().SetAnchorMin(area.Min() / Screen::Size());
    Panel().SetAnchorMax(area.Max() / Screen::Size());
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Owner().Name(), area.x,
              area.y, area.width, area.height, Screen::Width(), Screen::Height());
    Log::Info("Safe Area offset:");
}

void SafeAreaShift::OnUpdate() {
    // Stores and compares in one step, so a change refits once.
    if (std::exchange(m_lastResolution, Screen::Size()) != Screen::Size()) {
        UpdateBySafeArea(Screen::SafeArea());
    }
    // A turn between the four upright orientations shows as a change of resolution.
    using enum DeviceOrientation;
    const DeviceOrientation now = Screen::Orientation();
    // Upright orientations are not stored, so going from FaceUp to upright and back does not
    // refit.
    if ((now == Unknown || now == FaceUp || now == FaceDown) && std::exchange(m_lastOrientation, now) != now) {
        UpdateBySafeArea(Screen::SafeArea());
    }
}

}  // namespace Marlo::UI
