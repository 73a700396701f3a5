#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/CodePage.h"
#include "system/Exception.h"

using namespace pf;
using Kind = CodePageOrigin::Kind;

namespace {

// Hangul, ideographs and Hiragana mixed with ASCII: 19 UTF-16 units, 9 of them non-ASCII.
const WideString kMixed = u"\uD55C\uAE00 English \u6F22\u5B57 \u3042\u305A\u307E\u3093\u304C";

// Runs f, which must throw EConvertError, and returns the message.
template <class F>
std::string ConvertErrorOf(F f) {
    try {
        f();
    } catch (const EConvertError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no EConvertError";
    return {};
}

}  // namespace

TEST(CodePage, SupportedSetIsTheAnsiCodePages) {
    const std::vector<int> expected{874, 932, 936, 949, 950, 1250, 1251, 1252,
                                    1253, 1254, 1255, 1256, 1257, 1258};
    auto supported = SupportedCodePages();
    EXPECT_EQ(std::vector<int>(supported.begin(), supported.end()), expected);
    for (int cp : expected) EXPECT_TRUE(IsSupportedCodePage(cp)) << cp;
    for (int cp : {0, -1, 437, 850, 1200, 1249, 1259, 20127, 65001})
        EXPECT_FALSE(IsSupportedCodePage(cp)) << cp;
}

TEST(CodePage, UnsupportedCodePageRaisesNamingIt) {
    EXPECT_NE(ConvertErrorOf([] { Widen("a", 437); }).find("437"), std::string::npos);
    EXPECT_NE(ConvertErrorOf([] { Narrow(u"a", 65001); }).find("65001"), std::string::npos);
    EXPECT_NE(ConvertErrorOf([] { SetAnsiCodePage(1200); }).find("1200"), std::string::npos);
}

// Characters every table is known for, in both directions.
TEST(CodePage, EachCodePageUsesItsWindowsTable) {
    struct Case {
        int codePage;
        WideString text;
        std::string bytes;
    };
    const Case cases[] = {
        {874, u"\u0E01\u0E5B\u20AC", "\xA1\xFB\x80"},
        {932, u"\u3042\u6F22\u5B57\uFF3C\uFF5E\uFF61",
         "\x82\xA0\x8A\xBF\x8E\x9A\x81\x5F\x81\x60\xA1"},
        {932, u"\x1A\u3042\x7F\x1C", "\x1A\x82\xA0\x7F\x1C"},  // controls beside double bytes
        {936, u"\u6C49\u5B57\u20AC", "\xBA\xBA\xD7\xD6\x80"},
        {949, u"\uD55C\uAE00", "\xC7\xD1\xB1\xDB"},
        {950, u"\u6F22\u5B57\u20AC", "\xBA\x7E\xA6\x72\xA3\xE1"},
        {1250, u"\u0160\u0142\u0151", "\x8A\xB3\xF5"},
        {1251, u"\u0410\u044F\u0401", "\xC0\xFF\xA8"},
        {1252, u"\u00E9\u20AC\u0178\u0160", "\xE9\x80\x9F\x8A"},
        {1253, u"\u0391\u03C9", "\xC1\xF9"},
        {1254, u"\u011E\u015F\u0131", "\xD0\xFE\xFD"},
        {1255, u"\u05D0\u05EA\u20AA", "\xE0\xFA\xA4"},
        {1256, u"\u0627\u067E", "\xC7\x81"},
        {1257, u"\u0104\u017E", "\xC0\xFE"},
        {1258, u"\u0102\u0111\u20AB", "\xC3\xF0\xFE"},
    };
    // All of ASCII stays ASCII: 0x5C and 0x7E even on 932 and 949, and the control codes 0x1A,
    // 0x1C and 0x7F even on 932, whose ICU table rotates them.
    std::string asciiBytes;
    for (int i = 0; i < 0x80; ++i) asciiBytes += static_cast<char>(i);
    const WideString ascii(asciiBytes.begin(), asciiBytes.end());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(Narrow(c.text, c.codePage), AnsiString(c.bytes));
        EXPECT_EQ(Widen(AnsiString(c.bytes), c.codePage), c.text);
        EXPECT_EQ(Narrow(ascii, c.codePage), AnsiString(asciiBytes));
        EXPECT_EQ(Widen(AnsiString(asciiBytes), c.codePage), ascii);
    }
}

// What survives a round trip of mixed Korean, Chinese and Japanese text shows which scripts
// each table holds; each lost character is one '?'.
TEST(CodePage, MixedScriptsKeepOnlyWhatTheCodePageHolds) {
    struct Case {
        int codePage;
        WideString afterRoundTrip;
    };
    const Case cases[] = {
        {949, kMixed},
        {932, u"?? English \u6F22\u5B57 \u3042\u305A\u307E\u3093\u304C"},
        {936, u"?? English \u6F22\u5B57 \u3042\u305A\u307E\u3093\u304C"},
        {1252, u"?? English ?? ?????"},
        {1251, u"?? English ?? ?????"},
        {874, u"?? English ?? ?????"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(Widen(Narrow(kMixed, c.codePage), c.codePage), c.afterRoundTrip);
    }
    EXPECT_EQ(Narrow(kMixed, 1252), AnsiString("?? English ?? ?????"));
}

// Characters a table lacks become exactly one '?', never a look-alike (no best fit), never
// nothing (not even for invisible characters), and a surrogate pair counts as one character.
TEST(CodePage, UnmappableCharactersBecomeOneQuestionMark) {
    struct Case {
        int codePage;
        WideString text;
        std::string bytes;
    };
    const Case cases[] = {
        {1252, u"a\U0001F600b", "a?b"},        // surrogate pair
        {1252, u"a\xD800" u"b", "a?b"},        // unpaired high surrogate
        {1252, u"a\xDC00" u"b", "a?b"},        // unpaired low surrogate
        {1252, u"a\xD800", "a?"},              // high surrogate cut off at the end
        {1252, u"\xD800\xD83D\xDE00", "??"},   // unpaired, then a pair
        {1252, u"\xDC00\xD800", "??"},         // a pair the wrong way round
        {1252, u"\u200B\uFEFF", "??"},         // default-ignorables are not dropped
        {1252, u"\uFF21\u0100\u2212\u221E", "????"},  // no best fit: A, A, -, 8
        {1252, u"\u00E9\u00FF", "\xE9\xFF"},
        {949, u"\u00E9\u00A5", "??"},
        {949, u"\U0001F600", "?"},
        {949, u"\xD800", "?"},
        {932, u"\u00A5\u203E\u301C\uAD74", "????"},  // no best fit to 0x5C, 0x7E, 0x8160
        {936, u"\uD55C", "?"},
        {950, u"\u00E9\uD55C", "??"},
        {1251, u"\u00E9", "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(Narrow(c.text, c.codePage), AnsiString(c.bytes));
    }
}

// Bytes a table leaves undefined, and double-byte sequences that are cut off or broken, become
// U+FFFD; the text around them survives.
TEST(CodePage, UnmappedBytesBecomeReplacementCharacter) {
    struct Case {
        int codePage;
        std::string bytes;
        WideString text;
    };
    const Case cases[] = {
        {932, "a\x82", u"a\uFFFD"},           // lead byte at the end
        {932, "\x82", u"\uFFFD"},
        {932, "\x82 b", u"\uFFFD b"},         // lead byte before a byte that cannot trail
        {949, "\xB1", u"\uFFFD"},
        {936, "x\x81", u"x\uFFFD"},
        {950, "\xA4", u"\uFFFD"},
        {1253, "a\xD2" "b", u"a\uFFFDb"},     // single-byte hole: U+FFFD, not U+001A
        {1255, "\xFF", u"\uFFFD"},
        {1252, "", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(Widen(AnsiString(c.bytes), c.codePage), c.text);
    }
}

// A broken conversion must not leave state behind for the next one on the same converter.
TEST(CodePage, ConversionsDoNotCarryStateOver) {
    EXPECT_THROW(DecodeUtf7("+AG-"), EConvertError);
    EXPECT_EQ(DecodeUtf7("AGE"), u"AGE");
    EXPECT_THROW(DecodeUtf7("ab+2D3"), EConvertError);
    EXPECT_EQ(DecodeUtf7("3cAA-"), u"3cAA-");
    EXPECT_EQ(Widen("\x82", 932), u"\uFFFD");
    EXPECT_EQ(Widen("\xA0", 932), u"\uFFFD");
    EXPECT_EQ(Widen("\x82\xA0", 932), u"\u3042");
    EXPECT_EQ(Narrow(u"\xD800", 949), AnsiString("?"));
    EXPECT_EQ(Narrow(u"\xDC00", 949), AnsiString("?"));
    EXPECT_EQ(Narrow(u"\uD55C", 949), AnsiString("\xC7\xD1"));
}

TEST(CodePage, LocaleNamesMapToAnsiCodePages) {
    struct Case {
        const char* locale;
        int codePage;
    };
    const Case cases[] = {
        {"", 1252}, {"C", 1252}, {"POSIX", 1252}, {"C.UTF-8", 1252},
        {"en_US.UTF-8", 1252}, {"de_DE@euro", 1252}, {"fr_FR.ISO-8859-1", 1252},
        {"nb_NO.UTF-8", 1252}, {"xx_YY", 1252}, {"tlh", 1252},
        {"th_TH.UTF-8", 874},
        {"ja_JP.eucJP", 932}, {"ja", 932},
        {"zh_CN.GB18030", 936}, {"zh_SG", 936}, {"zh", 936},
        {"zh_TW", 950}, {"zh_TW.Big5", 950}, {"zh_HK.UTF-8", 950}, {"zh_MO", 950}, {"zh_tw", 950},
        {"ko_KR.UTF-8", 949}, {"ko_KR.eucKR", 949},
        {"cs_CZ", 1250}, {"pl_PL.UTF-8", 1250}, {"hu_HU", 1250}, {"hr_HR", 1250},
        {"bs_BA", 1250}, {"sr_RS@latin", 1250}, {"sr_RS.UTF-8@latin", 1250},
        {"sr_RS", 1251}, {"ru_RU.KOI8-R", 1251}, {"uk_UA", 1251}, {"bg_BG", 1251},
        {"kk_KZ", 1251}, {"tt_RU", 1251}, {"mn_MN", 1251},
        {"el_GR.UTF-8", 1253},
        {"tr_TR", 1254}, {"az_AZ", 1254}, {"uz_UZ@cyrillic", 1251},
        {"he_IL", 1255}, {"yi_US", 1255},
        {"ar_EG", 1256}, {"fa_IR", 1256}, {"ur_PK", 1256},
        {"et_EE", 1257}, {"lv_LV", 1257}, {"lt_LT.UTF-8", 1257},
        {"vi_VN", 1258},
        {"RU_RU", 1251}, {"ko-KR", 949},
    };
    for (const auto& c : cases) EXPECT_EQ(CodePageForLocale(c.locale), c.codePage) << c.locale;
}

// Sets LC_ALL, LC_CTYPE and LANG for one test and puts them back afterwards.
class AnsiCodePageTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};

    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i)
            Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        SetAnsiCodePage(std::nullopt);
    }
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Sets the three variables (nullptr: unset) and has the code page re-read.
    static void Environment(const char* lcAll, const char* lcCtype, const char* lang) {
        Set("LC_ALL", lcAll);
        Set("LC_CTYPE", lcCtype);
        Set("LANG", lang);
        SetAnsiCodePage(std::nullopt);
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(AnsiCodePageTest, FirstNonEmptyOfLcAllLcCtypeLangDecides) {
    struct Case {
        const char* lcAll;
        const char* lcCtype;
        const char* lang;
        int codePage;
        CodePageOrigin origin;
    };
    const Case cases[] = {
        {nullptr, nullptr, "ko_KR.UTF-8", 949, {Kind::Variable, "LANG", "ko_KR.UTF-8"}},
        {nullptr, "ja_JP.UTF-8", "ko_KR.UTF-8", 932, {Kind::Variable, "LC_CTYPE", "ja_JP.UTF-8"}},
        {"ru_RU.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", 1251, {Kind::Variable, "LC_ALL", "ru_RU.UTF-8"}},
        {"", "", "el_GR", 1253, {Kind::Variable, "LANG", "el_GR"}},            // empty counts as unset
        {"", "zh_TW", "", 950, {Kind::Variable, "LC_CTYPE", "zh_TW"}},
        {nullptr, nullptr, nullptr, 1252, {Kind::NoneSet, {}, {}}},
        {"C", "ja_JP", "ko_KR", 1252, {Kind::Variable, "LC_ALL", "C"}},      // a set "C" still wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcCtype ? c.lcCtype : "-") << " / "
                     << (c.lang ? c.lang : "-"));
        Environment(c.lcAll, c.lcCtype, c.lang);
        EXPECT_EQ(AnsiCodePage(), c.codePage);
        EXPECT_EQ(AnsiCodePageOrigin(), c.origin);
    }
}

TEST_F(AnsiCodePageTest, OverrideWinsAndEnvironmentIsReadOnce) {
    Environment(nullptr, nullptr, "ko_KR.UTF-8");
    setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(AnsiCodePage(), 949);  // cached until the override is cleared
    EXPECT_EQ(AnsiCodePageOrigin(), (CodePageOrigin{Kind::Variable, "LANG", "ko_KR.UTF-8"}));  // and so is where it came from

    SetAnsiCodePage(1251);
    EXPECT_EQ(AnsiCodePage(), 1251);
    EXPECT_EQ(AnsiCodePageOrigin(), (CodePageOrigin{Kind::Program, {}, {}}));
    EXPECT_EQ(Narrow(u"\u0410"), AnsiString("\xC0"));
    EXPECT_EQ(Widen("\xC0"), u"\u0410");
    EXPECT_THROW(SetAnsiCodePage(437), EConvertError);
    EXPECT_EQ(AnsiCodePage(), 1251);  // a rejected code page leaves the override alone

    SetAnsiCodePage(std::nullopt);
    EXPECT_EQ(AnsiCodePage(), 932);
    EXPECT_EQ(AnsiCodePageOrigin(), (CodePageOrigin{Kind::Variable, "LANG", "ja_JP.UTF-8"}));
    EXPECT_EQ(Narrow(u"\u3042"), AnsiString("\x82\xA0"));
}

TEST(Utf8, WellFormedTextConvertsBothWays) {
    struct Case {
        std::string_view utf8;
        WideString text;
    };
    const Case cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {std::string_view("a\0b", 3), WideString(u"a\0b", 3)},
        {"\xC3\xA9", u"\u00E9"},
        {"\xED\x95\x9C\xEA\xB8\x80", u"\uD55C\uAE00"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.utf8));
        EXPECT_TRUE(IsValidUtf8(c.utf8));
        EXPECT_TRUE(IsValidUtf16(c.text));
        EXPECT_EQ(Utf8ToWide(c.utf8), c.text);
        EXPECT_EQ(WideToUtf8(c.text), c.utf8);
    }
}

TEST(Utf8, MalformedUtf8RaisesWithByteOffset) {
    struct Case {
        std::string_view utf8;
        std::size_t offset;
    };
    const Case cases[] = {
        {"\xC0\xAF", 0},              // overlong '/'
        {"ab\xE0\x80\xAF", 2},        // overlong in three bytes
        {"\xF0\x80\x80\xAF", 0},      // overlong in four bytes
        {"\xED\xA0\x80", 0},          // encoded surrogate U+D800
        {"ok\xED\xBF\xBF", 2},        // encoded surrogate U+DFFF
        {"x\xF4\x90\x80\x80", 1},     // above U+10FFFF
        {"\xF5\x80\x80\x80", 0},
        {"\xFF", 0},
        {"\x80", 0},                  // continuation byte without a lead
        {"abc\xE4\xB8", 3},           // cut off at the end
        {"a\xC3", 1},
        {"\xC3(", 0},                 // lead byte before a non-continuation
        {"\xC3\xA9\xE4\xB8\xADz\xF0\x9F\x98", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.utf8)));
        EXPECT_FALSE(IsValidUtf8(c.utf8));
        std::string message = ConvertErrorOf([&] { Utf8ToWide(c.utf8); });
        EXPECT_NE(message.find("byte offset " + std::to_string(c.offset) + " "), std::string::npos)
            << message;
    }
}

TEST(Utf8, UnpairedSurrogatesRaiseWithUnitOffset) {
    struct Case {
        WideString text;
        std::size_t offset;
    };
    const Case cases[] = {
        {u"\xD800", 0},
        {u"a\xDC00", 1},
        {u"ab\xD800x", 2},
        {u"\U0001F600\xDBFF", 2},
        {u"\xDC00\xD800", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_FALSE(IsValidUtf16(c.text));
        std::string message = ConvertErrorOf([&] { WideToUtf8(c.text); });
        EXPECT_NE(message.find("offset " + std::to_string(c.offset)), std::string::npos) << message;
    }
}

TEST(Utf7, DecodesDirectAndBase64Runs) {
    struct Case {
        std::string_view utf7;
        WideString text;
    };
    const Case cases[] = {
        {"+1VyuAA English +byJbVw +MEIwWjB+MJMwTA", kMixed},
        {"+-", u"+"},
        {"1 +- 1 = 2", u"1 + 1 = 2"},
        {"", u""},
        {"Hi Mom -+Jjo--!", u"Hi Mom -\u263A-!"},
        {"A+ImIDkQ.", u"A\u2262\u0391."},
        {"+ZeVnLIqe-", u"\u65E5\u672C\u8A9E"},
        {"+2D3eAA-", u"\U0001F600"},
        {"+AGEAYgBj-", u"abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.utf7));
        EXPECT_EQ(DecodeUtf7(c.utf7), c.text);
    }
    EXPECT_EQ(DecodeUtf7(cases[0].utf7).size(), 19u);
}

TEST(Utf7, MalformedInputRaisesWithByteOffset) {
    struct Case {
        std::string_view utf7;
        std::size_t offset;
    };
    const Case cases[] = {
        {"abc~", 3},            // not a UTF-7 character
        {"a\\b", 1},
        {"\xC3\xA9", 0},        // 8-bit bytes
        {"a+!b", 1},            // '+' followed by neither base64 nor '-'
        {"+AG-", 1},            // base64 run ending inside a UTF-16 unit
        {"ab+3AA-", 3},         // unpaired low surrogate
        {"ab+2D0AYQ-", 3},      // high surrogate followed by 'a'
        {"ab+2D3", 5},          // cut off inside a surrogate pair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.utf7));
        std::string message = ConvertErrorOf([&] { DecodeUtf7(c.utf7); });
        EXPECT_NE(message.find("byte offset " + std::to_string(c.offset) + ":"), std::string::npos)
            << message;
    }
}
