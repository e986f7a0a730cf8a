#pragma once

#include "engine/animation/Tweens.h"
#include "engine/canvas/Graphic.h"
#include "services/Marlo.h"

// The pauses and fades that the login screens share.

namespace Marlo::UI {

/// The pause between two looks at a flag that the player or the SDK will set.
inline Wait PollPause() { return UnscaledSeconds(0.1f); }

/// Activates the graphic's object, and fades it in from alpha 0.
inline void FadeInFromClear(Graphic& graphic, float seconds) {
    graphic.Owner().SetActive(true);
    graphic.SetAlpha(0);
    Tweens::Fade(graphic, 1, seconds);
}

}  // namespace Marlo::UI
