#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/core/Background.h"
#include "engine/input/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "painting/kit/CanvasController.h"
#include "platform/analytics/IAnalyticData.h"
#include "services/Chapter.h"
#include "services/save/PigmentColor.h"
#include "services/settings/OSShuffleGroup.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Marlo::Puzzles {

/// One region of a main painting.
struct PrerenderImageSetting {
    Ref<Transform> PrerenderPoint;  ///< Anywhere inside it.
    PigmentColor InkingColor = PigmentColor::White;
    Ref<Image> PrerenderImage;  ///< Its finished look.
    Ref<Collider2D> AreaCollider;
    Ref<Collider2D> AreaColliderLease;  ///< A wider area that counts while its pigment is on the brush.
    bool IsLeaseArea = false;
    bool IsComplete = false;
    Color RegionColor;  ///< In the region map.
    Color InkColor;

    void InitPrerenderSetting(const CanvasController& canvas, const Texture2D& regions, PigmentType type);
    /// How strongly it claims a stroke that begins here; 0 for not at all.
    int Score(Vec2 worldPoint) const;

    static void Reflect(TypeBuilder<PrerenderImageSetting>& type);
};

/// The remarks on strokes, for one chapter or (`Unknown`) for all.
struct MainPaintOSInfo {
    Marlo::Chapter Chapter = Marlo::Chapter::Unknown;
    std::shared_ptr<OSShuffleGroup> DupPaintOS, IncorrectColorOS, IncorrectPositionOS, IncorrectBothOS, CorrectPaintOS;

    static void Reflect(TypeBuilder<MainPaintOSInfo>& type);
};

/// Sparks that rise from the paint of a region when it is accepted.
class MainPaintFX {
public:
    static constexpr const char* SHADER_NAME = "Hidden/ClearSelectColor";

    Ref<ParticleSystem> Effect;

    void Init(const RenderTexture& canvas);
    /// The sparks rise from the region's paint alone, which is all that is read back of it: only where the region
    /// lies in the map, the rest of the copy that they rise from staying clear.
    void PlayParticle(const std::shared_ptr<Texture>& painting, const std::shared_ptr<Texture2D>& regions,
                      Color region);
    /// Starts finding where the region lies in the map, on a worker, as a stroke in it begins: the frame that accepts
    /// it waits for that, rather than looking at the whole map itself.
    void PrepareRegion(const std::shared_ptr<Texture2D>& regions, Color region);
    /// Makes the next of the page-sized pictures that the first sparks would make, the device's copy to draw the clip
    /// into and then the copy in main memory that they rise from; false once both are made. Fresh memory for a page
    /// costs a frame milliseconds, so a painting makes them a frame apart before its first stroke is judged.
    bool MakeOneAhead();
    /// The painting without the region of the last `PlayParticle`, drawn into the picture that the sparks were read
    /// from: that is free again once they are, and a new page-sized texture costs the frame its fresh memory.
    std::shared_ptr<RenderTexture> ClearCrossFade(const std::shared_ptr<Texture>& painting);

    static void Reflect(TypeBuilder<MainPaintFX>& type);

private:
    /// Draws into `area` of the target alone.
    void Clip(const std::shared_ptr<Texture>& painting, RenderTexture& target, float mode, const PixelRect& area);

    std::shared_ptr<Material> m_blitMaterial;
    std::shared_ptr<RenderTexture> m_effectTexture;
    std::shared_ptr<Texture2D> m_texture2DCache;
    Texture2D& SparksCopy();
    Background::Future<PixelRect> FindRegion(const std::shared_ptr<Texture2D>& regions, Color region) const;

    PixelRect m_areaRead;  ///< Of the copy: outside it, every pixel is clear.
    Color m_regionPrepared;
    Background::Future<PixelRect> m_regionLies;
};

struct RegionPigmentPair {
    std::string Region;  ///< Its colour in the map, as RRGGBB.
    PigmentColor Pigment = PigmentColor::Unknown;

    static void Reflect(TypeBuilder<RegionPigmentPair>& type);
};

/// The wrong strokes of one visit.
struct MainPaintAnalyticData : IAnalyticData {
    std::string PuzzleKey;
    std::vector<Puzzles::RegionPigmentPair> RegionPigmentPair;

    std::string GetDataJson() const override { return ToJson(*this).Dump(); }

    static void Reflect(TypeBuilder<MainPaintAnalyticData>& type);
};

}  // namespace Marlo::Puzzles
