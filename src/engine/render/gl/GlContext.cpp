#include "engine/render/gl/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace Engine::GlContext {
namespace {

constexpr const char* HEADLESS_DRIVER = "offscreen";
constexpr int HEADLESS_WINDOW_SIZE = 16;

SDL_Window* g_window = nullptr;

/// What the window's buffers keep when a frame is shown.
enum class Keeping { Nothing, LastFrame, Counted };
Keeping g_keeping = Keeping::Nothing;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo() {
    // The main loop handles signals itself, and tests must stay interruptible.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("No display is available");
    }
}

void CreateContext(const std::string& title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          flags | SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        Fail("OpenGL ES 3 is not available");
    }
    g_window = window;
    glDisable(GL_DITHER);
    // Textures in static storage may be destroyed after the driver has shut down.
    std::atexit([] { g_window = nullptr; });
}

/// SDL falls back on drivers that show nothing; they count only when they were asked for.
bool HasFallenBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool showsNothing = driver == HEADLESS_DRIVER || driver == "dummy";
    return showsNothing && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

/// A window with a single buffer, which showing leaves as it was, keeps its picture; one with two or more keeps it
/// where it may be asked to, or where it counts how old each buffer's picture is.
Keeping AskToKeepFrames() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) {
        return Keeping::Nothing;
    }
    // Only a single-buffered surface answers this query.
    constexpr EGLint UNANSWERED = -1;
    EGLint largest = UNANSWERED;
    if (eglQuerySurface(display, surface, EGL_LARGEST_PBUFFER, &largest) == EGL_TRUE && largest != UNANSWERED) {
        return Keeping::LastFrame;
    }
    const std::string_view extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (extensions.find("EGL_EXT_buffer_age") != std::string_view::npos) {
        return Keeping::Counted;
    }
    if (eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE) {
        return Keeping::LastFrame;
    }
    eglGetError();  // A refusal leaves nothing behind.
    return Keeping::Nothing;
}

}  // namespace

void OpenWindow(const std::string& title, int width, int height) {
    if (Exists()) {
        throw std::logic_error("The window must be opened before anything is drawn");
    }
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    // Wayland cannot work without this folder, and trying it prints a confusing error.
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
#endif
    // Through EGL an X11 window can keep its picture between frames, so that a frame in which little moves is shown
    // by drawing only that.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    StartVideo();
    if (HasFallenBackToNoDisplay()) {
        throw std::runtime_error("No display is available (neither X11 nor Wayland answers)");
    }
    CreateContext(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    g_keeping = AskToKeepFrames();
}

void Require() {
    if (Exists()) {
        return;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, HEADLESS_DRIVER, SDL_HINT_OVERRIDE);
    StartVideo();
    CreateContext("", HEADLESS_WINDOW_SIZE, HEADLESS_WINDOW_SIZE, SDL_WINDOW_HIDDEN);
}

bool Exists() { return g_window != nullptr; }

SDL_Window* NativeWindow() { return g_window; }

int ShownFrameAge() {
    if (g_keeping != Keeping::Counted) {
        return g_keeping == Keeping::LastFrame ? 1 : 0;
    }
    EGLint age = 0;
    return eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age) == EGL_TRUE
               ? age
               : 0;
}

}  // namespace Engine::GlContext
