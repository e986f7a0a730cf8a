#pragma once

#include <string>

#include "services/Chapter.h"
#include "services/Marlo.h"

namespace Marlo {

/// The options page of a debug console.
class DebugConsoleOptions {
public:
    /// (sender, the property's name).
    Event<DebugConsoleOptions&, const std::string&> PropertyChanged;
    FlowMode GameMode = FlowMode::Ingame;
    std::string JumpGameFlow;  ///< A flow id.

    static DebugConsoleOptions& Current() { return Runtime::Service<DebugConsoleOptions>(); }

    bool MotionControl() const { return m_motionControl; }
    void SetMotionControl(bool isEnabled);
    /// How quickly the camera follows the gyro.
    float Test01Range() const { return m_test01Range; }
    void SetTest01Range(float value);
    bool HideUI() const { return m_hideUI; }
    void SetHideUI(bool isHidden);

    /// From the menu, starts `GameMode` at `JumpGameFlow`.
    void Jump() const;
    void OnPropertyChanged(const std::string& name) { PropertyChanged.Invoke(*this, name); }

private:
    bool m_motionControl = false;
    float m_test01Range = 10;
    bool m_hideUI = false;
};

}  // namespace Marlo
