/*
 * Reads JSON text into `Json` values and writes them back, with nlohmann's library doing the work
 * on the text. Reading hands the parser's events to a `Builder`, which keeps a stack of open
 * objects and arrays and puts each finished value into the one around it. Writing copies the tree
 * into the library's ordered type and dumps that. Objects are lists of name and value pairs in the
 * order they were added, so lookup by name is a linear search. The `As` accessors throw
 * `JsonError` on a value of the wrong kind, while `Find` and `operator[]` do not.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace Engine {
namespace {

using Parsed = nlohmann::ordered_json;

/// Walking a value is recursive, so outside input must not nest without end.
constexpr int MAX_DEPTH = 200;

Parsed ToParsed(const Json& json) {
    if (json.IsObject()) {
        Parsed object = Parsed::object();
        // Appended to the list beneath the parser's object, whose own insert looks through all of it for the name:
        // writing an object would cost time in the square of its size. `Set` keeps names apart.
        auto& members = static_cast<Parsed::object_t::Container&>(object.get_ref<Parsed::object_t&>());
        members.reserve(json.AsObject().size());
        for (const auto& [name, value] : json.AsObject()) {
            members.emplace_back(name, ToParsed(value));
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
    // Handed on as an integer, not through a double, which holds every whole number exactly only
    // up to 2^53.
    if (json.IsInteger()) {
        return json.AsInteger();
    }
    return json.IsNumber() ? Parsed(json.AsNumber()) : Parsed();
}

// Goes by way of the shortest text that reads back as the same float: 0.1f becomes the double 0.1,
// where a plain conversion would give 0.10000000149011612 and write all those digits to the file.
double ShortestDecimal(float value) {
    std::array<char, 32> text;
    const char* end = std::to_chars(text.begin(), text.end(), value).ptr;
    double widened = value;
    std::from_chars(text.data(), end, widened);
    return widened;
}

// The held type must match exactly, with no conversion between kinds of number. The result refers
// into the variant, and is const when the variant is.
template <class T, class Variant>
auto& Expect(Variant& value, const char* kind) {
    if (auto* held = std::get_if<T>(&value)) {
        return *held;
    }
    throw JsonError(std::string("expected ") + kind);
}

/// Builds the value as the parser reads it. A member named twice keeps its first place and its last value, as the
/// parser's own objects do; names are looked up in an index once an object has more than a few, so that reading an
/// object costs time in proportion to its size.
class Builder {
public:
    Json Take() { return std::move(m_root); }

    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Parsed::number_integer_t value) { return Put(value); }
    // The parser sends integers without a minus sign here. Up to 9223372036854775807 they stay
    // integers; from 9223372036854775808 on they no longer fit and become the nearest double.
    bool number_unsigned(Parsed::number_unsigned_t value) {
        return value > static_cast<std::uint64_t>(INT64_MAX) ? Put(static_cast<double>(value))
                                                             : Put(static_cast<std::int64_t>(value));
    }
    bool number_float(Parsed::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Parsed::binary_t&) { return Put(Json()); }  // JSON text has none.
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    // Only chooses the place that the next `Put` at this level fills; a new member holds null
    // until then. In {"a":1,"b":2,"a":3} the second "a" finds index 0, so the result is a=3, b=2.
    bool key(std::string& name) {
        Level& level = m_levels.back();
        level.Member = Find(level, name);
        if (level.Member == level.Members.size()) {
            // Must come before the name is moved into the list below. While the index is empty it
            // is not in use, and `Find` will build it from the list.
            if (!level.Names.empty()) {
                level.Names.emplace(name, level.Member);
            }
            level.Members.emplace_back(std::move(name), Json());
        }
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        const std::string message = error.what();
        // Throwing ends the parse at once, which is why `Parse` need not look at what `sax_parse`
        // returns.
        throw JsonError(message.substr(message.find("] ") + 2));  // Drops the parser's own error code.
    }

private:
    /// An object or an array being read.
    struct Level {
        bool IsObject = false;
        Json::Members Members;
        Json::Array Items;
        std::size_t Member = 0;                              ///< The member whose value comes next.
        std::unordered_map<std::string, std::size_t> Names;  ///< Made once the object has a few members.
    };
    static constexpr std::size_t MEMBERS_WITHOUT_INDEX = 8;

    /// The member's index, or the number of members when it is new.
    static std::size_t Find(Level& level, const std::string& name) {
        // With eight members in place, the next key read builds the index from them; from then on
        // `key` keeps it up to date.
        if (level.Names.empty() && level.Members.size() >= MEMBERS_WITHOUT_INDEX) {
            for (std::size_t index = 0; index < level.Members.size(); ++index) {
                level.Names.emplace(level.Members[index].first, index);
            }
        }
        if (level.Names.empty()) {
            const auto found = std::ranges::find(level.Members, name, &Json::Members::value_type::first);
            return static_cast<std::size_t>(found - level.Members.begin());
        }
        const auto found = level.Names.find(name);
        return found == level.Names.end() ? level.Members.size() : found->second;
    }

    // A value with nothing open around it is the root. Otherwise it goes to the innermost open
    // level: into the member that `key` chose, or at the end of the array.
    bool Put(Json value) {
        if (m_levels.empty()) {
            m_root = std::move(value);
        } else if (Level& level = m_levels.back(); level.IsObject) {
            level.Members[level.Member].second = std::move(value);
        } else {
            level.Items.push_back(std::move(value));
        }
        return true;
    }
    bool Open(bool isObject) {
        // The outermost object or array is not counted: 200 more may be open inside it, and the
        // next one throws.
        if (m_levels.size() > static_cast<std::size_t>(MAX_DEPTH)) {
            throw JsonError("nested too deeply");
        }
        m_levels.emplace_back().IsObject = isObject;
        return true;
    }
    bool Close() {
        // Taken off the stack first, so that `Put` sees the level around it as the innermost and
        // files the finished value there.
        Level level = std::move(m_levels.back());
        m_levels.pop_back();
        return level.IsObject ? Put(std::move(level.Members)) : Put(std::move(level.Items));
    }

    Json m_root;
    std::vector<Level> m_levels;
};

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_value(value) {}
Json::Json(float value) : m_value(ShortestDecimal(value)) {}
Json::Json(double value) : m_value(value) {}
// Without this overload a text literal would become a bool, since the language prefers turning a
// pointer into a bool over building a string class.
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
    Builder builder;
    // Comments in the text are skipped, but anything else after the value is an error.
    Parsed::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return builder.Take();
}

// The text "null" gives a result that holds a null value, which differs from no result at all.
std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 come out as the replacement character instead of throwing,
    // and a NaN or an infinity is written as null.
    return ToParsed(*this).dump(indent, ' ', /*ensure_ascii=*/false, Parsed::error_handler_t::replace);
}

bool Json::AsBool() const { return Expect<bool>(m_value, "true or false"); }

std::int64_t Json::AsInteger() const {
    constexpr double LARGEST_EXACT = 9007199254740992.0;
    const double* number = std::get_if<double>(&m_value);
    // A double such as 3.0 reads as 3, while 3.5 falls through and throws. The bound of 2^53 also
    // turns away infinities, and keeps the cast within the range of the integer.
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

// The result points into this value, so it must not be kept past a change to it. None when the
// name is missing or this is no object.
const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) {
        return nullptr;
    }
    const auto found = std::ranges::find(AsObject(), name, &Members::value_type::first);
    return found == AsObject().end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null stands for whatever is missing, so a chain of lookups ends in null rather
    // than throwing. Use `Find` to tell a missing member from one that is null.
    static const Json none;
    const Json* member = Find(name);
    return member ? *member : none;
}

Json& Json::Set(std::string_view name, Json value) {
    // A null value becomes an object here, so one can be built from an empty `Json`; other kinds
    // throw below. A name already present keeps its place and takes the new value.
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
    // A missing name is no error, but a null value throws: unlike `Set`, this does not make it an
    // object.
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
    // An integer and a double are different alternatives of the variant, which would never compare
    // equal, so 1 and 1.0 are compared as doubles. Everything else compares by kind and content,
    // and the order of an object's members counts.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsNumber() == other.AsNumber();
    }
    return m_value == other.m_value;
}

}  // namespace Engine
