#include "BenchRun.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "game/flow/GameFlowInfo.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/save/DeviceCacher.h"
#include "services/settings/SettingManager.h"

namespace Bench {

namespace {

using namespace Marlo;

constexpr const char* KEY = "Paint/MainPaint";
constexpr int SETTLING_FRAMES = 150;
constexpr Vec2 IN_THE_FIELD{640, 140};

void Settle() {
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        Runtime::Current().Frame();
    }
}

/// Starts the game at the meadow's step, and opens it.
void OpenMainPainting() {
    const auto& flows = SettingManager::I().IngameFlowSetting().Infos;
    const int flowId = std::ranges::find(flows, KEY, &GameFlowInfo::Value)->GameFlowId.Id;
    Resources::Override("Settings/BuildSetting", "Environment", "Develop");
    Resources::Override("Settings/DebuggerSetting", "DebugGameFlowId", std::to_string(flowId));
    Scenes::Load("_Main");
    Settle();
    DeviceCacher::SaveTutorial(true);
    PuzzleManager::I()->Load(KEY, true, [] { PuzzleManager::I()->Show(KEY, 1, 0); });
    Settle();
    if (PuzzleManager::I()->ActivatedPuzzleKey() != KEY) {
        throw std::runtime_error("the main painting did not open");
    }
}

/// One stroke that swings across the page about twice a second.
void PaintingFrame(benchmark::State& state) {
    BenchRun run;
    OpenMainPainting();
    Input::Push(FingerInput{FingerInput::Action::Down, IN_THE_FIELD});
    run.MeasureFrames(state, [] {
        const Vec2 swing(330 * std::sin(Time::Now() * 6), 40 * std::sin(Time::Now() * 2));
        Input::Push(FingerInput{FingerInput::Action::Move, IN_THE_FIELD + swing});
    });
}
FRAME_BENCHMARK("frame/Painting", PaintingFrame);

}  // namespace

}  // namespace Bench
