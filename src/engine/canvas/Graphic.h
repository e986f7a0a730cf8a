#pragma once

#include <memory>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Canvas;
class Material;
class Texture;

/// Something that a canvas draws in its object's rectangle. An object has one at most.
class Graphic : public Component {
public:
    /// Whether pointers hit the rectangle. They do so whatever the alpha.
    bool RaycastTarget = true;

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    /// A second colour that multiplies the first; controls show with it that they are pressed.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    /// Material::Default() unless it was given another. Setting none goes back to that.
    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }
    /// What it is drawn with. A post effect may lend it a material that finishes the picture it shows on the way to
    /// the screen, in place of the material it has now; none gives that back. The loan ends when its material
    /// changes.
    const Material& ShownMaterial() const;
    void LendMaterial(std::shared_ptr<Material> material);

    /// The nearest canvas, if any.
    Canvas* GetCanvas() const;

    /// The size that shows its content whole; for layout groups and fitters.
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;

    /// What a graphic is asked to build.
    struct Request {
        Color Tint;           ///< Multiplies its colour: the tint above, and the alpha of the groups.
        float PixelsPerUnit;  ///< How large it appears.
    };
    /// Appends its quads, in its own space, and gives their texture (none for plain colour).
    virtual const Texture* BuildQuads(std::vector<Vertex>& quads, const Request& request) const = 0;

    static void Reflect(TypeBuilder<Graphic>& type);

protected:
    static void AddQuad(std::vector<Vertex>& quads, const Rect& area, const Rect& uv, Color color);
    /// Gives the rectangle this size, no longer stretching with its parent.
    void SetFixedSize(Vec2 size);

private:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    std::shared_ptr<Material> m_material;
    std::shared_ptr<Material> m_lentMaterial;
    std::weak_ptr<Material> m_lentInPlaceOf;
};

}  // namespace Engine
