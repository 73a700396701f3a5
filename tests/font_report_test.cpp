// What renders each button, as its report tells it, under each locale and font setup. Qt and
// fontconfig read the locale and the fonts once per process, so each case runs the probe
// (font_probe.cpp) in a process of its own, with a font setup of the tests' own: the packaged
// fonts only (plain), or those and fonts that really carry the program's font names
// (real-names). Whatever the machine or the user has installed besides plays no part.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct ProbeOutput {
    std::vector<std::string> buttons;           // each button's report, in form order
    std::map<std::string, std::string> fonts;   // font name -> faces of the sample in it
    std::map<std::string, std::string> matches; // font name -> fontconfig's best match
};

// Runs the probe with LANG set to locale (no LC_ALL, LC_CTYPE or FC_LANG to override it) and
// the given fontconfig file.
ProbeOutput Probe(const std::string& locale, const char* fontsConf) {
    const std::string command = "env -u LC_ALL -u LC_CTYPE -u FC_LANG LANG='" + locale + "' FONTCONFIG_FILE='" +
                                fontsConf + "' '" FONT_PROBE "' 2>/dev/null";
    ProbeOutput out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        const auto first = line.find('\t'), second = line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        const std::string kind = line.substr(0, first), key = line.substr(first + 1, second - first - 1);
        if (kind == "button") out.buttons.push_back(line.substr(second + 1));
        if (kind == "font") out.fonts[key] = line.substr(second + 1);
        if (kind == "match") out.matches[key] = line.substr(second + 1);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

// The reports of the six buttons (standard; Unicode in Tahoma, Arial, MS UI Gothic, MS Sans
// Serif, 굴림) per locale. Hangul, ideographs and kana that a font lacks come from the Noto
// Sans CJK face of the locale's language: Korean takes KR for Hangul and ideographs but JP for
// kana, English takes KR for Hangul and JP for the rest. The narrow font name 굴림 only
// survives code page 949; elsewhere it becomes "??", a family nobody has, and the locale's
// default face draws that button.
struct LocaleCase {
    const char* locale;
    const char* reports[6];
};

const LocaleCase kLocales[] = {
    {"en_US.UTF-8",
     {"DejaVu Sans Book: 39 glyphs\\ncode page 1252, from LANG=en_US.UTF-8; 9 characters it could not hold",
      "DejaVu Sans Book: 33 glyphs; Noto Sans CJK KR Regular: 2 glyphs; Noto Sans CJK JP Regular: 7 glyphs",
      "Liberation Sans Regular: 32 glyphs; Noto Sans CJK KR Regular: 2 glyphs; Noto Sans CJK JP Regular: 7 glyphs",
      "Noto Sans CJK JP Regular: 48 glyphs",
      "Liberation Sans Regular: 40 glyphs; Noto Sans CJK KR Regular: 2 glyphs; Noto Sans CJK JP Regular: 7 glyphs",
      "DejaVu Sans Book: 22 glyphs; Noto Sans CJK KR Regular: 3 glyphs; Noto Sans CJK JP Regular: 13 glyphs"}},
    {"ja_JP.UTF-8",
     {"DejaVu Sans Book: 32 glyphs; Noto Sans CJK JP Regular: 7 glyphs\\ncode page 932, from LANG=ja_JP.UTF-8; 2 "
      "characters it could not hold",
      "DejaVu Sans Book: 33 glyphs; Noto Sans CJK JP Regular: 9 glyphs",
      "Liberation Sans Regular: 32 glyphs; Noto Sans CJK JP Regular: 9 glyphs",
      "Noto Sans CJK JP Regular: 48 glyphs",
      "Liberation Sans Regular: 40 glyphs; Noto Sans CJK JP Regular: 9 glyphs",
      "Noto Sans CJK JP Regular: 38 glyphs"}},
    {"ko_KR.UTF-8",
     {"DejaVu Sans Book: 30 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs\\ncode "
      "page 949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
      "DejaVu Sans Book: 33 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
      "Liberation Sans Regular: 32 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
      "Noto Sans CJK JP Regular: 48 glyphs",
      "Liberation Sans Regular: 40 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
      "Noto Sans CJK KR Regular: 38 glyphs"}},
    {"zh_CN.UTF-8",
     {"DejaVu Sans Book: 32 glyphs; Noto Sans CJK SC Regular: 7 glyphs\\ncode page 936, from LANG=zh_CN.UTF-8; 2 "
      "characters it could not hold",
      "DejaVu Sans Book: 33 glyphs; Noto Sans CJK SC Regular: 9 glyphs",
      "Liberation Sans Regular: 32 glyphs; Noto Sans CJK SC Regular: 9 glyphs",
      "Noto Sans CJK JP Regular: 48 glyphs",
      "Liberation Sans Regular: 40 glyphs; Noto Sans CJK SC Regular: 9 glyphs",
      "Noto Sans CJK SC Regular: 38 glyphs"}},
    {"zh_TW.UTF-8",
     {"DejaVu Sans Book: 37 glyphs; Noto Sans CJK TC Regular: 2 glyphs\\ncode page 950, from LANG=zh_TW.UTF-8; 7 "
      "characters it could not hold",
      "DejaVu Sans Book: 33 glyphs; Noto Sans CJK TC Regular: 9 glyphs",
      "Liberation Sans Regular: 32 glyphs; Noto Sans CJK TC Regular: 9 glyphs",
      "Noto Sans CJK JP Regular: 48 glyphs",
      "Liberation Sans Regular: 40 glyphs; Noto Sans CJK TC Regular: 9 glyphs",
      "Noto Sans CJK TC Regular: 38 glyphs"}},
};

class LocaleReports : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleReports, EachButtonNamesTheFacesThatDrawIt) {
    const LocaleCase& c = GetParam();
    const ProbeOutput out = Probe(c.locale, PF_TEST_FONTS_CONF);
    ASSERT_EQ(out.buttons.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(out.buttons[i], c.reports[i]) << "button " << i;
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleReports, ::testing::ValuesIn(kLocales), [](const auto& info) {
    return std::string(info.param.locale).substr(0, 5);
});

// An installed font of a name the program asks for draws what it has; the substitute stands in
// only without it. Each real font here is a copy of DejaVu Serif renamed at scan time, with no
// CJK: those runs still fall back as the name's rules say.
struct NameCase {
    const char* name;
    const char* substituteFamily;  // what the rules put in when the name is missing
    const char* substitute;        // the sample's faces with the packaged fonts only
    const char* real;              // and with a real font of the name installed
};

const NameCase kNames[] = {
    {"Tahoma", "DejaVu Sans",
     "Noto Sans CJK KR Regular: 4 glyphs; DejaVu Sans Book: 10 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
     "Noto Sans CJK KR Regular: 4 glyphs; Tahoma Book: 10 glyphs; Noto Sans CJK JP Regular: 5 glyphs"},
    {"Arial", "Liberation Sans",
     "Noto Sans CJK KR Regular: 4 glyphs; Liberation Sans Regular: 10 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
     "Noto Sans CJK KR Regular: 4 glyphs; Arial Book: 10 glyphs; Noto Sans CJK JP Regular: 5 glyphs"},
    {"MS Sans Serif", "Liberation Sans",
     "Noto Sans CJK KR Regular: 4 glyphs; Liberation Sans Regular: 10 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
     "Noto Sans CJK KR Regular: 4 glyphs; MS Sans Serif Book: 10 glyphs; Noto Sans CJK JP Regular: 5 glyphs"},
    {"MS UI Gothic", "Noto Sans CJK JP", "Noto Sans CJK JP Regular: 19 glyphs",
     "Noto Sans CJK JP Regular: 9 glyphs; MS UI Gothic Book: 10 glyphs"},
    {"굴림", "Noto Sans CJK KR", "Noto Sans CJK KR Regular: 19 glyphs",
     "Noto Sans CJK KR Regular: 9 glyphs; 굴림 Book: 10 glyphs"},
    {"Gulim", "Noto Sans CJK KR", "Noto Sans CJK KR Regular: 19 glyphs",
     "Noto Sans CJK KR Regular: 9 glyphs; Gulim Book: 10 glyphs"},
};

TEST(RealFonts, AnInstalledFontOfTheNameWinsOverItsSubstitute) {
    const ProbeOutput plain = Probe("ko_KR.UTF-8", PF_TEST_FONTS_CONF);
    const ProbeOutput real = Probe("ko_KR.UTF-8", PF_TEST_REAL_NAMES_CONF);
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plain.fonts.count(c.name) ? plain.fonts.at(c.name) : "(none)", c.substitute);
        EXPECT_EQ(real.fonts.count(c.name) ? real.fonts.at(c.name) : "(none)", c.real);
        // The rules say the same: fontconfig's own answer (fc-match) is the name when it is
        // installed, the substitute otherwise.
        EXPECT_EQ(plain.matches.count(c.name) ? plain.matches.at(c.name) : "(none)", c.substituteFamily);
        EXPECT_EQ(real.matches.count(c.name) ? real.matches.at(c.name) : "(none)", c.name);
    }
}

TEST(RealFonts, TheButtonsAskingForThemAreDrawnInThem) {
    const ProbeOutput real = Probe("ko_KR.UTF-8", PF_TEST_REAL_NAMES_CONF);
    ASSERT_EQ(real.buttons.size(), 6u);
    const char* const expected[] = {
        "Tahoma Book: 30 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs\\ncode page "
        "949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
        "Tahoma Book: 33 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
        "Arial Book: 32 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
        "MS UI Gothic Book: 39 glyphs; Noto Sans CJK JP Regular: 9 glyphs",
        "MS Sans Serif Book: 40 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
        "굴림 Book: 27 glyphs; Noto Sans CJK KR Regular: 11 glyphs",
    };
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(real.buttons[i], expected[i]) << "button " << i;
}

}  // namespace
