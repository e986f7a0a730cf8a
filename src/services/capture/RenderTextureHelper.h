#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "services/Marlo.h"

namespace Engine {
class RenderTexture;
class Sprite;
class Texture;
class Texture2D;
}  // namespace Engine

namespace Marlo::Utilities::RenderTextureHelper {

/// Copies pixels into `target`, or into a new texture, and leaves that with point filtering.
std::shared_ptr<Texture2D> RenderTex2Tex2D(const RenderTexture& source, std::shared_ptr<Texture2D> target = nullptr);
std::shared_ptr<Texture2D> RenderTex2Tex2D(const RenderTexture& source, const Rect& area,
                                           std::shared_ptr<Texture2D> target = nullptr);
/// Copies only the rows that `rowsOf` picks, bottom up, of a texture of the source's size: `target`, or a new one.
/// Its other rows keep what they held. Rows next to each other are read back together, and a target that these rows
/// were last read into takes only what changed in them since.
using RowPicker = std::function<std::vector<int>(const Texture2D& copy)>;
std::shared_ptr<Texture2D> RenderRows2Tex2D(const RenderTexture& source, const RowPicker& rowsOf,
                                            std::shared_ptr<Texture2D> target = nullptr);

/// These replace the file in the background, through `PaintedPictures`: reading it through `Files` waits until it is
/// whole, and one that cannot be written is kept and tried again with the next.
void SaveTex2DPNG(const Texture2D& texture, const Path& file);
void SaveRenTex2DPNG(const RenderTexture& texture, const Path& file);
/// A missing or damaged file gives a blank texture of 2 by 2.
std::shared_ptr<Texture2D> LoadTex2D(const Path& file);

/// Scales without smoothing, and leaves the source with point filtering.
std::shared_ptr<Texture2D> Resize(Texture& source, int width, int height);

std::shared_ptr<RenderTexture> CreateRT(int width, int height);
std::shared_ptr<RenderTexture> CreateRT(const Texture& ofSize);
void ClearRT(RenderTexture& texture);

/// A copy of the sprite's pixels; none for none.
std::shared_ptr<Texture2D> Sprite2Texture(const Sprite* sprite);

}  // namespace Marlo::Utilities::RenderTextureHelper
