#include "floor/FloorFrame.h"

#include "engine/render/DrawContext.h"
#include "engine/render/Graphics.h"
#include "engine/system/Screen.h"

namespace Measure {

using namespace Engine;

namespace {

// Not the screen's size, and not opaque, so that the engine can skip neither filtering nor blending.
constexpr int PICTURE_SIDE = 1024;
constexpr Color32 PICTURE_COLOR{200, 150, 100, 200};

}  // namespace

FloorFrame::FloorFrame()
    : m_picture(Picture(PICTURE_SIDE, PICTURE_SIDE, PICTURE_COLOR)), m_target(Screen::Width(), Screen::Height()) {}

void FloorFrame::Draw() {
    DrawContext context(m_target);
    context.Clear(Color::Black());
    context.DrawQuads(MakeQuad(Rect::FromCorners(Vec2(0), m_target.Size())), {&m_picture});
    context.Flush();
    Graphics::Finish();
}

}  // namespace Measure
