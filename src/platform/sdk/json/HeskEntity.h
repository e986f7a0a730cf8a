#pragma once

#include <charconv>

#include "platform/sdk/json/HeskValue.h"
#include "platform/sdk/json/KeyMap.h"

namespace Marlo::Hesk {

/// What travels to and from the SDK: free values by key, and in a derived record typed properties as well.
/// Keys ignore case.
class HeskEntity {
public:
    virtual ~HeskEntity() = default;

    /// No value takes the key out.
    HeskEntity& put(std::string_view key, const HeskText& value);
    /// For a nested payload or a list, of which it keeps a copy. No value takes the key out.
    template <class T>
    HeskEntity& putObj(std::string_view key, const T& value) {
        return PutJson(key, HeskValue::Write(value));
    }

    /// As text: the free text, else the property, else the free object of that name.
    HeskText get(std::string_view key) const;
    template <class T>
    T get(std::string_view key, T fallback) const {
        return parseValue(get(key), std::move(fallback));
    }
    HeskText operator[](std::string_view key) const { return get(key); }

    const KeyMap<std::string>& getDictionary() const { return _mapStr; }
    const KeyMap<Json>& getDictionaryObj() const { return _mapObj; }
    EntityFactory getParseKeyType(std::string_view name) const;
    AnnotationKind getCustomAttributeJsonKey() const { return _attrJsonKeyType; }
    AnnotationKind getCustomAttributeJsonKeyIn() const { return _attrJsonKeyInType; }
    AnnotationKind getCustomAttributeJsonKeyOut() const { return _attrJsonKeyOutType; }
    /// A record's own properties in order, then those of its bases.
    HeskProperties Properties() const;

    /// Adds to what it holds. Throws a `JsonError` for a malformed text.
    virtual void fromJson(const HeskText& json) { JsonEntityMapper::JsonStringToHeskEntity(json, *this); }
    /// Leaves out what is unset.
    virtual std::string toJson() const { return JsonEntityMapper::HeskEntityToJsonString(this, false); }
    std::string ToString() const { return toJson(); }

    /// `fallback` when there is no text, or it is not a number of that type. Only "true" and "1" are true.
    template <class T>
    static T parseValue(const HeskText& text, T fallback);
    /// Empty unless the text is a JSON array.
    template <class T>
    static std::vector<T> parseList(const HeskText& text);
    template <class T>
    static std::string listToString(const std::vector<T>& list) {
        return JsonEntityMapper::listToString(HeskValue::Write(list).AsArray());
    }

protected:
    /// A record overrides this through `HESK_RECORD`, or by hand when it has marks to add.
    virtual void ListProperties(HeskProperties&) {}
    /// `names` lists the fields' names with commas between.
    template <class... Fields>
    static void AddProperties(HeskProperties& properties, std::string_view names, Fields&... fields) {
        const std::vector<std::string> list = StringHelper::Split(names, ',');
        auto name = list.begin();
        (properties.push_back(std::make_unique<HeskValue::FieldProperty<Fields>>(StringHelper::Trim(*name++), fields)),
         ...);
    }

    KeyMap<EntityFactory> _mapKeyType;  ///< More specific types for nested payloads, by property name.
    AnnotationKind _attrJsonKeyType;    ///< Kinds of marks that count for this entity, beside the usual ones.
    AnnotationKind _attrJsonKeyInType;
    AnnotationKind _attrJsonKeyOutType;

private:
    HeskEntity& PutJson(std::string_view key, Json value);

    KeyMap<std::string> _mapStr;
    KeyMap<Json> _mapObj;
};

/// None for no entity.
inline HeskText ToText(const HeskEntity* entity) { return entity ? HeskText(entity->toJson()) : std::nullopt; }

template <class T>
T HeskEntity::parseValue(const HeskText& text, T fallback) {
    if (!text) {
        return fallback;
    }
    if constexpr (std::same_as<T, bool>) {
        return *text == "1" || EqualsIgnoringCase(*text, "true");
    } else if constexpr (std::is_arithmetic_v<T>) {
        const std::string_view digits = StringHelper::Trim(*text);
        T number{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return error == std::errc() && end == digits.data() + digits.size() ? number : fallback;
    } else {
        return HeskValue::Read<T>(*text);
    }
}

template <class T>
std::vector<T> HeskEntity::parseList(const HeskText& text) {
    std::vector<T> list;
    if (const std::optional<Json> json = Json::TryParse(OrEmpty(text)); json && json->IsArray()) {
        for (const Json& item : json->AsArray()) {
            list.push_back(HeskValue::Read<T>(item));
        }
    }
    return list;
}

}  // namespace Marlo::Hesk
