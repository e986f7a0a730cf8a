/*
 * Chooses the picture that an object shows and puts it on its renderer. OnCreate tries the saved
 * file first and then DefaultTexture, while other code can hand over a picture through Refresh.
 * Refresh is virtual, so TryLoadFile serves DynamicSprite too, which swaps the whole sprite and
 * does not fall back on the default.
 */
#include "services/capture/DynamicTexture.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/save/DeviceCacher.h"

namespace Marlo::Common {

REGISTER_TYPE(DynamicTexture, Component);

void DynamicTexture::Reflect(TypeBuilder<DynamicTexture>& type) {
    type.Field("SupportLoadFile", &DynamicTexture::SupportLoadFile)
        .Field("FileName", &DynamicTexture::FileName)
        .Field("DefaultTexture", &DynamicTexture::DefaultTexture);
}

void DynamicTexture::OnCreate() {
    if (!TryLoadFile() && DefaultTexture) {
        Refresh(DefaultTexture);
    }
}

bool DynamicTexture::TryLoadFile() {
    const Path file = DeviceCacher::ExternalSavefileDirectory() / (FileName + FILE_ENDING);
    // The wait must come before the exists check below, since a first save that is still being
    // written may have no file yet.
    Files::AwaitWrites(file);  // The painting may have just been saved.
    if (!DeviceCacher::IsRecord() || !SupportLoadFile || !std::filesystem::exists(file)) {
        return false;
    }
    Refresh(RenderTextureHelper::LoadTex2D(file));
    return true;
}

void DynamicTexture::Refresh(const std::shared_ptr<Texture2D>& texture) {
    if (Owner().IsActive()) {
        GetComponent<Renderer>()->Overrides.SetTexture(Material::MAIN_TEXTURE, texture);
        m_texture = texture;
    }
}

REGISTER_TYPE(DynamicSprite, DynamicTexture);

void DynamicSprite::Refresh(const std::shared_ptr<Texture2D>& texture) {
    SpriteRenderer& renderer = *GetComponent<SpriteRenderer>();
    const std::shared_ptr<Sprite> old = renderer.GetSprite();
    const IVec2 size = old->Size();
    // Scaling to the old sprite's size lets its pivot and pixels per unit carry over unchanged: a
    // painting of 1024 by 1024 for a sprite of 256 by 128 becomes 256 by 128.
    m_texture = RenderTextureHelper::Resize(*texture, size.x, size.y);
    renderer.SetSprite(
        std::make_shared<Sprite>(m_texture, Rect::FromCorners(Vec2(0), size), old->Pivot(), old->PixelsPerUnit()));
}

}  // namespace Marlo::Common
