#pragma once

#include "platform/sdk/json/HeskEntity.h"

/// Inside a record: gives it its constructors, and lists the fields that are its properties.
#define HESK_RECORD(Type, Base, ...)                           \
    Type() = default;                                          \
    explicit Type(const HeskText& json) { fromJson(json); }    \
    void ListProperties(HeskProperties& properties) override { \
        AddProperties(properties, #__VA_ARGS__, __VA_ARGS__);  \
        Base::ListProperties(properties);                      \
    }

namespace Marlo::Hesk {

/// The parameters of a command, and the base of every typed record.
///
///     HeskParam param{{"uid", user.uid}, {"page", "1"}};
class HeskParam : public HeskEntity {
public:
    static constexpr const char* KEY_ID = "_id_";
    static constexpr const char* KEY_API = "_api_";
    static constexpr const char* KEY_KEEP = "_keep_";
    static constexpr const char* KEY_RESULT = "_result_";

    struct Pair {
        std::string_view Key;
        HeskText Value;
    };

    HeskParam() = default;
    explicit HeskParam(const HeskText& json) { fromJson(json); }
    HeskParam(std::initializer_list<Pair> pairs);

    /// A text that does not open a JSON object is kept under `KEY_RESULT`.
    void fromJson(const HeskText& json) override;
    void putResult(const HeskText& text) { put(KEY_RESULT, text); }
};

/// The envelope of a reply.
struct HeskResult : HeskParam {
    int code = 0;
    HeskText msg;
    std::shared_ptr<HeskParam> data;

    HESK_RECORD(HeskResult, HeskParam, code, msg, data)
};

/// Reads a text from outside: a malformed one gives an empty record.
template <class Record>
Record ReadOrEmpty(const HeskText& json) {
    try {
        return Record(json);
    } catch (const JsonError&) {
        return Record();
    }
}

namespace HeskJsonUtil {

using JsonEntityMapper::JsonStringToHeskEntity;

inline std::string HeskEntityToJsonStringWithoutNull(const HeskEntity* entity, AnnotationKind outputKind = {}) {
    return JsonEntityMapper::HeskEntityToJsonString(entity, false, outputKind);
}
template <class T>
std::vector<T> parseList(const HeskText& text) {
    return HeskEntity::parseList<T>(text);
}
template <class T>
std::string listToString(const std::vector<T>& list) {
    return HeskEntity::listToString(list);
}

}  // namespace HeskJsonUtil

}  // namespace Marlo::Hesk
