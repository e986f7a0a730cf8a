#include "platform/sdk/json/JsonEntityMapper.h"

#include <cmath>
#include <limits>

#include "platform/sdk/HeskUtil.h"
#include "platform/sdk/json/HeskParam.h"

namespace Marlo::Hesk::JsonEntityMapper {

namespace {

Json ReadFreeObject(const Json& value) { return WriteObject(HeskParam(ReadText(value)), false); }

/// Whole numbers stay exact, however large.
Json ReadFreeInteger(const Json& value) { return value.IsInteger() ? value : Json(ReadInt(value)); }

/// The first element decides the kind of them all. A null for a list that is not kept.
Json ReadFreeList(const Json::Array& items) {
    if (items.empty() || items.front().IsArray() || items.front().IsNull()) {
        return nullptr;
    }
    const Json& first = items.front();
    const bool hasFractions = first.IsNumber() && ReadText(first).find('.') != std::string::npos;
    Json list;
    for (const Json& item : items) {
        if (first.IsString()) {
            list.Add(ReadText(item));
        } else if (first.IsBool()) {
            list.Add(ReadBool(item));
        } else if (first.IsObject()) {
            list.Add(ReadFreeObject(item));
        } else {
            list.Add(hasFractions ? Json(ReadNumber(item)) : ReadFreeInteger(item));
        }
    }
    return list;
}

void ReadFreeMember(const std::string& key, const Json& value, HeskEntity& entity) {
    if (value.IsObject()) {
        entity.putObj(key, ReadFreeObject(value));
    } else if (!value.IsArray()) {
        entity.put(key, ReadText(value));
    } else if (Json list = ReadFreeList(value.AsArray()); !list.IsNull()) {
        entity.putObj(key, std::move(list));
    }
}

void ReadProperty(HeskProperty& property, const Json& value, HeskEntity& entity) {
    try {
        property.Read(value, entity.getParseKeyType(property.Name()));
    } catch (const JsonError&) {
        // The reader's own message quotes the text, which may hold a login proof.
        LogErr(fmt::format("HeskJson SetValue({}, {}) err: malformed JSON", HeskUtil::MaskSecrets(entity.toJson()),
                           HeskUtil::MaskSecrets(ReadText(value))));
    }
}

}  // namespace

void JsonStringToHeskEntity(const HeskText& json, HeskEntity& entity) {
    if (json && json->size() > 1) {
        ReadObject(Json::Parse(*json), entity);
    }
}

void ReadObject(const Json& object, HeskEntity& entity) {
    if (!object.IsObject()) {
        return;
    }
    const HeskProperties properties = entity.Properties();
    for (const auto& [key, value] : object.AsObject()) {
        if (value.IsNull()) {
            continue;
        }
        const auto taker =
            std::ranges::find_if(properties, [&](const auto& each) { return each->TakesKey(key, entity); });
        if (taker != properties.end()) {
            ReadProperty(**taker, value, entity);
        } else {
            ReadFreeMember(key, value, entity);
        }
    }
}

std::string HeskEntityToJsonString(const HeskEntity* entity, bool withNull, AnnotationKind outputKind) {
    return entity ? WriteObject(*entity, withNull, outputKind).Dump() : "{}";
}

Json WriteObject(const HeskEntity& entity, bool withNull, AnnotationKind outputKind) {
    Json object = Json::Members();
    for (const auto& property : entity.Properties()) {
        const HeskText key = property->OutputKey(entity, outputKind);
        Json value = property->Write(withNull);
        if (key && (withNull || !value.IsNull())) {
            object.Set(*key, std::move(value));
        }
    }
    for (const auto& [key, text] : entity.getDictionary()) {
        object.Set(key, text);
    }
    for (const auto& [key, value] : entity.getDictionaryObj()) {
        object.Set(key, value);
    }
    return object;
}

std::string ReadText(const Json& value) {
    if (value.IsString()) {
        return value.AsString();
    }
    if (value.IsBool()) {
        return BoolText(value.AsBool());
    }
    if (value.IsNumber()) {
        return value.IsInteger() ? std::to_string(value.AsInteger()) : fmt::format("{}", value.AsNumber());
    }
    return value.IsObject() ? value.Dump() : "";
}

double ReadNumber(const Json& value) {
    return value.IsNumber() ? value.AsNumber() : HeskEntity::parseValue(ReadText(value), 0.0);
}

int ReadInt(const Json& value) {
    const double number = ReadNumber(value);
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : 0;
}

std::int64_t ReadLong(const Json& value) { return HeskEntity::parseValue<std::int64_t>(ReadText(value), 0); }

bool ReadBool(const Json& value) {
    return value.IsNumber() ? ReadInt(value) == 1 : HeskEntity::parseValue(ReadText(value), false);
}

std::int64_t ReadEnum(const Json& value, const EnumInfo& info) {
    const std::string text = ReadText(value);
    for (const EnumInfo::Entry& entry : info.Entries()) {
        if (EqualsIgnoringCase(entry.name, text)) {
            return entry.value;
        }
    }
    return HeskEntity::parseValue(text, 0);
}

std::string listToString(const Json::Array& list) {
    std::string text = "[";
    for (const Json& item : list) {
        text += (&item == &list.front() ? "" : ",") + ReadText(item);
    }
    return text + "]";
}

void LogErr(std::string_view message) { Log::Write(LogLevel::Info, message); }

}  // namespace Marlo::Hesk::JsonEntityMapper
