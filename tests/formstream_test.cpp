/*
 * Tests the route between a form's text and its binary stream: text is parsed into a tree of
 * components, written as bytes, read back into a tree and printed again. A form file and a sample
 * text run the full circle, while hand-built trees and byte strings reach what the text cannot
 * spell. Nodes, properties and values carry the offset they were read from, so helpers either
 * check these against the bytes or clear them before trees are compared. Tables of bad input pin
 * the messages: EParserError from the parser, EReadError from the reader, EConvertError from
 * writer and printer alike.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "classes/FormCaptions.h"
#include "classes/FormStream.h"
#include "system/Exception.h"

using namespace pf;

namespace {

std::string ReadFile(const char* path) {
    // Binary mode keeps line ends as they are stored, which the byte-for-byte comparison with the
    // printed text depends on.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each char converts to its value modulo 256, so '\xFF' becomes 255 even where char is signed.
// Zero bytes are kept, because the view carries its own length.
std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// The parser's offsets play no part in the result. To test them, read the bytes back with
// ReadFormStream and pass that tree to ExpectOffsets.
std::vector<std::uint8_t> Compile(std::string_view text) {
    return WriteFormStream(ParseFormText(text));
}

// Runs f, which must throw E, and returns the message.
template <class E, class F>
std::string ErrorOf(F f) {
    // Only E and types derived from it are caught. Any other exception leaves the helper and fails
    // the test by itself, so a fault reported with the wrong type cannot pass for the right one.
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    // Returned when f does not throw. No table expects this text, so a missing error fails the
    // comparison and is readable in the output.
    return "(no error)";
}

// Returns a reference into the node, so the tree must outlive it. The first property of that name
// wins, and a missing one throws, which ends the test instead of handing back a made-up value.
const FormProperty& Property(const FormNode& node, std::string_view name) {
    for (const FormProperty& p : node.properties)
        if (p.name == name) return p;
    throw std::runtime_error("no property " + std::string(name));
}

// Declared ahead because the two overloads call each other: a collection value holds property
// lists, and each property holds a value.
void ClearOffsets(std::vector<FormProperty>& properties);
// Trees built by hand have offset 0 everywhere, while read ones hold positions in the stream, and
// equality compares offsets too. This sets them to zero at every depth, through lists and through
// collection items.
void ClearOffsets(FormValue& value) {
    value.offset = 0;
    // get_if gives null when the value holds another kind of data, so a plain number or string
    // passes both tests untouched.
    if (auto* items = std::get_if<std::vector<FormValue>>(&value.data))
        for (FormValue& item : *items) ClearOffsets(item);
    if (auto* items = std::get_if<std::vector<CollectionItem>>(&value.data))
        for (CollectionItem& item : *items) {
            item.offset = 0;
            ClearOffsets(item.properties);
        }
}
void ClearOffsets(std::vector<FormProperty>& properties) {
    for (FormProperty& p : properties) {
        p.offset = 0;
        ClearOffsets(p.value);
    }
}
void ClearOffsets(FormNode& node) {
    node.offset = 0;
    ClearOffsets(node.properties);
    for (FormNode& child : node.children) ClearOffsets(child);
}

// Every recorded offset points at what it claims to: a property's name, a value's tag, an
// item's order or List tag, a component's flags or class name.
void ExpectOffsets(const std::vector<FormProperty>& properties,
                   const std::vector<std::uint8_t>& bytes);
// ASSERT_LT leaves this function at once, which keeps the next line from indexing past the bytes.
// It ends only this call, so the callers go on with the remaining values.
void ExpectOffsets(const FormValue& value, const std::vector<std::uint8_t>& bytes) {
    ASSERT_LT(value.offset, bytes.size());
    EXPECT_EQ(bytes[value.offset], static_cast<std::uint8_t>(value.type)) << value.offset;
    if (auto* items = std::get_if<std::vector<FormValue>>(&value.data))
        for (const FormValue& item : *items) ExpectOffsets(item, bytes);
    if (auto* items = std::get_if<std::vector<CollectionItem>>(&value.data))
        for (const CollectionItem& item : *items) {
            ASSERT_LT(item.offset, bytes.size());
            // An item with an order starts with that number's own tag, the smallest that fits:
            // order -7 starts with the Int8 tag. An item without one starts directly with the tag
            // of its property list.
            EXPECT_EQ(bytes[item.offset],
                      item.hasOrder ? static_cast<std::uint8_t>(SmallestIntegerType(item.order))
                                    : static_cast<std::uint8_t>(ValueType::List));
            ExpectOffsets(item.properties, bytes);
        }
}
void ExpectOffsets(const std::vector<FormProperty>& properties,
                   const std::vector<std::uint8_t>& bytes) {
    for (const FormProperty& p : properties) {
        // The name is stored as a length byte and then its characters, so offset plus size is the
        // index of its last character. Checking that one index covers both reads below.
        ASSERT_LT(p.offset + p.name.size(), bytes.size());
        EXPECT_EQ(bytes[p.offset], p.name.size());
        EXPECT_EQ(0, std::memcmp(&bytes[p.offset + 1], p.name.data(), p.name.size())) << p.name;
        ExpectOffsets(p.value, bytes);
    }
}
void ExpectOffsets(const FormNode& node, const std::vector<std::uint8_t>& bytes) {
    ASSERT_LT(node.offset, bytes.size());
    // A component without flags starts with its class name's length, one with flags with a byte
    // whose upper half is F: flags 2 give 0xF2. This does not hold for a class name of 240
    // characters or more, whose length looks like a flags byte and is written after an empty one.
    EXPECT_EQ(bytes[node.offset], node.flags ? 0xF0 | node.flags : node.className.size())
        << node.name;
    ExpectOffsets(node.properties, bytes);
    for (const FormNode& child : node.children) ExpectOffsets(child, bytes);
}

// Used twice: as Button1's caption in the form file and as the value the encoding table spells
// with character codes. It has nine characters of three UTF-8 bytes and ten of one, so 27 + 10 =
// 37 bytes, against 19 UTF-16 units, or 38 bytes.
const std::string kCaption =
    "\xED\x95\x9C\xEA\xB8\x80 English \xE6\xBC\xA2\xE5\xAD\x97 "
    "\xE3\x81\x82\xE3\x81\x9A\xE3\x81\xBE\xE3\x82\x93\xE3\x81\x8C";

}  // namespace

TEST(FormStreamUnit1, CompilesToTheStreamTheProgramEmbeds) {
    const std::vector<std::uint8_t> bytes = Compile(ReadFile(UNIT1_DFM));
    // The total depends on the width chosen for each value. A number stored one size wider, or a
    // string under a tag with a longer count, moves it even if the tree still reads back the same.
    EXPECT_EQ(bytes.size(), 1757u);

    const FormNode root = ReadFormStream(bytes);
    EXPECT_EQ(root.className, "TForm1");
    EXPECT_EQ(root.name, "Form1");
    // The root starts right after the four bytes of the signature.
    EXPECT_EQ(root.offset, 4u);
    std::vector<std::string> children;
    for (const FormNode& child : root.children) children.push_back(child.name);
    EXPECT_EQ(children, (std::vector<std::string>{"Button1", "TntButton1", "TntButton2",
                                                  "TntButton3", "TntButton4", "TntButton5",
                                                  "TntMainMenu1", "ThemeManager1"}));
    const FormValue& left = Property(root, "Left").value;
    // 311 is beyond the 127 an Int8 can hold, so it takes the next size; Font.Height below fits in
    // one byte.
    EXPECT_EQ(left.type, ValueType::Int16);
    EXPECT_EQ(std::get<std::int64_t>(left.data), 311);
    EXPECT_EQ(Property(root, "Font.Height").value.type, ValueType::Int8);
    const FormValue& color = Property(root, "Color").value;
    // Constant names are stored as names and not resolved to numbers, which lets the printer give
    // the same word back.
    EXPECT_EQ(color.type, ValueType::Ident);
    EXPECT_EQ(std::get<std::string>(color.data), "clBtnFace");

    const FormValue& caption = Property(root.children[0], "Caption").value;
    EXPECT_EQ(caption.type, ValueType::Utf8String);
    EXPECT_EQ(std::get<std::string>(caption.data), kCaption);
    EXPECT_EQ(Property(root.children[1], "Caption_UTF7").value.type, ValueType::String);
    const FormValue& fontName = Property(root.children[5], "Font.Name").value;
    // Two characters of three UTF-8 bytes each would take 6 bytes, but UTF-16 needs only 4, so
    // this one is stored wide, unlike the caption above.
    EXPECT_EQ(fontName.type, ValueType::WString);
    EXPECT_EQ(std::get<std::u16string>(fontName.data), u"\uAD74\uB9BC");

    ExpectOffsets(root, bytes);
}

TEST(FormStreamUnit1, PrintsBackToTheOriginalText) {
    const std::string text = ReadFile(UNIT1_DFM);
    // Equality of the whole text means that the form file must itself be in the printer's layout.
    // An edit by hand that uses other spacing, or another spelling of the same value, fails here
    // although it compiles.
    EXPECT_EQ(PrintFormText(ReadFormStream(Compile(text))), text);
}

TEST(FormStreamUnit1, EveryTruncationIsAReadError) {
    const std::vector<std::uint8_t> bytes = Compile(ReadFile(UNIT1_DFM));
    // Covers each proper prefix, from the empty one to the one lacking a single byte. The full
    // length is left out because it is valid. This holds only as long as the reader checks the
    // remaining length before each read and also insists on the closing end marks.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(ReadFormStream(std::span(bytes.data(), size)), EReadError) << size;
}

// Every construct of the text form, in the layout the printer writes.
const std::string kSample = R"(inherited Sample: TSample [3]
  Small = -128
  Medium = 32767
  Large = -2147483648
  Huge = 9223372036854775807
  Real = 0.1
  Whole = 2.0
  Big = 1e+20
  Tiny = 4e-4951
  Ratio = 0.1s
  Price = -922337203685477.5808c
  Round = 12c
  When = 45000.25d
  Empty = ''
  Quote = 'It''s'
  Lines = 'one'#13#10'two'
  Mixed = #54620#44544' English '#28450#23383
  Hangul = #44404#47548
  Emoji = #128512
  Latin = 'caf'#233
  Control = #0#7
  Long = ')" + std::string(300, 'x') + R"('
  Ref = Other.Button1
  Yes = True
  No = False
  Nothing = nil
  Style = [fsBold, fsItalic]
  NoStyle = []
  Items = (
    'a'
    1
    (
      2.5
      Ident)
    ())
  Data = {
    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
    20FF}
  NoData = {}
  Panels = <
    item
      Width = 50
    end
    item [-7]
      Text = 'x'
      Sub = <>
    end>
  NoPanels = <>
  object Child: TChild
  end
  inline Frame: TFrame
    object TPanel
      Caption = 'unnamed'
    end
  end
end
)";

TEST(FormStreamText, RoundTripsThroughTheStreamUnchanged) {
    const std::vector<std::uint8_t> bytes = Compile(kSample);
    const FormNode read = ReadFormStream(bytes);
    // The offsets are checked on the tree as it was read, since only the reader's offsets refer to
    // these bytes.
    ExpectOffsets(read, bytes);
    const std::string printed = PrintFormText(read);
    EXPECT_EQ(printed, kSample);
    // EXPECT_EQ does not stop the test, so when the printed text differs, this second compile
    // shows whether only the layout changed or a stored value as well.
    EXPECT_EQ(Compile(printed), bytes);
}

TEST(FormStreamText, ChoosesTheEncodingOfEachValue) {
    using Data = decltype(FormValue::data);
    // One row is a value's text, the tag it must get and the data it must hold. The data is
    // written with its exact type, such as std::int64_t{5}, because the variant picks its
    // alternative by type and two different alternatives never compare equal.
    struct Case {
        std::string text;
        ValueType type;
        Data data;
    };
    // One byte more than a length byte can count, so it needs the LString tag, while the row with
    // 255 stays a String.
    const std::string longAscii(256, 'a');
    // Rows sit on both sides of each limit: 127 is Int8 and 128 is Int16. Currency is a whole
    // number of ten-thousandths, so 12.3456c gives 123456 and -1.5e2c gives -1500000; in 1.23450c
    // the fifth decimal is zero and is accepted. Of the strings beyond ASCII the shorter encoding
    // wins: #128512 takes 4 bytes either way and goes to UTF-8, but with #44404 after it, it is 7
    // against 6 and goes to UTF-16. Case matters for True, as the row with true stays an
    // identifier.
    const Case cases[] = {
        {"127", ValueType::Int8, std::int64_t{127}},
        {"-128", ValueType::Int8, std::int64_t{-128}},
        {"128", ValueType::Int16, std::int64_t{128}},
        {"-32769", ValueType::Int32, std::int64_t{-32769}},
        {"2147483648", ValueType::Int64, std::int64_t{2147483648}},
        {"-9223372036854775808", ValueType::Int64, INT64_MIN},
        {"+5", ValueType::Int8, std::int64_t{5}},
        {"$FF", ValueType::Int16, std::int64_t{255}},
        {"$7FFFFFFFFFFFFFFF", ValueType::Int64, INT64_MAX},
        {"1.5", ValueType::Extended, 1.5L},
        {"-2E3", ValueType::Extended, -2000.0L},
        {"0.1s", ValueType::Single, static_cast<long double>(0.1f)},
        {"0.1d", ValueType::Date, static_cast<long double>(0.1)},
        {"3s", ValueType::Single, 3.0L},
        {"12.3456c", ValueType::Currency, std::int64_t{123456}},
        {"-1.5e2c", ValueType::Currency, std::int64_t{-1500000}},
        {"1.23450c", ValueType::Currency, std::int64_t{12345}},
        {"'abc'", ValueType::String, std::string("abc")},
        {"'a' + 'b'\n  + #99", ValueType::String, std::string("abc")},
        {"'" + std::string(255, 'a') + "'", ValueType::String, std::string(255, 'a')},
        {"'" + longAscii + "'", ValueType::LString, longAscii},
        // 37 bytes of UTF-8 against 38 of UTF-16; a tie also goes to UTF-8.
        {R"(#54620#44544' English '#28450#23383' '#12354#12378#12414#12435#12364)",
         ValueType::Utf8String, kCaption},
        {"#128512", ValueType::Utf8String, std::string("\xF0\x9F\x98\x80")},
        {"'caf\xC3\xA9'", ValueType::Utf8String, std::string("caf\xC3\xA9")},
        {"#44404#47548", ValueType::WString, std::u16string(u"\uAD74\uB9BC")},
        {"#128512#44404", ValueType::WString, std::u16string(u"\U0001F600\uAD74")},
        {"clBtnFace", ValueType::Ident, std::string("clBtnFace")},
        {"true", ValueType::Ident, std::string("true")},
        {"True", ValueType::True, std::monostate{}},
        {"nil", ValueType::Nil, std::monostate{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FormNode node = ParseFormText("object A: T\n  P = " + c.text + "\nend\n");
        // Stops here if the value was split or dropped, since the lines below index the first
        // property.
        ASSERT_EQ(node.properties.size(), 1u);
        EXPECT_EQ(node.properties[0].value.type, c.type);
        // Data alone would not be enough: Int8, Int16 and Currency, among others, all hold a
        // std::int64_t, so the tag is compared separately above.
        EXPECT_EQ(node.properties[0].value.data, c.data);
    }
}

TEST(FormStreamText, NestingUpToTheLimitIsAccepted) {
    // The root component counts as one level: 63 lists fit, 64 do not (see the error tables).
    const std::string text = "object A: T\n  P = " + std::string(kMaxNesting - 1, '(') +
                             std::string(kMaxNesting - 1, ')') + "\nend\n";
    // Bytes are compared here and not text, because the printer puts nested list items on lines of
    // their own while this input has them all on one. The circle also shows that reader, writer
    // and printer accept the same depth as the parser.
    const std::vector<std::uint8_t> bytes = Compile(text);
    EXPECT_EQ(Compile(PrintFormText(ReadFormStream(bytes))), bytes);
}

TEST(FormStreamBinary, EveryValueTypeSurvivesWriterAndReader) {
    // Values the text form would encode differently too: wide tags for small numbers, ASCII in
    // UTF-8 and UTF-16 strings, a short LString.
    auto value = [](ValueType type, decltype(FormValue::data) data = {}) {
        // The offset is not set here, as the tree read back has its offsets cleared before the
        // comparison.
        FormValue v;
        v.type = type;
        v.data = std::move(data);
        return v;
    };
    std::string allBytes;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    // The result holds each byte value once, zero included, so binary data must be handled by
    // length.
    for (int i = 0; i < 256; ++i) allBytes += static_cast<char>(i);
    // An order of -70000 does not fit in 16 bits and so needs a 32-bit tag in front of the item.
    CollectionItem ordered{
        true, -70000, 0, {{"Width", 0, value(ValueType::Int16, std::int64_t{-300})}}};
    // With hasOrder false no order is written, so it must be 0 here to equal the item that is read
    // back.
    CollectionItem plain{false, 0, 0, {}};
    const std::vector<FormValue> values = {
        value(ValueType::False),
        value(ValueType::True),
        value(ValueType::Nil),
        value(ValueType::Int8, std::int64_t{-128}),
        value(ValueType::Int16, std::int64_t{-32768}),
        value(ValueType::Int32, std::int64_t{5}),
        value(ValueType::Int64, INT64_MIN),
        value(ValueType::Currency, INT64_MAX),
        value(ValueType::Extended, LDBL_MAX),
        value(ValueType::Extended, -LDBL_TRUE_MIN),
        value(ValueType::Single, static_cast<long double>(FLT_TRUE_MIN)),
        value(ValueType::Date, -0.0L),
        value(ValueType::String, std::string("\xFF\x80 narrow")),
        value(ValueType::Ident, std::string("Form2.Button1")),
        value(ValueType::LString, std::string("x")),
        value(ValueType::Binary, allBytes),
        value(ValueType::Utf8String, std::string("ascii")),
        value(ValueType::WString, std::u16string(u"\U0001F600 wide")),
        value(ValueType::Set, std::vector<std::string>{"a", "b_2"}),
        value(ValueType::List,
              std::vector<FormValue>{value(ValueType::String, std::string()),
                                     value(ValueType::List, std::vector<FormValue>{})}),
        value(ValueType::Collection, std::vector<CollectionItem>{ordered, plain}),
    };
    // Flags 3 include bit 2, which says that a child position is stored, here -1. The zero after
    // it is the offset.
    FormNode root{"TRoot", "Root", 3, -1, 0, {}, {}};
    // The name is built from the size before the push, giving P0, P1 and so on in the order of the
    // values, so the index in the loop below fits both lists.
    for (const FormValue& v : values)
        root.properties.push_back({"P" + std::to_string(root.properties.size()), 0, v});
    // 250 is 0xFA, which a reader would take for a flags byte if it came first. An empty flags
    // byte, 0xF0, in front settles it.
    root.children.push_back(
        {std::string(250, 'T'), "", 0, 0, 0, {}, {}});  // needs an empty flags byte

    FormNode read = ReadFormStream(WriteFormStream(root));
    ClearOffsets(read);
    ASSERT_EQ(read.properties.size(), root.properties.size());
    // Goes through the properties one by one first, so that a failure names the value type; the
    // comparison of whole trees after it adds flags, position and children.
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(read.properties[i], root.properties[i]) << ValueTypeName(values[i].type);
    EXPECT_EQ(read, root);
}

namespace {

// Pieces of hand-made streams.
std::string B(std::initializer_list<int> bytes) {
    std::string out;
    // Takes ints so that values above 127 can be listed without a narrowing error, and appends
    // byte by byte so that zeros stay in the string instead of ending it.
    for (int b : bytes) out += static_cast<char>(b);
    return out;
}
// Puts the length byte in front, as the stream does for names and short strings. The text must be
// at most 255 bytes, or the length would wrap.
std::string S(std::string_view text) { return static_cast<char>(text.size()) + std::string(text); }

// "TPF0", a root "F: TF" (at offset 4) and a property "P" whose value starts at offset 11.
const std::string kHead = "TPF0" + S("TF") + S("F");
// The signature takes 4 bytes, the class name 3 and the component name 2, so properties start at
// offset 9 and this one's value at 11. These strings build on one another and must stay in this
// order, as they are initialised from top to bottom.
const std::string kP = kHead + S("P");
const std::string kEnd = B({0, 0});  // end of the root's properties and of its children

}  // namespace

TEST(FormStreamBinary, MalformedStreamsAreReadErrors) {
    // The root and 64 components inside it, each inside the last: one level too many. Each
    // component "B" takes 6 bytes; the one too deep starts at offset 10 + 63 * 6.
    std::string deepComponents = kHead + B({0});
    // The path ends at level 64, while the bytes go one component further: the error is placed at
    // the component that is too deep but named by those that hold it.
    std::string deepComponentsPath = "F";
    for (int level = 2; level <= kMaxNesting + 1; ++level) {
        deepComponents += S("TB") + S("B") + B({0});
        if (level <= kMaxNesting) deepComponentsPath += ".B";
    }
    // 64 collections, each in a property "Q" of the previous one's first item: with the root,
    // one level too many. Each takes 4 bytes from offset 11.
    std::string deepCollections = kP;
    std::string deepCollectionsPath = "F.P";
    for (int level = 2; level <= kMaxNesting + 1; ++level) {
        // 14 opens a collection and 1 an item without an order, then comes the name Q, whose value
        // is the next collection. With 63 of them before it, the last starts at 11 + 63 * 4 = 263.
        deepCollections += B({14, 1}) + S("Q");
        if (level <= kMaxNesting) deepCollectionsPath += "[0].Q";
    }
    // Offsets name the start of the faulty thing, not the byte where data ran out: an integer cut
    // short is reported at its tag, 11. A set element has its own, so after the tag and the 7
    // bytes of fsBold the next is at 19. Lengths near 4 GiB must be held against the bytes left
    // before memory is taken. The count 0x80000000 of UTF-16 units guards the doubling, which
    // would wrap to 0 in 32 bits. Paths number collection items by place from 0, not by their
    // order, and put an unnamed component's class in brackets.
    const struct {
        const char* fault;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty", "", "missing signature 'TPF0' at offset 0"},
        {"wrong signature", "TPF1" + S("TF") + S("F") + kEnd,
         "missing signature 'TPF0' at offset 0"},
        {"signature only", "TPF0", "truncated component at offset 4"},
        {"class name cut", "TPF0" + B({5}) + "TF", "truncated class name at offset 4"},
        {"bad class name", "TPF0" + S("T F") + S("F") + kEnd, "bad class name 'T F' at offset 4"},
        {"control byte in name", "TPF0" + S("TF") + S("F\x01") + kEnd,
         "bad component name 'F\\x01' at offset 7"},
        {"unknown flag", "TPF0" + B({0xF8}) + S("TF") + S("F") + kEnd,
         "bad component flags 0x08 at offset 4"},
        {"inherited and inline", "TPF0" + B({0xF5}) + S("TF") + S("F") + kEnd,
         "bad component flags 0x05 at offset 4"},
        {"64-bit child position",
         "TPF0" + B({0xF2, 19, 1, 0, 0, 0, 0, 0, 0, 0}) + S("TF") + S("F") + kEnd,
         "expected an integer child position, found tag 0x13 at offset 5"},
        {"children unterminated", kHead + B({0}), "F: truncated component at offset 4"},
        {"trailing byte", kHead + kEnd + "x",
         "unexpected data after the root component at offset 11"},
        {"bad property name", kHead + S("1x") + B({2, 0}) + kEnd,
         "F: bad property name '1x' at offset 9"},
        {"unknown tag", kP + B({99}), "F.P: unknown value tag 0x63 at offset 11"},
        {"end-of-list as a value", kP + B({0}) + kEnd,
         "F.P: misplaced end-of-list tag at offset 11"},
        {"value missing", kP, "F.P: truncated value at offset 11"},
        {"integer cut", kP + B({4, 1, 2}), "F.P: truncated 32-bit integer at offset 11"},
        {"string past the end", kP + B({6, 10}) + "abc", "F.P: truncated string at offset 11"},
        {"long string of 4 GiB", kP + B({12, 0xFF, 0xFF, 0xFF, 0xFF}) + "abc",
         "F.P: truncated long string at offset 11"},
        {"binary data of 4 GiB", kP + B({10, 0xFF, 0xFF, 0xFF, 0xFF}) + "abc",
         "F.P: truncated binary data at offset 11"},
        {"UTF-8 string of 4 GiB", kP + B({20, 0xFF, 0xFF, 0xFF, 0xFF}) + "abc",
         "F.P: truncated UTF-8 string at offset 11"},
        {"UTF-16 string of 4 Gi units", kP + B({18, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}),
         "F.P: truncated UTF-16 string at offset 11"},
        {"binary length cut", kP + B({10, 1, 0}), "F.P: truncated binary data at offset 11"},
        {"UTF-16 count past the end", kP + B({18, 0, 0, 0, 0x80, 'a', 0}),
         "F.P: truncated UTF-16 string at offset 11"},
        {"UTF-16 odd byte", kP + B({18, 2, 0, 0, 0, 'a', 0, 'b'}),
         "F.P: truncated UTF-16 string at offset 11"},
        {"unpaired surrogate", kP + B({18, 2, 0, 0, 0, 0x3D, 0xD8, 'a', 0}) + kEnd,
         "F.P: unpaired surrogate in UTF-16 string at offset 11"},
        {"lone low surrogate", kP + B({18, 1, 0, 0, 0, 0x00, 0xDC}) + kEnd,
         "F.P: unpaired surrogate in UTF-16 string at offset 11"},
        {"high surrogate at the end", kP + B({18, 2, 0, 0, 0, 'a', 0, 0x3D, 0xD8}) + kEnd,
         "F.P: unpaired surrogate in UTF-16 string at offset 11"},
        {"malformed UTF-8", kP + B({20, 2, 0, 0, 0, 0xC3, 0x28}) + kEnd,
         "F.P: malformed UTF-8 string at offset 11"},
        {"overlong UTF-8", kP + B({20, 2, 0, 0, 0, 0xC0, 0xAF}) + kEnd,
         "F.P: malformed UTF-8 string at offset 11"},
        {"UTF-8 encoded surrogate", kP + B({20, 3, 0, 0, 0, 0xED, 0xA0, 0x80}) + kEnd,
         "F.P: malformed UTF-8 string at offset 11"},
        {"UTF-8 beyond U+10FFFF", kP + B({20, 4, 0, 0, 0, 0xF4, 0x90, 0x80, 0x80}) + kEnd,
         "F.P: malformed UTF-8 string at offset 11"},
        {"UTF-8 cut inside a character", kP + B({20, 2, 0, 0, 0, 'a', 0xE4}) + kEnd,
         "F.P: malformed UTF-8 string at offset 11"},
        {"bad identifier", kP + B({7}) + S("a b") + kEnd, "F.P: bad identifier 'a b' at offset 11"},
        {"identifier spelling True", kP + B({7}) + S("True") + kEnd,
         "F.P: bad identifier 'True' at offset 11"},
        {"bad set element", kP + B({11}) + S("fsBold") + S("9") + B({0}) + kEnd,
         "F.P: bad set element '9' at offset 19"},
        {"set unterminated", kP + B({11}) + S("fsBold"), "F.P: truncated set element at offset 19"},
        {"extended cut", kP + B({5, 0, 0, 0, 0}), "F.P: truncated extended float at offset 11"},
        {"extended unnormal", kP + B({5, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x3F}) + kEnd,
         "F.P: non-canonical extended float at offset 11"},
        {"extended infinity", kP + B({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}) + kEnd,
         "F.P: non-finite extended float at offset 11"},
        {"single NaN", kP + B({15, 0, 0, 0xC0, 0x7F}) + kEnd,
         "F.P: non-finite single float at offset 11"},
        {"date infinity", kP + B({17, 0, 0, 0, 0, 0, 0, 0xF0, 0x7F}) + kEnd,
         "F.P: non-finite date at offset 11"},
        {"list unterminated", kP + B({1, 2, 5}), "F.P: truncated list at offset 11"},
        {"nesting too deep",
         kP + std::string(kMaxNesting, '\x01') + std::string(kMaxNesting, '\0') + kEnd,
         "F.P: nesting deeper than 64 levels at offset 74"},
        {"components nested too deep", deepComponents,
         deepComponentsPath + ": nesting deeper than 64 levels at offset 388"},
        {"collections nested too deep", deepCollections,
         deepCollectionsPath + ": nesting deeper than 64 levels at offset 263"},
        {"collection item without list", kP + B({14, 2, 5, 9}) + kEnd,
         "F.P[0]: expected a list tag to start a collection item, found 0x09 at offset 14"},
        {"collection item order too wide", kP + B({14, 19}) + std::string(8, '\0'),
         "F.P[0]: expected a list tag to start a collection item, found 0x13 at offset 12"},
        {"fault inside a collection item", kP + B({14, 1, 0, 1}) + S("Q") + B({99}),
         "F.P[1].Q: unknown value tag 0x63 at offset 17"},
        {"fault in a child", kHead + B({0}) + S("TB") + S("B1") + S("X") + B({99}),
         "F.B1.X: unknown value tag 0x63 at offset 18"},
        {"fault in an unnamed child", kHead + B({0}) + S("TB") + B({0}) + S("X") + B({99}),
         "F.(TB).X: unknown value tag 0x63 at offset 16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Compares the full message, path and offset included, so rewording an error in the reader
        // means changing this table too.
        EXPECT_EQ(ErrorOf<EReadError>([&] { ReadFormStream(Bytes(c.bytes)); }), c.message);
    }
}

TEST(FormStreamBinary, WriterRefusesNodesTheReaderWouldRefuse) {
    // Builds a new valid tree for each case, a root F with a child B whose property P is the Int8
    // 1, and makes one change to it. The error can then come only from that change, and paths
    // start with F.B.P where the value is at fault.
    auto with = [](std::function<void(FormNode&)> change) {
        FormNode root{"TF", "F", 0, 0, 0, {}, {}};
        root.children.push_back(
            {"TB", "B", 0, 0, 0, {{"P", 0, {ValueType::Int8, 0, std::int64_t{1}}}}, {}});
        change(root);
        return root;
    };
    auto prop = [](FormNode& root) -> FormValue& { return root.children[0].properties[0].value; };
    const struct {
        const char* fault;
        FormNode node;
        std::string message;
    } cases[] = {
        {"integer too wide for its tag",
         with([&](FormNode& r) { prop(r).data = std::int64_t{128}; }),
         "F.B.P: 8-bit integer value 128 out of range"},
        {"data of another kind", with([&](FormNode& r) { prop(r).data = std::string("1"); }),
         "F.B.P: 8-bit integer value holds the wrong kind of data"},
        {"end-of-list as a value", with([&](FormNode& r) { prop(r) = {}; }),
         "F.B.P: an end-of-list tag is not a value"},
        {"unknown tag", with([&](FormNode& r) { prop(r).type = static_cast<ValueType>(99); }),
         "F.B.P: unknown value tag 99"},
        {"single out of range", with([&](FormNode& r) {
             // 1e39 is finite as a long double but above the largest single, about 3.4e38, so
             // storing it would give infinity, which the reader refuses.
             prop(r) = {ValueType::Single, 0, 1e39L};
         }),
         "F.B.P: single float value out of range"},
        {"extended NaN", with([&](FormNode& r) {
             prop(r) = {ValueType::Extended, 0, std::nanl("")};
         }),
         "F.B.P: extended float value out of range"},
        {"identifier spelling nil", with([&](FormNode& r) {
             // The text nil already stands for the Nil tag, so an identifier of that spelling
             // would not come back as an identifier after printing and parsing.
             prop(r) = {ValueType::Ident, 0, std::string("nil")};
         }),
         "F.B.P: bad identifier 'nil'"},
        {"string of 256 bytes", with([&](FormNode& r) {
             prop(r) = {ValueType::String, 0, std::string(256, 'a')};
         }),
         "F.B.P: string longer than 255 bytes"},
        {"malformed UTF-8", with([&](FormNode& r) {
             // 0xC3 starts a character of two bytes, and the second is missing.
             prop(r) = {ValueType::Utf8String, 0, std::string("\xC3")};
         }),
         "F.B.P: malformed UTF-8 string"},
        {"unpaired surrogate", with([&](FormNode& r) {
             prop(r) = {ValueType::WString, 0, std::u16string(1, u'\xDC00')};
         }),
         "F.B.P: unpaired surrogate in UTF-16 string"},
        {"empty set element", with([&](FormNode& r) {
             // A zero length byte is what ends a set, so an empty element would cut it short. The
             // same goes for an empty property name, which would end the properties, and an empty
             // class name, which would end the children.
             prop(r) = {ValueType::Set, 0, std::vector<std::string>{""}};
         }),
         "F.B.P: bad set element ''"},
        {"empty property name", with([](FormNode& r) { r.children[0].properties[0].name.clear(); }),
         "F.B: bad property name ''"},
        {"empty class name", with([](FormNode& r) { r.children[0].className.clear(); }),
         "F: bad class name ''"},
        {"inherited and inline", with([](FormNode& r) { r.children[0].flags = 5; }),
         "F: bad component flags"},
        {"child position too wide",
         with([](FormNode& r) { r.children[0] = {"TB", "B", 2, 1LL << 31, 0, {}, {}}; }),
         "F: child position 2147483648 out of range"},
        {"item order too wide", with([&](FormNode& r) {
             // One below the lowest 32-bit integer. The reader takes no 64-bit tag as an item's
             // order, so the writer must not choose one.
             prop(r) = {ValueType::Collection, 0,
                        std::vector<CollectionItem>{{true, -(1LL << 31) - 1, 0, {}}}};
         }),
         "F.B.P[0]: collection item order -2147483649 out of range"},
        {"nesting too deep", with([](FormNode& r) {
             FormNode* node = &r.children[0];  // at level 2
             // Adds one child per level from 3 to 65, so the last is the first beyond the limit.
             // Each children list gets a single element, so moving the pointer down is not upset
             // by a vector growing.
             for (int level = 3; level <= kMaxNesting + 1; ++level)
                 node = &node->children.emplace_back(FormNode{"TB", "B", 0, 0, 0, {}, {}});
         }),
         "nesting deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string message = ErrorOf<EConvertError>([&] { WriteFormStream(c.node); });
        // Searches for the text instead of comparing it whole, which lets the nesting case leave
        // out its long path. A call that does not throw gives "(no error)" and fails here.
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // The printer must refuse the same trees in the same words, so a check added to the writer
        // alone breaks this line.
        EXPECT_EQ(ErrorOf<EConvertError>([&] { PrintFormText(c.node); }), message);
    }
}

// One's own text in place of the captions: every component's at any depth, where it stood and
// as a wide value, its UTF-7 spelling gone; the form's own caption, a component with none and
// the rest of each component stay as they were.
TEST(FormCaptions, PutTheTextInPlaceOfEveryComponentsCaption) {
    const FormNode stored = ReadFormStream(Compile(R"(object Form1: TForm1
  Caption = 'Form1'
  object Panel1: TPanel
    Caption = 'narrow'
    Tag = 1
    object Button1: TTntButton
      Caption = 'narrow'
      TabOrder = 0
      Caption_UTF7 = 'bmFycm93'
    end
  end
  object Menu1: TTntMainMenu
    Caption_UTF7 = 'kept'
  end
end
)"));
    // Takes 8 bytes in UTF-8 and 8 in UTF-16, a tie that the parser would store as UTF-8. A wide
    // value in the result therefore comes from WithCaptions itself and not from the parser's
    // choice.
    const std::u16string text = u"한글 x";
    // Starting from a copy means that all that is not changed below, offsets included, must come
    // through as it was.
    FormNode expected = stored;
    FormProperty& panel = expected.children[0].properties[0];
    // The new value keeps the offset of the one it replaces.
    panel.value = FormValue{ValueType::WString, panel.value.offset, text};
    std::vector<FormProperty>& button = expected.children[0].children[0].properties;
    button[0].value = FormValue{ValueType::WString, button[0].value.offset, text};
    // Relies on Caption_UTF7 being the button's last property in the text above. Menu1 keeps its
    // own, since it has no Caption to replace.
    button.pop_back();  // its UTF-7 caption
    EXPECT_EQ(WithCaptions(stored, text), expected);
}

TEST(FormStreamText, BadTextIsAParserErrorNamingLineAndColumn) {
    const std::string head = "object A: T\n  P = ";
    // One level more than the limit, the root counting as one: 65 components, each on its own
    // line inside the last; 64 collections, each in an item property of the last.
    std::string deepComponents, deepCollections = head;
    // No closing lines are needed, because the depth is refused at the start of the 65th
    // component, before the text runs out.
    for (int level = 1; level <= kMaxNesting + 1; ++level) deepComponents += "object A: T\n";
    // Each piece is 10 characters long, so the 64th collection starts at column 7 + 63 * 10 = 637.
    for (int level = 2; level <= kMaxNesting + 1; ++level) deepCollections += "<item Q = ";
    // Positions point at the token at fault, and for strings at the piece: in 'ok' + 'a...' the
    // second quote, column 14. Several rows are one step beyond a limit: 9223372036854775808 is
    // one above the largest 64-bit integer, and character code 1114112 one above U+10FFFF, while
    // 55296 is a surrogate. 1e16c has no decimals but would be 1e20 ten-thousandths, too many for
    // 64 bits. In {ABC} the fault is at the brace, column 11, where the second digit of a pair is
    // due.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"",
         "line 1, column 1: expected 'object', 'inherited' or 'inline', found the end of the text"},
        {"object : T\nend", "line 1, column 8: expected a component name or class name, found ':'"},
        {"object A: 5\nend", "line 1, column 11: expected a class name, found '5'"},
        {"object A: T [2147483648]\nend",
         "line 1, column 14: expected a child position (a 32-bit integer), found '2147483648'"},
        {"object A: T\n  Left 5\nend",
         "line 2, column 3: expected a property, a child component or 'end', found 'Left'"},
        {"object A: T\nend\nend", "line 3, column 1: expected the end of the text, found 'end'"},
        {"object A: T\r\n  P = )\r\nend", "line 2, column 7: expected a value, found ')'"},
        {head + "@\nend", "line 2, column 7: unexpected character '@'"},
        {head + "'abc\nend", "line 2, column 7: unterminated string"},
        {head + "'ab' 'c'\nend",
         "line 2, column 12: expected a property, a child component or 'end', found a string"},
        {head + "'a' + 5\nend", "line 2, column 13: expected a string after '+', found '5'"},
        {head + "'a'#\nend", "line 2, column 11: expected digits after '#'"},
        {head + "#55296\nend", "line 2, column 7: bad character code #55296"},
        {head + "'a'#1114112\nend", "line 2, column 10: bad character code #1114112"},
        {head + "'\xC3('\nend", "line 2, column 7: malformed UTF-8 in string"},
        {head + "'ok' + 'a\xED\xA0\x80'\nend", "line 2, column 14: malformed UTF-8 in string"},
        {head + "#65'\xE4\xB8'\nend", "line 2, column 10: malformed UTF-8 in string"},
        {head + "9223372036854775808\nend", "line 2, column 7: integer out of range"},
        {head + "$8000000000000000\nend", "line 2, column 7: bad hexadecimal number"},
        {head + "$\nend", "line 2, column 7: bad hexadecimal number"},
        {head + "12abc\nend", "line 2, column 7: bad number"},
        {head + "1.\nend", "line 2, column 7: bad number"},
        {head + "1e5000\nend", "line 2, column 7: extended float value out of range"},
        {head + "1e39s\nend", "line 2, column 7: single float value out of range"},
        {head + "1.23456c\nend",
         "line 2, column 7: currency value out of range or with more than four decimals"},
        {head + "1e16c\nend",
         "line 2, column 7: currency value out of range or with more than four decimals"},
        {head + "{\n    0A\n    0G}\nend",
         "line 4, column 6: expected a pair of hex digits or '}'"},
        {head + "{ABC}\nend", "line 2, column 11: expected a pair of hex digits or '}'"},
        {head + "[a, 1]\nend", "line 2, column 11: expected a set element, found '1'"},
        {head + "[a.b]\nend", "line 2, column 8: expected a set element, found 'a.b'"},
        {head + "(1 2\nend", "line 3, column 4: expected a value, found the end of the text"},
        {head + "<foo>\nend", "line 2, column 8: expected 'item' or '>', found 'foo'"},
        {head + "<item X = 1>\nend", "line 2, column 18: expected a property or 'end', found '>'"},
        {head + std::string(kMaxNesting, '(') + "\nend",
         "line 2, column 70: nesting deeper than 64 levels"},
        {deepComponents, "line 65, column 1: nesting deeper than 64 levels"},
        {deepCollections + "\nend", "line 2, column 637: nesting deeper than 64 levels"},
        {head + std::string(256, 'a') + "\nend",
         "line 2, column 7: name longer than 255 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only EParserError counts here, so a number out of range must be reported as a parser
        // error with its place and not as the writer's EConvertError.
        EXPECT_EQ(ErrorOf<EParserError>([&] { ParseFormText(c.text); }), c.message);
    }
}
