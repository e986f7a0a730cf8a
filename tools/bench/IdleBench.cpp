#include "BenchRun.h"
#include "engine/animation/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/system/Screen.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int OBJECTS_PER_TWEEN = 10;

/// A frame without drawing, with the given number of objects in groups of ten, each group moved by a tween.
void IdleFrame(benchmark::State& state) {
    BenchRun run;
    Screen::SetDrawing(false);
    for (int group = 0; group < state.range(0) / OBJECTS_PER_TWEEN; ++group) {
        SceneObject& parent = SceneObject::Create("Group");
        Tweens::LocalMove(parent.GetTransform(), Vec3(100), 1).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
        for (int child = 1; child < OBJECTS_PER_TWEEN; ++child) {
            SceneObject::Create("Sprite", &parent).AddComponent<SpriteRenderer>();
        }
    }
    run.MeasureFrames(state);
}
FRAME_BENCHMARK("frame/Idle", IdleFrame)->Arg(2'000)->Arg(20'000);

}  // namespace
}  // namespace Bench
