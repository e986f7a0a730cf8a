#pragma once

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace Engine {

enum class DeviceOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown,
};

/// The screen as the game sees it: one size for the whole run, whatever happens to the window.
namespace Screen {

int Width();
int Height();
Vec2 Size();

/// The pixels that no cut-out or rounded corner hides. All of them on a desktop.
Rect SafeArea();
void SetSafeArea(const Rect& area);
/// Unknown where the device cannot tell.
DeviceOrientation Orientation();

bool IsFullScreen();
void SetFullScreen(bool isFullScreen);
/// Whether the display is kept from dimming and locking.
bool IsKeptAwake();
void SetKeptAwake(bool isKeptAwake);

/// The frames a second that the main loop aims for.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// While drawing is off, frames run without a picture and need no graphics context. Cameras that
/// add to a texture without clearing it, Camera::Render, blits and read-backs still work.
/// A headless run starts with it off.
bool IsDrawing();
void SetDrawing(bool isDrawing);

/// The picture of the latest frame, opaque. It is drawn now if that frame was not.
Picture Capture();

}  // namespace Screen
}  // namespace Engine
