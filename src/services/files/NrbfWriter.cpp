/*
 * Turns an ObjectGraph into the bytes of a binary object file. The header names the root, a
 * library record follows, then come the nodes from the highest number to the lowest, and an end
 * mark. Objects are never nested: members and slots refer to them by number. The first object
 * written of a class carries its description and later ones point back to it, so the records
 * cannot be reordered freely.
 */
#include <ranges>

#include "services/files/Nrbf.h"

namespace Marlo::Utilities::Nrbf {
namespace {

using Value = ObjectGraph::Value;
using Reference = ObjectGraph::Reference;

// Fills the header id, which the reader skips.
constexpr std::int32_t NO_HEADER_ID = -1;

// Decides both the record type of a class and whether a library number goes with it.
bool IsSystemClass(std::string_view name) { return name.starts_with("System."); }

// Maps a type name to its kind in the format. Names outside the table count as classes, told apart
// by their prefix.
DeclaredType TypeNamed(std::string_view name) {
    static const std::map<std::string_view, DeclaredType> builtIn{
        {"System.Byte", {BinaryType::Primitive, PrimitiveType::Byte}},
        {"System.Int32", {BinaryType::Primitive, PrimitiveType::Int32}},
        {"System.Double", {BinaryType::Primitive, PrimitiveType::Double}},
        {"System.Byte[]", {BinaryType::PrimitiveArray, PrimitiveType::Byte}},
        {"System.Double[]", {BinaryType::PrimitiveArray, PrimitiveType::Double}},
        {"System.String", {BinaryType::String}},
        {"System.Object", {BinaryType::Object}},
    };
    if (const auto found = builtIn.find(name); found != builtIn.end()) {
        return found->second;
    }
    return {IsSystemClass(name) ? BinaryType::SystemClass : BinaryType::Class};
}

/// Writes every node as a record of its own, with references in between.
class Writer {
public:
    // Call it once per Writer, since it moves the bytes out and the described classes stay behind.
    std::string WriteGraph(const ObjectGraph& graph) {
        const auto* root = std::get_if<Reference>(&graph.Root);
        // 0 stands for no root, which is how the reader takes it.
        Write(RecordType::SerializedStreamHeader, root ? root->Id : 0, NO_HEADER_ID, MAJOR_VERSION, MINOR_VERSION);

        // One above the highest node number, so it cannot clash with an object: nodes 1 to 7 give
        // 8.
        m_libraryId = graph.Nodes.empty() ? 1 : graph.Nodes.rbegin()->first + 1;
        Write(RecordType::BinaryLibrary, m_libraryId);
        WriteString(ObjectGraph::LIBRARY);

        // A graph is built from its leaves up, so this puts the root first.
        for (const auto& numbered : graph.Nodes | std::views::reverse) {
            std::visit([&](const auto& node) { WriteNode(numbered.first, node); }, numbered.second);
        }
        Write(RecordType::MessageEnd);
        return std::move(m_bytes);
    }

private:
    // Appends each argument separately, so there is no padding, and its type alone sets its width.
    // A record type with an int32 number takes five bytes; passing a size_t by mistake would write
    // eight.
    template <class... Numbers>
    void Write(Numbers... numbers) {
        (m_bytes.append(reinterpret_cast<const char*>(&numbers), sizeof(numbers)), ...);
    }

    static std::int32_t CountOf(const auto& items) { return static_cast<std::int32_t>(items.size()); }

    void WriteString(std::string_view text) {
        std::size_t length = text.size();
        // For 300 the first byte is 0xAC, the low seven bits with the continue bit set, and 300 >>
        // 7 leaves 2 for the last byte. Lengths up to 127 take a single byte.
        for (; length >= LENGTH_CONTINUES; length >>= LENGTH_BITS) {
            Write(static_cast<std::uint8_t>(length | LENGTH_CONTINUES));
        }
        Write(static_cast<std::uint8_t>(length));
        m_bytes += text;
    }

    // Must write exactly what ReadTypeDetails consumes. Strings and plain objects add nothing.
    void WriteTypeDetails(std::string_view typeName) {
        const DeclaredType type = TypeNamed(typeName);
        if (type.Primitive != PrimitiveType::None) {
            Write(type.Primitive);
        } else if (type.Kind == BinaryType::SystemClass) {
            WriteString(typeName);
        } else if (type.Kind == BinaryType::Class) {
            WriteString(typeName);
            Write(m_libraryId);
        }
    }

    // The declared type decides the form, and the value has to match it: std::get throws
    // std::bad_variant_access if, say, a System.Int32 member holds a double.
    void WriteValue(const Value& value, std::string_view typeName) {
        const DeclaredType type = TypeNamed(typeName);
        if (type.Kind != BinaryType::Primitive) {
            if (std::holds_alternative<ObjectGraph::Null>(value)) {
                Write(RecordType::ObjectNull);
            } else {
                Write(RecordType::MemberReference, std::get<Reference>(value).Id);
            }
        } else if (type.Primitive == PrimitiveType::Byte) {
            Write(std::get<std::uint8_t>(value));
        } else if (type.Primitive == PrimitiveType::Int32) {
            Write(std::get<std::int32_t>(value));
        } else {
            Write(std::get<double>(value));
        }
    }

    void WriteNode(std::int32_t id, const std::string& text) {
        Write(RecordType::BinaryObjectString, id);
        WriteString(text);
    }

    // Any item type other than double is labelled as bytes.
    template <class Number>
    void WriteNode(std::int32_t id, const std::vector<Number>& numbers) {
        const auto type = std::is_same_v<Number, double> ? PrimitiveType::Double : PrimitiveType::Byte;
        Write(RecordType::ArraySinglePrimitive, id, CountOf(numbers), type);
        m_bytes.append(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(Number));
    }

    void WriteNode(std::int32_t id, const ObjectGraph::Array& array) {
        const auto shape = array.ItemTypeName.ends_with("[]") ? ArrayType::Jagged : ArrayType::Single;
        // A named int32 so that Write gives it four bytes.
        const std::int32_t rank = 1;
        Write(RecordType::BinaryArray, id, shape, rank, CountOf(array.Items), TypeNamed(array.ItemTypeName).Kind);
        WriteTypeDetails(array.ItemTypeName);
        // Items of a primitive type are written bare, others as null or reference records.
        for (const Value& item : array.Items) {
            WriteValue(item, array.ItemTypeName);
        }
    }

    void WriteNode(std::int32_t id, const ObjectGraph::Instance& instance) {
        // Nodes run downwards, so with objects 2 and 5 of one class, 5 carries the description and
        // 2 refers to it. Only values follow for object 2, so all objects of a class need the same
        // members in the same order.
        if (const auto [described, isNew] = m_describedClasses.emplace(instance.ClassName, id); isNew) {
            DescribeClass(id, instance);
        } else {
            Write(RecordType::ClassWithId, id, described->second);
        }
        for (const ObjectGraph::Member& member : instance.Members) {
            WriteValue(member.Content, member.TypeName);
        }
    }

    void DescribeClass(std::int32_t id, const ObjectGraph::Instance& instance) {
        const bool isSystem = IsSystemClass(instance.ClassName);
        Write(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        WriteString(instance.ClassName);
        Write(CountOf(instance.Members));
        for (const ObjectGraph::Member& member : instance.Members) {
            WriteString(member.Name);
        }
        // All kinds come before all details, so this takes two loops. An int32 and a string member
        // give the kinds 0 and 1, then a single detail, 8, for the int32.
        for (const ObjectGraph::Member& member : instance.Members) {
            Write(TypeNamed(member.TypeName).Kind);
        }
        for (const ObjectGraph::Member& member : instance.Members) {
            WriteTypeDetails(member.TypeName);
        }
        if (!isSystem) {
            Write(m_libraryId);
        }
    }

    std::string m_bytes;
    std::int32_t m_libraryId = 0;
    std::map<std::string, std::int32_t> m_describedClasses;  ///< The first object of each class.
};

}  // namespace

std::string Write(const ObjectGraph& graph) { return Writer().WriteGraph(graph); }

}  // namespace Marlo::Utilities::Nrbf
