#include "engine/core/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Parsed = nlohmann::ordered_json;

/// Walking a value is recursive, so outside input must not nest without end.
constexpr int MAX_DEPTH = 200;

Json FromParsed(const Parsed& parsed) {
    if (parsed.is_object()) {
        Json::Members members;
        members.reserve(parsed.size());
        for (const auto& member : parsed.items()) {
            members.emplace_back(member.key(), FromParsed(member.value()));
        }
        return members;
    }
    if (parsed.is_array()) {
        Json::Array items;
        items.reserve(parsed.size());
        std::transform(parsed.begin(), parsed.end(), std::back_inserter(items), FromParsed);
        return items;
    }
    if (parsed.is_string()) {
        return parsed.get<std::string>();
    }
    if (parsed.is_boolean()) {
        return parsed.get<bool>();
    }
    if (parsed.is_number_float() || (parsed.is_number_unsigned() && parsed.get<std::uint64_t>() > INT64_MAX)) {
        return parsed.get<double>();
    }
    return parsed.is_number() ? Json(parsed.get<std::int64_t>()) : Json();
}

Parsed ToParsed(const Json& json) {
    if (json.IsObject()) {
        Parsed object = Parsed::object();
        for (const auto& [name, value] : json.AsObject()) {
            object[name] = ToParsed(value);
        }
        return object;
    }
    if (json.IsArray()) {
        Parsed array = Parsed::array();
        for (const Json& item : json.AsArray()) {
            array.push_back(ToParsed(item));
        }
        return array;
    }
    if (json.IsString()) {
        return json.AsString();
    }
    if (json.IsBool()) {
        return json.AsBool();
    }
    if (json.IsInteger()) {
        return json.AsInteger();
    }
    return json.IsNumber() ? Parsed(json.AsNumber()) : Parsed();
}

double ShortestDecimal(float value) {
    std::array<char, 32> text;
    const char* end = std::to_chars(text.begin(), text.end(), value).ptr;
    double widened = value;
    std::from_chars(text.data(), end, widened);
    return widened;
}

template <class T, class Variant>
auto& Expect(Variant& value, const char* kind) {
    if (auto* held = std::get_if<T>(&value)) {
        return *held;
    }
    throw JsonError(std::string("expected ") + kind);
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_value(value) {}
Json::Json(float value) : m_value(ShortestDecimal(value)) {}
Json::Json(double value) : m_value(value) {}
Json::Json(const char* text) : m_value(std::string(text)) {}
Json::Json(std::string_view text) : m_value(std::string(text)) {}
Json::Json(std::string text) : m_value(std::move(text)) {}
Json::Json(Array items) : m_value(std::move(items)) {}
Json::Json(Members members) : m_value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Parsed::parse_event_t, Parsed&) {
        if (depth > MAX_DEPTH) {
            throw JsonError("nested too deeply");
        }
        return true;
    };
    try {
        return FromParsed(Parsed::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
    } catch (const Parsed::exception& error) {
        const std::string message = error.what();
        throw JsonError(message.substr(message.find("] ") + 2));  // Drops the parser's own error code.
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    return ToParsed(*this).dump(indent, ' ', /*ensure_ascii=*/false, Parsed::error_handler_t::replace);
}

bool Json::AsBool() const { return Expect<bool>(m_value, "true or false"); }

std::int64_t Json::AsInteger() const {
    constexpr double LARGEST_EXACT = 9007199254740992.0;
    const double* number = std::get_if<double>(&m_value);
    if (number && std::trunc(*number) == *number && std::abs(*number) <= LARGEST_EXACT) {
        return static_cast<std::int64_t>(*number);
    }
    return Expect<std::int64_t>(m_value, "a whole number");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(m_value, "a number");
}

const std::string& Json::AsString() const { return Expect<std::string>(m_value, "a text"); }

const Json::Array& Json::AsArray() const { return Expect<Array>(m_value, "an array"); }

const Json::Members& Json::AsObject() const { return Expect<Members>(m_value, "an object"); }

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) {
        return nullptr;
    }
    const auto found = std::ranges::find(AsObject(), name, &Members::value_type::first);
    return found == AsObject().end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
    static const Json none;
    const Json* member = Find(name);
    return member ? *member : none;
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) {
        m_value = Members();
    }
    Members& members = Expect<Members>(m_value, "an object");
    if (const auto found = std::ranges::find(members, name, &Members::value_type::first); found != members.end()) {
        found->second = std::move(value);
    } else {
        members.emplace_back(name, std::move(value));
    }
    return *this;
}

void Json::Erase(std::string_view name) {
    std::erase_if(Expect<Members>(m_value, "an object"), [name](const auto& member) { return member.first == name; });
}

Json& Json::Add(Json item) {
    if (IsNull()) {
        m_value = Array();
    }
    Expect<Array>(m_value, "an array").push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsNumber() == other.AsNumber();
    }
    return m_value == other.m_value;
}

}  // namespace Engine
