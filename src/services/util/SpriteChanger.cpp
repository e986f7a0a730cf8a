/*
 * Swaps the picture of whichever display component shares its object, looking that component up at
 * each call.
 */
#include "services/util/SpriteChanger.h"

#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Marlo::Utilities {

REGISTER_TYPE(SpriteChanger, Component);

void SpriteChanger::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (Image* image = GetComponent<Image>()) {
        image->SetSprite(std::move(sprite));
        // Comes after SetSprite, because the size is that of the new sprite.
        image->SetNativeSize();
    } else if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(std::move(sprite));
    }
}

}  // namespace Marlo::Utilities
