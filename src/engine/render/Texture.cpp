#include "engine/render/Texture.h"

#include "engine/core/Reflection.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {

REGISTER_TYPE(Texture, Asset);

Texture::Texture() = default;
Texture::~Texture() = default;

}  // namespace Engine
