// The user's own text as outside input. The first byte chooses where the rest comes from (even:
// an argument, odd: a file); pf::report::ReadUserText either gives a text or throws ETextError.
// A text it gives
//   - is the input's UTF-8 exactly: for a file, less one leading byte order mark and one final
//     LF or CR LF;
//   - is well-formed UTF-16, not empty, at most kMaxTextCharacters code points, none of them a
//     control character or a line or paragraph separator;
//   - is given again, unchanged, when its UTF-8 is read as an argument.
// A refusal is one line; one that names a byte offset names one inside the input; input that is
// not UTF-8 is refused as such.
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "Finding.h"
#include "report/UserText.h"
#include "system/CodePage.h"
#include "system/Exception.h"

namespace {

using namespace pf::report;

void CheckText(const WideString& text) {
    if (!pf::IsValidUtf16(text)) fuzz::Finding("a text with an unpaired surrogate");
    if (text.empty()) fuzz::Finding("an empty text");
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        const int8_t type = u_charType(c);
        if (type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR)
            fuzz::Finding("a text with a control character or line break", std::to_string(c));
    }
    if (characters > kMaxTextCharacters) fuzz::Finding("a text longer than the bound", std::to_string(characters));
}

// The input's UTF-8 a file's text is: without one leading byte order mark and one final line break.
bool IsFileOf(std::string_view input, std::string_view utf8) {
    if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
    if (!input.starts_with(utf8)) return false;
    const std::string_view rest = input.substr(utf8.size());
    return rest.empty() || rest == "\n" || rest == "\r\n";
}

void CheckRefusal(const std::string& message, std::string_view input, TextSource source) {
    if (message.empty() || message.find('\n') != std::string::npos) fuzz::Finding("a refusal not of one line", message);
    const std::string key = "byte offset ";
    if (const std::size_t at = message.find(key); at != std::string::npos) {
        if (std::stoull(message.substr(at + key.size())) >= input.size())
            fuzz::Finding("a refusal names a byte offset outside the input", message);
    }
    if (source == TextSource::Argument && !input.empty() && !pf::IsValidUtf8(input) &&
        message.find("not UTF-8") == std::string::npos)
        fuzz::Finding("input that is not UTF-8 refused for another reason", message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const TextSource source = data[0] % 2 ? TextSource::File : TextSource::Argument;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    WideString text;
    try {
        text = ReadUserText(input, source);
    } catch (const ETextError& e) {
        CheckRefusal(e.Message().bytes(), input, source);
        return 0;
    }
    CheckText(text);
    const std::string utf8 = pf::WideToUtf8(text);
    if (source == TextSource::Argument ? utf8 != input : !IsFileOf(input, utf8))
        fuzz::Finding("a text that is not the input's UTF-8", utf8);
    try {
        if (ReadUserText(utf8, TextSource::Argument) != text) fuzz::Finding("a text read again is another");
    } catch (const ETextError& e) {
        fuzz::Finding("a text read again is refused", e.what());
    }
    return 0;
}
