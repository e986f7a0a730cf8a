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

void MainPaintFX::PlayParticle(const std::shared_ptr<Texture>& painting, std::shared_ptr<Texture> regions,
                               Color region) {
    m_blitMaterial->SetTexture("_GrayScale", std::move(regions));
    m_blitMaterial->SetColor("_SelectedColor", region);
    Clip(painting, *m_effectTexture, KEEP_REGION);
    m_texture2DCache = RenderTextureHelper::RenderTex2Tex2D(*m_effectTexture, m_texture2DCache);
    Effect->Shape.ShapeTexture = m_texture2DCache;
    Effect->Owner().SetActive(true);
    Effect->Play();
}

void MainPaintFX::ClearCrossFade(const std::shared_ptr<Texture>& painting, RenderTexture& target) {
    Clip(painting, target, REMOVE_REGION);
}

void MainPaintFX::Clip(const std::shared_ptr<Texture>& painting, RenderTexture& target, float mode) {
    m_blitMaterial->SetTexture("_PaintingTex", painting);
    m_blitMaterial->SetFloat("_ClipMode", mode);
    Graphics::Blit(*painting, target, *m_blitMaterial);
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
