#pragma once

#include <bit>
#include <string>
#include <string_view>

#include "services/files/ObjectGraph.h"

/// The published binary object format MS-NRBF, as far as the game's files need it: classes that record their member
/// types, strings, arrays of one dimension, and bytes, 32-bit integers and doubles.
namespace Marlo::Utilities::Nrbf {

/// Trusts nothing in the bytes: whatever is cut short, oversized, circular or unsupported throws a SerializationError.
ObjectGraph Read(std::string_view bytes);

std::string Write(const ObjectGraph& graph);

// The format's own codes, for the reader and the writer.

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;

// A string's length is stored seven bits a byte, lowest first.
constexpr int LENGTH_BITS = 7;
constexpr std::uint8_t LENGTH_CONTINUES = 0x80;

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t { None = 0, Byte = 2, Double = 6, Int32 = 8 };

enum class ArrayType : std::uint8_t { Single, Jagged };

/// The declared type of a member or of an array's items.
struct DeclaredType {
    BinaryType Kind = BinaryType::Object;
    PrimitiveType Primitive = PrimitiveType::None;  ///< For Primitive and PrimitiveArray.
};

}  // namespace Marlo::Utilities::Nrbf
