#pragma once

#include <typeindex>

#include "platform/sdk/Hesk.h"

namespace Marlo::Hesk {

class HeskEntity;

// Marks for a property whose JSON name is not its own. `Key` may hold several names, separated by "|".
struct BaseKeyAttribute {
    std::string Key;
};
struct JsonKeyAttribute : BaseKeyAttribute {};
struct JsonKeyInAttribute : BaseKeyAttribute {};
struct JsonKeyOutAttribute : BaseKeyAttribute {};

// Marks for a property that is not read, not written, or neither.
struct BaseKeyIgnoreAttribute {};
struct JsonKeyIgnoreAttribute : BaseKeyIgnoreAttribute {};
struct JsonKeyInIgnoreAttribute : BaseKeyIgnoreAttribute {};
struct JsonKeyOutIgnoreAttribute : BaseKeyIgnoreAttribute {};

/// The type of a mark, if any.
using AnnotationKind = std::optional<std::type_index>;
/// Makes an empty payload of some type.
using EntityFactory = std::function<std::shared_ptr<HeskEntity>()>;

/// One typed field of one payload, as the mapper sees it. It must not outlive the payload.
class HeskProperty {
public:
    explicit HeskProperty(std::string_view name) : m_name(name) {}
    virtual ~HeskProperty() = default;

    const std::string& Name() const { return m_name; }

    /// A nested payload is made by `factory`, if that is set and makes a type that fits.
    virtual void Read(const Json& value, const EntityFactory& factory) = 0;
    /// A JSON null while the field is unset.
    virtual Json Write(bool withNull) const = 0;
    virtual HeskText Text() const = 0;

    template <class Attribute>
    void Annotate(const Attribute& attribute) {
        std::string key;
        if constexpr (std::derived_from<Attribute, BaseKeyAttribute>) {
            key = attribute.Key;
        }
        m_annotations.emplace_back(typeid(Attribute), std::move(key));
    }
    /// Whether a JSON member of that name is read into it; `owner` may name further kinds of marks.
    bool TakesKey(std::string_view key, const HeskEntity& owner) const;
    /// The name that it is written under, or none when it is left out.
    HeskText OutputKey(const HeskEntity& owner, AnnotationKind outputKind) const;

private:
    HeskText FindAnnotation(AnnotationKind kind) const;

    std::string m_name;
    std::vector<std::pair<std::type_index, std::string>> m_annotations;
};

using HeskProperties = std::vector<std::unique_ptr<HeskProperty>>;

}  // namespace Marlo::Hesk
