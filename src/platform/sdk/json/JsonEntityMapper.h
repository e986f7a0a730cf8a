#pragma once

#include "platform/sdk/json/HeskProperty.h"

// Turns payloads into JSON and back. Reading is lenient: the native side sends numbers as texts and the other
// way round, and spells names in any case.

namespace Marlo::Hesk::JsonEntityMapper {

/// Adds the members of a JSON object to the entity. Throws a `JsonError` for a text that is no JSON.
void JsonStringToHeskEntity(const HeskText& json, HeskEntity& entity);
void ReadObject(const Json& object, HeskEntity& entity);

/// Properties first, then the free texts, then the free objects. No entity gives "{}".
std::string HeskEntityToJsonString(const HeskEntity* entity, bool withNull, AnnotationKind outputKind = {});
Json WriteObject(const HeskEntity& entity, bool withNull, AnnotationKind outputKind = {});

/// An object gives its JSON text, an array and a null nothing.
std::string ReadText(const Json& value);
/// What is no number gives 0.
double ReadNumber(const Json& value);
int ReadInt(const Json& value);
/// Exact; a fraction gives 0.
std::int64_t ReadLong(const Json& value);
bool ReadBool(const Json& value);
std::int64_t ReadEnum(const Json& value, const EnumInfo& info);

/// The bare texts of the elements, between brackets.
std::string listToString(const Json::Array& list);
void LogErr(std::string_view message);

}  // namespace Marlo::Hesk::JsonEntityMapper
