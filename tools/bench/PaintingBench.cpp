#include <fmt/format.h>

#include "BenchRun.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "game/flow/GameFlowInfo.h"
#include "puzzles/framework/PuzzleManager.h"
#include "replay/Spot.h"
#include "services/save/DeviceCacher.h"
#include "services/settings/SettingManager.h"

namespace Bench {

namespace {

using namespace Marlo;

constexpr const char* KEY = "Paint/MainPaint";
constexpr int SETTLING_FRAMES = 150;
constexpr Vec2 IN_THE_FIELD{640, 140};
constexpr float STROKE_REACH = 40;
constexpr int STROKE_FRAMES = 8;
constexpr int JUDGING_FRAMES = 30;

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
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
    RunFrames(SETTLING_FRAMES);
    DeviceCacher::SaveTutorial(true);
    PuzzleManager::I()->Load(KEY, true, [] { PuzzleManager::I()->Show(KEY, 1, 0); });
    RunFrames(SETTLING_FRAMES);
    if (PuzzleManager::I()->ActivatedPuzzleKey() != KEY) {
        throw std::runtime_error("the main painting did not open");
    }
}

/// Each finger event takes a frame to be taken in.
void Send(FingerInput::Action action, Vec2 point) {
    Input::Push(FingerInput{action, point});
    while (!Input::IsIdle()) {
        RunFrames(1);
    }
}

/// Where a place, as a replay script names it, is on the screen.
Vec2 OnScreen(const std::string& place) {
    const std::optional<Vec2> point = Replay::Spot(place).Locate();
    if (!point) {
        throw std::runtime_error(fmt::format("{} is not shown", place));
    }
    return *point;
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

/// The frame in which a short yellow stroke in the sun is judged. It covers too little to finish the sun, so every
/// stroke is judged the same way.
void PaintingJudgeFrame(benchmark::State& state) {
    BenchRun run;
    OpenMainPainting();
    const auto stroke = [] {
        RunFrames(JUDGING_FRAMES);
        const Vec2 yellow = OnScreen("MainPaint/PaletteSide/**/Yellow");
        Send(FingerInput::Action::Down, yellow);
        Send(FingerInput::Action::Up, yellow);
        RunFrames(JUDGING_FRAMES);
        const Vec2 start = OnScreen("MainPaint/Page@-308,213");  // In the sun, which wants yellow.
        Send(FingerInput::Action::Down, start);
        for (int frame = 1; frame <= STROKE_FRAMES; ++frame) {
            Send(FingerInput::Action::Move, start + Vec2(STROKE_REACH * frame / STROKE_FRAMES, 0));
        }
        Input::Push(FingerInput{FingerInput::Action::Up, start + Vec2(STROKE_REACH, 0)});
    };
    run.MeasureFrames(state, {}, stroke);
}
FRAME_BENCHMARK("frame/PaintingJudge", PaintingJudgeFrame);

}  // namespace

}  // namespace Bench
