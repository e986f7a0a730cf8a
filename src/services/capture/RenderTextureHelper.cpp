/*
 * Moves pixels between render textures, readable textures, sprites and PNG files. Reading back
 * goes through RenderTex2Tex2D or RenderRows2Tex2D, which can reuse a caller's target, and both
 * ways of saving end in PaintedPictures.
 */
#include "services/capture/RenderTextureHelper.h"

#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "services/capture/PaintedPictures.h"

namespace Marlo::Utilities::RenderTextureHelper {

namespace {

// The casts cut towards zero, position and size separately: x 10.6 and width 20.7 give 10 and 20.
PixelRect WholePixels(const Rect& area) {
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
            static_cast<int>(area.height)};
}

}  // namespace

std::shared_ptr<Texture2D> RenderTex2Tex2D(const RenderTexture& source, std::shared_ptr<Texture2D> target) {
    return RenderTex2Tex2D(source, Rect::FromCorners(Vec2(0), source.Size()), std::move(target));
}

std::shared_ptr<Texture2D> RenderTex2Tex2D(const RenderTexture& source, const Rect& area,
                                           std::shared_ptr<Texture2D> target) {
    const PixelRect pixels = WholePixels(area);
    // Only a missing target is created here; one passed in is used at whatever size it has.
    if (!target) {
        target = std::make_shared<Texture2D>(pixels.Width, pixels.Height);
    }
    target->SetFilter(FilterMode::Point);
    target->ReadPixels(source, pixels);
    return target;
}

std::shared_ptr<Texture2D> RenderRows2Tex2D(const RenderTexture& source, const RowPicker& rowsOf,
                                            std::shared_ptr<Texture2D> target) {
    // A target of another size is replaced, not resized, so callers must go on with the returned
    // pointer. The picker is asked after this and sees the texture that the rows will go into.
    if (!target || target->Size() != source.Size()) {
        target = std::make_shared<Texture2D>(source.Width(), source.Height());
    }
    target->SetFilter(FilterMode::Point);
    target->ReadRows(source, rowsOf(*target));
    return target;
}

void SaveTex2DPNG(const Texture2D& texture, const Path& file) { PaintedPictures::Get().Save(texture, file); }

// The texture read back here lives only until the call ends, which is enough because Save copies
// its picture before returning.
void SaveRenTex2DPNG(const RenderTexture& texture, const Path& file) { SaveTex2DPNG(*RenderTex2Tex2D(texture), file); }

std::shared_ptr<Texture2D> LoadTex2D(const Path& file) {
    const std::string text = Files::Read(file).value_or("");
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->LoadImage(std::vector<std::uint8_t>(text.begin(), text.end()));
    return texture;
}

std::shared_ptr<Texture2D> Resize(Texture& source, int width, int height) {
    // Must be set before the Blit, which does the scaling: point filtering picks single source
    // pixels instead of blending neighbours.
    source.SetFilter(FilterMode::Point);
    const auto scaled = RenderTexture::GetTemporary(width, height);
    Graphics::Blit(source, *scaled);
    return std::make_shared<Texture2D>(scaled->Read());
}

std::shared_ptr<RenderTexture> CreateRT(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

std::shared_ptr<RenderTexture> CreateRT(const Texture& ofSize) { return CreateRT(ofSize.Width(), ofSize.Height()); }

void ClearRT(RenderTexture& texture) { texture.Clear(); }

std::shared_ptr<Texture2D> Sprite2Texture(const Sprite* sprite) {
    if (!sprite) {
        return nullptr;
    }
    // TextureRect limits the copy to the sprite's own part of its texture: a sprite of 32 by 32 on
    // a sheet of 512 by 512 gives a texture of 32 by 32.
    const PixelRect area = WholePixels(sprite->TextureRect());
    auto texture = std::make_shared<Texture2D>(area.Width, area.Height);
    texture->SetPixels32(sprite->GetTexture()->GetPixels32(area));
    return texture;
}

}  // namespace Marlo::Utilities::RenderTextureHelper
