#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

struct DrawState;

/// A component that cameras draw while it is enabled, sorted among the canvases.
class Renderer : public Component, public Drawable {
public:
    int SortingLayerId = 0;  ///< See SortingLayers. Content gives the name, as "sortingLayer".
    int SortingOrder = 0;
    /// This renderer's own values for its material's properties.
    PropertyBlock Overrides;

    std::string SortingLayerName() const;
    /// Throws when there is no such layer.
    void SetSortingLayerName(std::string_view name);

    /// The material, which others may share; the default one when none was set.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material ? m_material : Material::Default(); }
    void SetMaterial(std::shared_ptr<Material> material);
    /// A material that only this renderer uses: the first call replaces the shared one by a copy.
    const std::shared_ptr<Material>& OwnMaterial();

    std::optional<SortKey> SortFor(const Camera& camera) const override;
    void Draw(DrawContext& context) final { DrawWith(context, *GetMaterial()); }
    virtual void DrawWith(DrawContext& context, const Material& material) = 0;

    static void Reflect(TypeBuilder<Renderer>& type);

protected:
    void AddShownPictures(std::vector<const Texture*>& pictures) const override {
        GetMaterial()->AddShownPictures(pictures);
    }
    void OnEnable() override { ShowDrawable(); }
    void OnDisable() override { HideDrawable(); }

    /// The state for a draw with this renderer's overrides.
    DrawState StateFor(const Texture* texture, const Material& material) const;

private:
    std::shared_ptr<Material> m_material;
    bool m_ownsMaterial = false;
};

}  // namespace Engine
