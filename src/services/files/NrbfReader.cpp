/*
 * Parses the bytes of a binary object file into an ObjectGraph in one forward pass. The type of
 * each record decides how the bytes after it are read. Every object becomes a numbered node, and
 * one that lies inside a member or an array slot leaves a Reference in its place. All bytes are
 * taken through one bounds-checked cursor, while limits on values and nesting hold down memory and
 * recursion. A class is described once, by its first object, and later objects look that layout
 * up, so the description has to come before them.
 */
#include <fmt/core.h>

#include <cstring>

#include "services/files/Nrbf.h"

namespace Marlo::Utilities::Nrbf {
namespace {

using Value = ObjectGraph::Value;
using Reference = ObjectGraph::Reference;

/// Objects, members and array slots in one file. A run of nulls takes five bytes however long it is, so the size of the
/// file is no bound on these.
constexpr std::size_t MAX_VALUES = 100'000;
// In bytes, for the names of classes and members. String objects are bounded only by the file.
constexpr std::size_t MAX_NAME_LENGTH = 512;
constexpr int MAX_NESTING = 32;
// Five bytes of seven bits give 35 bits, enough for a 32-bit length; four would give only 28.
constexpr int MAX_LENGTH_BYTES = 5;

/// What the objects of one class have in common.
struct ClassLayout {
    std::string name;
    std::vector<std::string> memberNames;
    // Parallel to memberNames: the same index means the same member.
    std::vector<DeclaredType> memberTypes;
};

// Serves for one file, as ReadGraph moves the graph out. It only views the caller's bytes, which
// must stay alive until then; what enters the graph is copied.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_rest(bytes), m_size(bytes.size()) {}

    ObjectGraph ReadGraph() {
        ReadHeader();
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) {
            ReadObject(type, 0);
        }
        // This waits for the last record because a reference may name an object that comes later
        // in the file.
        m_graph.RequireSoundReferences();
        return std::move(m_graph);
    }

private:
    // The position is the number of bytes taken so far, so it usually points just past the part
    // that was refused.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw SerializationError(fmt::format("Damaged object file at byte {}: {}.", m_size - m_rest.size(), problem));
    }

    // The only place that moves the cursor. The count is compared with what is left before
    // anything is taken, so a failed read leaves the cursor where it was.
    std::string_view ReadBytes(std::uint64_t count) {
        if (count > m_rest.size()) {
            Fail("it ends too early");
        }
        const std::string_view bytes = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return bytes;
    }

    // Copies the value out because it may lie at any alignment. An enum read this way can hold a
    // number that has no enumerator, so whoever uses it must have a branch for unknown values.
    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, ReadBytes(sizeof(T)).data(), sizeof(T));
        return value;
    }

    // Counts are signed in the file. Refusing negative ones here keeps them from turning into huge
    // sizes in the conversion to size_t.
    std::size_t ReadCount() {
        const auto count = Read<std::int32_t>();
        if (count < 0) {
            Fail("a count is negative");
        }
        return count;
    }

    std::string_view ReadString() {
        std::uint64_t length = 0;
        for (int i = 0; i < MAX_LENGTH_BYTES; ++i) {
            const auto byte = Read<std::uint8_t>();
            // Each byte adds seven bits above the earlier ones. For 0xAC 0x02 that is 44, then 2
            // << 7 = 256, so the length is 300. The sum is 64 bits wide because the fifth byte
            // reaches past bit 31.
            length |= static_cast<std::uint64_t>(byte & ~LENGTH_CONTINUES) << (i * LENGTH_BITS);
            if (!(byte & LENGTH_CONTINUES)) {
                return ReadBytes(length);
            }
        }
        Fail("a string's length does not end");
    }

    std::string ReadName() {
        const std::string_view name = ReadString();
        if (name.size() > MAX_NAME_LENGTH) {
            Fail("a name is too long");
        }
        return std::string(name);
    }

    // Call this before making room for the values. A class with three members costs 1 for its
    // first object, 3 for the layout and 3 for the contents; each further object of it costs 4,
    // apart from any objects nested in it.
    void CountValues(std::size_t count) {
        m_valueCount += count;
        if (m_valueCount > MAX_VALUES) {
            Fail("it holds too many values");
        }
    }

    void ReadHeader() {
        if (Read<RecordType>() != RecordType::SerializedStreamHeader) {
            Fail("it has no header");
        }
        // A root number of 0 means that there is no root object, and Root then keeps its initial
        // value.
        if (const auto rootId = Read<std::int32_t>(); rootId != 0) {
            m_graph.Root = Reference{rootId};
        }
        Read<std::int32_t>();  // The header id, which only remote calls use.
        if (Read<std::int32_t>() != MAJOR_VERSION || Read<std::int32_t>() != MINOR_VERSION) {
            Fail("its version is unknown");
        }
    }

    /// The type of the next record. Library records, which may stand before any other, are skipped.
    RecordType NextRecord() {
        auto type = Read<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = Read<RecordType>()) {
            Read<std::int32_t>();
            ReadString();
        }
        return type;
    }

    /// Reads what the format adds to a type of this kind.
    DeclaredType ReadTypeDetails(BinaryType kind) {
        // Whatever follows the kind must be consumed even where it is not kept, or the next read
        // would start in the middle of it. Class names and library numbers are such parts.
        switch (kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return {kind, Read<PrimitiveType>()};
            case BinaryType::SystemClass:
                ReadName();
                return {kind};
            case BinaryType::Class:
                ReadName();
                Read<std::int32_t>();  // Its library.
                return {kind};
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                return {kind};
        }
        Fail("a member's type is unknown");
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Byte:
                return Read<std::uint8_t>();
            case PrimitiveType::Int32:
                return Read<std::int32_t>();
            case PrimitiveType::Double:
                return Read<double>();
            default:
                Fail("a number's type is not supported");
        }
    }

    // Reads what stands in a member or slot whose type is not a bare primitive. A null, a
    // reference or a typed number is complete in itself; any other record is an object in place,
    // one level deeper.
    Value ReadValue(RecordType type, int depth) {
        switch (type) {
            case RecordType::ObjectNull:
                return ObjectGraph::Null();
            case RecordType::MemberReference:
                return Reference{Read<std::int32_t>()};
            case RecordType::MemberPrimitiveTyped:
                return ReadPrimitive(Read<PrimitiveType>());
            default:
                return ReadObject(type, depth + 1);
        }
    }

    Reference ReadObject(RecordType type, int depth) {
        // Each level of nesting is a level of recursion, so this bounds the stack. Depths 0 to 32
        // pass.
        if (depth > MAX_NESTING) {
            Fail("its objects are nested too deeply");
        }
        CountValues(1);
        const auto id = Read<std::int32_t>();
        // The node is read in full before it is inserted, so nested objects enter the graph ahead
        // of the one that holds them, and a repeated number shows up only afterwards.
        if (!m_graph.Nodes.emplace(id, ReadNode(type, id, depth)).second) {
            Fail("two objects have the same number");
        }
        return {id};
    }

    ObjectGraph::Node ReadNode(RecordType type, std::int32_t id, int depth) {
        switch (type) {
            case RecordType::BinaryObjectString:
                return std::string(ReadString());
            case RecordType::ClassWithId:
                // The object's own number has been read already; this second one names the object
                // that described the class.
                return ReadInstance(KnownLayout(Read<std::int32_t>()), depth);
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadInstance(ReadLayout(type, id), depth);
            case RecordType::ArraySinglePrimitive: {
                // The length precedes the number type in the file. It is read in a statement of
                // its own because C++ does not fix the order in which arguments are evaluated.
                const std::size_t length = ReadCount();
                return ReadNumbers(Read<PrimitiveType>(), length);
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return ReadItems(ReadCount(), depth);
            case RecordType::BinaryArray:
                return ReadBinaryArray(depth);
            default:
                Fail("a record is unsupported or out of place");
        }
    }

    const ClassLayout& KnownLayout(std::int32_t id) const {
        const auto layout = m_layouts.find(id);
        if (layout == m_layouts.end()) {
            Fail("an object's class has not been described");
        }
        return layout->second;
    }

    // The parts come in a fixed order: class name, member count, all names, all kinds, then the
    // details of each kind in turn, and a library number for classes that are not system ones.
    const ClassLayout& ReadLayout(RecordType type, std::int32_t id) {
        ClassLayout layout{ReadName(), {}, {}};
        const std::size_t memberCount = ReadCount();
        CountValues(memberCount);
        for (std::size_t i = 0; i < memberCount; ++i) {
            layout.memberNames.push_back(ReadName());
        }
        // This takes all the kind bytes at once, so the cursor already stands at the first detail
        // when the loop body runs.
        for (const char kind : ReadBytes(memberCount)) {
            layout.memberTypes.push_back(ReadTypeDetails(static_cast<BinaryType>(kind)));
        }
        if (type == RecordType::ClassWithMembersAndTypes) {
            Read<std::int32_t>();  // Its library.
        }
        // Stored before the members are read, so that a nested object of the same class can
        // already find it.
        return m_layouts.emplace(id, std::move(layout)).first->second;
    }

    // The layout is a reference into m_layouts. It stays valid while nested objects add their own
    // layouts, because inserting into a std::map moves no elements.
    ObjectGraph::Instance ReadInstance(const ClassLayout& layout, int depth) {
        CountValues(layout.memberNames.size());
        ObjectGraph::Instance instance{layout.name, {}};
        for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
            const DeclaredType type = layout.memberTypes[i];
            // A primitive member is stored as the plain number, with no record type before it.
            const bool isBare = type.Kind == BinaryType::Primitive;
            const Value value = isBare ? ReadPrimitive(type.Primitive) : ReadValue(NextRecord(), depth);
            instance.Members.push_back({layout.memberNames[i], {}, value});
        }
        return instance;
    }

    ObjectGraph::Node ReadBinaryArray(int depth) {
        const auto shape = Read<ArrayType>();
        // The number after the shape is the count of dimensions.
        if ((shape != ArrayType::Single && shape != ArrayType::Jagged) || Read<std::int32_t>() != 1) {
            Fail("an array has several dimensions or does not start at 0");
        }
        const std::size_t length = ReadCount();
        const DeclaredType itemType = ReadTypeDetails(Read<BinaryType>());
        if (itemType.Kind == BinaryType::Primitive) {
            return ReadNumbers(itemType.Primitive, length);
        }
        return ReadItems(length, depth);
    }

    // Arrays of numbers do not go through CountValues: their items take up real bytes, so the
    // file's size bounds them.
    ObjectGraph::Node ReadNumbers(PrimitiveType type, std::size_t length) {
        switch (type) {
            case PrimitiveType::Byte:
                return ReadNumbers<std::uint8_t>(length);
            case PrimitiveType::Double:
                return ReadNumbers<double>(length);
            default:
                Fail("an array's number type is not supported");
        }
    }

    template <class T>
    std::vector<T> ReadNumbers(std::size_t length) {
        // The product is taken in 64 bits: 2,147,483,647 doubles need about 17 billion bytes,
        // which would overflow 32 bits.
        const std::string_view bytes = ReadBytes(std::uint64_t{length} * sizeof(T));  // Checked before allocating.
        std::vector<T> numbers(length);
        bytes.copy(reinterpret_cast<char*>(numbers.data()), bytes.size());
        return numbers;
    }

    ObjectGraph::Array ReadItems(std::size_t length, int depth) {
        CountValues(length);
        std::vector<Value> items;
        while (items.size() < length) {
            const RecordType type = NextRecord();
            if (type != RecordType::ObjectNullMultiple256 && type != RecordType::ObjectNullMultiple) {
                items.push_back(ReadValue(type, depth));
                continue;
            }
            // One record can fill many slots: the short form has a one-byte count, the long form a
            // four-byte one.
            const std::size_t nulls = type == RecordType::ObjectNullMultiple ? ReadCount() : Read<std::uint8_t>();
            // Compared with the slots still free. With 10 slots and 7 filled, a run of 3 fits and
            // a run of 4 fails.
            if (nulls > length - items.size()) {
                Fail("a run of nulls is longer than its array");
            }
            items.resize(items.size() + nulls);
        }
        return {{}, std::move(items)};
    }

    std::string_view m_rest;
    std::size_t m_size;
    std::size_t m_valueCount = 0;
    std::map<std::int32_t, ClassLayout> m_layouts;  ///< By the number of the object that described the class.
    ObjectGraph m_graph;
};

}  // namespace

ObjectGraph Read(std::string_view bytes) { return Reader(bytes).ReadGraph(); }

}  // namespace Marlo::Utilities::Nrbf
