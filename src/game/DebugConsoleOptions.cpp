/*
 * The setters here store an option and pass it on at once to the service that acts on it, while
 * `Jump` hands the mode and flow id to `Main` through the debugger settings.
 */
#include "game/DebugConsoleOptions.h"

#include "game/Main.h"
#include "services/camera/CameraController.h"
#include "services/input/InputManager.h"
#include "services/settings/SettingManager.h"
#include "ui/UIManager.h"

namespace Marlo {

void DebugConsoleOptions::SetMotionControl(bool isEnabled) {
    m_motionControl = isEnabled;
    InputManager::I()->SetMotionControl(isEnabled);
}

void DebugConsoleOptions::SetTest01Range(float value) {
    _test01Range = value;
    CameraController::I()->SetSlerpT(value);
}

void DebugConsoleOptions::SetHideUI(bool isHidden) {
    hideUI = isHidden;
    // Without a HUD or notebook only the flag is stored.
    if (const IngameUI* hud = UIManager::I()->Ingame; hud && hud->Notebook()) {
        hud->Notebook()->SwitchState(isHidden ? NotebookState::Hidden : NotebookState::Icon, false);
    }
}

void DebugConsoleOptions::Jump() const {
    DebuggerSetting& debugger = SettingManager::I().Debugger();
    // Both fields must be written before the call below, which reads them.
    debugger.Mode = gameMode;
    debugger.DebugGameFlowId = jumptoGameFlow;
    Main::I()->TriggerDebugGameStart();
}

}  // namespace Marlo
