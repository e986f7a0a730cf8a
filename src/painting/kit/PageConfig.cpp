/*
 * Supplies a canvas with its page size and start image. A blank page makes a transparent image
 * from its size, or takes its size from the image, while a transparent page reads the size from
 * its image each time. The page selected for the whole app is kept in a runtime service.
 */
#include "painting/kit/PageConfig.h"

#include "engine/core/Files.h"
#include "engine/render/Texture2D.h"

namespace TuschWerk {

const std::shared_ptr<Texture2D>& PageConfig::StartImageTexture() const {
    if (!startImageTexture) {
        throw std::runtime_error("Unset start image");
    }
    return startImageTexture;
}

void PageConfig::InitTransparentTex2D(int width, int height) {
    startImageTexture = std::make_shared<Texture2D>(width, height);
    startImageTexture->SetName("Transparent");
}

void PageConfig::InitTransparentTex2D_White(int width, int height) {
    InitTransparentTex2D(width, height);
    startImageTexture->Fill({255, 255, 255, 0});
}

Path PageConfig::IconSavePath() const {
    const Path folder = Files::DataFolder() / "icons";
    // Leaves a folder that exists as it is, and throws when it can't be made.
    std::filesystem::create_directories(folder);
    return folder / (UniqueId + ".jpg");
}

std::shared_ptr<BlankPageConfig> BlankPageConfig::Create(std::string uniqueId, Vec2 size) {
    auto page = std::make_shared<BlankPageConfig>();
    page->UniqueId = std::move(uniqueId);
    page->Size = size;
    // The image gets whole pixels: a width of 100.7 makes it 100 wide, while `Size` keeps the
    // fraction.
    page->InitTransparentTex2D(static_cast<int>(size.x), static_cast<int>(size.y));
    return page;
}

Vec2 BlankPageConfig::GetSize() {
    // Zero in both parts means that no size is set. The image's size is then stored, so a later
    // change of image doesn't alter it; with neither size nor image this throws.
    if (Size == Vec2(0)) {
        Size = StartImageTexture()->Size();
    }
    return Size;
}

void BlankPageConfig::OnLoaded() {
    if (!HasStartImage() && Size != Vec2(0)) {
        InitTransparentTex2D(static_cast<int>(Size.x), static_cast<int>(Size.y));
    }
}

Vec2 TransparentPageConfig::GetSize() {
    // Overwrites whatever was loaded into `Size`, and throws without a start image.
    Size = StartImageTexture()->Size();
    return Size;
}

std::shared_ptr<PageConfig>& AppData::SelectedPageConfig() {
    // A type of its own keeps this service apart from others that hold a page. The reference
    // returned lets callers assign the selection.
    struct Selection {
        std::shared_ptr<PageConfig> Page;
    };
    return Runtime::Service<Selection>().Page;
}

REGISTER_TYPE(PageConfig, Asset);

void PageConfig::Reflect(TypeBuilder<PageConfig>& type) {
    type.Field("UniqueId", &PageConfig::UniqueId).Field("startImageTexture", &PageConfig::startImageTexture);
}

REGISTER_TYPE(BlankPageConfig, PageConfig);

void BlankPageConfig::Reflect(TypeBuilder<BlankPageConfig>& type) { type.Field("Size", &BlankPageConfig::Size); }

REGISTER_TYPE(TransparentPageConfig, PageConfig);

void TransparentPageConfig::Reflect(TypeBuilder<TransparentPageConfig>& type) {
    type.Field("Size", &TransparentPageConfig::Size);
}

}  // namespace TuschWerk
