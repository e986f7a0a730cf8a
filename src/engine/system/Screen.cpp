/*
 * Answers and changes how the game is shown. Sizes come from the runtime options, the drawing
 * switch and captures from the render pipeline, and the other settings from one State service. The
 * setters for full screen and for keeping awake record the wish first and touch SDL only when a
 * window is open, so their getters also answer in a run without one.
 */
#include "engine/system/Screen.h"

#include <SDL.h>

#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/GlContext.h"
#include "engine/system/Window.h"

namespace Engine::Screen {
namespace {

constexpr int DEFAULT_FRAME_RATE = 30;

struct State {
    // The whole screen, until SetSafeArea replaces it.
    Rect SafeArea = Rect::FromCorners(Vec2(0), Size());
    bool IsFullScreen = Runtime::Options().isFullScreen;
    bool IsKeptAwake = false;
    int TargetFrameRate = DEFAULT_FRAME_RATE;
    SDL_Rect WindowedPlace{};  ///< Where the window stood before it filled the display.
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
        // Also taken when SDL cannot tell the window's display, since a failed index gives an
        // unknown orientation.
        default:
            return DeviceOrientation::Unknown;
    }
}

bool IsFullScreen() { return Current().IsFullScreen; }

void SetFullScreen(bool isFullScreen) {
    State& state = Current();
    state.IsFullScreen = isFullScreen;
    if (!HasWindow()) {
        return;
    }
    SDL_Window* window = GlContext::NativeWindow();
    // SDL is asked because the flag in State has just been overwritten.
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the mask finds that mode too.
    const bool wasFullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_Rect& place = state.WindowedPlace;
    // The place is saved only on the way in from a window; a repeated call would otherwise store
    // the display's bounds. A window of 1280 by 720 at (100, 50) is remembered so, and gets that
    // size and position back on leaving.
    if (isFullScreen && !wasFullScreen) {
        // Where no window manager answers the request to fill the display, the window would keep its size and be
        // drawn as if it had the display's, cut off: it takes the display's place itself first.
        SDL_GetWindowPosition(window, &place.x, &place.y);
        SDL_GetWindowSize(window, &place.w, &place.h);
        if (SDL_Rect display; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
            SDL_SetWindowPosition(window, display.x, display.y);
            SDL_SetWindowSize(window, display.w, display.h);
        }
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (!isFullScreen && wasFullScreen) {
        // Full screen ends first, so that the saved size and position apply to an ordinary window.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, place.w, place.h);
        SDL_SetWindowPosition(window, place.x, place.y);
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
    // Zero and negative rates fall back to the default: -1 gives 30, while 60 stays 60.
    Current().TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

bool IsDrawing() { return RenderPipeline::Get().IsDrawing(); }

void SetDrawing(bool isDrawing) { RenderPipeline::Get().SetDrawing(isDrawing); }

Picture Capture() {
    Picture picture = RenderPipeline::Get().ScreenTexture().Read();
    for (Color32& pixel : picture.Pixels) {
        // Blending may leave other alpha values in the texture, which would make the picture
        // partly see-through.
        pixel.a = 255;
    }
    return picture;
}

}  // namespace Engine::Screen
