#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Json;
class Reader;
class Texture;
class Writer;

/// Named shader inputs: a material's own values, or one renderer's overrides of them.
class PropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    /// Straight alpha; a shader premultiplies its colours itself.
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    /// A float is the vector's x. None when the name was never set.
    std::optional<Vec4> FindVector(std::string_view name) const;
    std::shared_ptr<Texture> FindTexture(std::string_view name) const;

    bool IsEmpty() const { return m_vectors.empty() && m_textures.empty(); }
    void Clear();
    std::vector<std::string> Names() const;

    /// In content: an object whose members are numbers, arrays, "#colours" or paths of textures.
    void ReadJson(const Json& json, Reader& reader);
    Json WriteJson(Writer& writer) const;

private:
    std::map<std::string, Vec4, std::less<>> m_vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
};

}  // namespace Engine
