#include "platform/sdk/json/HeskEntity.h"

namespace Marlo::Hesk {

HeskEntity& HeskEntity::put(std::string_view key, const HeskText& value) {
    if (value) {
        _mapStr.Set(key, *value);
    } else {
        _mapStr.Erase(key);
    }
    return *this;
}

HeskEntity& HeskEntity::PutJson(std::string_view key, Json value) {
    if (value.IsNull()) {
        _mapObj.Erase(key);
    } else {
        _mapObj.Set(key, std::move(value));
    }
    return *this;
}

HeskText HeskEntity::get(std::string_view key) const {
    if (const std::string* text = _mapStr.Find(key)) {
        return *text;
    }
    const HeskProperties properties = Properties();
    for (const auto& property : properties) {
        if (property->Name() == key) {
            return property->Text();
        }
    }
    for (const auto& property : properties) {
        if (EqualsIgnoringCase(property->Name(), key) && property->Text()) {
            return property->Text();
        }
    }
    const Json* value = _mapObj.Find(key);
    return value ? HeskValue::TextOf(*value) : std::nullopt;
}

EntityFactory HeskEntity::getParseKeyType(std::string_view name) const {
    const EntityFactory* factory = _mapKeyType.Find(name);
    return factory ? *factory : nullptr;
}

HeskProperties HeskEntity::Properties() const {
    // One table serves reading and writing. Only the mapper writes through it, and it then holds a mutable entity.
    HeskProperties properties;
    const_cast<HeskEntity*>(this)->ListProperties(properties);
    return properties;
}

}  // namespace Marlo::Hesk
