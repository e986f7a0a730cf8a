#include "BenchRun.h"
#include "LayeredStage.h"
#include "engine/render/Material.h"
#include "engine/system/Screen.h"

namespace Bench {
namespace {

using namespace Engine;

/// Looking around a room, with the interface over it.
void PanoramaFrame(benchmark::State& state) {
    BenchRun run;
    LayeredStage stage;
    Transform& eye = stage.AddPanorama().camera.GetTransform();
    stage.AddInterface();
    run.MeasureFrames(state, [&] { eye.Rotate({0, 3, 0}); });
}
FRAME_BENCHMARK("frame/Panorama", PanoramaFrame);

/// A room under the iris blur, half way through its fade into a puzzle.
void BlurredFrame(benchmark::State& state) {
    constexpr Vec4 GOLDEN_ROTATION{-0.7373688f, 0.6754904f, -0.6754904f, -0.7373688f};
    BenchRun run;
    LayeredStage stage;
    const auto iris = Material::Create("Custom/UI/UIIrisBlur");
    iris->SetVector("_GoldenRot", GOLDEN_ROTATION);
    iris->SetVector("_Gradient", {0, 0, 0.8f, 0});
    iris->SetVector("_Params", Vec4(16, 1, 1.0f / Screen::Size()));
    stage.AddPanorama().image.SetMaterial(iris);
    stage.AddPuzzle().image.SetAlpha(0.5f);
    run.MeasureFrames(state);
}
FRAME_BENCHMARK("frame/Blurred", BlurredFrame);

}  // namespace
}  // namespace Bench
