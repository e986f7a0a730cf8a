#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

/// Shows any texture: what a camera drew, a video, a painting.
class RawImage : public Graphic {
public:
    Rect UvRect{0, 0, 1, 1};  ///< The part of the texture that fills the rectangle.

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }

    /// One canvas unit for each pixel shown.
    Vec2 NativeSize() const;
    /// Does nothing without a texture.
    void SetNativeSize();

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }
    const Texture* BuildQuads(std::vector<Vertex>& quads, const Request& request) const override;

    static void Reflect(TypeBuilder<RawImage>& type);

protected:
    void AddShownPictures(std::vector<std::shared_ptr<Texture>>& pictures) const override {
        if (m_texture) {
            pictures.push_back(m_texture);
        }
    }

private:
    std::shared_ptr<Texture> m_texture;
};

}  // namespace Engine
