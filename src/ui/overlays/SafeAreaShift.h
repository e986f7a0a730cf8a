#pragma once

#include "engine/system/Screen.h"
#include "services/Marlo.h"

namespace Marlo::UI {

/// Keeps its rectangle fitted to the part of the screen that no cut-out hides.
class SafeAreaShift : public Component {
public:
    Rect LastSafeArea;

    Transform& Panel() const { return GetTransform(); }
    void UpdateBySafeArea(const Rect& area);

protected:
    void OnEnable() override { UpdateBySafeArea(Screen::SafeArea()); }
    void OnUpdate() override;

private:
    Vec2 m_lastResolution{0};
    DeviceOrientation m_lastOrientation = DeviceOrientation::Unknown;
};

}  // namespace Marlo::UI
