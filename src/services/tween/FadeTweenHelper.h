#pragma once

#include "services/Marlo.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Marlo::Utilities::FadeTweenHelper {

/// Fades the target from one alpha to another, and deactivates it afterwards unless `isShow`. With no time it jumps
/// to `to` and calls back at once. A missing target never calls back.
void Fade(CanvasGroup* target, bool isShow, float from, float to, float time, Action callback = {});
void Fade(Image* target, bool isShow, float from, float to, float time, Action callback = {});

}  // namespace Marlo::Utilities::FadeTweenHelper
