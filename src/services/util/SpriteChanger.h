#pragma once

#include <memory>

#include "services/Marlo.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Marlo::Utilities {

/// Shows a sprite in the image on its object, at its native size, or else in its sprite renderer.
class SpriteChanger : public Component {
public:
    void SetSprite(std::shared_ptr<Sprite> sprite);
};

}  // namespace Marlo::Utilities
