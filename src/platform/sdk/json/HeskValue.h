#pragma once

#include "platform/sdk/json/JsonEntityMapper.h"

// How each type that a payload's field may have maps to JSON: a text, a number, a boolean, a named enumeration, a
// payload, and an `optional`, a `shared_ptr` (to a payload) or a `vector` of those. Any other does not compile.

namespace Marlo::Hesk::HeskValue {

template <class T, template <class...> class Wrapper>
inline constexpr bool IS_A = false;
template <template <class...> class Wrapper, class... Args>
inline constexpr bool IS_A<Wrapper<Args...>, Wrapper> = true;

template <class T>
concept Payload = std::derived_from<T, HeskEntity>;
template <class T>
concept Nullable = IS_A<T, std::optional> || IS_A<T, std::shared_ptr>;

template <class T>
T Read(const Json& value) {
    using namespace JsonEntityMapper;
    if constexpr (std::same_as<T, std::string>) {
        return ReadText(value);
    } else if constexpr (std::same_as<T, bool>) {
        return ReadBool(value);
    } else if constexpr (std::same_as<T, int>) {
        return ReadInt(value);
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return ReadLong(value);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(ReadNumber(value));
    } else if constexpr (NamedEnum<T>) {
        return static_cast<T>(ReadEnum(value, DescribeEnum(T{})));
    } else {
        static_assert(Payload<T>, "HeskJson not surpport type");
        T payload;
        payload.fromJson(ReadText(value));
        return payload;
    }
}

template <class T>
void Assign(T& field, const Json& value, const EntityFactory&) {
    field = Read<T>(value);
}

inline void Assign(HeskText& field, const Json& value, const EntityFactory&) { field = Read<std::string>(value); }

template <Payload T>
void Assign(std::shared_ptr<T>& field, const Json& value, const EntityFactory& factory) {
    std::shared_ptr<T> payload = factory ? std::dynamic_pointer_cast<T>(factory()) : nullptr;
    if (!payload) {
        payload = std::make_shared<T>();
    }
    payload->fromJson(JsonEntityMapper::ReadText(value));
    field = std::move(payload);
}

template <class T>
void Assign(std::optional<std::vector<T>>& field, const Json& value, const EntityFactory&) {
    if (!value.IsArray()) {
        return;
    }
    field.emplace();
    for (const Json& item : value.AsArray()) {
        field->push_back(Payload<T> && !item.IsObject() ? T() : Read<T>(item));
    }
}

template <class T>
Json Write(const T& value, bool withNull = false) {
    if constexpr (Nullable<T>) {
        return value ? Write(*value, withNull) : Json();
    } else if constexpr (IS_A<T, std::vector>) {
        Json list = Json::Array();
        for (const auto& item : value) {
            list.Add(Write(item, withNull));
        }
        return list;
    } else if constexpr (Payload<T>) {
        return JsonEntityMapper::WriteObject(value, withNull);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        return value;
    }
}

/// A written value as text; none for a null.
inline HeskText TextOf(const Json& value) {
    if (value.IsNull()) {
        return std::nullopt;
    }
    return value.IsArray() ? JsonEntityMapper::listToString(value.AsArray()) : JsonEntityMapper::ReadText(value);
}

template <class T>
class FieldProperty final : public HeskProperty {
public:
    FieldProperty(std::string_view name, T& field) : HeskProperty(name), m_field(field) {}

    void Read(const Json& value, const EntityFactory& factory) override { Assign(m_field, value, factory); }
    Json Write(bool withNull) const override { return HeskValue::Write(m_field, withNull); }
    HeskText Text() const override {
        if constexpr (NamedEnum<T>) {
            return EnumName(m_field);
        } else {
            return TextOf(Write(false));
        }
    }

private:
    T& m_field;
};

}  // namespace Marlo::Hesk::HeskValue
