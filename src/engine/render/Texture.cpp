/*
 * Holds what textures share by default, with opaque parts derived from `IsOpaque()` alone.
 */
#include "engine/render/Texture.h"

#include "engine/core/Reflection.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {

REGISTER_TYPE(Texture, Asset);

// Defined here because destroying `m_gpu` needs the complete `GpuTexture`, which the header only
// declares.
Texture::Texture() = default;
Texture::~Texture() = default;

std::array<PixelRect, 2> Texture::OpaqueParts() const {
    if (IsOpaque()) {
        return {Area(), PixelRect{}};
    }
    return {};
}

}  // namespace Engine
