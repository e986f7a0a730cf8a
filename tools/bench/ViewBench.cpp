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

void TurnBloomOn(const View& view) {
    BloomPostEffect& bloom = *view.GetPostEffectController<BloomPostEffect>();
    bloom.SetBloomSetting(std::make_shared<BloomSettings>());
    bloom.On();
}

/// The game's own views: a room under bloom, half way through its fade into a puzzle, which is under bloom if asked.
void ShowFadingViews(bool isPuzzleBloomed) {
    Instantiate(*Resources::Load<Template>("Main/Views"));
    ViewManager& views = *ViewManager::I();
    views.Init();
    const auto kitchen = Resources::Load<Panorama>("Rooms/KitchenDay");
    ShowIn(views.PanoramicView()).AddComponent<PanoramaRenderer>().OwnMaterial()->SetPanorama(kitchen);
    TurnBloomOn(views.PanoramicView());
    if (isPuzzleBloomed) {
        TurnBloomOn(views.PuzzleView());
    }
    Canvas& puzzle = ShowIn(views.PuzzleView()).AddComponent<Canvas>();
    puzzle.SetMode(RenderMode::Camera);
    puzzle.SetCamera(views.PuzzleView().Camera());
    puzzle.Owner().AddComponent<RawImage>().SetTexture(kitchen->FaceTextures().front());
    views.PuzzleView().SetAlpha(0.5f);
}

/// The room turns, so that it is drawn again in every frame, as while the player looks around.
void TurnRoom() { ViewManager::I()->PanoramicView().Camera()->GetTransform().Rotate({0, 1, 0}); }

/// The room also under the iris blur, as while the notebook is open.
void BlurredFrame(benchmark::State& state) {
    BenchRun run;
    ShowFadingViews(false);
    ViewManager::I()->FadeInIrisBlur(ViewLayer::Panoramic, 0);
    run.MeasureFrames(state, TurnRoom);
}
FRAME_BENCHMARK("frame/Blurred", BlurredFrame);

/// A puzzle fading in over the room, both under bloom.
void FadeFrame(benchmark::State& state) {
    BenchRun run;
    ShowFadingViews(true);
    run.MeasureFrames(state, TurnRoom);
}
FRAME_BENCHMARK("frame/Fade", FadeFrame);

}  // namespace
}  // namespace Bench
