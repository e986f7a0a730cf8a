/*
 * Runs the main loop and the window for real, checking frame timing, the end on a signal, how few
 * pixels a small change presents, and how the screen is fitted into a window.
 */
#include <chrono>
#include <csignal>

#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlContext.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "engine/system/Window.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using MainLoop = EngineTest;

TEST_F(MainLoop, KeepsItsRateAndEndsAfterTheFrameInWhichASignalArrives) {
    Screen::SetTargetFrameRate(100);
    // Half a frame past the ninth, the call falls clearly into the tenth. At 100 frames a second,
    // ten frames have nine gaps of 10 ms, hence at least 90 ms.
    SceneObject::Create().GetTransform().CallAfter(9.5f / FRAMES_PER_SECOND, [] { std::raise(SIGTERM); });
    Application::CatchQuitSignals();
    const auto start = std::chrono::steady_clock::now();
    Application::Run();

    EXPECT_EQ(Time::Frame(), 10);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
    std::signal(SIGINT, SIG_DFL);
}

TEST_F(MainLoop, AFrameInWhichLittleMovesIsShownInTheWindowByDrawingOnlyThat) {
    if (GlContext::Exists()) {
        GTEST_SKIP() << "a window must be opened before anything is drawn in the process, as ctest runs each test";
    }
    Window& window = Runtime::Service<Window>();
    window.Open("Marlo");
    Screen::SetDrawing(true);
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.Orthographic = true;
    // Half the screen's height makes one world unit one pixel, and centring the camera puts the
    // world's origin in a corner.
    camera.OrthographicSize = Screen::Height() / 2.0f;
    camera.Clear = ClearFlags::Nothing;  // The screen's own black clear begins its pass.
    camera.GetTransform().SetPosition({Screen::Width() / 2.0f, Screen::Height() / 2.0f, -10});
    SpriteRenderer& block = SceneObject::Create("Block").AddComponent<SpriteRenderer>();
    block.SetSprite(std::make_shared<Sprite>(Texture2D::White(), Rect{0, 0, 1, 1}, Vec2(0), 1));
    block.SetColor({1, 0, 0, 1});
    block.GetTransform().SetLocalScale({40, 30, 1});
    const auto show = [&] {
        Step();
        window.Present();
    };
    show();
    show();
    EXPECT_EQ(window.Shown().Pixels, Screen::Capture().Pixels);

    block.GetTransform().SetPosition({200, 100, 0});
    // The counter keeps adding up, so only the difference belongs to the move. The block covers 40
    // x 30 pixels, about 2400 for its old and new place together.
    const std::int64_t before = window.PresentedPixels();
    show();
    EXPECT_GT(window.PresentedPixels(), before);
    EXPECT_LT(window.PresentedPixels() - before, RenderPipeline::Get().ScreenTexture().Area().PixelCount() / 10)
        << "the block where it was and where it is";
    EXPECT_EQ(window.Shown().Pixels, Screen::Capture().Pixels);
}

TEST(WindowFit, KeepsTheScreensProportionsBetweenBars) {
    // The smaller ratio decides: 640 / 1280 gives 640 x 360, leaving bars of (1000 - 360) / 2 =
    // 320. Below, 1080 / 720 gives 1920 x 1080 with bars at the sides.
    EXPECT_EQ(Window::FitScreen({1280, 720}, {640, 1000}), (PixelRect{0, 320, 640, 360}));
    EXPECT_EQ(Window::FitScreen({1280, 720}, {2560, 1080}), (PixelRect{320, 0, 1920, 1080}));
}

}  // namespace
}  // namespace Engine
