#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/Marlo.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Marlo::Puzzles {

/// One base painting.
struct PaintSetting {
    std::string Key;
    std::string TexturePath;
    Vec2 Size{0};  ///< Pixels.

    std::shared_ptr<Texture2D> LoadTexture() const;
    /// Height over width.
    float AspectRatio() const { return Size.y / Size.x; }

    static void Reflect(TypeBuilder<PaintSetting>& type);
};

/// Names a base painting in a template.
struct PaintTexture {
    std::string Key;

    const PaintSetting& Setting() const;

    static void Reflect(TypeBuilder<PaintTexture>& type);
};

/// Where a painting's result goes.
struct PaintingSavefileSetting {
    std::string SavefileName = "MainPaint";  ///< The stem of the picture's file, or the second story's cache key.
    std::string ToUpdateNPC;                 ///< Who shows the picture in the room.

    static void Reflect(TypeBuilder<PaintingSavefileSetting>& type);
};

/// The table of base paintings.
class PuzzlePaintSettings : public Asset {
public:
    std::vector<PaintSetting> PaintingTextures;

    /// Throws for a key that the table lacks, and for a table that has a key twice.
    const PaintSetting& Get(const std::string& key);

    static void Reflect(TypeBuilder<PuzzlePaintSettings>& type);

private:
    std::map<std::string, std::size_t> m_textureMap;
};

}  // namespace Marlo::Puzzles
