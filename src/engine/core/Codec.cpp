/*
 * Converts the engine's basic values to and from JSON. Most of the vector-like types pass through
 * a shared Vec4, whose starting content supplies the parts that a shorter array leaves out.
 * Enumerations and array items have helpers here that the templates in the header call, so those
 * templates keep only what depends on the type.
 */
#include "engine/core/Codec.h"

#include <fmt/core.h>

namespace Engine {
namespace {

/// Reads an array of `fewest` to `most` numbers over the start of `numbers`, or one number over all of them.
Vec4 ReadNumbers(Vec4 numbers, const Json& json, Reader& reader, std::size_t fewest, std::size_t most) {
    // A lone number also replaces the defaults that the caller passed in.
    if (json.IsNumber()) {
        return Vec4(json.AsFloat());
    }
    const Json::Array& items = json.AsArray();
    // What follows relies on Fail not returning: a longer array would be copied past the four
    // floats.
    if (items.size() < fewest || items.size() > most) {
        reader.Fail(fmt::format("expected {} numbers", most));
    }
    // Parts without an item keep what was passed in: [1, 2] read over (0, 0, 7, 0) gives (1, 2, 7,
    // 0).
    std::ranges::transform(items, &numbers.x, &Json::AsFloat);
    return numbers;
}

Json WriteNumbers(Vec4 numbers, int count) { return Json::Array(&numbers.x, &numbers.x + count); }

}  // namespace

void Codec<bool>::Read(bool& value, const Json& json, Reader&) { value = json.AsBool(); }
Json Codec<bool>::Write(const bool& value, Writer&) { return value; }

void Codec<float>::Read(float& value, const Json& json, Reader&) { value = json.AsFloat(); }
Json Codec<float>::Write(const float& value, Writer&) { return value; }

void Codec<double>::Read(double& value, const Json& json, Reader&) { value = json.AsNumber(); }
Json Codec<double>::Write(const double& value, Writer&) { return value; }

void Codec<std::string>::Read(std::string& value, const Json& json, Reader&) { value = json.AsString(); }
Json Codec<std::string>::Write(const std::string& value, Writer&) { return value; }

void Codec<Json>::Read(Json& value, const Json& json, Reader&) { value = json; }
Json Codec<Json>::Write(const Json& value, Writer&) { return value; }

void Codec<Vec2>::Read(Vec2& value, const Json& json, Reader& reader) { value = ReadNumbers({}, json, reader, 2, 2); }
Json Codec<Vec2>::Write(const Vec2& value, Writer&) { return WriteNumbers({value, 0, 0}, 2); }

void Codec<Vec3>::Read(Vec3& value, const Json& json, Reader& reader) {
    value = ReadNumbers({value, 0}, json, reader, 2, 3);
}
Json Codec<Vec3>::Write(const Vec3& value, Writer&) { return WriteNumbers({value, 0}, 3); }

void Codec<Vec4>::Read(Vec4& value, const Json& json, Reader& reader) { value = ReadNumbers({}, json, reader, 4, 4); }
Json Codec<Vec4>::Write(const Vec4& value, Writer&) { return WriteNumbers(value, 4); }

void Codec<IVec2>::Read(IVec2& value, const Json& json, Reader& reader) {
    std::array<int, 2> parts{};
    // Goes through the integer codec instead of ReadNumbers, since a float cannot hold every int
    // (16777217 would become 16777216). A lone 5 is doubled into [5, 5].
    ReadValue(parts, json.IsNumber() ? Json::Array{json, json} : json, reader);
    value = {parts[0], parts[1]};
}
Json Codec<IVec2>::Write(const IVec2& value, Writer&) { return Json::Array{value.x, value.y}; }

void Codec<Quat>::Read(Quat& value, const Json& json, Reader& reader) {
    value = FromEuler(json.IsNumber() ? Vec3(0, 0, json.AsFloat()) : Vec3(ReadNumbers({}, json, reader, 3, 3)));
}
// Always three angles, so a rotation that was read from its roll alone is written in the longer
// form.
Json Codec<Quat>::Write(const Quat& value, Writer&) { return WriteNumbers({ToEuler(value), 0}, 3); }

void Codec<Color>::Read(Color& value, const Json& json, Reader& reader) {
    if (!json.IsString()) {
        // Starting from ones makes a colour of three numbers opaque.
        value = Color::FromVec4(ReadNumbers(Vec4(1), json, reader, 3, 4));
    } else if (const auto color = Color::Parse(json.AsString())) {
        value = *color;
    } else {
        reader.Fail(fmt::format("\"{}\" is no colour", json.AsString()));
    }
}
Json Codec<Color>::Write(const Color& value, Writer&) { return WriteNumbers(value.ToVec4(), 4); }

void Codec<Color32>::Read(Color32& value, const Json& json, Reader& reader) {
    if (json.IsString()) {
        Color color;
        ReadValue(color, json, reader);
        value = Color32::From(color);
    } else {
        // Arrays are in the range 0 to 255 here, unlike those of Color. The default is 255 for the
        // same reason: [255, 0, 0] becomes (1, 0, 0, 1) after the division.
        value = Color32::From(Color::FromVec4(ReadNumbers(Vec4(255), json, reader, 3, 4) / 255.f));
    }
}
Json Codec<Color32>::Write(const Color32& value, Writer&) { return Json::Array{value.r, value.g, value.b, value.a}; }

void Codec<Rect>::Read(Rect& value, const Json& json, Reader& reader) {
    // Sharing Numbers with the animators keeps one order for both, the minimum corner and then the
    // size.
    Numbers<Rect>::Set(value, ReadNumbers({}, json, reader, 4, 4));
}
Json Codec<Rect>::Write(const Rect& value, Writer&) { return WriteNumbers(Numbers<Rect>::Get(value), 4); }

std::int64_t ReadEnumValue(const EnumInfo* names, const Json& json, Reader& reader) {
    // Flags are joined with a bitwise or, so names that stand for 1 and 4 give 5, and an empty
    // array gives 0. Items are read by this same function, so numbers and names may be mixed.
    if (json.IsArray()) {
        std::int64_t flags = 0;
        for (const Json& flag : json.AsArray()) {
            flags |= ReadEnumValue(names, flag, reader);
        }
        return flags;
    }
    // A number is taken as it is, without a check that some name has it. An enumeration without
    // names also ends up here, whatever the JSON holds.
    if (!json.IsString() || !names) {
        return json.AsInteger();
    }
    if (const auto value = names->ValueOf(json.AsString())) {
        return *value;
    }
    // There is no value to return after this, so it has to leave the function.
    reader.Fail(fmt::format("{} has no value \"{}\"", names->TypeName(), json.AsString()));
}

void ReadItems(const Json& json, Reader& reader, const std::function<void(std::size_t, const Json&)>& read) {
    const Json::Array& items = json.AsArray();
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The lambda refers to the loop's own index, so it must run before At returns.
        reader.At(std::to_string(index), [&] { read(index, items[index]); });
    }
}

}  // namespace Engine
