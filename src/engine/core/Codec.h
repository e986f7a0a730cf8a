/*
 * Chooses at compile time how each type is converted to and from JSON. ReadValue and WriteValue
 * pick the Codec for the static type, and codecs of containers call them again for their items, so
 * nested types need no code of their own. Reading fills an existing value, which lets a codec keep
 * parts that the JSON leaves out. References and owned or shared objects are handed to the Reader
 * and Writer, while Numbers offers a separate view of a value as plain floats.
 */
#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Reader.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

// Needed only for types that reach the general Codec and lack a JSON method of their own.
template <class T>
const TypeInfo& TypeOf();

/// How a type is read from and written to JSON. This general form serves reflected classes, and classes
/// with a form of their own: `void ReadJson(const Json&, Reader&)` and `Json WriteJson(Writer&) const`.
template <class T>
struct Codec {
    static void Read(T& value, const Json& json, Reader& reader) {
        // Reading and writing are decided separately, so a class with just one of the two methods
        // uses reflection for the other direction. A WriteJson that is not const does not match
        // below, and reflection is then used without any error.
        if constexpr (requires { value.ReadJson(json, reader); }) {
            value.ReadJson(json, reader);
        } else {
            TypeOf<T>().Read(value, json, reader);
        }
    }
    static Json Write(const T& value, Writer& writer) {
        if constexpr (requires { value.WriteJson(writer); }) {
            return value.WriteJson(writer);
        } else {
            return TypeOf<T>().Write(value, writer);
        }
    }
};

template <class T>
void ReadValue(T& value, const Json& json, Reader& reader) {
    Codec<T>::Read(value, json, reader);
}

template <class T>
Json WriteValue(const T& value, Writer& writer) {
    return Codec<T>::Write(value, writer);
}

// A specialisation must be declared before its first use, or the general Codec would be
// instantiated for the type. The bodies are ordinary functions, defined once in the source file.
#define ENGINE_DECLARE_CODEC(T)                     \
    template <>                                     \
    struct Codec<T> {                               \
        static void Read(T&, const Json&, Reader&); \
        static Json Write(const T&, Writer&);       \
    }

// A vector is an array, or one number for all its parts; a Vec3 given two numbers keeps its z.
// A rotation is its Euler angles, or its roll alone. A colour is "#rrggbb[aa]" or an array.
ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Json);
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Vec4);
ENGINE_DECLARE_CODEC(IVec2);
ENGINE_DECLARE_CODEC(Quat);
ENGINE_DECLARE_CODEC(Color);
ENGINE_DECLARE_CODEC(Color32);
ENGINE_DECLARE_CODEC(Rect);
#undef ENGINE_DECLARE_CODEC

// Serves all integer types but bool, whose full specialisation above takes precedence.
template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        const std::int64_t number = json.AsInteger();
        // Casting there and back shows whether a narrower type holds the number: 300 becomes 44 in
        // eight unsigned bits, which differs, so it is refused and the old value stays.
        if (static_cast<std::int64_t>(static_cast<T>(number)) != number) {
            reader.Fail("the number is out of range");
        }
        value = static_cast<T>(number);
    }
    static Json Write(T value, Writer&) { return value; }
};

/// A number, a name, or an array of names for flags.
std::int64_t ReadEnumValue(const EnumInfo* names, const Json& json, Reader& reader);

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Json& json, Reader& reader) {
        const EnumInfo* names = nullptr;
        // Without a description the pointer stays null, and ReadEnumValue then accepts only what
        // can be read as an integer.
        if constexpr (NamedEnum<E>) {
            names = &DescribeEnum(value);
        }
        value = static_cast<E>(ReadEnumValue(names, json, reader));
    }
    // Names are accepted when reading but never written. Renaming a value leaves written data
    // readable, while renumbering it changes what that data means.
    static Json Write(E value, Writer&) { return static_cast<std::int64_t>(value); }
};

/// Calls `read` for each item of a JSON array, with its index as the place.
void ReadItems(const Json& json, Reader& reader, const std::function<void(std::size_t, const Json&)>& read);

// The value type is named instead of deduced, so the right codec is chosen even if iterating gives
// a proxy for the item.
template <class Range>
Json WriteItems(const Range& items, Writer& writer) {
    Json json = Json::Array();
    for (const auto& item : items) {
        json.Add(WriteValue<typename Range::value_type>(item, writer));
    }
    return json;
}

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& items, const Json& json, Reader& reader) {
        // Clearing first gives every item a fresh default, so nothing of the old items shows
        // through where the JSON is silent. Sizing the vector once, before any item is read, keeps
        // items from moving while others are filled.
        items.clear();
        items.resize(json.AsArray().size());
        ReadItems(json, reader, [&](std::size_t index, const Json& item) {
            // The items of a vector of bool are packed bits, to which the bool& of ReadValue
            // cannot bind.
            if constexpr (std::same_as<T, bool>) {
                items[index] = item.AsBool();
            } else {
                ReadValue(items[index], item, reader);
            }
        });
    }
    static Json Write(const std::vector<T>& items, Writer& writer) { return WriteItems(items, writer); }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& items, const Json& json, Reader& reader) {
        // Unlike a vector, the array is not reset, so each item is read over its present value.
        if (json.AsArray().size() != N) {
            reader.Fail("expected " + std::to_string(N) + " items");
        }
        ReadItems(json, reader, [&](std::size_t index, const Json& item) { ReadValue(items[index], item, reader); });
    }
    static Json Write(const std::array<T, N>& items, Writer& writer) { return WriteItems(items, writer); }
};

/// A JSON object. Its keys may be texts, numbers or enumerations.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    static void Read(std::map<Key, T, Less>& map, const Json& json, Reader& reader) {
        map.clear();
        for (const auto& member : json.AsObject()) {
            reader.At(member.first, [&] {
                Key key{};
                if constexpr (std::same_as<Key, std::string>) {
                    key = member.first;
                } else {
                    // JSON keys are always text, so a key is first parsed as JSON: "3" becomes the
                    // number 3. A bare name does not parse and stays text, which is how an
                    // enumeration's key can be given by name.
                    ReadValue(key, Json::TryParse(member.first).value_or(member.first), reader);
                }
                // Two texts may mean the same key, such as a name and its number; the later is
                // then read over the value of the earlier.
                ReadValue(map[key], member.second, reader);
            });
        }
    }
    static Json Write(const std::map<Key, T, Less>& map, Writer& writer) {
        Json json = Json::Members();
        for (const auto& [key, value] : map) {
            const Json name = WriteValue(key, writer);
            // A key that is not text is stored as its JSON text, 3 as "3", which Read parses back.
            json.Set(name.IsString() ? name.AsString() : name.Dump(), WriteValue(value, writer));
        }
        return json;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
        if (json.IsNull()) {
            value.reset();
        } else {
            // A value that is present is read in place and may keep parts that the JSON omits; an
            // empty one starts from its default.
            ReadValue(value ? *value : value.emplace(), json, reader);
        }
    }
    static Json Write(const std::optional<T>& value, Writer& writer) {
        return value ? WriteValue(*value, writer) : Json();
    }
};

// Passed to the Reader as a plain function pointer, so that code which does not know T can still
// test an object for it.
template <class T>
bool IsInstanceOf(Object& object) {
    return dynamic_cast<T*>(&object) != nullptr;
}

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Json& json, Reader& reader) {
        // The setter holds the address of the reference, which therefore has to stay where it is
        // until the setter has been called. An object of another type would leave the reference
        // null.
        reader.ReadReference(json, typeid(T), &IsInstanceOf<T>,
                             [&ref](Object* object) { ref = dynamic_cast<T*>(object); });
    }
    static Json Write(const Ref<T>& ref, Writer& writer) {
        // The cast looks at the object's actual type, so T may be an interface that does not
        // itself derive from Object.
        return writer.WriteReference(dynamic_cast<Object*>(ref.Get()));
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& object, const Json& json, Reader& reader) {
        // This cast checks nothing; it depends on ReadShared applying the test that it is given.
        object = std::static_pointer_cast<T>(reader.ReadShared(json, typeid(T), &IsInstanceOf<T>));
    }
    static Json Write(const std::shared_ptr<T>& object, Writer& writer) { return writer.WriteShared(object); }
};

template <class T>
struct Codec<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& object, const Json& json, Reader& reader) {
        // The new object is read before the old one is destroyed, so an exception while reading
        // leaves the old one in place.
        object.reset(static_cast<T*>(reader.ReadOwned(json, typeid(T), &IsInstanceOf<T>).release()));
    }
    static Json Write(const std::unique_ptr<T>& object, Writer& writer) { return writer.WriteOwned(object.get()); }
};

/// A value seen as up to four numbers, which is how animators key it.
template <class T>
struct Numbers {
    // Zero marks a type that cannot be seen as numbers; Get then gives zeros and Set does nothing.
    static constexpr int Count() {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return 1;
        } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>) {
            return T::length();
        } else {
            return std::same_as<T, Color> || std::same_as<T, Rect> ? 4 : 0;
        }
    }

    static Vec4 Get([[maybe_unused]] const T& value) {
        Vec4 numbers{0};
        if constexpr (Count() == 1) {
            numbers.x = static_cast<float>(value);
        } else if constexpr (std::same_as<T, Color>) {
            numbers = value.ToVec4();
        } else if constexpr (std::same_as<T, Rect>) {
            numbers = {value.Min(), value.Size()};
        } else if constexpr (Count() > 1) {
            // Relies on the parts lying next to each other in memory, in the order x, y, z, w.
            std::copy_n(&value.x, Count(), &numbers.x);
        }
        return numbers;
    }

    static void Set([[maybe_unused]] T& value, [[maybe_unused]] Vec4 numbers) {
        // Has to come before the test for a count of one, which also holds for floats and would
        // round them.
        if constexpr (std::is_floating_point_v<T>) {
            value = numbers.x;
        } else if constexpr (Count() == 1) {
            // Rounds to the nearest, halves away from zero, where a bare cast would cut off: 2.6
            // gives 3. A bool thus turns true at 0.5.
            value = static_cast<T>(std::lround(numbers.x));
        } else if constexpr (std::same_as<T, Color> || std::same_as<T, Rect>) {
            value = {numbers.x, numbers.y, numbers.z, numbers.w};
        } else if constexpr (Count() > 1) {
            // Surplus numbers are dropped, so a Vec2 takes only x and y.
            value = T(numbers);
        }
    }
};

}  // namespace Engine
