#pragma once

#include <string>
#include <vector>

#include "services/Chapter.h"
#include "ui/UIBase.h"

namespace Engine {
class Dropdown;
class Toggle;
}  // namespace Engine

namespace Marlo::UI {

/// The developers' panel for starting a story at any of its flows.
class DebugGameFlowUI : public UIBase {
public:
    void Show();
    void Display(bool isShow) { m_panel->SetActive(isShow); }
    /// Lists the flows of the chosen story.
    void ResetDatas();

    void TriggerChangeMode_Ingame() { ChangeMode(FlowMode::Ingame); }
    void TriggerChangeMode_DLC() { ChangeMode(FlowMode::DLC); }
    void TriggerEnterGame();
    void TriggerSwitchPanel() { Display(!m_panel->IsActiveSelf()); }

    static void Reflect(TypeBuilder<DebugGameFlowUI>& type);

private:
    void ChangeMode(FlowMode mode);

    Ref<Toggle> m_toggle;
    Ref<Dropdown> m_dropdown;
    Ref<SceneObject> m_panel;
    std::vector<std::string> m_datas;
    FlowMode m_mode = FlowMode::Ingame;
};

}  // namespace Marlo::UI
