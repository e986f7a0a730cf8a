/*
 * Sets textures, their scale and their offset on the materials that points carry. MaterialFilter
 * turns the walk over points into calls of Bind, so these filters need an earlier one, such as
 * SetMaterial or SetDifferentMaterials, to have supplied a material. Points may share one material
 * object, and a change made through one point then shows on all of them. Two classes skip Bind:
 * one sizes points by their texture, the other assigns the materials.
 */
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/Main.h"
#include "painting/kit/BrushContext.h"
#include "painting/kit/Point.h"
#include "painting/kit/TuschWerk.h"
#include "painting/kit/filters/PointFilter.h"

namespace TuschWerk {

// Filters that work on the points' materials. Only brushes name them.
namespace {

// One name for all the tile filters, so that texture, scale and offset go to the same shader
// property.
constexpr const char* TILE_TEXTURE = "_TileTex";

/// Skips points that have no material yet.
class MaterialFilter : public PointFilter {
    // Runs for each point and not for each material, so a material shared by ten points is bound
    // ten times in a run.
    void Change(Point& point, BrushContext& context) final {
        if (point.Material) {
            Bind(*point.Material, context);
        }
    }
    virtual void Bind(Material& material, const BrushContext& context) = 0;
};

class BindMainTexToLineConfig : public MaterialFilter {
    void Bind(Material& material, const BrushContext& context) override {
        material.SetTexture(Material::MAIN_TEXTURE, context.LineConfig.Texture);
    }
};

class BindTileTexToLineConfig : public MaterialFilter {
    void Bind(Material& material, const BrushContext& context) override {
        material.SetTexture(TILE_TEXTURE, context.LineConfig.Texture);
    }
};

// Writes the same property as BindTileTexToLineConfig and BindTileTexToStartImage; if a chain has
// several of them, the last one wins.
class BindTileTexToLineConfigSubTex : public MaterialFilter {
    void Bind(Material& material, const BrushContext& context) override {
        material.SetTexture(TILE_TEXTURE, context.LineConfig.SubTexture);
    }
};

class BindTileTexToStartImage : public MaterialFilter {
    void Bind(Material& material, const BrushContext& context) override {
        material.SetTexture(TILE_TEXTURE, context.Canvas.PageConfig->StartImageTexture());
        // This also overwrites a tile scale set by SyncTextureRatioWithCanvas, which must
        // therefore come later in the chain to have an effect.
        material.SetTextureScale(TILE_TEXTURE, Vec2(1));  // Once across the page's own coordinates.
    }
};

class RandomTileTexOffsetOnBegining : public MaterialFilter {
    void Bind(Material& material, const BrushContext& context) override {
        // Later points of the line leave the offset alone, so the pattern stays in place under the
        // stroke. If several points share the material, the last draw is the one that holds.
        if (context.IsFirstPointInLine) {
            material.SetTextureOffset(TILE_TEXTURE, {Random::Value(), Random::Value()});
        }
    }
};

class SyncTextureRatioWithCanvas : public MaterialFilter {
public:
    enum class TextureName { Main, Tile };

    TextureName TextureNameInShader = TextureName::Main;
    float HorizontalScale = 1;
    float VerticalScale = 1;
    static void Reflect(TypeBuilder<SyncTextureRatioWithCanvas>& type);

private:
    void Bind(Material& material, const BrushContext& context) override {
        // Keeps the texture from being stretched on pages that are not square: a canvas of 200 by
        // 100 gives an aspect of 2 and, with both factors at 1, a scale of (2, 1). Height must not
        // be zero.
        const float aspect = context.Canvas.Width / context.Canvas.Height;
        material.SetTextureScale(TextureNameInShader == TextureName::Main ? Material::MAIN_TEXTURE : TILE_TEXTURE,
                                 {aspect * HorizontalScale, VerticalScale});
    }
};

class BindSizeToSourceTexture : public PointFilter {
    void Change(Point& point, BrushContext&) override {
        // Covers both a point without a material and a material without a texture; in either case
        // the size stays as it was.
        if (const auto texture = point.Material ? point.Material->GetTexture() : nullptr) {
            point.Size = texture->Size();
        }
    }
};

class SetDifferentMaterials : public PointFilter {
public:
    std::shared_ptr<Material> FirstPointMaterial;
    std::shared_ptr<Material> RemainingPointsMaterial;
    static void Reflect(TypeBuilder<SetDifferentMaterials>& type);

private:
    void Change(Point& point, BrushContext&) override {
        // A field left unset gives the point a null material. MaterialFilter then skips it, and
        // RenderSwatchCB falls back to the material of the context.
        point.Material = point.basePointId == 0 ? FirstPointMaterial : RemainingPointsMaterial;
    }
};

}  // namespace

REGISTER_TYPE(BindMainTexToLineConfig, PointFilter);
REGISTER_TYPE(BindTileTexToLineConfig, PointFilter);
REGISTER_TYPE(BindTileTexToLineConfigSubTex, PointFilter);
REGISTER_TYPE(BindTileTexToStartImage, PointFilter);
REGISTER_TYPE(RandomTileTexOffsetOnBegining, PointFilter);
REGISTER_TYPE(BindSizeToSourceTexture, PointFilter);
REGISTER_TYPE(SyncTextureRatioWithCanvas, PointFilter);

void SyncTextureRatioWithCanvas::Reflect(TypeBuilder<SyncTextureRatioWithCanvas>& type) {
    type.Field("TextureNameInShader", &SyncTextureRatioWithCanvas::TextureNameInShader)
        .Field("HorizontalScale", &SyncTextureRatioWithCanvas::HorizontalScale)
        .Field("VerticalScale", &SyncTextureRatioWithCanvas::VerticalScale);
}

REGISTER_TYPE(SetDifferentMaterials, PointFilter);

void SetDifferentMaterials::Reflect(TypeBuilder<SetDifferentMaterials>& type) {
    type.Field("FirstPointMaterial", &SetDifferentMaterials::FirstPointMaterial)
        .Field("RemainingPointsMaterial", &SetDifferentMaterials::RemainingPointsMaterial);
}

}  // namespace TuschWerk
