/*
 * Pairs a shader with property values and an optional panorama. Reads look in the material's own
 * values first, and vectors then fall back to the shader's default. Loading and Create find the
 * shader by name and fail if it is missing, so m_shader is never null and the other methods use it
 * unchecked.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Reflection.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Panorama.h"
#include "engine/render/Shader.h"

namespace Engine {
namespace {

// For "_MainTex" this is "_MainTex_ST".
std::string TilingName(std::string_view texture) { return fmt::format("{}_ST", texture); }

std::shared_ptr<Shader> RequireShader(std::string_view name) {
    auto shader = Shader::Find(name);
    if (!shader) {
        throw JsonError(fmt::format("there is no shader \"{}\"", name));
    }
    return shader;
}

}  // namespace

REGISTER_TYPE(Material, Asset);

void Material::Reflect(TypeBuilder<Material>& type) {
    // The shader is stored by its name, and setting it looks that name up again.
    type.Property(
            "shader", [](const Material& self) { return self.m_shader->ShaderName(); },
            [](Material& self, const std::string& name) { self.m_shader = RequireShader(name); })
        .Field("values", &Material::m_values)
        .Field("panorama", &Material::m_panorama);
}

// Stored values are checked against the shader here, once loaded. The setters make no such check.
void Material::OnLoaded() {
    for (const std::string& name : m_values.Names()) {
        if (!HasProperty(name)) {
            throw std::runtime_error(fmt::format("the shader {} has no property {}", m_shader->ShaderName(), name));
        }
    }
}

Material::Material() : Material(Shader::Find(Shader::DEFAULT)) {}

Material::Material(std::shared_ptr<Shader> shader) : m_shader(std::move(shader)) {
    if (!m_shader) {
        throw std::invalid_argument("A material needs a shader");
    }
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(RequireShader(shaderName));
}

const std::shared_ptr<Material>& Material::Default() { return BuiltinShaders::MaterialOf(Shader::DEFAULT); }

// The copy gets its own values but holds the same shader and panorama objects, so a change inside
// those shows in both materials.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(m_shader);
    copy->m_values = m_values;
    copy->m_panorama = m_panorama;
    return copy;
}

bool Material::HasProperty(std::string_view name) const { return m_shader->HasProperty(name); }

Color Material::GetColor(std::string_view name) const { return Color::FromVec4(GetVector(name)); }

Vec4 Material::GetVector(std::string_view name) const {
    const auto value = m_values.FindVector(name);
    return value ? *value : m_shader->DefaultOf(name);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const { return m_values.FindTexture(name); }

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    m_values.SetTexture(name, std::move(texture));
}

// Adds plain pointers that keep nothing alive; they are good only while something else holds the
// textures.
void Material::AddShownPictures(std::vector<const Texture*>& pictures) const {
    if (const std::shared_ptr<Texture> main = GetTexture()) {
        pictures.push_back(main.get());
    }
    if (m_panorama) {
        for (const auto& face : m_panorama->FaceTextures()) {
            pictures.push_back(face.get());
        }
    }
}

Vec2 Material::GetTextureScale(std::string_view name) const { return Vec2(GetTiling(name)); }

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const Vec4 tiling = GetTiling(name);
    return Vec2(tiling.z, tiling.w);
}

// Scale and offset share one vector, so each setter reads the other half and writes it back. On an
// untouched texture, a scale of (2, 2) stores (2, 2, 0, 0); an offset of (0.5, 0) then makes it
// (2, 2, 0.5, 0).
void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    SetVector(TilingName(name), Vec4(scale, GetTextureOffset(name)));
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    SetVector(TilingName(name), Vec4(GetTextureScale(name), offset));
}

// Unlike GetVector, this doesn't ask the shader for a default: unset tiling shows the texture
// once, unshifted.
Vec4 Material::GetTiling(std::string_view name) const {
    return m_values.FindVector(TilingName(name)).value_or(Vec4(1, 1, 0, 0));
}

}  // namespace Engine
