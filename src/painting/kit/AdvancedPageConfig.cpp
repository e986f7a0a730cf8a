/*
 * Supplies the pictures of a painting page and derives its size from them. Textures are fetched
 * when first asked for and then kept, so a getter may load. ColoringPageConfig does its caching in
 * LoadOnce and leaves the source to the virtual LoadPicture, which is all that the streaming page
 * replaces.
 */
#include "painting/kit/AdvancedPageConfig.h"

#include "engine/render/Picture.h"
#include "engine/render/Texture2D.h"

namespace TuschWerk {

Vec2 AdvancedPageConfig::SizeOfPictures() {
    if (HasStartImage()) {
        return StartImageTexture()->Size();
    }
    // Both getters run before the loop starts, so the region map is loaded even when the outline
    // settles the size.
    for (const auto& picture : {OutlineTexture(), RegionTexture()}) {
        if (picture) {
            return picture->Size();
        }
    }
    Log::Info("one of Outline, StartImage or Region picture must be set");
    // A page without pictures still gets a size of 1 by 1, and only the log tells of it.
    return Vec2(1);
}

std::shared_ptr<Texture2D> NeighborPaintPgConfig::RegionTexture() {
    // A texture that is already set, as the reflected field allows, wins over RegionPath.
    if (!regionTexture && !RegionPath.empty()) {
        regionTexture = Resources::Load<Texture2D>(RegionPath);
    }
    return regionTexture;
}

void NeighborPaintPgConfig::OnLoaded() {
    // A start image takes precedence over the blank page. Fractions are cut off: a width of 100.7
    // makes 100 pixels, while GetSize still returns 100.7.
    if (!HasStartImage() && Size != Vec2(0)) {
        InitTransparentTex2D(static_cast<int>(Size.x), static_cast<int>(Size.y));
    }
}

std::shared_ptr<Texture2D> ColoringPageConfig::LoadPicture(const std::string& path) const {
    return Resources::Load<Texture2D>(path);
}

std::shared_ptr<Texture2D> ColoringPageConfig::LoadOnce(std::shared_ptr<Texture2D>& picture,
                                                        const std::string& path) const {
    // A null slot means not loaded yet, so a load that yields null is tried again at the next
    // call.
    if (!picture && !path.empty()) {
        picture = LoadPicture(path);
    }
    return picture;
}

std::shared_ptr<Texture2D> StreamingColoringPageConfig::LoadPicture(const std::string& path) const {
    const std::optional<Path> file = Resources::FindFile(path);
    return file ? std::make_shared<Texture2D>(Picture::Load(*file)) : nullptr;
}

REGISTER_TYPE(AdvancedPageConfig, PageConfig);
REGISTER_TYPE(StreamingColoringPageConfig, ColoringPageConfig);
REGISTER_TYPE(NeighborPaintPgConfig, AdvancedPageConfig);

void NeighborPaintPgConfig::Reflect(TypeBuilder<NeighborPaintPgConfig>& type) {
    type.Field("RegionPath", &NeighborPaintPgConfig::RegionPath)
        .Field("Size", &NeighborPaintPgConfig::Size)
        .Field("regionTexture", &NeighborPaintPgConfig::regionTexture);
}

REGISTER_TYPE(ColoringPageConfig, AdvancedPageConfig);

void ColoringPageConfig::Reflect(TypeBuilder<ColoringPageConfig>& type) {
    type.Field("OutlinePath", &ColoringPageConfig::OutlinePath)
        .Field("RegionPath", &ColoringPageConfig::RegionPath)
        .Field("IconPath", &ColoringPageConfig::IconPath);
}

}  // namespace TuschWerk
