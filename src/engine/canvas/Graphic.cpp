/*
 * Holds what graphics share whatever they show: the choice of material, the making of one quad,
 * and a size that no longer follows the parent. A lent material is stored beside a weak reference
 * to the material it stands in for, so the loan lapses without any setter having to end it.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Material.h"

namespace Engine {

REGISTER_TYPE(Graphic, Component);

void Graphic::Reflect(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::m_color)
        .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Field("material", &Graphic::m_material)
        .Field("raycastTarget", &Graphic::RaycastTarget)
        .Operation("SetColor", &Graphic::SetColor)
        .Operation("SetAlpha", &Graphic::SetAlpha)
        .Operation("SetRaycastTarget", [](Graphic& graphic, bool isTarget) { graphic.RaycastTarget = isTarget; });
}

const std::shared_ptr<Material>& Graphic::GetMaterial() const { return m_material ? m_material : Material::Default(); }

const Material& Graphic::ShownMaterial() const {
    // Compared on each call: after SetMaterial gives another material, the two differ and the
    // graphic's own is drawn again.
    return m_lentMaterial && m_lentInPlaceOf.lock() == GetMaterial() ? *m_lentMaterial : *GetMaterial();
}

void Graphic::LendMaterial(std::shared_ptr<Material> material) {
    m_lentMaterial = std::move(material);
    m_lentInPlaceOf = GetMaterial();
}

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

void Graphic::AddQuad(std::vector<Vertex>& quads, const Rect& area, const Rect& uv, Color color) {
    const Quad quad = MakeQuad(area, uv, Color32::From(color));
    quads.insert(quads.end(), quad.begin(), quad.end());
}

void Graphic::SetFixedSize(Vec2 size) {
    Transform& transform = GetTransform();
    // Read before the anchors join and written back after, so the graphic keeps its place. Only
    // with joined anchors is the size delta the whole size.
    const Vec3 position = transform.LocalPosition();
    if (transform.AnchorMin() != transform.AnchorMax()) {
        transform.SetAnchorMax(transform.AnchorMin());
        transform.SetLocalPosition(position);
    }
    transform.SetSizeDelta(size);
}

}  // namespace Engine
