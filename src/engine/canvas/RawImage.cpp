/*
 * Draws a chosen part of a texture as one quad over the object's rectangle, and can size that
 * rectangle to the pixels shown.
 */
#include "engine/canvas/RawImage.h"

#include "engine/render/Texture.h"

namespace Engine {

REGISTER_TYPE(RawImage, Graphic);

void RawImage::Reflect(TypeBuilder<RawImage>& type) {
    type.Field("texture", &RawImage::m_texture)
        .Field("uvRect", &RawImage::UvRect)
        .Operation("SetNativeSize", &RawImage::SetNativeSize);
}

// A texture of 200 by 100 with a UvRect of size (0.5, 1) gives (100, 100).
Vec2 RawImage::NativeSize() const { return m_texture ? m_texture->Size() * UvRect.Size() : Vec2(0); }

void RawImage::SetNativeSize() {
    if (m_texture) {
        SetFixedSize(NativeSize());
    }
}

const Texture* RawImage::BuildQuads(std::vector<Vertex>& quads, const Request& request) const {
    AddQuad(quads, GetTransform().LocalRect(), UvRect, GetColor() * request.Tint);
    return m_texture.get();
}

}  // namespace Engine
