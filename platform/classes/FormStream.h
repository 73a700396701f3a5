#pragma once
// The stored form description as plain data. The binary reader turns bytes into these nodes
// without touching any object, the writer turns them back into bytes, and the text form parser
// and printer do the same for the human-readable form. Building objects from nodes is the
// builder's job (FormBuilder.h).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pf {

// Value tags of the binary format, one byte each.
enum class ValueType : std::uint8_t {
    Null = 0,        // end of a list
    List = 1,        // values up to Null
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,    // 80-bit floating point
    String = 6,      // length byte + narrow bytes
    Ident = 7,       // length byte + ASCII identifier
    False = 8,
    True = 9,
    Binary = 10,     // 32-bit length + bytes
    Set = 11,        // short strings up to an empty one
    LString = 12,    // 32-bit length + narrow bytes
    Nil = 13,
    Collection = 14, // items, each optionally preceded by an integer order, each a List of properties
    Single = 15,     // 32-bit float
    Currency = 16,   // 64-bit integer scaled by 10,000
    Date = 17,       // 64-bit double, days since 1899-12-30
    WString = 18,    // 32-bit count of UTF-16 units + UTF-16LE
    Int64 = 19,
    Utf8String = 20, // 32-bit length + UTF-8 bytes
};

const char* ValueTypeName(ValueType type);

struct FormValue;
struct FormProperty;

struct CollectionItem {
    bool hasOrder = false;
    std::int64_t order = 0;
    std::vector<FormProperty> properties;
};

struct FormValue {
    ValueType type = ValueType::Null;
    std::size_t offset = 0;  // byte offset of the value's tag in the binary stream
    // Int8..Int64 and Currency (raw, scaled): std::int64_t
    // Extended, Single, Date: long double
    // String, LString, Ident, Utf8String (UTF-8), Binary: std::string (raw bytes)
    // WString: std::u16string
    // Set: std::vector<std::string>
    // List: std::vector<FormValue>
    // Collection: std::vector<CollectionItem>
    std::variant<std::monostate, std::int64_t, long double, std::string, std::u16string,
                 std::vector<std::string>, std::vector<FormValue>, std::vector<CollectionItem>>
        data;
};

struct FormProperty {
    std::string name;  // dotted for nested objects: "Font.Name"
    std::size_t offset = 0;
    FormValue value;
};

struct FormNode {
    std::string className;
    std::string name;
    std::uint8_t flags = 0;  // 1 inherited, 2 child position given, 4 inline
    std::int64_t childPos = 0;
    std::size_t offset = 0;
    std::vector<FormProperty> properties;
    std::vector<FormNode> children;
};

// Limits that keep hostile input bounded.
inline constexpr int kMaxNesting = 64;  // components, lists and collections combined

// Binary stream ("TPF0" + root component). Throws EReadError naming component path,
// property and byte offset. Lengths are checked against the bytes left before anything is
// allocated; UTF-8 and UTF-16 string values must be well formed.
FormNode ReadFormStream(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> WriteFormStream(const FormNode& root);

// Text form. ParseFormText throws EParserError naming line and column.
FormNode ParseFormText(std::string_view text);
std::string PrintFormText(const FormNode& root);

}  // namespace pf
