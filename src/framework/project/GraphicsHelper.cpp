#include "framework/project/GraphicsHelper.h"

namespace Orvin::GraphicsHelper {

std::shared_ptr<Texture2D> Sprite2Texture(const Sprite* sprite) {
    if (!sprite) {
        return nullptr;
    }
    const IVec2 corner = sprite->TextureRect().Min();
    const IVec2 size = sprite->TextureRect().Size();
    auto texture = std::make_shared<Texture2D>(size.x, size.y);
    texture->SetPixels32(sprite->GetTexture()->GetPixels32({corner.x, corner.y, size.x, size.y}));
    return texture;
}

std::shared_ptr<Sprite> Texture2Sprite(std::shared_ptr<Texture2D> texture) {
    if (!texture) {
        return nullptr;
    }
    const Rect whole = Rect::FromCorners({0, 0}, {texture->Width(), texture->Height()});
    return std::make_shared<Sprite>(std::move(texture), whole, Vec2(0));
}

}  // namespace Orvin::GraphicsHelper
