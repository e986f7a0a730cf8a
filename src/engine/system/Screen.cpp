#include "engine/system/Screen.h"

#include <SDL.h>

#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/GlContext.h"
#include "engine/system/Window.h"

namespace Engine::Screen {
namespace {

constexpr int DEFAULT_FRAME_RATE = 30;

struct State {
    Rect SafeArea = Rect::FromCorners(Vec2(0), Size());
    bool IsFullScreen = Runtime::Options().isFullScreen;
    bool IsKeptAwake = false;
    int TargetFrameRate = DEFAULT_FRAME_RATE;
};

State& Current() { return Runtime::Service<State>(); }

bool HasWindow() { return Runtime::Service<Window>().IsOpen(); }

}  // namespace

int Width() { return Runtime::Options().screenSize.x; }

int Height() { return Runtime::Options().screenSize.y; }

Vec2 Size() { return Runtime::Options().screenSize; }

Rect SafeArea() { return Current().SafeArea; }

void SetSafeArea(const Rect& area) { Current().SafeArea = area; }

DeviceOrientation Orientation() {
    if (!HasWindow()) {
        return DeviceOrientation::Unknown;
    }
    switch (SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(GlContext::NativeWindow()))) {
        case SDL_ORIENTATION_LANDSCAPE:
            return DeviceOrientation::LandscapeLeft;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
            return DeviceOrientation::LandscapeRight;
        case SDL_ORIENTATION_PORTRAIT:
            return DeviceOrientation::Portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED:
            return DeviceOrientation::PortraitUpsideDown;
        default:
            return DeviceOrientation::Unknown;
    }
}

bool IsFullScreen() { return Current().IsFullScreen; }

void SetFullScreen(bool isFullScreen) {
    Current().IsFullScreen = isFullScreen;
    if (HasWindow()) {
        SDL_SetWindowFullscreen(GlContext::NativeWindow(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

bool IsKeptAwake() { return Current().IsKeptAwake; }

void SetKeptAwake(bool isKeptAwake) {
    Current().IsKeptAwake = isKeptAwake;
    if (!HasWindow()) {
        return;
    }
    if (isKeptAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

int TargetFrameRate() { return Current().TargetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) {
    Current().TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

bool IsDrawing() { return RenderPipeline::Get().IsDrawing(); }

void SetDrawing(bool isDrawing) { RenderPipeline::Get().SetDrawing(isDrawing); }

Picture Capture() {
    Picture picture = RenderPipeline::Get().ScreenTexture().Read();
    for (Color32& pixel : picture.Pixels) {
        pixel.a = 255;
    }
    return picture;
}

}  // namespace Engine::Screen
