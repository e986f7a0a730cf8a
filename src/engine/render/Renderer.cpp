/*
 * Gives a renderer its place in the draw order, its material and the state it draws with. The
 * material may be shared until OwnMaterial replaces it by a copy, and m_ownsMaterial records
 * whether that copy is still in place.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Transform.h"

namespace Engine {

REGISTER_TYPE(Renderer, Component);

void Renderer::Reflect(TypeBuilder<Renderer>& type) {
    type.Property("sortingLayer", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName)
        .Field("sortingOrder", &Renderer::SortingOrder)
        .Field("material", &Renderer::m_material)
        .Field("overrides", &Renderer::Overrides);
}

std::string Renderer::SortingLayerName() const { return SortingLayers::NameOf(SortingLayerId); }

void Renderer::SetSortingLayerName(std::string_view name) { SortingLayerId = SortingLayers::IdOf(name); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Compared before the move empties the argument. Setting the owned copy again keeps it owned;
    // another material ends the ownership, so the next OwnMaterial() clones once more.
    m_ownsMaterial = m_ownsMaterial && material == m_material;
    m_material = std::move(material);
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (!std::exchange(m_ownsMaterial, true)) {
        // GetMaterial() also covers a renderer without a material, which then gets its own copy of
        // the default.
        m_material = GetMaterial()->Clone();
    }
    return m_material;
}

std::optional<SortKey> Renderer::SortFor(const Camera& camera) const {
    if (!camera.SeesLayer(Owner().Layer())) {
        return std::nullopt;
    }
    return SortKey{SortingLayerId, SortingOrder, camera.DepthOf(GetTransform().Position())};
}

DrawState Renderer::StateFor(const Texture* texture, const Material& material) const {
    // Without overrides, renderers that share a texture and a material share a batch.
    return {texture, &material, Overrides.IsEmpty() ? nullptr : &Overrides};
}

}  // namespace Engine
