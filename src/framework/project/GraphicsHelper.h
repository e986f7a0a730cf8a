#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "framework/Orvin.h"

/// Between sprites and textures. None gives none.
namespace Orvin::GraphicsHelper {

/// A new texture with the sprite's pixels.
std::shared_ptr<Texture2D> Sprite2Texture(const Sprite* sprite);
/// A sprite of the whole texture, pivoted at its bottom left.
std::shared_ptr<Sprite> Texture2Sprite(std::shared_ptr<Texture2D> texture);

}  // namespace Orvin::GraphicsHelper
