// Characters no font has, named (report/CharacterNames.h): the names are those the Unicode
// standard gives (as ICU's documentation lists them), and ICU's labels for those it names none.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "report/CharacterNames.h"
#include "system/Exception.h"

namespace {

using pf::report::NamedByScript;
using pf::report::NamedCharacter;
using pf::report::ScriptCharacters;

// Passes code points to NamedByScript and checks the groups that come back: first the name of one
// character at a time, then grouping, order and duplicates over a mixed list, and last the
// exception for values that are no code point. Expected names are written out in full, so a change
// in the wording of a name or label fails here. The tests share no state and can run in any order.
TEST(CharacterNames, NamesFromTheStandard) {
    const std::pair<char32_t, const char*> cases[] = {
        {0xD55C, "HANGUL SYLLABLE HAN"},          // a name made from the syllable's jamo
        {0x6F22, "CJK UNIFIED IDEOGRAPH-6F22"},   // one made from the code point
        {0x3042, "HIRAGANA LETTER A"},
        {0x0E20, "THAI CHARACTER PHO SAMPHAO"},
        {0x05E9, "HEBREW LETTER SHIN"},
        {0x0301, "COMBINING ACUTE ACCENT"},
        {0x1F600, "GRINNING FACE"},
        {0x0007, "<control-0007>"},               // no name in the standard: ICU's labels
        {0x0378, "<unassigned-0378>"},
        {0xE000, "<private use area-E000>"},
        {0xFFFF, "<noncharacter-FFFF>"},
    };
    for (const auto& [c, name] : cases) {
        const QList<ScriptCharacters> named = NamedByScript({c});
        // ASSERT rather than EXPECT, here and below, because the indexing that follows would run
        // past the end of an empty list.
        ASSERT_EQ(named.size(), 1);
        ASSERT_EQ(named[0].characters.size(), 1);
        EXPECT_EQ(named[0].characters[0].name.toStdString(), name) << std::hex << unsigned(c);
    }
}

TEST(CharacterNames, GroupedByScriptEachOnceInTheTextsOrder) {
    const QList<ScriptCharacters> named = NamedByScript({0xD55C, 0x6F22, 0xAE00, 0xD55C, 0x1F600, 0x5B57, 0x0E20});
    // Groups stand in the order their script first appears, and so do characters within a group:
    // 0xAE00 comes after 0x6F22 in the input yet joins Hangul, and the second 0xD55C adds nothing.
    const QList<ScriptCharacters> expected = {
        {QStringLiteral("Hangul"), {{0xD55C, QStringLiteral("HANGUL SYLLABLE HAN")}, {0xAE00, QStringLiteral("HANGUL SYLLABLE GEUL")}}},
        {QStringLiteral("Han"), {{0x6F22, QStringLiteral("CJK UNIFIED IDEOGRAPH-6F22")}, {0x5B57, QStringLiteral("CJK UNIFIED IDEOGRAPH-5B57")}}},
        {QStringLiteral("Common"), {{0x1F600, QStringLiteral("GRINNING FACE")}}},
        {QStringLiteral("Thai"), {{0x0E20, QStringLiteral("THAI CHARACTER PHO SAMPHAO")}}},
    };
    EXPECT_EQ(named, expected);
    EXPECT_TRUE(NamedByScript({}).isEmpty());
}

TEST(CharacterNames, RefusesWhatIsNoCodePoint) {
    // The first and last surrogates, then the value just past the highest code point, 0x10FFFF.
    for (const auto& [c, shown] : {std::pair{char32_t(0xD800), "0xD800"}, std::pair{char32_t(0xDFFF), "0xDFFF"},
                                   std::pair{char32_t(0x110000), "0x110000"}}) {
        try {
            // The valid 0x41 comes first, so one bad value must fail the whole call even after a
            // good one.
            NamedByScript({0x41, c});
            ADD_FAILURE() << "no exception for " << shown;
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(shown) + " is no Unicode code point"), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
