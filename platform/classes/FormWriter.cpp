// Nodes -> binary form stream. A node the reader would not accept back is refused with
// EConvertError naming the component path and the property, so every stream written reads.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "classes/FormStream.h"
#include "system/CodePage.h"
#include "system/Exception.h"

namespace pf {
namespace {

// Turns a tree of form nodes into bytes, checking names, values and nesting on the way and
// throwing at the first problem. WriteStream puts the signature first and then recurses: a
// component writes its header, its properties and its children, and a property's value may hold
// lists or collections that recurse in turn. The steps append to one buffer and share a component
// path, a property name and a nesting depth, put back as each level ends, so that an error names
// the place where it arose.
std::size_t IntegerSize(ValueType type) {
    switch (type) {
    case ValueType::Int8: return 1;
    case ValueType::Int16: return 2;
    case ValueType::Int32: return 4;
    default: return 8;
    }
}

// Good for one stream: WriteStream moves the buffer out, and a throw leaves path, property and
// depth where they stood.
class Writer {
public:
    std::vector<std::uint8_t> WriteStream(const FormNode& root) {
        Raw("TPF0");
        WriteComponent(root);
        return std::move(out_);
    }

private:
    std::vector<std::uint8_t> out_;
    std::string path_;      // the components being written, joined by '.'
    std::string property_;  // the property being written; empty between properties
    // Components, lists and collections count together; a list inside a component stands at depth
    // 2.
    int depth_ = 0;

    [[noreturn]] void Fail(const std::string& what) const {
        std::string where = path_;
        // With path "Form1.Panel1" and property "Font.Size" the message starts
        // "Form1.Panel1.Font.Size: ".
        if (!property_.empty()) where += (where.empty() ? "" : ".") + property_;
        throw EConvertError(AnsiString(where.empty() ? what : where + ": " + what));
    }

    void Enter() {
        // Counted before the test, so exactly kMaxNesting levels pass. This also bounds the
        // recursion.
        if (++depth_ > kMaxNesting)
            Fail("nesting deeper than " + std::to_string(kMaxNesting) + " levels");
    }

    void Fixed(std::uint64_t value, std::size_t size) {
        // Lowest byte first, whatever the host's order. Higher bytes are dropped, which keeps
        // two's complement right: -2 in one byte is FE.
        for (std::size_t i = 0; i < size; ++i)
            out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Tag(ValueType type) { out_.push_back(static_cast<std::uint8_t>(type)); }
    void Raw(std::string_view bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

    void ShortString(std::string_view text, const std::string& what) {
        if (text.size() > 255) Fail(what + " longer than 255 bytes");
        Fixed(text.size(), 1);
        Raw(text);
    }

    void Name(std::string_view name, const std::string& what, bool dotted,
              bool mayBeEmpty = false) {
        if (!(mayBeEmpty && name.empty()) && !IsFormIdent(name, dotted))
            Fail("bad " + what + " '" + std::string(name) + "'");
        ShortString(name, what);
    }

    void Count32(std::size_t count, const std::string& what) {
        if (count > 0xFFFFFFFFu) Fail(what + " longer than 4 GiB");
        Fixed(count, 4);
    }

    // Int8, Int16 or Int32, the narrowest that holds it: child positions, item orders.
    void SmallInteger(std::int64_t value, const std::string& what) {
        ValueType type = SmallestIntegerType(value);
        // Int64 is refused rather than written. 300 goes out as the Int16 tag, then 2C 01.
        if (type == ValueType::Int64) Fail(what + " " + std::to_string(value) + " out of range");
        Tag(type);
        Fixed(static_cast<std::uint64_t>(value), IntegerSize(type));
    }

    template <class T>
    const T& Data(const FormValue& value) const {
        // The type tag and the data are set separately and may disagree; a mismatch becomes an
        // error with its place.
        if (const T* data = std::get_if<T>(&value.data)) return *data;
        Fail(std::string(ValueTypeName(value.type)) + " value holds the wrong kind of data");
    }

    long double Finite(const FormValue& value, long double limit) const {
        long double v = Data<long double>(value);
        // Negated so that NaN, which fails every comparison, is refused along with infinities and
        // values beyond the limit.
        if (!(std::fabs(v) <= limit))
            Fail(std::string(ValueTypeName(value.type)) + " value out of range");
        return v;
    }

    void WriteComponent(const FormNode& node) {
        Enter();
        if (!ValidComponentFlags(node.flags)) Fail("bad component flags");
        // A class name length of 0xF0 or more would read as flags: precede it with empty ones.
        if (node.flags != 0 || node.className.size() >= 0xF0) Fixed(0xF0 | node.flags, 1);
        if (node.flags & ComponentFlag::kChildPos) SmallInteger(node.childPos, "child position");
        Name(node.className, "class name", false);
        Name(node.name, "component name", false, true);
        const std::string outer = path_;
        // Extended only after the header is checked, so a bad flag or name is reported under the
        // parent's path, and for the root with no path.
        path_ += (path_.empty() ? "" : ".") + ComponentLabel(node);
        WriteProperties(node.properties);
        for (const FormNode& child : node.children) WriteComponent(child);
        // Stands where the next child's class name length would, and so ends the children. A
        // component without properties or children ends in two zero bytes.
        Fixed(0, 1);
        path_ = outer;
        --depth_;
    }

    // Properties and the empty name that ends them; property_ holds a prefix for items.
    void WriteProperties(const std::vector<FormProperty>& properties) {
        // Empty directly under a component; inside a collection item it is, say, "Items[2]", which
        // makes "Items[2].Caption" of a nested property.
        const std::string prefix = property_;
        for (const FormProperty& property : properties) {
            Name(property.name, "property name", true);
            property_ = prefix.empty() ? property.name : prefix + "." + property.name;
            WriteValue(property.value);
            property_ = prefix;
        }
        Fixed(0, 1);
    }

    void WriteValue(const FormValue& value) {
        const std::string what = ValueTypeName(value.type);
        switch (value.type) {
        // This tag closes lists and collections, so as a value it would end one early.
        case ValueType::Null: Fail("an end-of-list tag is not a value");
        case ValueType::False:
        case ValueType::True:
        case ValueType::Nil: Tag(value.type); break;
        case ValueType::Int8:
        case ValueType::Int16:
        case ValueType::Int32:
        case ValueType::Int64: {
            std::int64_t v = Data<std::int64_t>(value);
            // The declared width is kept: 5 tagged Int32 still takes four bytes, while 300 tagged
            // Int8 is refused.
            if (IntegerSize(SmallestIntegerType(v)) > IntegerSize(value.type))
                Fail(what + " value " + std::to_string(v) + " out of range");
            Tag(value.type);
            Fixed(static_cast<std::uint64_t>(v), IntegerSize(value.type));
            break;
        }
        case ValueType::Currency:
            Tag(value.type);
            Fixed(static_cast<std::uint64_t>(Data<std::int64_t>(value)), 8);
            break;
        case ValueType::Extended: {
            long double v = Finite(value, LDBL_MAX);
            unsigned char bytes[sizeof v];
            std::memcpy(bytes, &v, sizeof v);  // the host is little-endian x87: 10 bytes of format
            Tag(value.type);
            // A long double may be padded past its 10 bytes of value; the padding stays out of the
            // stream.
            out_.insert(out_.end(), bytes, bytes + 10);
            break;
        }
        case ValueType::Single:
            Tag(value.type);
            // The range is checked before narrowing; lost precision is accepted, so 0.1 is rounded
            // to the nearest float.
            Fixed(std::bit_cast<std::uint32_t>(static_cast<float>(Finite(value, FLT_MAX))), 4);
            break;
        case ValueType::Date:
            Tag(value.type);
            Fixed(std::bit_cast<std::uint64_t>(static_cast<double>(Finite(value, DBL_MAX))), 8);
            break;
        case ValueType::String:
            Tag(value.type);
            ShortString(Data<std::string>(value), what);
            break;
        case ValueType::Ident: {
            const std::string& ident = Data<std::string>(value);
            if (IsReservedValueWord(ident)) Fail("bad identifier '" + ident + "'");
            Tag(value.type);
            Name(ident, "identifier", true);
            break;
        }
        case ValueType::Utf8String:
            // Only this type has its bytes checked; the two below share the writing but take any
            // bytes.
            if (!IsValidUtf8(Data<std::string>(value))) Fail("malformed " + what);
            [[fallthrough]];
        case ValueType::LString:
        case ValueType::Binary: {
            const std::string& bytes = Data<std::string>(value);
            Tag(value.type);
            Count32(bytes.size(), what);
            Raw(bytes);
            break;
        }
        case ValueType::WString: {
            const std::u16string& text = Data<std::u16string>(value);
            if (!IsValidUtf16(text)) Fail("unpaired surrogate in " + what);
            Tag(value.type);
            // Counts UTF-16 units, not bytes: "ab" gives 2, followed by four bytes.
            Count32(text.size(), what);
            for (char16_t unit : text) Fixed(unit, 2);
            break;
        }
        case ValueType::Set:
            // The tag may precede a failing element: the exception abandons the whole buffer, so
            // no partial stream gets out.
            Tag(value.type);
            for (const std::string& element : Data<std::vector<std::string>>(value))
                Name(element, "set element", false);
            Fixed(0, 1);
            break;
        case ValueType::List:
            Enter();
            Tag(value.type);
            // Items carry their own tags and no count is written; the Null tag ends them. An error
            // inside names the property, without the item's index.
            for (const FormValue& item : Data<std::vector<FormValue>>(value)) WriteValue(item);
            Tag(ValueType::Null);
            --depth_;
            break;
        case ValueType::Collection:
            WriteCollection(Data<std::vector<CollectionItem>>(value));
            break;
        default: Fail("unknown value tag " + std::to_string(static_cast<int>(value.type)));
        }
    }

    void WriteCollection(const std::vector<CollectionItem>& items) {
        Enter();
        Tag(ValueType::Collection);
        const std::string outer = property_;
        for (std::size_t i = 0; i < items.size(); ++i) {
            property_ = outer + "[" + std::to_string(i) + "]";
            if (items[i].hasOrder) SmallInteger(items[i].order, "collection item order");
            // Each item opens with this tag and closes with the empty name from WriteProperties;
            // the Null tag after the loop ends the collection itself.
            Tag(ValueType::List);
            WriteProperties(items[i].properties);
        }
        property_ = outer;
        Tag(ValueType::Null);
        --depth_;
    }
};

}  // namespace

std::vector<std::uint8_t> WriteFormStream(const FormNode& root) {
    return Writer().WriteStream(root);
}

}  // namespace pf
