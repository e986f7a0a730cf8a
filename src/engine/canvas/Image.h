#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

class Sprite;

/// Shows a sprite or, without one, a rectangle of its colour.
class Image : public Graphic {
public:
    bool Sliced = false;          ///< The sprite's border keeps its size while the middle stretches.
    bool PreserveAspect = false;  ///< The sprite fits inside the rectangle, drawn towards the pivot.

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }

    /// The sprite's size in canvas units: its pixels, at the default 100 to a world unit.
    Vec2 NativeSize() const;
    /// Does nothing without a sprite.
    void SetNativeSize();

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }
    const Texture* BuildQuads(std::vector<Vertex>& quads, const Request& request) const override;

    static void Reflect(TypeBuilder<Image>& type);

protected:
    /// An image that was given no size takes that of its sprite.
    void OnCreate() override;
    void AddShownPictures(std::vector<const Texture*>& pictures) const override;

private:
    Rect DrawnArea() const;
    void AddSlices(std::vector<Vertex>& quads, Color color) const;

    std::shared_ptr<Sprite> m_sprite;
};

}  // namespace Engine
