// Binary form stream -> nodes. Every fault names where it was found: the path of the component
// being read, the property (collection items as "Panels[2].Width") and the byte offset of the
// item that is wrong; for a truncated item, the offset where that item starts.
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "classes/FormStream.h"
#include "system/CodePage.h"
#include "system/Exception.h"

namespace pf {

// The reader passes these names on as the item in its messages, as in "truncated UTF-16 string".
const char* ValueTypeName(ValueType type) {
    switch (type) {
    case ValueType::Null: return "end of list";
    case ValueType::List: return "list";
    case ValueType::Int8: return "8-bit integer";
    case ValueType::Int16: return "16-bit integer";
    case ValueType::Int32: return "32-bit integer";
    case ValueType::Extended: return "extended float";
    case ValueType::String: return "string";
    case ValueType::Ident: return "identifier";
    case ValueType::False: return "False";
    case ValueType::True: return "True";
    case ValueType::Binary: return "binary data";
    case ValueType::Set: return "set";
    case ValueType::LString: return "long string";
    case ValueType::Nil: return "nil";
    case ValueType::Collection: return "collection";
    case ValueType::Single: return "single float";
    case ValueType::Currency: return "currency";
    case ValueType::Date: return "date";
    case ValueType::WString: return "UTF-16 string";
    case ValueType::Int64: return "64-bit integer";
    case ValueType::Utf8String: return "UTF-8 string";
    }
    return "unknown value";
}

namespace {

// Extended() copies ten raw bytes into a long double, so the build must stop where that type has
// another layout, such as a plain 64-bit double with 53 digits.
static_assert(std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= 10,
              "Extended values are copied as the x87 80-bit format");

// ReadValue holds a raw byte against this bound before casting it to ValueType. A type with a
// higher tag must move the bound, or its values are refused as unknown.
constexpr std::uint8_t kLastTag = static_cast<std::uint8_t>(ValueType::Utf8String);

// Two digits, from the low eight bits only: 10 gives "0x0A".
std::string Hex(unsigned byte) {
    const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[(byte >> 4) & 15] + digits[byte & 15];
}

// A name from the stream for a message: printable ASCII kept, other bytes as \xNN.
std::string Quoted(std::string_view text) {
    std::string out = "'";
    // The unsigned type matters: with a signed char, bytes from 0x80 up would be negative and Hex
    // would be handed a sign-extended number.
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F)
            out += static_cast<char>(c);
        else
            out += "\\x" + Hex(c).substr(2);
    }
    return out + "'";
}

// Int64 is left out, so a child position or an item order stored with that tag is refused.
bool IsSmallIntegerTag(std::uint8_t tag) {
    return tag == static_cast<std::uint8_t>(ValueType::Int8) ||
           tag == static_cast<std::uint8_t>(ValueType::Int16) ||
           tag == static_cast<std::uint8_t>(ValueType::Int32);
}

// A single forward pass by recursive descent. Each read method leaves pos_ just after what it
// consumed. Faults throw from any depth, so path_, property_ and depth_ are put back only on the
// normal way out, and a Reader that has failed must not be used again.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    FormNode ReadStream() {
        // The size is tested first because memcmp reads four bytes; a shorter input gets the same
        // message as a wrong signature.
        if (bytes_.size() < 4 || std::memcmp(bytes_.data(), "TPF0", 4) != 0)
            Fail("missing signature 'TPF0'", 0);
        pos_ = 4;
        FormNode root = ReadComponent();
        if (pos_ != bytes_.size()) Fail("unexpected data after the root component", pos_);
        return root;
    }

private:
    std::span<const std::uint8_t> bytes_;
    // Never passes bytes_.size(); the subtractions in Need and Count32 would wrap round otherwise.
    std::size_t pos_ = 0;
    std::string path_;      // the components being read, joined by '.'
    std::string property_;  // the property being read; empty between properties
    // Components, lists and collections share this one count, since all three recurse and may
    // contain one another or themselves.
    int depth_ = 0;

    // With path_ "Form1.Button1" and property_ "Width" the message reads "Form1.Button1.Width: ...
    // at offset 57"; with both empty it starts with the fault itself.
    [[noreturn]] void Fail(const std::string& what, std::size_t at) const {
        std::string where = path_;
        if (!property_.empty()) where += (where.empty() ? "" : ".") + property_;
        std::string message = where.empty() ? what : where + ": " + what;
        throw EReadError(AnsiString(message + " at offset " + std::to_string(at)));
    }

    // Bounds the recursion, and so the stack a stream can use. Exactly kMaxNesting levels pass and
    // one more fails. Each caller lowers depth_ itself when it finishes.
    void Enter(std::size_t at) {
        if (++depth_ > kMaxNesting)
            Fail("nesting deeper than " + std::to_string(kMaxNesting) + " levels", at);
    }

    // Makes sure `count` more bytes exist; `what` starting at `at` is the item they belong to.
    void Need(std::size_t count, const std::string& what, std::size_t at) const {
        // Compares with the bytes left instead of adding count to pos_, a sum that could overflow.
        if (bytes_.size() - pos_ < count) Fail("truncated " + what, at);
    }

    std::uint8_t Peek(const std::string& what, std::size_t at) const {
        Need(1, what, at);
        return bytes_[pos_];
    }

    // A little-endian unsigned field of `size` bytes.
    std::uint64_t Fixed(std::size_t size, const std::string& what, std::size_t at) {
        Need(size, what, at);
        std::uint64_t value = 0;
        // Each byte is widened to 64 bits before the shift, which goes up to 56. The bytes 34 12
        // give 0x1234 on a host of any byte order.
        for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
        pos_ += size;
        return value;
    }

    std::string Take(std::size_t count, const std::string& what, std::size_t at) {
        // Checked before the string is built, so a false length allocates nothing.
        Need(count, what, at);
        std::string out(reinterpret_cast<const char*>(bytes_.data() + pos_), count);
        pos_ += count;
        return out;
    }

    // A 32-bit count of `unit`-byte elements that must fit in the bytes left.
    std::size_t Count32(std::size_t unit, const std::string& what, std::size_t at) {
        std::uint64_t count = Fixed(4, what, at);
        // Dividing the bytes left avoids an overflowing product. With 5 bytes left and a unit of
        // 2, a count of 2 fits and 3 is refused. Callers can therefore allocate by the count: it
        // never asks for more than the input holds.
        if (count > (bytes_.size() - pos_) / unit) Fail("truncated " + what, at);
        return static_cast<std::size_t>(count);
    }

    std::string ShortString(const std::string& what, std::size_t at) {
        std::size_t length = Fixed(1, what, at);
        return Take(length, what, at);
    }

    std::string Name(const std::string& what, bool dotted, bool mayBeEmpty) {
        std::size_t at = pos_;
        std::string name = ShortString(what, at);
        // An empty name gets through only where the caller uses it as an end mark or allows an
        // unnamed component. The offset reported is that of the length byte.
        if (!(mayBeEmpty && name.empty()) && !IsFormIdent(name, dotted))
            Fail("bad " + what + " " + Quoted(name), at);
        return name;
    }

    std::int64_t Integer(ValueType type, const std::string& what, std::size_t at) {
        // The cast to the narrow signed type extends the sign: the byte FF becomes -1, not 255.
        // The default serves Int64 and Currency, whose 64 bits are kept as a plain integer without
        // scaling.
        switch (type) {
        case ValueType::Int8: return static_cast<std::int8_t>(Fixed(1, what, at));
        case ValueType::Int16: return static_cast<std::int16_t>(Fixed(2, what, at));
        case ValueType::Int32: return static_cast<std::int32_t>(Fixed(4, what, at));
        default: return static_cast<std::int64_t>(Fixed(8, what, at));
        }
    }

    // Int8, Int16 or Int32 with its tag: child positions and collection item orders.
    std::int64_t SmallInteger(const std::string& what) {
        std::size_t at = pos_;
        std::uint8_t tag = Fixed(1, what, at);
        if (!IsSmallIntegerTag(tag))
            Fail("expected an integer " + what + ", found tag " + Hex(tag), at);
        return Integer(static_cast<ValueType>(tag), what, at);
    }

    // Takes float and double; widening either to long double loses nothing.
    template <class Float>
    long double Finite(Float value, const std::string& what, std::size_t at) const {
        if (!std::isfinite(value)) Fail("non-finite " + what, at);
        return value;
    }

    long double Extended(const std::string& what, std::size_t at) {
        Need(10, what, at);
        // The mantissa comes first, then two bytes with sign and exponent. The mask drops the sign
        // for the checks only; the copy below keeps it. For 1.0 the exponent is 3FFF and the top
        // mantissa bit is set, which agree; zero has both clear. An exponent of 3FFF with that bit
        // clear is refused.
        std::uint64_t mantissa = Fixed(8, what, at);
        unsigned exponent = Fixed(2, what, at) & 0x7FFF;
        if (exponent == 0x7FFF) Fail("non-finite " + what, at);
        // The explicit integer bit must agree with the exponent (no unnormals, pseudo-denormals).
        if ((mantissa >> 63) != (exponent != 0 ? 1u : 0u)) Fail("non-canonical " + what, at);
        long double value = 0;
        std::memcpy(&value, bytes_.data() + pos_ - 10, 10);  // the host is little-endian x87
        return value;
    }

    // The order in the stream is an optional flags byte and child position, class name, component
    // name, properties, children, and a closing zero byte.
    FormNode ReadComponent() {
        FormNode node;
        node.offset = pos_;
        Enter(node.offset);
        std::uint8_t first = Peek("component", node.offset);
        // Without flags this byte is the length of the class name and stays unread for Name. So
        // 0xF2 means flags 2, while 0x07 starts a seven-letter name.
        if ((first & 0xF0) == 0xF0) {
            ++pos_;
            node.flags = first & 0x0F;
            if (!ValidComponentFlags(node.flags)) Fail("bad component flags " + Hex(node.flags), node.offset);
            if (node.flags & ComponentFlag::kChildPos) node.childPos = SmallInteger("child position");
        }
        node.className = Name("class name", false, false);
        node.name = Name("component name", false, true);
        const std::string outer = path_;
        // Extended only once both names are read, so a fault in either is reported under the
        // parent's path.
        path_ += (path_.empty() ? "" : ".") + ComponentLabel(node);
        ReadProperties(node.properties);
        while (Peek("component", node.offset) != 0) node.children.push_back(ReadComponent());
        // Steps over the zero byte that ended the loop. It cannot be mistaken for a child, because
        // a class name may not be empty.
        ++pos_;
        path_ = outer;
        --depth_;
        return node;
    }

    // Properties up to an empty name; property_ holds a prefix for collection items.
    void ReadProperties(std::vector<FormProperty>& properties) {
        // Empty for a component's own properties, and something like "Panels[2]" for a collection
        // item.
        const std::string prefix = property_;
        for (;;) {
            FormProperty property;
            property.offset = pos_;
            property.name = Name("property name", true, true);
            if (property.name.empty()) return;
            property_ = prefix.empty() ? property.name : prefix + "." + property.name;
            property.value = ReadValue();
            // Put back before the next name is read, so that a bad name is not blamed on the
            // property before it.
            property_ = prefix;
            // A name that occurs twice gives two entries, in stream order.
            properties.push_back(std::move(property));
        }
    }

    FormValue ReadValue() {
        FormValue value;
        // The offset of the tag, which every truncation inside a simple value reports, however far
        // into the value the input ends.
        const std::size_t at = value.offset = pos_;
        std::uint8_t tag = Fixed(1, "value", at);
        if (tag > kLastTag) Fail("unknown value tag " + Hex(tag), at);
        value.type = static_cast<ValueType>(tag);
        const std::string what = ValueTypeName(value.type);
        switch (value.type) {
        // ReadList and ReadCollection consume their own end tags, so one that arrives here stands
        // where a property's value should be.
        case ValueType::Null: Fail("misplaced end-of-list tag", at);
        case ValueType::False:
        case ValueType::True:
        // Nothing follows these tags in the stream; the type alone is the value.
        case ValueType::Nil: break;
        case ValueType::Int8:
        case ValueType::Int16:
        case ValueType::Int32:
        case ValueType::Int64:
        case ValueType::Currency: value.data = Integer(value.type, what, at); break;
        case ValueType::Single:
            value.data = Finite(
                std::bit_cast<float>(static_cast<std::uint32_t>(Fixed(4, what, at))), what, at);
            break;
        case ValueType::Date:
            value.data = Finite(std::bit_cast<double>(Fixed(8, what, at)), what, at);
            break;
        case ValueType::Extended: value.data = Extended(what, at); break;
        case ValueType::String: value.data = ShortString(what, at); break;
        case ValueType::Ident: {
            std::string ident = ShortString(what, at);
            if (!IsFormIdent(ident, true) || IsReservedValueWord(ident))
                Fail("bad identifier " + Quoted(ident), at);
            value.data = std::move(ident);
            break;
        }
        case ValueType::LString:
        // The count is an argument of Take, so it is read off before Take copies from pos_. These
        // bytes are kept without an encoding check, unlike those of a UTF-8 string.
        case ValueType::Binary: value.data = Take(Count32(1, what, at), what, at); break;
        case ValueType::Utf8String: {
            std::string text = Take(Count32(1, what, at), what, at);
            if (!IsValidUtf8(text)) Fail("malformed " + what, at);
            value.data = std::move(text);
            break;
        }
        case ValueType::WString: {
            // The count is in 16-bit units, not bytes, and Count32 has already made sure they all
            // fit.
            std::u16string text(Count32(2, what, at), u'\0');
            for (char16_t& unit : text) unit = static_cast<char16_t>(Fixed(2, what, at));
            if (!IsValidUtf16(text)) Fail("unpaired surrogate in " + what, at);
            value.data = std::move(text);
            break;
        }
        case ValueType::Set: value.data = ReadSet(); break;
        case ValueType::List: value.data = ReadList(at); break;
        case ValueType::Collection: value.data = ReadCollection(at); break;
        }
        return value;
    }

    // Names one after another up to an empty one: 01 41 00 is the set with the single element A.
    // Sets do not nest, so no level is entered.
    std::vector<std::string> ReadSet() {
        std::vector<std::string> elements;
        for (;;) {
            std::string element = Name("set element", false, true);
            if (element.empty()) return elements;
            elements.push_back(std::move(element));
        }
    }

    std::vector<FormValue> ReadList(std::size_t at) {
        Enter(at);
        std::vector<FormValue> items;
        while (Peek("list", at) != static_cast<std::uint8_t>(ValueType::Null))
            items.push_back(ReadValue());
        // Peek left the end tag unread; it is consumed here.
        ++pos_;
        --depth_;
        return items;
    }

    std::vector<CollectionItem> ReadCollection(std::size_t at) {
        Enter(at);
        const std::string outer = property_;
        std::vector<CollectionItem> items;
        while (Peek("collection", at) != static_cast<std::uint8_t>(ValueType::Null)) {
            CollectionItem item;
            item.offset = pos_;
            // The item is not in the list yet, so the size is its index, starting at 0.
            property_ = outer + "[" + std::to_string(items.size()) + "]";
            // Peek in the loop condition has made sure this byte exists.
            if (IsSmallIntegerTag(bytes_[pos_])) {
                item.hasOrder = true;
                item.order = SmallInteger("collection item order");
            }
            // Differs from item.offset when an order comes first. With an Int8 order at offset 40
            // the tag is at 42: a wrong tag is reported at 42, a missing one as a truncation at
            // 40.
            std::size_t tagAt = pos_;
            std::uint8_t tag = Fixed(1, "collection item", item.offset);
            if (tag != static_cast<std::uint8_t>(ValueType::List))
                Fail("expected a list tag to start a collection item, found " + Hex(tag), tagAt);
            // Uses property_ as the prefix for its names. The empty name that ends the properties
            // also ends the item; the end tag closes only the whole collection.
            ReadProperties(item.properties);
            items.push_back(std::move(item));
        }
        ++pos_;
        property_ = outer;
        --depth_;
        return items;
    }
};

}  // namespace

// Each call has a Reader of its own, so a fault leaves no state behind for the next stream.
FormNode ReadFormStream(std::span<const std::uint8_t> bytes) { return Reader(bytes).ReadStream(); }

}  // namespace pf
