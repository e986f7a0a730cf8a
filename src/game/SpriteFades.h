#pragma once

#include <vector>

#include "engine/animation/Sequence.h"
#include "services/Marlo.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

/// Fades of a figure that is made of several sprites.
namespace Marlo::SpriteFades {

using Sprites = std::vector<Ref<SpriteRenderer>>;

Sequence FadeAll(const Sprites& sprites, float alpha, float seconds);
/// Fades them in, holds them and fades them out, with the animator's bool "Play" set meanwhile.
Sequence ShowLoop(Animator* animator, const Sprites& sprites, float fadeIn, float stay, float fadeOut);

}  // namespace Marlo::SpriteFades
