#include "painting/puzzles/main/MainPaintParts.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/save/PigmentCacher.h"

namespace Marlo::Puzzles {

namespace {

constexpr float KEEP_REGION = -1;
constexpr float REMOVE_REGION = 1;
/// Wider than the shader's test of a region's colour and alpha, so that every pixel that it keeps lies inside.
constexpr int COLOR_REACH = 6;
constexpr int LEAST_ALPHA = 100;
constexpr int BYTE_MAX = 255;

/// Where a colour of the region map lies, with a pixel around it: outside that, a picture of the map's size clipped to
/// the region is clear. The shader reads the map premultiplied, so either way of reading a pixel counts. A picture of
/// another size blends texels of the map, which may meet the colour anywhere, so all of it counts.
PixelRect WhereRegionLies(std::span<const Color32> pixels, IVec2 mapSize, Color region, IVec2 size) {
    const PixelRect whole{0, 0, size.x, size.y};
    if (mapSize != size) {
        return whole;
    }
    const Color32 wanted = Color32::From(region);
    const auto isNear = [&](int r, int g, int b) {
        return std::abs(r - wanted.r) < COLOR_REACH && std::abs(g - wanted.g) < COLOR_REACH &&
               std::abs(b - wanted.b) < COLOR_REACH;
    };
    const auto premultiplied = [](int channel, int alpha) { return (channel * alpha + BYTE_MAX / 2) / BYTE_MAX; };
    IVec2 low(size);
    IVec2 high(-1);
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        const Color32 pixel = pixels[index];
        if (pixel.a >= LEAST_ALPHA && (isNear(pixel.r, pixel.g, pixel.b) ||
                                       isNear(premultiplied(pixel.r, pixel.a), premultiplied(pixel.g, pixel.a),
                                              premultiplied(pixel.b, pixel.a)))) {
            const IVec2 at(static_cast<int>(index) % size.x, static_cast<int>(index) / size.x);
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    if (high.x < 0) {
        return {};
    }
    return whole.Intersection(PixelRect{low.x - 1, low.y - 1, high.x - low.x + 3, high.y - low.y + 3});
}

}  // namespace

void PrerenderImageSetting::InitPrerenderSetting(const CanvasController& canvas, const Texture2D& regions,
                                                 PigmentType type) {
    const Vec2 uv = canvas.WorldToUV(PrerenderPoint->Position());
    RegionColor = regions.GetPixelBilinear(uv.x, uv.y).WithAlpha(1);
    InkColor = PigmentCacher::GetDrawColor(InkingColor, type);
}

int PrerenderImageSetting::Score(Vec2 worldPoint) const {
    const bool isLeased = !IsComplete && IsLeaseArea && AreaColliderLease->OverlapPoint(worldPoint);
    return (AreaCollider->OverlapPoint(worldPoint) ? 1 : 0) + (isLeased ? 2 : 0);
}

void MainPaintFX::Init(const RenderTexture& canvas) {
    m_blitMaterial = Material::Create(SHADER_NAME);
    m_effectTexture = RenderTexture::GetTemporary(canvas.Width(), canvas.Height());
}

void MainPaintFX::PlayParticle(const std::shared_ptr<Texture>& painting, const std::shared_ptr<Texture2D>& regions,
                               Color region) {
    m_blitMaterial->SetTexture("_GrayScale", regions);
    m_blitMaterial->SetColor("_SelectedColor", region);
    Texture2D& copy = SparksCopy();
    // A whole page clipped and read back costs the frame that accepts a region more than all of its judging, and
    // the region's paint lies only where the region does.
    const bool isPrepared = m_regionLies.valid() && m_regionPrepared == region;
    const PixelRect area = isPrepared ? m_regionLies.get() : FindRegion(regions, region).get();
    m_regionLies = {};
    Clip(painting, *m_effectTexture, KEEP_REGION, area);
    if (!m_areaRead.IsEmpty()) {
        copy.SetPixels32(m_areaRead, std::vector<Color32>(static_cast<std::size_t>(m_areaRead.PixelCount())));
    }
    copy.ReadPixels(*m_effectTexture, area, area.X, area.Y);
    m_areaRead = area;
    Effect->Shape.ShapeTexture = m_texture2DCache;
    Effect->Owner().SetActive(true);
    Effect->Play();
}

bool MainPaintFX::MakeOneAhead() {
    if (m_effectTexture->SendToDevice()) {
        return true;
    }
    if (m_texture2DCache) {
        return false;
    }
    SparksCopy().GetPicture();  // Its pixels, all clear, in main memory.
    return true;
}

Texture2D& MainPaintFX::SparksCopy() {
    if (!m_texture2DCache) {
        m_texture2DCache = std::make_shared<Texture2D>(m_effectTexture->Width(), m_effectTexture->Height());
        m_texture2DCache->SetFilter(FilterMode::Point);
    }
    return *m_texture2DCache;
}

void MainPaintFX::PrepareRegion(const std::shared_ptr<Texture2D>& regions, Color region) {
    m_regionPrepared = region;
    m_regionLies = FindRegion(regions, region);
}

Background::Future<PixelRect> MainPaintFX::FindRegion(const std::shared_ptr<Texture2D>& regions, Color region) const {
    // The map's pixels are read here, where they may be decoded; the worker holds the map until it is done.
    const std::span<const Color32> pixels = regions->GetPixels32();
    const IVec2 mapSize(regions->Width(), regions->Height());
    return Background::Run([regions, pixels, mapSize, region, size = IVec2(m_effectTexture->Size())] {
        return WhereRegionLies(pixels, mapSize, region, size);
    });
}

std::shared_ptr<RenderTexture> MainPaintFX::ClearCrossFade(const std::shared_ptr<Texture>& painting) {
    Clip(painting, *m_effectTexture, REMOVE_REGION, m_effectTexture->Area());
    return m_effectTexture;
}

void MainPaintFX::Clip(const std::shared_ptr<Texture>& painting, RenderTexture& target, float mode,
                       const PixelRect& area) {
    m_blitMaterial->SetTexture("_PaintingTex", painting);
    m_blitMaterial->SetFloat("_ClipMode", mode);
    Graphics::Blit(*painting, target, *m_blitMaterial, area);
}

void PrerenderImageSetting::Reflect(TypeBuilder<PrerenderImageSetting>& type) {
    type.Field("PrerenderPoint", &PrerenderImageSetting::PrerenderPoint)
        .Field("InkingColor", &PrerenderImageSetting::InkingColor)
        .Field("PrerenderImage", &PrerenderImageSetting::PrerenderImage)
        .Field("AreaCollider", &PrerenderImageSetting::AreaCollider)
        .Field("AreaColliderLease", &PrerenderImageSetting::AreaColliderLease)
        .Field("IsComplete", &PrerenderImageSetting::IsComplete);
}

void MainPaintOSInfo::Reflect(TypeBuilder<MainPaintOSInfo>& type) {
    type.Field("Chapter", &MainPaintOSInfo::Chapter)
        .Field("DupPaintOS", &MainPaintOSInfo::DupPaintOS)
        .Field("IncorrectColorOS", &MainPaintOSInfo::IncorrectColorOS)
        .Field("IncorrectPositionOS", &MainPaintOSInfo::IncorrectPositionOS)
        .Field("IncorrectBothOS", &MainPaintOSInfo::IncorrectBothOS)
        .Field("CorrectPaintOS", &MainPaintOSInfo::CorrectPaintOS);
}

void MainPaintFX::Reflect(TypeBuilder<MainPaintFX>& type) { type.Field("Effect", &MainPaintFX::Effect); }

void RegionPigmentPair::Reflect(TypeBuilder<RegionPigmentPair>& type) {
    type.Field("Region", &RegionPigmentPair::Region).Field("Pigment", &RegionPigmentPair::Pigment);
}

void MainPaintAnalyticData::Reflect(TypeBuilder<MainPaintAnalyticData>& type) {
    type.Field("PuzzleKey", &MainPaintAnalyticData::PuzzleKey)
        .Field("RegionPigmentPair", &MainPaintAnalyticData::RegionPigmentPair);
}

}  // namespace Marlo::Puzzles
