#include "engine/render/Panorama.h"

#include <algorithm>

#include "engine/assets/Resources.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> LoadPanorama(const Path& folder, const std::string&) {
    // Read from their files, the faces decode side by side and let go of their pixels once on the device.
    Panorama::Textures textures;
    std::ranges::transform(Panorama::FACES, textures.begin(), [&](const Panorama::Face& face) {
        return std::make_shared<Texture2D>(folder / (std::string(face.Name) + ".png"));
    });
    return std::make_shared<Panorama>(std::move(textures));
}

}  // namespace

REGISTER_TYPE(Panorama, Asset);
REGISTER_LOADER(Panorama, "", LoadPanorama);

}  // namespace Engine
