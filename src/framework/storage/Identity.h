#pragma once

#include "framework/Orvin.h"

namespace Orvin {

/// A typed id: `class RoomId final : public Identity<int>`, with a public constructor that takes the id.
template <class T>
class Identity {
public:
    using IdType = T;

    virtual ~Identity() = default;

    const T& Id() const { return m_id; }
    /// Ids of different classes are never equal.
    virtual bool Equals(const Identity& other) const { return typeid(*this) == typeid(other) && m_id == other.m_id; }
    /// Compares the ids alone, whatever their classes.
    virtual bool EqualsId(const Identity& other) const { return m_id == other.m_id; }
    virtual std::size_t GetHashCode() const { return std::hash<T>()(m_id); }
    virtual std::string ToString() const { return fmt::format("{}", m_id); }

    bool operator==(const Identity& other) const { return Equals(other); }

protected:
    explicit Identity(T id) : m_id(std::move(id)) {}

private:
    T m_id;
};

template <class Id>
concept SealedIdentity = std::is_final_v<Id> && std::derived_from<Id, Identity<typename Id::IdType>>;

/// Writes an identity as its bare id, and reads it back. Both throw for any other type.
class IdentitySerializer {
public:
    template <class Id>
    static constexpr bool CanConvert() {
        return true;
    }

    template <class Id>
    static Json WriteJson([[maybe_unused]] const Id& value) {
        if constexpr (SealedIdentity<Id>) {
            return ToJson(value.Id());
        } else {
            throw std::invalid_argument(NOT_AN_IDENTITY);
        }
    }

    /// A number may come as its text, and a null gives the default id.
    template <class Id>
    static Id ReadJson([[maybe_unused]] const Json& json) {
        if constexpr (SealedIdentity<Id>) {
            using T = typename Id::IdType;
            const bool needsParsing = json.IsString() && !std::same_as<T, std::string>;
            return Id(json.IsNull() ? T() : FromJson<T>(needsParsing ? Json::Parse(json.AsString()) : json));
        } else {
            throw std::invalid_argument(NOT_AN_IDENTITY);
        }
    }

private:
    static constexpr const char* NOT_AN_IDENTITY = "XxxId must be sealed and inheritance from Identity<>";
};

/// The base of a table's record that has a number.
class Entity {
public:
    int Id() const { return id; }
    static void Reflect(TypeBuilder<Entity>& type) { type.Field("id", &Entity::id); }

protected:
    Entity() = default;

    int id = 0;
};

/// A vector that is stored as {"x", "y", "z"}.
struct SerializableVector3 {
    float x = 0, y = 0, z = 0;

    SerializableVector3() = default;
    SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    SerializableVector3(Vec3 vector) : SerializableVector3(vector.x, vector.y, vector.z) {}
    operator Vec3() const { return {x, y, z}; }

    static void Reflect(TypeBuilder<SerializableVector3>& type) {
        type.Field("x", &SerializableVector3::x)
            .Field("y", &SerializableVector3::y)
            .Field("z", &SerializableVector3::z);
    }
};

}  // namespace Orvin
