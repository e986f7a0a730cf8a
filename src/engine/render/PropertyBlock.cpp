/*
 * Keeps named values in two maps, one for vectors and one for textures, and converts them from and
 * to a single JSON object. A colour is stored as a vector, so a colour and a vector of the same
 * name replace each other, while a texture of that name is held beside them. Reading picks the
 * setter by the kind of each JSON value.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/core/Reflection.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr std::string_view TEXTURE_KEY = "texture";

/// Tweens set the same names every frame, so a known name must not allocate.
template <typename Map, typename Value>
void Assign(Map& map, std::string_view name, Value value) {
    const auto found = map.find(name);
    if (found != map.end()) {
        found->second = std::move(value);
    } else {
        map.emplace(name, std::move(value));
    }
}

template <typename T>
T Read(const Json& json, Reader& reader) {
    T value{};
    ReadValue(value, json, reader);
    return value;
}

void ReadProperty(PropertyBlock& block, std::string_view name, const Json& json, Reader& reader) {
    if (json.IsNumber()) {
        block.SetFloat(name, json.AsFloat());
    } else if (json.IsArray()) {
        Vec4 vector(0);
        // Checked before the items are read, because the callback below writes to vector[index]
        // without a bound of its own. Shorter arrays leave the rest at zero: [1, 2] gives (1, 2,
        // 0, 0).
        if (std::ssize(json.AsArray()) > Vec4::length()) {
            reader.Fail("a vector has at most four numbers");
        }
        ReadItems(json, reader, [&](std::size_t index, const Json& item) { vector[index] = item.AsFloat(); });
        block.SetVector(name, vector);
    } else if (json.IsString() && json.AsString().starts_with('#')) {
        // Only a string that begins with # is a colour; any other string goes on to the texture
        // branch.
        block.SetColor(name, Read<Color>(json, reader));
    } else {
        // Takes a texture either bare or in the wrapped form that WriteJson produces.
        const Json* wrapped = json.Find(TEXTURE_KEY);
        block.SetTexture(name, Read<std::shared_ptr<Texture>>(wrapped ? *wrapped : json, reader));
    }
}

}  // namespace

void PropertyBlock::SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }

void PropertyBlock::SetVector(std::string_view name, Vec4 value) { Assign(m_vectors, name, value); }

void PropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Assign(m_textures, name, std::move(texture));
}

std::optional<Vec4> PropertyBlock::FindVector(std::string_view name) const {
    const auto found = m_vectors.find(name);
    return found != m_vectors.end() ? std::optional(found->second) : std::nullopt;
}

// Null means either that the name is not held or that it was set to a null texture.
std::shared_ptr<Texture> PropertyBlock::FindTexture(std::string_view name) const {
    const auto found = m_textures.find(name);
    return found != m_textures.end() ? found->second : nullptr;
}

void PropertyBlock::Clear() {
    m_vectors.clear();
    m_textures.clear();
}

// A name held in both maps is listed twice.
std::vector<std::string> PropertyBlock::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, vector] : m_vectors) {
        names.push_back(name);
    }
    for (const auto& [name, texture] : m_textures) {
        names.push_back(name);
    }
    return names;
}

// Adds to what the block already holds, as nothing is cleared first.
void PropertyBlock::ReadJson(const Json& json, Reader& reader) {
    for (const auto& member : json.AsObject()) {
        reader.At(member.first, [&] { ReadProperty(*this, member.first, member.second, reader); });
    }
}

Json PropertyBlock::WriteJson(Writer& writer) const {
    Json json = WriteValue(m_vectors, writer);
    for (const auto& [name, texture] : m_textures) {
        // Wrapped, because while an object is copied a texture is written as a number.
        json.Set(name, Json().Set(TEXTURE_KEY, WriteValue(texture, writer)));
    }
    return json;
}

}  // namespace Engine
