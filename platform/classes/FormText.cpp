// The text form of a form description: the parser turns it into nodes, choosing the binary
// encoding of every value, and the printer writes nodes back in the layout the parser reads.
//
//   component  = ("object" | "inherited" | "inline") [name ":"] class ["[" integer "]"]
//                { property | component } "end"
//   property   = dotted-name "=" value
//   value      = integer | float | string { "+" string } | dotted-name | "True" | "False" | "nil"
//              | "[" [name { "," name }] "]"     set
//              | "(" { value } ")"                list
//              | "{" { hex-digit hex-digit } "}"  binary data
//              | "<" { item } ">"                 collection
//   item       = "item" ["[" integer "]"] { property } "end"    the bracket gives the item's order
//   integer    = ["+" | "-"] digits | "$" hex-digits
//   float      = ["+" | "-"] digits ["." digits] [("e" | "E") ["+" | "-"] digits] [suffix]
//                with a '.', an exponent or a suffix: s Single, c Currency, d Date; none Extended
//   string     = parts written without space between them: 'quoted' ('' is a quote; UTF-8) and
//                #N (the character with code point N)
//
// "[N]" after the class is the child position. Names are identifiers (IsFormIdent), at most 255
// bytes; words are case-sensitive. Spaces, tabs and line breaks separate tokens; there are no
// comments. Whether a property line or a child component comes first does not matter.
//
// Encodings the parser chooses: integers in the narrowest of Int8..Int64; text of ASCII only as
// String (up to 255 bytes) or LString; other text as Utf8String when its UTF-8 takes no more
// bytes than its UTF-16, else WString.
#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

#include "classes/FormStream.h"
#include "system/CodePage.h"
#include "system/Exception.h"

namespace pf {
namespace {

// These tests compare ASCII ranges directly, so unlike the <cctype> functions they do not depend
// on the locale and accept bytes above 0x7F, which are negative where char is signed. Such bytes
// belong to no class here.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool IsWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsWordChar(char c) { return IsWordStart(c) || IsDigit(c); }
// These words are not reserved: ParseComponent tests for a property first, so "object = 1" is
// still a property named object.
bool IsComponentKeyword(std::string_view word) {
    return word == "object" || word == "inherited" || word == "inline";
}

// Expects a code point of at most 0x10FFFF that is not itself a surrogate; the lexer checks both
// before calling. Above 0xFFFF the 20 bits left after subtracting 0x10000 are split in two halves:
// 0x1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
void AppendCodePoint(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

// ASCII-only text as a narrow string (String up to 255 bytes, else LString); other text as the
// shorter of UTF-8 and UTF-16, UTF-8 on a tie.
FormValue EncodeString(const std::u16string& text) {
    FormValue value;
    bool ascii = true;
    // Control characters count as ASCII too, and empty text stays ASCII, so '' becomes an empty
    // String.
    for (char16_t unit : text) ascii = ascii && unit < 0x80;
    if (ascii) {
        std::string narrow;
        for (char16_t unit : text) narrow += static_cast<char>(unit);
        value.type = narrow.size() <= 255 ? ValueType::String : ValueType::LString;
        value.data = std::move(narrow);
        return value;
    }
    std::string utf8 = WideToUtf8(text);
    // Both sides are in bytes, a UTF-16 unit being two. U+00E9 takes 2 against 2 and becomes
    // Utf8String; U+20AC takes 3 against 2 and becomes WString.
    if (utf8.size() <= 2 * text.size()) {
        value.type = ValueType::Utf8String;
        value.data = std::move(utf8);
    } else {
        value.type = ValueType::WString;
        value.data = text;
    }
    return value;
}

// A decimal literal scaled by 10,000 exactly; nothing if that needs more than four decimals or
// more than 64 bits.
std::optional<std::int64_t> ParseCurrency(std::string_view text) {
    // The text must be a literal as Lexer::Number cuts it: not empty, an optional sign, digits,
    // and an exponent mark only with digits after it. The calls to front() here and below rely on
    // that.
    bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    // The point is dropped from the digits and remembered in scale. "12.50" gives digits 1250 and
    // scale 2, so two zeros are appended and the result is 125000.
    std::string digits;
    int scale = 4;  // the power of ten `digits` is still to be multiplied by
    std::size_t i = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) digits += text[i];
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i, --scale) digits += text[i];
    // Leading zeros must go, or they would count towards the 19-digit limit below. If there are
    // only zeros, find_first_not_of gives npos and the whole string is erased.
    digits.erase(0, digits.find_first_not_of('0'));
    // Zero is settled before the exponent is read, so its size does not matter for zero. From here
    // on digits starts with a nonzero digit, which keeps digits.back() valid.
    if (digits.empty()) return 0;
    if (i < text.size()) {  // exponent
        std::string_view exponent = text.substr(i + 1);
        // std::from_chars accepts a leading '-' but not a '+'.
        if (exponent.front() == '+') exponent.remove_prefix(1);
        int power = 0;
        auto [end, error] =
            std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
        // The bound keeps the addition to scale far from int overflow.
        if (error != std::errc() || power < -1000 || power > 1000) return std::nullopt;
        scale += power;
    }
    // A negative scale means more than four decimals, which is acceptable only while the surplus
    // ones are zeros. "1.50000" has scale -1, loses one zero and becomes 15000; "1.23456" ends in
    // 6 and is refused. The nonzero first digit stops the loop before digits runs empty.
    for (; scale < 0 && digits.back() == '0'; ++scale) digits.pop_back();
    // The order matters: scale is known not to be negative when it is added to the unsigned size.
    if (scale < 0 || digits.size() + scale > 19) return std::nullopt;
    digits.append(static_cast<std::size_t>(scale), '0');
    std::uint64_t magnitude = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);  // 19 digits fit
    // The negative range reaches one further than the positive one, so -922337203685477.5808 is
    // accepted and the same number without the sign is not.
    if (magnitude > (negative ? 0x8000000000000000u : 0x7FFFFFFFFFFFFFFFu)) return std::nullopt;
    // Negating in unsigned arithmetic wraps instead of overflowing, which also covers the
    // magnitude 0x8000000000000000.
    return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

// A decimal float literal read independently of the process locale; nothing on overflow.
// Underflow gives the nearest value (a denormal or zero).
template <class T>
std::optional<T> ParseFloat(const std::string& text) {
    // Created on the first call for each T and kept for the life of the process. With it the
    // decimal separator is '.' whatever setlocale has chosen.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* end = nullptr;
    errno = 0;
    T value;
    // Each type has its own conversion, so the decimal text is rounded once, straight to T. Going
    // through long double first could round twice and give a neighbouring float.
    if constexpr (std::is_same_v<T, float>)
        value = strtof_l(text.c_str(), &end, c);
    else if constexpr (std::is_same_v<T, double>)
        value = strtod_l(text.c_str(), &end, c);
    else
        value = strtold_l(text.c_str(), &end, c);
    // ERANGE is reported for underflow as well as overflow, so the infinity test tells them apart:
    // "1e-60" read as a float passes, "1e60" does not. The end check demands that the whole
    // literal was consumed.
    if (end != text.c_str() + text.size() || (errno == ERANGE && std::isinf(value)))
        return std::nullopt;
    return value;
}

enum class TokenKind { End, Word, Symbol, Number, String, Binary };

// One lexical unit with its start position. Only the members that fit the kind are filled; value
// keeps type Null for words, symbols and strings, so its type can be inspected before the kind is
// known. A default token means the end of the text.
struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;       // as written (words, symbols, numbers); for messages
    FormValue value;        // numbers and binary data
    std::u16string string;  // strings
    int line = 1;
    int column = 1;
};

// Cuts the text into tokens on demand in one forward pass, converting numbers, strings and binary
// data as it goes, so range and encoding errors are reported at the literal itself. It holds a
// view, not a copy: the text must outlive the lexer. After Next, pos_ stands just behind the token
// returned, which EqualsFollows depends on.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    [[noreturn]] void Fail(int line, int column, const std::string& what) const {
        throw EParserError(AnsiString("line " + std::to_string(line) + ", column " +
                                      std::to_string(column) + ": " + what));
    }
    // The position must lie on the current line, since line_ and lineStart_ describe only that
    // one. Words, numbers and strings never span lines, and Binary reports the place it has
    // reached.
    [[noreturn]] void FailAt(std::size_t at, const std::string& what) const {
        Fail(line_, Column(at), what);
    }

    // Whether the next character after the current token and any space is '='.
    bool EqualsFollows() {
        // Moving past the space here loses nothing, because Next would skip it anyway; repeated
        // calls give the same answer.
        SkipSpace();
        return pos_ < text_.size() && text_[pos_] == '=';
    }

    Token Next() {
        SkipSpace();
        Token token;
        token.line = line_;
        token.column = Column(pos_);
        // At the end this returns an End token with its position, and does so again on every
        // further call.
        if (pos_ == text_.size()) return token;
        const std::size_t start = pos_;
        const char c = text_[pos_];
        if (IsWordStart(c)) {
            Word(token);
        } else if (IsDigit(c) || c == '$' || ((c == '-' || c == '+') && IsDigit(At(pos_ + 1)))) {
            // A sign belongs to a number only when a digit follows directly. Otherwise '+' is the
            // symbol that joins strings, and '-' is an error.
            Number(token);
        } else if (c == '\'' || c == '#') {
            String(token);
        } else if (c == '{') {
            Binary(token);
        } else if (std::string_view("=:[](),<>+").find(c) != std::string_view::npos) {
            token.kind = TokenKind::Symbol;
            ++pos_;
        } else if (c >= 0x20 && c < 0x7F) {
            FailAt(pos_, std::string("unexpected character '") + c + "'");
        } else {
            // Control characters and bytes outside ASCII are reported by value so that the message
            // stays printable. UTF-8 is accepted only within quotes.
            FailAt(pos_, "unexpected byte " + std::to_string(static_cast<unsigned char>(c)));
        }
        token.text = text_.substr(start, pos_ - start);
        return token;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::size_t lineStart_ = 0;

    // Past the end this gives '\0', which matches no character class or punctuation, so the
    // scanning code can look one or two characters ahead without bounds checks.
    char At(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }
    int Column(std::size_t at) const { return static_cast<int>(at - lineStart_) + 1; }

    // The only place where line_ and lineStart_ change, so every line break has to be passed here.
    // '\r' is plain space, which makes "\r\n" count as one line.
    void SkipSpace() {
        for (; pos_ < text_.size(); ++pos_) {
            char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                lineStart_ = pos_ + 1;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
        }
    }

    // Takes a dotted name as a single token: "Font.Name" is one word. A dot not followed by a
    // letter or '_' is left over and fails in the next call to Next.
    void Word(Token& token) {
        const std::size_t start = pos_;
        while (IsWordChar(At(pos_)) || (At(pos_) == '.' && IsWordStart(At(pos_ + 1)))) ++pos_;
        // The limit applies to the whole dotted name, as the binary format stores its length in
        // one byte.
        if (pos_ - start > 255) FailAt(start, "name longer than 255 characters");
        token.kind = TokenKind::Word;
    }

    void Number(Token& token) {
        const std::size_t start = pos_;
        token.kind = TokenKind::Number;
        if (At(pos_) == '$') {
            ++pos_;
            while (IsHexDigit(At(pos_))) ++pos_;
            std::uint64_t n = 0;
            auto [end, error] =
                std::from_chars(text_.data() + start + 1, text_.data() + pos_, n, 16);
            // Rejects a lone '$', more than 64 bits, and anything above the signed maximum, so
            // hexadecimal never yields a negative number: $FF is 255, an Int16.
            if (pos_ == start + 1 || error != std::errc() || n > 0x7FFFFFFFFFFFFFFFu)
                FailAt(start, "bad hexadecimal number");
            token.value = IntegerValue(static_cast<std::int64_t>(n));
        } else {
            bool isFloat = false;
            if (At(pos_) == '-' || At(pos_) == '+') ++pos_;
            while (IsDigit(At(pos_))) ++pos_;
            // A point or an exponent mark is taken only if digits follow. In "1." or "1e" it stays
            // unread and the check at the end of this method refuses the number.
            if (At(pos_) == '.' && IsDigit(At(pos_ + 1))) {
                isFloat = true;
                for (++pos_; IsDigit(At(pos_));) ++pos_;
            }
            const bool sign = At(pos_ + 1) == '-' || At(pos_ + 1) == '+';
            if ((At(pos_) == 'e' || At(pos_) == 'E') && IsDigit(At(pos_ + (sign ? 2 : 1)))) {
                isFloat = true;
                for (pos_ += sign ? 2 : 1; IsDigit(At(pos_));) ++pos_;
            }
            const std::string literal(text_.substr(start, pos_ - start));
            // The suffix decides the type even when the literal has no point or exponent: 5 is an
            // Int8, 5s a Single and 5c a Currency of 50000.
            switch (At(pos_)) {
            case 's':
                ++pos_;
                token.value = FloatValue<float>(ValueType::Single, literal, start);
                break;
            case 'd':
                ++pos_;
                token.value = FloatValue<double>(ValueType::Date, literal, start);
                break;
            case 'c':
                ++pos_;
                token.value = CurrencyValue(literal, start);
                break;
            default:
                token.value = isFloat ? FloatValue<long double>(ValueType::Extended, literal, start)
                                      : IntegerValue(DecimalInteger(literal, start));
            }
        }
        // A number must not run into a word or another point, so "12abc", "1.2.3" and "$1G" are
        // errors rather than two tokens.
        if (IsWordChar(At(pos_)) || At(pos_) == '.') FailAt(start, "bad number");
    }

    // The width follows from the value, not from the spelling: 127 is an Int8, 128 and $0080 are
    // both Int16.
    static FormValue IntegerValue(std::int64_t n) {
        FormValue value;
        value.type = SmallestIntegerType(n);
        value.data = n;
        return value;
    }

    std::int64_t DecimalInteger(const std::string& literal, std::size_t at) const {
        // std::from_chars refuses a leading '+' but reads '-' itself, so the lowest 64-bit value
        // is parsed without a separate negation.
        const char* first = literal.data() + (literal.front() == '+' ? 1 : 0);
        std::int64_t n = 0;
        auto [end, error] = std::from_chars(first, literal.data() + literal.size(), n);
        if (error != std::errc()) FailAt(at, "integer out of range");
        return n;
    }

    template <class T>
    FormValue FloatValue(ValueType type, const std::string& literal, std::size_t at) const {
        std::optional<T> parsed = ParseFloat<T>(literal);
        if (!parsed) FailAt(at, std::string(ValueTypeName(type)) + " value out of range");
        FormValue value;
        value.type = type;
        // Widening to long double is exact, so the printer can cast back to T and get the same
        // value.
        value.data = static_cast<long double>(*parsed);
        return value;
    }

    FormValue CurrencyValue(const std::string& literal, std::size_t at) const {
        std::optional<std::int64_t> scaled = ParseCurrency(literal);
        if (!scaled) FailAt(at, "currency value out of range or with more than four decimals");
        FormValue value;
        value.type = ValueType::Currency;
        value.data = *scaled;
        return value;
    }

    // Quoted parts and #N parts up to anything else.
    void String(Token& token) {
        token.kind = TokenKind::String;
        // Adjacent parts form one token: 'Hi'#13#10'there' is a single string. Space ends the
        // token, and joining across it takes a '+', which the parser handles.
        for (;;) {
            const std::size_t start = pos_;
            if (At(pos_) == '\'') {
                std::string part;
                for (++pos_;; ++pos_) {
                    // A quoted part cannot cross a line; a line break in the text has to be
                    // written as #13 or #10.
                    if (pos_ == text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
                        FailAt(start, "unterminated string");
                    if (text_[pos_] == '\'') {
                        // A quote directly after a quote stands for one quote character and the
                        // part goes on; any other follower means this quote closes it. 'It''s'
                        // gives It's.
                        if (At(pos_ + 1) != '\'') break;
                        ++pos_;
                    }
                    part += text_[pos_];
                }
                ++pos_;
                // Every quoted part must be valid UTF-8 by itself, so a multi-byte character
                // cannot be split between two parts.
                if (!IsValidUtf8(part)) FailAt(start, "malformed UTF-8 in string");
                token.string += Utf8ToWide(part);
            } else if (At(pos_) == '#') {
                char32_t code = 0;
                // Capping at 0x110000 after each digit keeps the product within 32 bits for any
                // number of digits, and a capped value stays invalid, so the range check below
                // still catches it.
                while (IsDigit(At(++pos_)))
                    code = std::min<char32_t>(code * 10 + (text_[pos_] - '0'), 0x110000);
                if (pos_ == start + 1) FailAt(pos_, "expected digits after '#'");
                // Surrogates are refused, so a character above 0xFFFF is written as one number,
                // #128512, and not as a pair.
                if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                    FailAt(start,
                           "bad character code " + std::string(text_.substr(start, pos_ - start)));
                AppendCodePoint(token.string, code);
            } else {
                return;
            }
        }
    }

    void Binary(Token& token) {
        token.kind = TokenKind::Binary;
        std::string bytes;
        for (++pos_;;) {
            SkipSpace();
            if (At(pos_) == '}') break;
            // The two digits of a byte must touch, while space and line breaks between bytes are
            // free. At the end of the text At gives '\0', which fails here, so an unclosed '{'
            // cannot loop forever.
            if (!IsHexDigit(At(pos_)) || !IsHexDigit(At(pos_ + 1))) {
                FailAt(IsHexDigit(At(pos_)) ? pos_ + 1 : pos_,
                       "expected a pair of hex digits or '}'");
            }
            unsigned char byte = 0;
            std::from_chars(text_.data() + pos_, text_.data() + pos_ + 2, byte, 16);
            bytes += static_cast<char>(byte);
            pos_ += 2;
        }
        ++pos_;
        token.value.type = ValueType::Binary;
        token.value.data = std::move(bytes);
    }
};

// A recursive-descent parser with one token of lookahead. The constructor loads the first token;
// each Parse method expects token_ to be the first token of its construct and leaves it on the one
// after. Any error throws, and the parser is not meant to continue after that.
class Parser {
public:
    explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

    FormNode ParseForm() {
        FormNode root = ParseComponent();
        if (token_.kind != TokenKind::End) Fail("expected the end of the text");
        return root;
    }

private:
    Lexer lexer_;
    Token token_;  // the next token not yet consumed
    // Open components, lists and collections. Enter raises it and each of their methods lowers it
    // on normal return; it is not restored when an exception ends the parse.
    int depth_ = 0;

    [[noreturn]] void Fail(const std::string& expected) const {
        std::string found;
        switch (token_.kind) {
        case TokenKind::End: found = "the end of the text"; break;
        case TokenKind::String: found = "a string"; break;
        case TokenKind::Binary: found = "binary data"; break;
        default:
            // These tokens are plain ASCII, so cutting at 40 bytes cannot split a character.
            found = token_.text.size() > 40 ? token_.text.substr(0, 40) + "..." : token_.text;
            found = "'" + found + "'";
        }
        lexer_.Fail(token_.line, token_.column, expected + ", found " + found);
    }

    Token Advance() {
        // Consuming a token reads the next one at once, so a lexical error in the following token
        // is thrown from here.
        Token current = std::move(token_);
        token_ = lexer_.Next();
        return current;
    }
    bool At(TokenKind kind, std::string_view text = {}) const {
        return token_.kind == kind && (text.empty() || token_.text == text);
    }
    bool AtSymbol(char c) const { return At(TokenKind::Symbol, std::string_view(&c, 1)); }
    void ExpectSymbol(char c) {
        if (!AtSymbol(c)) Fail(std::string("expected '") + c + "'");
        Advance();
    }
    // A word naming a property (dotted = true) or a class, component or set element.
    std::string ExpectName(const std::string& what, bool dotted) {
        // The lexer joins dotted names into one word, so this is where "Font.Name" is refused as a
        // class, component or set element.
        if (!At(TokenKind::Word) || !IsFormIdent(token_.text, dotted)) Fail("expected " + what);
        return Advance().text;
    }
    // The "[N]" of a child position or an item order: Int8..Int32.
    std::int64_t ExpectBracketedInteger(const std::string& what) {
        ExpectSymbol('[');
        // Since integers get the narrowest type, testing the type is a range test: 3000000000 is
        // an Int64 and is refused, as is 5.0, an Extended.
        const ValueType type = token_.value.type;
        if (!At(TokenKind::Number) ||
            (type != ValueType::Int8 && type != ValueType::Int16 && type != ValueType::Int32))
            Fail("expected " + what);
        std::int64_t n = std::get<std::int64_t>(Advance().value.data);
        ExpectSymbol(']');
        return n;
    }
    // Call it before consuming the opening token, so that the error points there. The limit also
    // bounds the recursion depth of the parser.
    void Enter() {
        if (++depth_ > kMaxNesting)
            lexer_.Fail(token_.line, token_.column,
                        "nesting deeper than " + std::to_string(kMaxNesting) + " levels");
    }
    // A word starts a property when '=' follows it, whatever the word.
    bool AtProperty() { return At(TokenKind::Word) && lexer_.EqualsFollows(); }

    FormNode ParseComponent() {
        if (!At(TokenKind::Word) || !IsComponentKeyword(token_.text))
            Fail("expected 'object', 'inherited' or 'inline'");
        Enter();
        FormNode node;
        const std::string keyword = Advance().text;
        node.flags = keyword == "inherited" ? ComponentFlag::kInherited : keyword == "inline" ? ComponentFlag::kInline : 0;
        // Whether the first identifier is a name or a class is known only from the next token. In
        // "object Button1: TButton" it is moved to name when the ':' appears; in "object TButton"
        // it stays the class.
        node.className = ExpectName("a component name or class name", false);
        if (AtSymbol(':')) {
            Advance();
            node.name = std::move(node.className);
            node.className = ExpectName("a class name", false);
        }
        if (AtSymbol('[')) {
            node.flags |= ComponentFlag::kChildPos;
            node.childPos = ExpectBracketedInteger("a child position (a 32-bit integer)");
        }
        for (;;) {
            // Must come before the keyword tests, so that properties named end, object or inline
            // are read as properties.
            if (AtProperty()) {
                node.properties.push_back(ParseProperty());
            } else if (At(TokenKind::Word, "end")) {
                Advance();
                break;
            } else if (At(TokenKind::Word) && IsComponentKeyword(token_.text)) {
                // Properties and children go into separate lists: each keeps its own order, but
                // how they were interleaved is lost.
                node.children.push_back(ParseComponent());
            } else {
                Fail("expected a property, a child component or 'end'");
            }
        }
        --depth_;
        return node;
    }

    FormProperty ParseProperty() {
        FormProperty property;
        property.name = ExpectName("a property name", true);
        ExpectSymbol('=');
        property.value = ParseValue();
        return property;
    }

    FormValue ParseValue() {
        FormValue value;
        switch (token_.kind) {
        case TokenKind::Number:
        case TokenKind::Binary: return Advance().value;
        case TokenKind::String: {
            std::u16string text = Advance().string;
            // All pieces are joined before encoding, so the type is chosen from the whole text: a
            // single non-ASCII character in one piece affects all of them.
            while (AtSymbol('+')) {
                Advance();
                if (!At(TokenKind::String)) Fail("expected a string after '+'");
                text += Advance().string;
            }
            return EncodeString(text);
        }
        case TokenKind::Word: {
            std::string word = Advance().text;
            // True, False and nil never become an Ident, matching what IsReservedValueWord
            // forbids. Every other word does, dotted ones included.
            value.type = word == "True"    ? ValueType::True
                         : word == "False" ? ValueType::False
                         : word == "nil"   ? ValueType::Nil
                                           : ValueType::Ident;
            if (value.type == ValueType::Ident) value.data = std::move(word);
            return value;
        }
        case TokenKind::Symbol:
            if (AtSymbol('[')) return ParseSet();
            if (AtSymbol('(')) return ParseList();
            if (AtSymbol('<')) return ParseCollection();
            break;
        case TokenKind::End: break;
        }
        Fail("expected a value");
    }

    FormValue ParseSet() {
        Advance();
        std::vector<std::string> elements;
        // An empty set is allowed, a trailing comma is not. Elements keep their order and
        // duplicates.
        if (!AtSymbol(']')) {
            elements.push_back(ExpectName("a set element", false));
            while (AtSymbol(',')) {
                Advance();
                elements.push_back(ExpectName("a set element", false));
            }
        }
        ExpectSymbol(']');
        FormValue value;
        value.type = ValueType::Set;
        value.data = std::move(elements);
        return value;
    }

    FormValue ParseList() {
        Enter();
        Advance();
        // Values need no separator: (1 2) has two items, ('a' 'b') also two, but ('a' + 'b') has
        // one. ParseValue fails at the end of the text, which ends the loop for an unclosed list.
        std::vector<FormValue> items;
        while (!AtSymbol(')')) items.push_back(ParseValue());
        Advance();
        --depth_;
        FormValue value;
        value.type = ValueType::List;
        value.data = std::move(items);
        return value;
    }

    FormValue ParseCollection() {
        Enter();
        Advance();
        std::vector<CollectionItem> items;
        while (!AtSymbol('>')) {
            if (!At(TokenKind::Word, "item")) Fail("expected 'item' or '>'");
            Advance();
            CollectionItem item;
            if (AtSymbol('[')) {
                item.hasOrder = true;
                item.order = ExpectBracketedInteger("an item order (a 32-bit integer)");
            }
            while (AtProperty()) item.properties.push_back(ParseProperty());
            if (!At(TokenKind::Word, "end")) Fail("expected a property or 'end'");
            Advance();
            items.push_back(std::move(item));
        }
        Advance();
        --depth_;
        FormValue value;
        value.type = ValueType::Collection;
        value.data = std::move(items);
        return value;
    }
};

// Appends the text of a node tree to out_. It expects a tree that has passed WriteFormStream: the
// std::get calls rely on data matching each tag, and names are written unchecked. Print moves the
// result out, so each call to PrintFormText uses a new Printer.
class Printer {
public:
    std::string Print(const FormNode& root) {
        Component(root, 0);
        return std::move(out_);
    }

private:
    std::string out_;

    void Indent(int level) { out_.append(2 * static_cast<std::size_t>(level), ' '); }

    void Component(const FormNode& node, int level) {
        Indent(level);
        out_ += node.flags & ComponentFlag::kInherited ? "inherited " : node.flags & ComponentFlag::kInline ? "inline " : "object ";
        if (!node.name.empty()) out_ += node.name + ": ";
        out_ += node.className;
        if (node.flags & ComponentFlag::kChildPos) out_ += " [" + std::to_string(node.childPos) + "]";
        out_ += '\n';
        Properties(node.properties, level + 1);
        for (const FormNode& child : node.children) Component(child, level + 1);
        Indent(level);
        out_ += "end\n";
    }

    void Properties(const std::vector<FormProperty>& properties, int level) {
        for (const FormProperty& property : properties) {
            Indent(level);
            out_ += property.name + " = ";
            Value(property.value, level);
            out_ += '\n';
        }
    }

    template <class T>
    void Number(T value, const char* suffix) {
        char buffer[64];
        // Without a precision std::to_chars writes the shortest digits that read back to exactly
        // the same T, which is well within 64 characters.
        std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
        // An Extended has no suffix, so 5 would read back as an integer; it is written 5.0. A form
        // such as 1e+20 is already recognisable by its exponent.
        if (*suffix == '\0' && text.find_first_of(".e") == std::string::npos) text += ".0";
        out_ += text + suffix;
    }

    void Currency(std::int64_t scaled) {
        // Negating as unsigned covers the lowest 64-bit value. The sign is written separately
        // because the whole part may be 0: -5000 prints as -0.5c.
        std::uint64_t magnitude = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : scaled;
        if (scaled < 0) out_ += '-';
        out_ += std::to_string(magnitude / 10000);
        if (std::uint64_t fraction = magnitude % 10000) {
            // Adding 10000 preserves leading zeros of the fraction. For 120500 the fraction 500
            // becomes "10500", then "0500", then "05" without trailing zeros: 12.05c.
            std::string digits = std::to_string(10000 + fraction).substr(1);
            out_ += '.' + digits.substr(0, digits.find_last_not_of('0') + 1);
        }
        out_ += 'c';
    }

    // Runs of printable ASCII in quotes, every other character as #N.
    template <class Units>
    void Text(const Units& units) {
        bool quoted = false;
        for (std::size_t i = 0; i < units.size(); ++i) {
            // The unsigned cast keeps a narrow byte above 0x7F from being sign-extended into a
            // huge number.
            char32_t c = static_cast<std::make_unsigned_t<typename Units::value_type>>(units[i]);
            if constexpr (std::is_same_v<Units, std::u16string>) {
                if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size())  // valid: the writer checked
                    c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
            }
            const bool printable = c >= 0x20 && c < 0x7F;
            // A quote is written only where printable and other characters meet, opening or
            // closing a run: Hi followed by a line feed gives 'Hi'#10.
            if (printable != quoted) out_ += '\'';
            quoted = printable;
            if (printable)
                out_ += c == '\'' ? "''" : std::string(1, static_cast<char>(c));
            else
                out_ += '#' + std::to_string(c);
        }
        if (quoted) out_ += '\'';
        // With no characters the loop writes nothing, and the property would be left without a
        // value.
        if (units.empty()) out_ += "''";
    }

    void Binary(const std::string& bytes, int level) {
        static const char digits[] = "0123456789ABCDEF";
        out_ += '{';
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Starts a new line before every 32 bytes; empty data prints as {}.
            if (i % 32 == 0) {
                out_ += '\n';
                Indent(level + 1);
            }
            // The cast matters for the shift: a negative char would give a negative index. The
            // mask on the next line yields 0 to 15 either way.
            out_ += digits[static_cast<unsigned char>(bytes[i]) >> 4];
            out_ += digits[bytes[i] & 15];
        }
        out_ += '}';
    }

    // The level is that of the line the value starts on; nested lines go one deeper. The exact tag
    // is not always kept in the text: an Int32 holding 5 prints as 5 and reads back as Int8.
    void Value(const FormValue& value, int level) {
        switch (value.type) {
        case ValueType::Null: break;  // refused by the writer's check
        case ValueType::False: out_ += "False"; break;
        case ValueType::True: out_ += "True"; break;
        case ValueType::Nil: out_ += "nil"; break;
        case ValueType::Int8:
        case ValueType::Int16:
        case ValueType::Int32:
        case ValueType::Int64: out_ += std::to_string(std::get<std::int64_t>(value.data)); break;
        case ValueType::Currency: Currency(std::get<std::int64_t>(value.data)); break;
        case ValueType::Extended: Number(std::get<long double>(value.data), ""); break;
        case ValueType::Single:
            // Casting back to float gives the shortest float digits, 0.1s, instead of the long
            // expansion the same value has as a long double.
            Number(static_cast<float>(std::get<long double>(value.data)), "s");
            break;
        case ValueType::Date:
            Number(static_cast<double>(std::get<long double>(value.data)), "d");
            break;
        case ValueType::Ident: out_ += std::get<std::string>(value.data); break;
        case ValueType::String:
        case ValueType::LString: Text(std::get<std::string>(value.data)); break;
        // Converted to UTF-16 first, so that Text numbers whole characters and not single UTF-8
        // bytes.
        case ValueType::Utf8String: Text(Utf8ToWide(std::get<std::string>(value.data))); break;
        case ValueType::WString: Text(std::get<std::u16string>(value.data)); break;
        case ValueType::Binary: Binary(std::get<std::string>(value.data), level); break;
        case ValueType::Set: {
            out_ += '[';
            const char* separator = "";
            for (const std::string& element : std::get<std::vector<std::string>>(value.data)) {
                out_ += separator + element;
                separator = ", ";
            }
            out_ += ']';
            break;
        }
        case ValueType::List:
            out_ += '(';
            for (const FormValue& item : std::get<std::vector<FormValue>>(value.data)) {
                // Each item starts its own line and the closing bracket follows the last one
                // directly; an empty list is ().
                out_ += '\n';
                Indent(level + 1);
                Value(item, level + 1);
            }
            out_ += ')';
            break;
        case ValueType::Collection:
            out_ += '<';
            for (const CollectionItem& item : std::get<std::vector<CollectionItem>>(value.data)) {
                out_ += '\n';
                Indent(level + 1);
                out_ += "item";
                if (item.hasOrder) out_ += " [" + std::to_string(item.order) + "]";
                out_ += '\n';
                Properties(item.properties, level + 2);
                Indent(level + 1);
                out_ += "end";
            }
            out_ += '>';
            break;
        }
    }
};

}  // namespace

FormNode ParseFormText(std::string_view text) { return Parser(text).ParseForm(); }

std::string PrintFormText(const FormNode& root) {
    // The bytes are discarded; the call is made for its checks, which throw EConvertError. It must
    // precede printing, because Printer does not test the nodes itself.
    WriteFormStream(root);  // refuses what the reader would refuse: names, kinds, ranges, nesting
    return Printer().Print(root);
}

}  // namespace pf
