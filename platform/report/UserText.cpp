#include "report/UserText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "l10n/Translations.h"
#include "system/CodePage.h"
#include "system/Exception.h"

namespace pf::report {
namespace {

[[noreturn]] void Fail(const QString& message) { throw ETextError(AnsiString(message.toStdString())); }

// A file's fault, or its text's: the message begins with the file.
[[noreturn]] void FailIn(const QString& file, const QString& why) {
    //: %1: the file of --text-file, or "standard input"; %2: what is wrong with it or its text.
    Fail(l10n::Messages().Translate("Text", "%1: %2").arg(file, why));
}

QString Hex(unsigned value, int digits) { return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper(); }

bool BreaksTheLine(UChar32 c) {
    const int8_t type = u_charType(c);
    return type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes of the text a file holds, and where they begin in the file.
std::string_view WithoutFileMarks(std::string_view bytes, std::size_t& start) {
    start = 0;
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) start = kByteOrderMark.size();
    bytes.remove_prefix(start);
    if (bytes.ends_with("\r\n")) bytes.remove_suffix(2);
    else if (bytes.ends_with('\n')) bytes.remove_suffix(1);
    return bytes;
}

}  // namespace

WideString ReadUserText(std::string_view bytes, TextSource source, const l10n::Catalogue& m) {
    std::size_t start = 0;  // offsets in messages are in the bytes as given
    if (source == TextSource::File) bytes = WithoutFileMarks(bytes, start);
    if (bytes.empty())
        //: The user's text (--text, --text-file) has no character.
        Fail(m.Translate("Text", "the text is empty"));
    if (const auto malformed = FirstMalformedUtf8(bytes))
        //: %1: the byte offset, counted from 0; %2: the byte there, two hexadecimal digits.
        Fail(m.Translate("Text", "the text is not UTF-8: byte offset %1 (0x%2) begins no character")
                 .arg(start + *malformed)
                 .arg(Hex(static_cast<unsigned char>(bytes[*malformed]), 2)));
    std::size_t characters = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t at = i;
        UChar32 c;
        U8_NEXT_UNSAFE(bytes.data(), i, c);  // well formed: checked above
        if (++characters > kMaxTextCharacters)
            //: %1: the most characters a text may have; %2: the byte offset where the one after
            //: them begins, counted from 0.
            Fail(m.Translate("Text", "the text is longer than %1 characters: the next one begins at byte offset %2")
                     .arg(kMaxTextCharacters)
                     .arg(start + at));
        if (c == 0xFEFF)
            //: A text (--text, or --text-file after the one byte order mark a file may begin
            //: with) that holds U+FEFF, which Qt takes for a byte order mark and drops where it
            //: begins a string (a run of the text may begin with it). U+2060 WORD JOINER does
            //: what U+FEFF once did inside a text. %1: its byte offset, counted from 0.
            Fail(m.Translate("Text", "the text holds U+FEFF at byte offset %1, a byte order mark, not a character (U+2060 joins words)")
                     .arg(start + at));
        if (BreaksTheLine(c))
            //: The user's text is one line: control characters (tab, line breaks, DEL...) and
            //: line separators are refused. %1: the character, "U+0009"; %2: its byte offset,
            //: counted from 0.
            Fail(m.Translate("Text", "the text must be one line without control characters: %1 at byte offset %2")
                     .arg(QStringLiteral("U+") + Hex(static_cast<unsigned>(c), 4))
                     .arg(start + at));
    }
    return Utf8ToWide(bytes);
}

WideString ReadUserTextFile(const std::string& path) {
    const l10n::Catalogue& m = l10n::Messages();
    const bool standardInput = path == "-";
    const QString shown = standardInput ? m.Translate("Command", "standard input") : QString::fromLocal8Bit(path.c_str());
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> opened(standardInput ? nullptr : std::fopen(path.c_str(), "rb"));
    std::FILE* file = standardInput ? stdin : opened.get();
    if (!file) FailIn(shown, QString::fromLocal8Bit(std::strerror(errno)));
    std::string bytes(kMaxTextFileBytes + 1, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    if (std::ferror(file)) FailIn(shown, QString::fromLocal8Bit(std::strerror(errno)));
    if (bytes.size() > kMaxTextFileBytes)
        //: %1: the most bytes read; %2: the most characters a text may have.
        FailIn(shown, m.Translate("Text", "larger than %1 bytes, more than a text of %2 characters takes")
                 .arg(kMaxTextFileBytes)
                 .arg(kMaxTextCharacters));
    try {
        return ReadUserText(bytes, TextSource::File);
    } catch (const ETextError& e) {
        FailIn(shown, QString::fromStdString(e.Message().bytes()));
    }
}

}  // namespace pf::report
