#pragma once

#include <string>

struct SDL_Window;

/// The process's one OpenGL ES context and the SDL window that it belongs to. It is made on first
/// use and outlives every runtime, so that compiled shaders are kept from one test to the next.
namespace Engine::GlContext {

/// Makes the context on a visible window. Throws when there is no display or no OpenGL ES 3.
void OpenWindow(const std::string& title, int width, int height);
/// Makes a context that needs no display, unless there is one already.
void Require();
/// False before the first use, and again once the process is ending.
bool Exists();
/// None while there is no context.
SDL_Window* NativeWindow();
/// How many shown frames ago the window's drawing buffer last held what it holds now, just after a frame was shown:
/// 1 where the window keeps its picture from one frame to the next, 0 where that is not known, so that everything
/// must be drawn again.
int ShownFrameAge();

}  // namespace Engine::GlContext
