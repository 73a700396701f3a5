// Code page conversions. The first byte chooses one of the supported code pages (byte % count)
// and an operation ((byte / count) % 5) on the rest of the input:
//   0  Widen the bytes                      1  Narrow the bytes read as UTF-16LE
//   2  Utf8ToWide                           3  WideToUtf8 of the bytes read as UTF-16LE
//   4  DecodeUtf7
// Properties checked besides "no crash, no sanitizer report":
// - Widen and Narrow never fail on a supported code page; widening gives well-formed UTF-16;
//   ASCII (0x00-0x7F) converts unit for unit both ways, as in every Windows ANSI code page;
//   narrow text that Narrow produced comes back unchanged from Widen and Narrow again.
//   (Narrow(Widen(x)) == x does not hold in general: unmapped bytes widen to U+FFFD.)
// - UTF-8 and UTF-16 are refused exactly when IsValidUtf8 / IsValidUtf16 say so; accepted text
//   converts back to the same bytes.
// - DecodeUtf7 gives well-formed UTF-16 or an EConvertError naming a byte offset inside the
//   input; decoding the same input twice has the same outcome (no state carried over).
#include <algorithm>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "system/CodePage.h"

namespace {

bool IsAscii(char16_t unit) { return unit < 0x80; }

// The N in "... byte offset N ..." of a conversion error, or -1.
long long NamedOffset(const std::string& message) {
    const std::string key = "byte offset ";
    std::size_t at = message.find(key);
    if (at == std::string::npos) return -1;
    std::size_t end = at + key.size();
    if (end >= message.size() || message[end] < '0' || message[end] > '9') return -1;
    return std::stoll(message.substr(end));
}

void CheckErrorOffset(const EConvertError& e, std::size_t size) {
    long long offset = NamedOffset(e.what());
    if (offset < 0 || static_cast<std::size_t>(offset) >= size)
        fuzz::Finding("a conversion error names no byte offset inside the input", e.what());
}

// Narrow text the table produced survives widening and narrowing.
void CheckNarrowStable(const AnsiString& narrow, int codePage) {
    if (pf::Narrow(pf::Widen(narrow, codePage), codePage) != narrow)
        fuzz::Finding("Narrow(Widen(n)) != n for n produced by Narrow", std::to_string(codePage));
}

void CheckWiden(std::string_view bytes, int codePage) {
    const WideString wide = pf::Widen(AnsiString(bytes), codePage);
    if (!pf::IsValidUtf16(wide)) fuzz::Finding("Widen gives an unpaired surrogate", std::to_string(codePage));
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return IsAscii(static_cast<unsigned char>(c)); }) &&
        wide != WideString(bytes.begin(), bytes.end()))
        fuzz::Finding("ASCII does not widen unit for unit", std::to_string(codePage));
    CheckNarrowStable(pf::Narrow(wide, codePage), codePage);
}

void CheckNarrow(const WideString& wide, int codePage) {
    const AnsiString narrow = pf::Narrow(wide, codePage);
    if (std::all_of(wide.begin(), wide.end(), IsAscii) &&
        narrow.bytes() != std::string(wide.begin(), wide.end()))
        fuzz::Finding("ASCII does not narrow unit for unit", std::to_string(codePage));
    CheckNarrowStable(narrow, codePage);
}

void CheckUtf8ToWide(std::string_view bytes) {
    try {
        const WideString wide = pf::Utf8ToWide(bytes);
        if (!pf::IsValidUtf8(bytes)) fuzz::Finding("Utf8ToWide accepts what IsValidUtf8 refuses");
        if (pf::WideToUtf8(wide) != bytes) fuzz::Finding("UTF-8 does not survive UTF-16 and back");
    } catch (const EConvertError& e) {
        if (pf::IsValidUtf8(bytes)) fuzz::Finding("Utf8ToWide refuses what IsValidUtf8 accepts", e.what());
        CheckErrorOffset(e, bytes.size());
    }
}

void CheckWideToUtf8(const WideString& wide) {
    try {
        const std::string utf8 = pf::WideToUtf8(wide);
        if (!pf::IsValidUtf16(wide)) fuzz::Finding("WideToUtf8 accepts what IsValidUtf16 refuses");
        if (pf::Utf8ToWide(utf8) != wide) fuzz::Finding("UTF-16 does not survive UTF-8 and back");
    } catch (const EConvertError& e) {
        if (pf::IsValidUtf16(wide)) fuzz::Finding("WideToUtf8 refuses what IsValidUtf16 accepts", e.what());
    }
}

// The decoded text, or the error's message.
std::u16string DecodeOutcome(std::string_view bytes) {
    try {
        const WideString wide = pf::DecodeUtf7(bytes);
        if (!pf::IsValidUtf16(wide)) fuzz::Finding("DecodeUtf7 gives an unpaired surrogate");
        return wide;
    } catch (const EConvertError& e) {
        CheckErrorOffset(e, bytes.size());
        const std::string message = e.what();
        return u"error: " + std::u16string(message.begin(), message.end());
    }
}

void CheckDecodeUtf7(std::string_view bytes) {
    if (DecodeOutcome(bytes) != DecodeOutcome(bytes))
        fuzz::Finding("DecodeUtf7 gives another outcome for the same input");
}

WideString AsUtf16(std::string_view bytes) {
    WideString wide(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return wide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto codePages = pf::SupportedCodePages();
    const int codePage = codePages[data[0] % codePages.size()];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (data[0] / codePages.size() % 5) {
        case 0: CheckWiden(rest, codePage); break;
        case 1: CheckNarrow(AsUtf16(rest), codePage); break;
        case 2: CheckUtf8ToWide(rest); break;
        case 3: CheckWideToUtf8(AsUtf16(rest)); break;
        case 4: CheckDecodeUtf7(rest); break;
        }
    } catch (const Exception& e) {  // the checks catch the failures they expect
        fuzz::Finding("a conversion failed where it cannot", e.what());
    }
    return 0;
}
