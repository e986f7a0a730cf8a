#include "engine/render/Panorama.h"

#include <future>

#include "engine/assets/Resources.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> LoadPanorama(const Path& folder, const std::string&) {
    std::vector<std::future<Picture>> pictures;
    for (const Panorama::Face& face : Panorama::FACES) {
        const Path file = folder / (std::string(face.Name) + ".png");
        pictures.push_back(std::async(std::launch::async, Picture::Load, file));
    }
    Panorama::Textures textures;
    std::ranges::transform(pictures, textures.begin(),
                           [](std::future<Picture>& picture) { return std::make_shared<Texture2D>(picture.get()); });
    return std::make_shared<Panorama>(std::move(textures));
}

}  // namespace

REGISTER_TYPE(Panorama, Asset);
REGISTER_LOADER(Panorama, "", LoadPanorama);

}  // namespace Engine
