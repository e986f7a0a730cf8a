#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Marlo::Utilities {

/// A binary object file is damaged, or does not hold what was asked for.
class SerializationError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// What a binary object file holds: numbered objects that refer to each other. It is plain data, so reading a file
/// never makes an object of a class that the file names. Every accessor throws a SerializationError on a mismatch.
class ObjectGraph {
public:
    /// The code library that the game's own classes are recorded under. It is not checked on reading.
    static constexpr std::string_view LIBRARY = "Marlo";

    struct Reference {
        std::int32_t Id = 0;
    };
    using Null = std::monostate;
    using Value = std::variant<Null, std::uint8_t, std::int32_t, double, Reference>;

    struct Member {
        std::string Name;
        std::string TypeName;  ///< As the format spells it: "System.Double[]". Only needed for writing.
        Value Content;
    };
    struct Instance {
        std::string ClassName;
        std::vector<Member> Members;

        const Value& operator[](std::string_view memberName) const;
    };
    struct Array {
        std::string ItemTypeName;  ///< Only needed for writing.
        std::vector<Value> Items;
    };
    using Node = std::variant<std::string, std::vector<std::uint8_t>, std::vector<double>, Instance, Array>;

    /// Stores a node under the next free number.
    Reference Add(Node node);
    /// Stores a generic list of objects of one of the game's classes.
    Reference AddList(std::string_view itemClass, std::vector<Value> items);
    static std::string ListClassOf(std::string_view itemClass);

    /// The number that a value holds.
    template <class T>
    static T Number(const Value& value) {
        return Expect<T>(value);
    }
    /// The node that a value refers to.
    template <class T>
    const T& Get(const Value& value) const {
        return Expect<T>(NodeAt(Expect<Reference>(value)));
    }
    const Instance& GetInstance(const Value& value, std::string_view className) const;
    /// The entries in use of a generic list.
    std::span<const Value> GetList(const Value& value, std::string_view itemClass) const;

    /// Refuses any object that is neither of one of these classes nor a list of one.
    void RequireClasses(std::span<const std::string_view> classNames) const;
    /// Refuses references that lead nowhere, in a circle or absurdly deep.
    void RequireSoundReferences() const;

    Value Root;
    std::map<std::int32_t, Node> Nodes;

private:
    template <class T, class Variant>
    static const T& Expect(const Variant& variant) {
        if (const T* held = std::get_if<T>(&variant)) {
            return *held;
        }
        throw SerializationError("A stored value is missing or of the wrong type.");
    }

    const Node& NodeAt(Reference reference) const;
};

}  // namespace Marlo::Utilities
