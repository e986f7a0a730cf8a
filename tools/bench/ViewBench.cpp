#include <bit>

#include "BenchRun.h"
#include "LayeredStage.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/BloomSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Panorama.h"
#include "engine/render/PanoramaRenderer.h"
#include "services/views/ViewManager.h"

namespace Bench {
namespace {

using namespace Marlo;

/// Looking around a room, with the interface over it.
void PanoramaFrame(benchmark::State& state) {
    BenchRun run;
    LayeredStage stage;
    Transform& eye = stage.AddPanorama().camera.GetTransform();
    stage.AddInterface();
    run.MeasureFrames(state, [&] { eye.Rotate({0, 3, 0}); });
}
FRAME_BENCHMARK("frame/Panorama", PanoramaFrame);

/// A new object on the layer that the view's camera sees.
SceneObject& ShowIn(const View& view) {
    SceneObject& object = SceneObject::Create("Shown");
    object.SetLayer(std::countr_zero(static_cast<unsigned>(view.Camera()->CullingMask)));
    return object;
}

/// The game's own views: a room under bloom and the iris blur, half way through its fade into a puzzle.
void BlurredFrame(benchmark::State& state) {
    BenchRun run;
    Instantiate(*Resources::Load<Template>("Main/Views"));
    ViewManager& views = *ViewManager::I();
    views.Init();

    const auto kitchen = Resources::Load<Panorama>("Rooms/KitchenDay");
    ShowIn(views.PanoramicView()).AddComponent<PanoramaRenderer>().OwnMaterial()->SetPanorama(kitchen);
    BloomPostEffect& bloom = *views.PanoramicView().GetPostEffectController<BloomPostEffect>();
    bloom.SetBloomSetting(std::make_shared<BloomSettings>());
    bloom.On();
    views.FadeInIrisBlur(ViewLayer::Panoramic, 0);

    Canvas& puzzle = ShowIn(views.PuzzleView()).AddComponent<Canvas>();
    puzzle.SetMode(RenderMode::Camera);
    puzzle.SetCamera(views.PuzzleView().Camera());
    puzzle.Owner().AddComponent<RawImage>().SetTexture(kitchen->FaceTextures().front());
    views.PuzzleView().SetAlpha(0.5f);
    run.MeasureFrames(state);
}
FRAME_BENCHMARK("frame/Blurred", BlurredFrame);

}  // namespace
}  // namespace Bench
