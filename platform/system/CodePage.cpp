#include "system/CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "system/Exception.h"
#include "system/LocaleName.h"

namespace pf {
namespace {

[[noreturn]] void Fail(std::string message) { throw EConvertError(AnsiString(std::move(message))); }

// The ICU converters that carry the Windows tables. Windows-only names like "windows-1252" are
// ambiguous aliases in ICU, so the canonical names are listed (the Windows alias in the comment).
struct CodePageInfo {
    int codePage;
    const char* icuName;
};
constexpr CodePageInfo kCodePages[] = {
    {874, "windows-874-2000"},     // windows-874
    {932, "ibm-943_P15A-2003"},    // windows-31j
    {936, "windows-936-2000"},     // windows-936, GBK
    {949, "windows-949-2000"},     // windows-949, UHC
    {950, "windows-950-2000"},     // windows-950, Big5
    {1250, "ibm-5346_P100-1998"},  // windows-1250
    {1251, "ibm-5347_P100-1998"},  // windows-1251
    {1252, "ibm-5348_P100-1997"},  // windows-1252
    {1253, "ibm-5349_P100-1998"},  // windows-1253
    {1254, "ibm-5350_P100-1998"},  // windows-1254
    {1255, "ibm-9447_P100-2002"},  // windows-1255
    {1256, "ibm-9448_X100-2005"},  // windows-1256
    {1257, "ibm-9449_P100-2002"},  // windows-1257
    {1258, "ibm-5354_P100-1998"},  // windows-1258
};
constexpr std::size_t kCodePageCount = std::size(kCodePages);
constexpr auto kCodePageNumbers = [] {
    std::array<int, kCodePageCount> numbers{};
    for (std::size_t i = 0; i < kCodePageCount; ++i) numbers[i] = kCodePages[i].codePage;
    return numbers;
}();
constexpr std::size_t kUtf7Slot = kCodePageCount;  // the converter cache's slot for UTF-7

// ICU's table for 932 keeps the IBM PC rotation of three control codes: it widens 0x1A, 0x1C
// and 0x7F to U+001C, U+007F and U+001A, and narrows those characters back to those bytes.
// Windows maps them to themselves, as every other code page does. None of the three bytes is
// ever part of a double-byte character, so a conversion's result is put right unit by unit.
constexpr int kRotatedControlsCodePage = 932;
constexpr char16_t kRotatedControls[][2] = {{0x1A, 0x1C}, {0x1C, 0x7F}, {0x7F, 0x1A}};  // byte, character

// Each unit that ICU made from column `from` of a pair becomes the value in column `to`.
template <class Units>
void UndoControlRotation(Units& text, int from, int to) {
    for (auto& unit : text) {
        for (const auto& pair : kRotatedControls) {
            if (static_cast<char16_t>(unit) == pair[from]) {
                unit = static_cast<typename Units::value_type>(pair[to]);
                break;
            }
        }
    }
}

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// Opening a converter is costly, so each thread opens each one once and keeps it; the state
// left by the previous conversion is reset before it is handed out.
UConverter* CachedConverter(std::size_t slot, const char* icuName) {
    thread_local std::array<std::unique_ptr<UConverter, ConverterCloser>, kCodePageCount + 1> cache;
    auto& converter = cache[slot];
    if (!converter) {
        UErrorCode err = U_ZERO_ERROR;
        converter.reset(ucnv_open(icuName, &err));
        if (U_FAILURE(err))
            Fail(std::string("cannot open the ICU converter ") + icuName + ": " + u_errorName(err));
        ucnv_setFallback(converter.get(), false);  // exact table mappings only, no best fit
    }
    ucnv_reset(converter.get());
    return converter.get();
}

// The position of a supported code page in kCodePages; any other code page raises.
std::size_t CodePageSlot(int codePage) {
    auto it = std::find(kCodePageNumbers.begin(), kCodePageNumbers.end(), codePage);
    if (it == kCodePageNumbers.end()) Fail("unsupported code page " + std::to_string(codePage));
    return static_cast<std::size_t>(it - kCodePageNumbers.begin());
}

UConverter* CodePageConverter(int codePage) {
    std::size_t slot = CodePageSlot(codePage);
    return CachedConverter(slot, kCodePages[slot].icuName);
}

int32_t Length32(std::size_t length) {
    if (length > INT32_MAX) Fail("text too long to convert (" + std::to_string(length) + " units)");
    return static_cast<int32_t>(length);
}

// Runs a whole-string ICU conversion into a buffer of the estimated size; if the estimate falls
// short, ICU reports the exact size and the conversion runs once more.
template <class Result, class Convert>
Result ConvertWhole(std::size_t estimate, Convert convert) {
    Result out(static_cast<std::size_t>(Length32(estimate)), {});
    UErrorCode err = U_ZERO_ERROR;
    int32_t length = convert(out.data(), static_cast<int32_t>(out.size()), &err);
    if (err == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(static_cast<std::size_t>(length));
        err = U_ZERO_ERROR;
        length = convert(out.data(), length, &err);
    }
    if (U_FAILURE(err)) Fail(std::string("text conversion failed: ") + u_errorName(err));
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// Widening: a byte sequence the code page does not map (or cut off at the end) becomes U+FFFD.
// ICU's own substitution would give U+001A for some single-byte tables.
void ReplaceWithFffd(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                     UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close, clone: nothing to write
    static const UChar kReplacement = 0xFFFD;
    *err = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, err);
}

// Narrowing: each character the code page cannot hold, an unpaired surrogate included, becomes
// one '?'. ICU's own substitution would use the code page's substitution character (not '?' for
// the double-byte tables) and drop default-ignorable characters such as U+200B.
void ReplaceWithQuestionMark(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t,
                             UChar32, UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR) return;
    *err = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, err);
}

std::optional<std::size_t> FirstUnpairedSurrogate(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        if (U_IS_SURROGATE(c)) return start;
    }
    return std::nullopt;
}

std::string Hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

// The Windows ANSI code page of each language. A row with a qualifier (a territory or a locale
// modifier) applies only to locales naming it and comes before the language's general row.
// Languages not listed, and the "C" and "POSIX" locales, get 1252.
struct LanguageCodePage {
    std::string_view language;
    std::string_view qualifier;
    int codePage;
};
constexpr LanguageCodePage kLanguageCodePages[] = {
    {"th", "", 874},
    {"ja", "", 932},
    {"zh", "TW", 950}, {"zh", "HK", 950}, {"zh", "MO", 950}, {"zh", "", 936},
    {"ko", "", 949},
    // Central European
    {"cs", "", 1250}, {"hu", "", 1250}, {"pl", "", 1250}, {"ro", "", 1250}, {"hr", "", 1250},
    {"sk", "", 1250}, {"sl", "", 1250}, {"sq", "", 1250}, {"sh", "", 1250}, {"tk", "", 1250},
    {"bs", "cyrillic", 1251}, {"bs", "", 1250},
    {"sr", "latin", 1250}, {"sr", "", 1251},
    // Cyrillic
    {"ru", "", 1251}, {"uk", "", 1251}, {"be", "", 1251}, {"bg", "", 1251}, {"mk", "", 1251},
    {"kk", "", 1251}, {"ky", "", 1251}, {"tt", "", 1251}, {"mn", "", 1251}, {"tg", "", 1251},
    {"ba", "", 1251}, {"sah", "", 1251}, {"cv", "", 1251},
    // Western European and others written in the Latin-1 repertoire
    {"en", "", 1252}, {"de", "", 1252}, {"fr", "", 1252}, {"es", "", 1252}, {"it", "", 1252},
    {"pt", "", 1252}, {"nl", "", 1252}, {"da", "", 1252}, {"sv", "", 1252}, {"nb", "", 1252},
    {"nn", "", 1252}, {"no", "", 1252}, {"fi", "", 1252}, {"is", "", 1252}, {"fo", "", 1252},
    {"ga", "", 1252}, {"gd", "", 1252}, {"cy", "", 1252}, {"br", "", 1252}, {"ca", "", 1252},
    {"eu", "", 1252}, {"gl", "", 1252}, {"oc", "", 1252}, {"lb", "", 1252}, {"fy", "", 1252},
    {"af", "", 1252}, {"id", "", 1252}, {"in", "", 1252}, {"ms", "", 1252}, {"sw", "", 1252},
    {"el", "", 1253},
    {"az", "cyrillic", 1251}, {"az", "", 1254},
    {"uz", "cyrillic", 1251}, {"uz", "", 1254},
    {"tr", "", 1254},
    {"he", "", 1255}, {"iw", "", 1255}, {"yi", "", 1255}, {"ji", "", 1255},
    {"ar", "", 1256}, {"fa", "", 1256}, {"ur", "", 1256}, {"ug", "", 1256}, {"ckb", "", 1256},
    {"et", "", 1257}, {"lv", "", 1257}, {"lt", "", 1257},
    {"vi", "", 1258},
};

struct LocaleChoice {
    int codePage;
    CodePageOrigin origin;
};

LocaleChoice CodePageFromEnvironment() {
    for (const char* variable : kLocaleVariables) {
        const char* value = std::getenv(variable);
        if (value && *value) return {CodePageForLocale(value), {CodePageOrigin::Kind::Variable, variable, value}};
    }
    return {CodePageForLocale(""), {CodePageOrigin::Kind::NoneSet, {}, {}}};
}

// The locale's code page and where it came from, read from the environment on first use and
// again whenever an override is cleared (so tests can change the environment).
class LocaleCodePage {
public:
    LocaleCodePage() { Read(); }
    void Read() {
        LocaleChoice choice = CodePageFromEnvironment();
        std::lock_guard lock(mutex_);
        origin_ = std::move(choice.origin);
        codePage_ = choice.codePage;
    }
    int CodePage() const { return codePage_.load(); }
    CodePageOrigin Origin() const {
        std::lock_guard lock(mutex_);
        return origin_;
    }

private:
    std::atomic<int> codePage_{0};
    mutable std::mutex mutex_;
    CodePageOrigin origin_;
};

LocaleCodePage& Locale() {
    static LocaleCodePage locale;
    return locale;
}

std::atomic<int> overrideCodePage{0};  // 0: none

}  // namespace

std::span<const int> SupportedCodePages() { return kCodePageNumbers; }

bool IsSupportedCodePage(int codePage) {
    return std::find(kCodePageNumbers.begin(), kCodePageNumbers.end(), codePage) !=
           kCodePageNumbers.end();
}

int CodePageForLocale(std::string_view locale) {
    LocaleName name = ParseLocaleName(locale);
    auto row = std::find_if(std::begin(kLanguageCodePages), std::end(kLanguageCodePages),
                            [&](const LanguageCodePage& r) {
                                return r.language == name.language &&
                                       (r.qualifier.empty() || r.qualifier == name.territory ||
                                        r.qualifier == name.modifier);
                            });
    return row == std::end(kLanguageCodePages) ? 1252 : row->codePage;
}

int AnsiCodePage() {
    int codePage = overrideCodePage.load();
    return codePage != 0 ? codePage : Locale().CodePage();
}

CodePageOrigin AnsiCodePageOrigin() {
    return overrideCodePage.load() != 0 ? CodePageOrigin{CodePageOrigin::Kind::Program, {}, {}} : Locale().Origin();
}

void SetAnsiCodePage(std::optional<int> codePage) {
    if (codePage) {
        CodePageSlot(*codePage);  // raises for an unsupported code page
        overrideCodePage = *codePage;
    } else {
        Locale().Read();
        overrideCodePage = 0;
    }
}

WideString Widen(const AnsiString& text, int codePage) {
    UConverter* converter = CodePageConverter(codePage);
    UErrorCode err = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter, ReplaceWithFffd, nullptr, nullptr, nullptr, &err);
    const std::string& bytes = text.bytes();
    int32_t length = Length32(bytes.size());
    // On these tables a byte yields at most one UTF-16 unit.
    WideString wide = ConvertWhole<WideString>(bytes.size(), [&](UChar* out, int32_t capacity,
                                                                 UErrorCode* e) {
        return ucnv_toUChars(converter, out, capacity, bytes.data(), length, e);
    });
    if (codePage == kRotatedControlsCodePage) UndoControlRotation(wide, 1, 0);
    return wide;
}

WideString Widen(const AnsiString& text) { return Widen(text, AnsiCodePage()); }

AnsiString Narrow(const WideString& text, int codePage) {
    UConverter* converter = CodePageConverter(codePage);
    UErrorCode err = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter, ReplaceWithQuestionMark, nullptr, nullptr, nullptr, &err);
    int32_t length = Length32(text.size());
    std::size_t estimate = text.size() * static_cast<std::size_t>(ucnv_getMaxCharSize(converter));
    std::string narrow = ConvertWhole<std::string>(estimate, [&](char* out, int32_t capacity,
                                                                 UErrorCode* e) {
        return ucnv_fromUChars(converter, out, capacity, text.data(), length, e);
    });
    if (codePage == kRotatedControlsCodePage) UndoControlRotation(narrow, 0, 1);
    return AnsiString(std::move(narrow));
}

AnsiString Narrow(const WideString& text) { return Narrow(text, AnsiCodePage()); }

WideString Utf8ToWide(std::string_view utf8) {
    if (auto offset = FirstMalformedUtf8(utf8))
        Fail("malformed UTF-8 at byte offset " + std::to_string(*offset) + " (byte 0x" +
             Hex(static_cast<unsigned char>(utf8[*offset]), 2) + ")");
    int32_t length = Length32(utf8.size());
    return ConvertWhole<WideString>(utf8.size(), [&](UChar* out, int32_t capacity, UErrorCode* e) {
        int32_t written = 0;
        u_strFromUTF8(out, capacity, &written, utf8.data(), length, e);
        return written;
    });
}

std::string WideToUtf8(const WideString& text) {
    if (auto offset = FirstUnpairedSurrogate(text))
        Fail("unpaired surrogate U+" + Hex(text[*offset], 4) + " at UTF-16 offset " +
             std::to_string(*offset));
    int32_t length = Length32(text.size());
    return ConvertWhole<std::string>(text.size() * 3, [&](char* out, int32_t capacity,
                                                          UErrorCode* e) {
        int32_t written = 0;
        u_strToUTF8(out, capacity, &written, text.data(), length, e);
        return written;
    });
}

std::optional<std::size_t> FirstMalformedUtf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t start = i;
        UChar32 c;
        U8_NEXT(s, i, bytes.size(), c);
        if (c < 0) return start;
    }
    return std::nullopt;
}

bool IsValidUtf8(std::string_view bytes) { return !FirstMalformedUtf8(bytes); }

bool IsValidUtf16(const WideString& text) { return !FirstUnpairedSurrogate(text); }

WideString DecodeUtf7(std::string_view utf7) {
    if (utf7.empty()) return {};
    UConverter* converter = CachedConverter(kUtf7Slot, "UTF-7");
    UErrorCode err = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    // Every UTF-16 unit takes at least one byte of UTF-7, so the output fits in utf7.size().
    WideString out(utf7.size(), u'\0');
    std::vector<int32_t> sourceOffsets(utf7.size());  // the byte each unit was decoded from
    UChar* target = out.data();
    const char* source = utf7.data();
    ucnv_toUnicode(converter, &target, target + out.size(), &source, source + utf7.size(),
                   sourceOffsets.data(), true, &err);
    auto fail = [&](std::ptrdiff_t offset, const char* reason) {
        Fail("malformed UTF-7 at byte offset " + std::to_string(offset) + ": " + reason);
    };
    if (U_FAILURE(err)) {
        // The converter stopped after the offending bytes; step back over them.
        char invalid[32];
        int8_t invalidLength = sizeof invalid;
        UErrorCode ignored = U_ZERO_ERROR;
        ucnv_getInvalidChars(converter, invalid, &invalidLength, &ignored);
        fail(source - utf7.data() - invalidLength, err == U_TRUNCATED_CHAR_FOUND
                                                       ? "the text ends inside a character"
                                                       : "invalid character or sequence");
    }
    out.resize(static_cast<std::size_t>(target - out.data()));
    if (auto unit = FirstUnpairedSurrogate(out)) fail(sourceOffsets[*unit], "unpaired surrogate");
    return out;
}

}  // namespace pf
