#pragma once
// Code pages: the ANSI code page of the process, widening (narrow -> UTF-16) and narrow
// conversion (UTF-16 -> narrow), UTF-8 and UTF-7 decoding. All conversions go through ICU with
// the Windows tables of the supported code pages.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "system/Text.h"

namespace pf {

// The supported ANSI code pages: 874, 932, 936, 949, 950, 1250 to 1258.
std::span<const int> SupportedCodePages();
bool IsSupportedCodePage(int codePage);

// The code page a locale name such as "ko_KR.UTF-8" or "ja_JP" implies; "C", "POSIX" and an
// empty name mean 1252. Locales of unknown languages fall back to 1252 as well.
int CodePageForLocale(std::string_view locale);

// The ANSI code page of the process: an override if one is set, otherwise the code page of
// the first non-empty of LC_ALL, LC_CTYPE, LANG (read once).
int AnsiCodePage();
// The locale variables that choose the code page, the first set (and not empty) deciding.
inline constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};

// Where a code page came from, as data: those who word it (the report) do so in their own
// language.
struct CodePageOrigin {
    enum class Kind {
        Variable,  // a locale variable: variable and value say which and what
        NoneSet,   // none of them is set: the "C" locale's code page
        Program,   // the program's own choice, an override (SetAnsiCodePage)
    };
    Kind kind = Kind::NoneSet;
    std::string variable;  // for Variable: one of kLocaleVariables
    std::string value;     // for Variable: its value, "ko_KR.UTF-8"

    friend bool operator==(const CodePageOrigin&, const CodePageOrigin&) = default;
};
// Where AnsiCodePage() comes from.
CodePageOrigin AnsiCodePageOrigin();
// Tests and tools choose the code page explicitly; std::nullopt returns to the locale's.
void SetAnsiCodePage(std::optional<int> codePage);

// Narrow -> wide through the code page. Bytes the code page does not map become U+FFFD.
WideString Widen(const AnsiString& text, int codePage);
WideString Widen(const AnsiString& text);

// Wide -> narrow through the code page. Each character the code page cannot hold (a surrogate
// pair counts as one character, an unpaired surrogate as one too) becomes one '?'; no best fit.
AnsiString Narrow(const WideString& text, int codePage);
AnsiString Narrow(const WideString& text);

// Strict UTF-8 <-> UTF-16; malformed input raises EConvertError.
WideString Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(const WideString& text);
bool IsValidUtf8(std::string_view bytes);
// The byte offset of the first sequence that is not UTF-8 (overlong forms, encoded surrogates,
// code points beyond U+10FFFF and a sequence cut off at the end included), or nothing.
std::optional<std::size_t> FirstMalformedUtf8(std::string_view bytes);
bool IsValidUtf16(const WideString& text);

// UTF-7 (RFC 2152) -> UTF-16; malformed input raises EConvertError.
WideString DecodeUtf7(std::string_view utf7);

}  // namespace pf
