#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/BloomSettings.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Engine {

class Graphic;
class Material;
class RenderTexture;

/// While it is enabled, gives the picture of the camera on its object a glow, a colouring, a
/// contrast and a vignette, all in one full-size pass.
class Bloom : public Component {
public:
    /// Read at every render. Without settings the picture is left alone.
    std::shared_ptr<BloomSettings> Settings;

    /// Names the one image that shows the camera's picture, or none. While that image has no material of its own,
    /// or one whose shader finishes the bloom, the last pass is left to it: it grades the picture as it draws it, which
    /// spares a full-size pass and its copy. Nothing else may read such a picture, for it stays ungraded; a shader that
    /// finishes the bloom grades whatever it reads of it.
    void SetShownBy(Graphic* image);

    /// The camera calls this when it has drawn.
    void Apply(RenderTexture& target);

    static void Reflect(TypeBuilder<Bloom>& type);

protected:
    void OnDisable() override;

private:
    std::shared_ptr<RenderTexture> MakeGlow(const RenderTexture& scene);
    /// The glow's texels to make again for a change of the scene, in parts whose glows do not meet.
    std::vector<PixelRect> GlowParts(const PixelRects& changed, IVec2 sceneSize) const;
    /// Makes the glow's stages from the scene within the glow's texels `area`, or whole.
    void DrawGlow(const RenderTexture& scene, std::optional<PixelRect> area);
    bool IsLeftToImage() const;
    void Lend(std::shared_ptr<Material> material);

    Ref<Graphic> m_shownBy;
    std::shared_ptr<Material> m_lastPass;  ///< Lent to the image that shows the picture.
    /// The glow is made again only when the picture or the settings change, and where only part of the picture
    /// changed, only where that part glows: its bright parts, and each softening into a halfway and a result, the
    /// last of which is the glow.
    std::vector<std::shared_ptr<RenderTexture>> m_glowStages;
    std::uint64_t m_glowPrint = 0;  ///< All that the glow depends on but the picture.
    std::uint64_t m_glowScene = 0;  ///< The picture's version when it glowed.
};

}  // namespace Engine
