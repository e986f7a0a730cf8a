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

    static DebugConsoleOptions& Current() { return Runtime::Service<DebugConsoleOptions>(); }

    FlowMode GameMode() const { return gameMode; }
    void SetGameMode(FlowMode mode) { gameMode = mode; }
    /// A flow id.
    const std::string& JumpGameFlow() const { return jumptoGameFlow; }
    void SetJumpGameFlow(std::string flowId) { jumptoGameFlow = std::move(flowId); }

    bool MotionControl() const { return m_motionControl; }
    void SetMotionControl(bool isEnabled);
    /// How quickly the camera follows the gyro.
    float Test01Range() const { return _test01Range; }
    void SetTest01Range(float value);
    bool HideUI() const { return hideUI; }
    void SetHideUI(bool isHidden);

    /// From the menu, starts `GameMode` at `JumpGameFlow`.
    void Jump() const;
    void OnPropertyChanged(const std::string& name) { PropertyChanged.Invoke(*this, name); }

private:
    bool m_motionControl = false;
    float _test01Range = 10;
    FlowMode gameMode = FlowMode::Ingame;
    std::string jumptoGameFlow;
    bool hideUI = false;
};

}  // namespace Marlo
