#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

class Panorama;
class Shader;
template <class T>
class TypeBuilder;

/// A shader with values for its properties. Everyone who holds a material sees changes to it.
class Material : public Asset {
public:
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";
    static constexpr std::string_view MAIN_COLOR = "_Color";

    /// With the default shader.
    Material();
    explicit Material(std::shared_ptr<Shader> shader);
    /// Throws when there is no shader of that name.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    /// What sprites and UI graphics are drawn with unless they name another: texture times colour.
    static const std::shared_ptr<Material>& Default();
    /// An independent copy.
    std::shared_ptr<Material> Clone() const;
    /// Takes the other's values, keeping its own shader.
    void CopyValuesFrom(const Material& other) { m_values = other.m_values; }

    const std::shared_ptr<Shader>& GetShader() const { return m_shader; }
    /// Whether the shader declares the property.
    bool HasProperty(std::string_view name) const;

    /// A property that was never set has the shader's default, or else zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name = MAIN_COLOR) const;
    Vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name = MAIN_TEXTURE) const;

    void SetFloat(std::string_view name, float value) { m_values.SetFloat(name, value); }
    void SetColor(std::string_view name, Color value) { m_values.SetColor(name, value); }
    void SetColor(Color value) { SetColor(MAIN_COLOR, value); }
    void SetVector(std::string_view name, Vec4 value) { m_values.SetVector(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    /// A texture's tiling, which the shader reads as `<name>_ST`: scale in xy, offset in zw.
    Vec2 GetTextureScale(std::string_view name) const;
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    void SetTextureOffset(std::string_view name, Vec2 offset);

    /// The six faces that a PanoramaRenderer shows with this material.
    const std::shared_ptr<Panorama>& GetPanorama() const { return m_panorama; }
    void SetPanorama(std::shared_ptr<Panorama> panorama) { m_panorama = std::move(panorama); }

    const PropertyBlock& Values() const { return m_values; }
    /// Its main texture and its panorama's faces, what a renderer with it shows.
    void AddShownPictures(std::vector<const Texture*>& pictures) const;

    void OnLoaded() override;
    static void Reflect(TypeBuilder<Material>& type);

private:
    Vec4 GetTiling(std::string_view name) const;

    std::shared_ptr<Shader> m_shader;
    PropertyBlock m_values;
    std::shared_ptr<Panorama> m_panorama;
};

}  // namespace Engine
