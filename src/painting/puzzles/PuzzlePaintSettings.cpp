/*
 * Finds base paintings by key and loads their textures by path. A PaintTexture holds just a key
 * and asks PuzzleManager for the setting behind it, while the table answers keys through an index
 * that it builds at the first lookup.
 */
#include "painting/puzzles/PuzzlePaintSettings.h"

#include "engine/render/Texture2D.h"
#include "puzzles/framework/PuzzleManager.h"

namespace Marlo::Puzzles {

std::shared_ptr<Texture2D> PaintSetting::LoadTexture() const { return Resources::Load<Texture2D>(TexturePath); }

const PaintSetting& PaintTexture::Setting() const { return PuzzleManager::GetPaintTexture(Key); }

// The index holds positions rather than pointers, so it stays usable when the vector moves its
// elements. The returned reference points into the vector and lasts only as long as that element
// stays in place.
const PaintSetting& PuzzlePaintSettings::Get(const std::string& key) {
    if (m_textureMap.size() != PaintingTextures.size()) {
        m_textureMap.clear();
        for (std::size_t index = 0; index < PaintingTextures.size(); ++index) {
            // With the keys A, B, A the third emplace fails and leaves two entries for three
            // paintings. The sizes still differ, so the next call rebuilds and throws again.
            if (!m_textureMap.emplace(PaintingTextures[index].Key, index).second) {
                throw std::runtime_error(fmt::format("The painting '{}' is listed twice", PaintingTextures[index].Key));
            }
        }
    }
    const auto found = m_textureMap.find(key);
    if (found == m_textureMap.end()) {
        throw std::runtime_error(fmt::format("There is no painting '{}'", key));
    }
    return PaintingTextures[found->second];
}

void PaintSetting::Reflect(TypeBuilder<PaintSetting>& type) {
    type.Field("Key", &PaintSetting::Key)
        .Field("TexturePath", &PaintSetting::TexturePath)
        .Field("Size", &PaintSetting::Size);
}

void PaintTexture::Reflect(TypeBuilder<PaintTexture>& type) { type.Field("Key", &PaintTexture::Key); }

void PaintingSavefileSetting::Reflect(TypeBuilder<PaintingSavefileSetting>& type) {
    type.Field("SavefileName", &PaintingSavefileSetting::SavefileName)
        .Field("ToUpdateNPC", &PaintingSavefileSetting::ToUpdateNPC);
}

REGISTER_TYPE(PuzzlePaintSettings, Asset);

void PuzzlePaintSettings::Reflect(TypeBuilder<PuzzlePaintSettings>& type) {
    type.Field("PaintingTextures", &PuzzlePaintSettings::PaintingTextures);
}

}  // namespace Marlo::Puzzles
