#pragma once

#include <algorithm>

#include "game/Main.h"
#include "services/save/DeviceCacher.h"
#include "support/EngineTest.h"
#include "ui/UIManager.h"

namespace Marlo {

/// The whole game, started straight into a story of the test's own, with saving on.
class GameTest : public EngineTest {
protected:
    /// `flows` are the rows of the main story, as JSON.
    void Play(std::string_view flows, const FlowData& progress = {}) {
        WriteAsset("Settings/GameFlowSetting.json",
                   fmt::format(R"({{"type": "GameFlowSetting", "Infos": [{}]}})", flows));
        DeviceCacher::Init(true);
        DeviceCacher::ResetData(FlowMode::Ingame, progress);
        Continue();
    }

    /// Starts a new run on the save file, and returns once its story has begun.
    void Continue() {
        Restart();
        m_events.clear();
        DomainEvents::Register<ActionEvent>({this, [this](const ActionEvent& event) { m_events.push_back(event); }});
        Resources::Override("Settings/BuildSetting", "Environment", "Develop");
        Resources::Override("Settings/DebuggerSetting", "IsRecordPlayerData", "true");
        Scenes::Load("_Main");
        ASSERT_TRUE(RunUntil([] { return Main::IsStarted() && Main::I()->IsPlaying(); }));
        RunFor(1.1f);
    }

    static int Flow() { return Main::I()->GetCurrentFlowId().Id; }
    [[nodiscard]] bool Reaches(int flow) {
        return RunUntil([flow] { return Flow() == flow; });
    }
    static FlowData Saved() { return DeviceCacher::GetBranchData(FlowMode::Ingame).GetFlowData(true); }
    static IngameUI& Hud() { return *UIManager::I()->Ingame; }
    int Raised(ActionType type, const std::string& value) const {
        return static_cast<int>(std::ranges::count(m_events, ActionEvent(type, value)));
    }

private:
    std::vector<ActionEvent> m_events;
};

}  // namespace Marlo
