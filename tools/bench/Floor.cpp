#include "Floor.h"

#include "BenchRun.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Graphics.h"
#include "engine/system/Screen.h"

namespace Bench {

using namespace Engine;

namespace {

// Not the screen's size, and not opaque, so that the engine can skip neither filtering nor blending.
constexpr int PICTURE_SIDE = 1024;
constexpr Color32 PICTURE_COLOR{200, 150, 100, 200};

void FloorFrame(benchmark::State& state) {
    const BenchRun run;
    Floor floor;
    floor.Draw();
    for ([[maybe_unused]] auto iteration : state) {
        floor.Draw();
    }
}
FRAME_BENCHMARK("floor/Frame", FloorFrame);

}  // namespace

Floor::Floor()
    : m_picture(Picture(PICTURE_SIDE, PICTURE_SIDE, PICTURE_COLOR)), m_target(Screen::Width(), Screen::Height()) {}

void Floor::Draw() {
    DrawContext context(m_target);
    context.Clear(Color::Black());
    context.DrawQuads(MakeQuad(Rect::FromCorners(Vec2(0), m_target.Size())), {&m_picture});
    context.Flush();
    Graphics::Finish();
}

}  // namespace Bench
