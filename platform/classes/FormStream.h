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
    std::size_t offset = 0;  // byte offset of the item's first byte (its order or List tag)
    std::vector<FormProperty> properties;
    friend bool operator==(const CollectionItem&, const CollectionItem&) = default;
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
    friend bool operator==(const FormValue&, const FormValue&) = default;
};

struct FormProperty {
    std::string name;  // dotted for nested objects: "Font.Name"
    std::size_t offset = 0;  // byte offset of the name's length byte
    FormValue value;
    friend bool operator==(const FormProperty&, const FormProperty&) = default;
};

// The bits of a component's flags, as the binary stream has them in the low half of the byte
// before its class name.
namespace ComponentFlag {
inline constexpr std::uint8_t kInherited = 1;
inline constexpr std::uint8_t kChildPos = 2;  // a child position follows
inline constexpr std::uint8_t kInline = 4;
}  // namespace ComponentFlag

// Whether flags are ones a component may have: no other bit, and not inherited and inline at once.
constexpr bool ValidComponentFlags(std::uint8_t flags) {
    using namespace ComponentFlag;
    return (flags & ~(kInherited | kChildPos | kInline)) == 0 && (flags & (kInherited | kInline)) != (kInherited | kInline);
}

struct FormNode {
    std::string className;
    std::string name;
    std::uint8_t flags = 0;  // ComponentFlag bits
    std::int64_t childPos = 0;
    std::size_t offset = 0;  // byte offset of the component's first byte (flags or class name)
    std::vector<FormProperty> properties;
    std::vector<FormNode> children;
    // Offsets are compared too.
    friend bool operator==(const FormNode&, const FormNode&) = default;
};

// Limits that keep hostile input bounded.
inline constexpr int kMaxNesting = 64;  // components, lists and collections combined

// The narrowest of Int8, Int16, Int32 and Int64 that holds `value`.
inline ValueType SmallestIntegerType(std::int64_t value) {
    if (value >= -0x80 && value <= 0x7F) return ValueType::Int8;
    if (value >= -0x8000 && value <= 0x7FFF) return ValueType::Int16;
    if (value >= -0x7FFFFFFFLL - 1 && value <= 0x7FFFFFFF) return ValueType::Int32;
    return ValueType::Int64;
}

// How messages name a component in a path: its name, or "(TClass)" when it has none.
inline std::string ComponentLabel(const FormNode& node) {
    return node.name.empty() ? "(" + node.className + ")" : node.name;
}

// A name in a form stream: a letter or '_', then letters, digits and '_'. With `dotted`,
// several such names joined by '.' (property paths, references to another form's components).
inline bool IsFormIdent(std::string_view text, bool dotted) {
    bool atStart = true;
    for (char c : text) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (letter || (!atStart && c >= '0' && c <= '9')) {
            atStart = false;
        } else if (c == '.' && dotted && !atStart) {
            atStart = true;
        } else {
            return false;
        }
    }
    return !atStart;
}

// The words the text form reads as values of their own, which an Ident value therefore cannot
// spell: True, False, nil.
inline bool IsReservedValueWord(std::string_view text) {
    return text == "True" || text == "False" || text == "nil";
}

// Binary stream ("TPF0" + root component). Throws EReadError naming component path,
// property and byte offset. Lengths are checked against the bytes left before anything is
// allocated; UTF-8 and UTF-16 string values must be well formed. The stream must end with the
// root component: trailing bytes are an error. Besides the layout, the reader insists on what
// the text form needs to print every stream it accepts: class, component (may be empty),
// property, set element and Ident names are identifiers (IsFormIdent; property names and
// Idents dotted, Idents not a reserved word), floating-point values are finite and Extended
// values canonically encoded, component flags are 0, 1 or 4 plus 2, child positions and
// collection orders are Int8..Int32.
FormNode ReadFormStream(std::span<const std::uint8_t> bytes);
// Throws EConvertError (naming component path and property) for a node the reader would not
// accept back: an integer that does not fit its tag, data of the wrong kind for the tag,
// names that break the rules above, overlong short strings, too deep nesting.
std::vector<std::uint8_t> WriteFormStream(const FormNode& root);

// Text form. ParseFormText throws EParserError naming line and column (1-based; columns count
// bytes). Offsets in nodes parsed from text are 0. PrintFormText throws EConvertError for a
// node it cannot express (a Null value, a non-finite float).
FormNode ParseFormText(std::string_view text);
std::string PrintFormText(const FormNode& root);

}  // namespace pf
