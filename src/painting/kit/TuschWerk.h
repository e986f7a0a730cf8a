#pragma once

// The canvas and brush kit. It and the game name each other's types without their namespaces.
//
// A pointer opens a line (`ScreenCameraController`). Each of its points runs through the brush's filters (`Brush`),
// which end by queueing stamps for a camera that never clears (`CanvasCameraController`). That camera draws into the
// back layer, and an image shows the layer.

#include "services/Marlo.h"

namespace TuschWerk {
using namespace Marlo;
}

namespace Marlo {
using namespace TuschWerk;
}
