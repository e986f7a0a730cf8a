#include "BenchRun.h"
#include "engine/canvas/Canvas.h"
#include "engine/video/VideoPlayer.h"
#include "game/cinema/CinemaManager.h"
#include "services/views/ViewManager.h"

namespace Bench {
namespace {

using namespace Marlo;

/// A cinema in the game's own views, with a frame decoded whenever the clip has a new one.
void CinemaFrame(benchmark::State& state) {
    constexpr const char* KEY = "PigmentRed";  // It has no lines, so it needs no interface.
    BenchRun run;
    Instantiate(*Resources::Load<Template>("Main/Views"));
    ViewManager::I()->Init();
    SceneObject& cinema = Instantiate(*Resources::Load<Template>("Main/Cinema"));
    cinema.GetComponent<Canvas>()->SetCamera(ViewManager::I()->CinemaView().Camera());

    VideoPlayer& player = *cinema.GetComponent<VideoPlayer>();
    player.IsLooping = true;
    CinemaManager::I()->Prepare(KEY, [&player] {
        CinemaManager::I()->ShowCinema(true, 0, 0, Ease::Linear, {});
        player.Play();
    });
    while (player.Clock() == 0) {
        Runtime::Current().Frame();
    }
    run.MeasureFrames(state);
}
FRAME_BENCHMARK("frame/Cinema", CinemaFrame);

}  // namespace
}  // namespace Bench
