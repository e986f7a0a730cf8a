/*
 * Fills a dropdown with the flow keys of one mode and starts the game at the chosen one. A change
 * of mode reads the keys anew, and m_datas and the dropdown's options are set together, so that
 * the dropdown's value can serve as an index into m_datas. The choice travels through the shared
 * debugger setting, which must be written before Main is told to start.
 */
#include "ui/debug/DebugGameFlowUI.h"

#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Toggle.h"
#include "game/Main.h"
#include "game/flow/GameFlowInfo.h"
#include "services/Chapter.h"
#include "services/settings/DebuggerSetting.h"
#include "services/settings/SettingManager.h"
#include "ui/UIBase.h"

namespace Marlo::UI {

REGISTER_TYPE(DebugGameFlowUI, UIBase);

void DebugGameFlowUI::Reflect(TypeBuilder<DebugGameFlowUI>& type) {
    type.Field("m_toggle", &DebugGameFlowUI::m_toggle)
        .Field("m_dropdown", &DebugGameFlowUI::m_dropdown)
        .Field("m_panel", &DebugGameFlowUI::m_panel)
        .Operation("TriggerResetDatas", &DebugGameFlowUI::ResetDatas)
        .Operation("TriggerChangeMode_Ingame", &DebugGameFlowUI::TriggerChangeMode_Ingame)
        .Operation("TriggerChangeMode_DLC", &DebugGameFlowUI::TriggerChangeMode_DLC)
        .Operation("TriggerEnterGame", &DebugGameFlowUI::TriggerEnterGame)
        .Operation("TriggerSwitchPanel", &DebugGameFlowUI::TriggerSwitchPanel);
}

void DebugGameFlowUI::Show() {
    ResetDatas();
    Display(true);
}

void DebugGameFlowUI::ResetDatas() {
    m_datas = SettingManager::I().GetFlowKeys<GameFlowSetting>(m_mode);
    m_dropdown->SetOptions(m_datas);
}

void DebugGameFlowUI::ChangeMode(FlowMode mode) {
    m_mode = mode;
    ResetDatas();
}

void DebugGameFlowUI::TriggerEnterGame() {
    Display(false);
    // The panel closes even when the mode has no flows. Nothing is started then, as there is no
    // entry to index.
    if (m_datas.empty()) {
        return;
    }
    DebuggerSetting& debugger = SettingManager::I().Debugger();
    debugger.Mode = m_mode;
    debugger.DebugGameFlowId = m_datas.at(m_dropdown->Value());
    Main::I()->TriggerDebugGameStart();
}

}  // namespace Marlo::UI
