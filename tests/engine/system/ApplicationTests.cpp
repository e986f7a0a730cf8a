#include <chrono>
#include <csignal>

#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "engine/system/Window.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using MainLoop = EngineTest;

TEST_F(MainLoop, KeepsItsRateAndEndsAfterTheFrameInWhichASignalArrives) {
    Screen::SetTargetFrameRate(100);
    SceneObject::Create().GetTransform().CallAfter(9.5f / FRAMES_PER_SECOND, [] { std::raise(SIGTERM); });
    Application::CatchQuitSignals();
    const auto start = std::chrono::steady_clock::now();
    Application::Run();

    EXPECT_EQ(Time::Frame(), 10);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
    std::signal(SIGINT, SIG_DFL);
}

TEST(WindowFit, KeepsTheScreensProportionsBetweenBars) {
    EXPECT_EQ(Window::FitScreen({1280, 720}, {640, 1000}), (PixelRect{0, 320, 640, 360}));
    EXPECT_EQ(Window::FitScreen({1280, 720}, {2560, 1080}), (PixelRect{320, 0, 1920, 1080}));
}

}  // namespace
}  // namespace Engine
