// What renders each button, as its report tells it, under each locale and font setup. Qt and
// fontconfig read the locale and the fonts once per process, so each case runs the probe
// (font_probe.cpp) in a process of its own, with a font setup of the tests' own (see
// tests/CMakeLists.txt): sets of Debian's font packages with the system's rules, and fonts that
// really carry the program's font names (real-names). Whatever the machine or the user has
// installed besides plays no part.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct ProbeOutput {
    std::vector<std::string> buttons;           // each button's report, in form order
    std::map<std::string, std::string> fonts;   // font name -> faces of the sample in it
    std::map<std::string, std::string> named;   // font name -> installed, or what stands in
    std::map<std::string, std::string> matches; // font name -> fontconfig's best match
};

// Runs the probe with LANG set to locale (no LC_ALL, LC_CTYPE or FC_LANG to override it) and
// the font setup of the given name.
ProbeOutput Probe(const std::string& locale, const std::string& setup) {
    const std::string command = "env -u LC_ALL -u LC_CTYPE -u FC_LANG LANG='" + locale + "' FONTCONFIG_FILE='" +
                                PF_TEST_FONTS_DIR "/" + setup + ".conf' '" FONT_PROBE "' 2>/dev/null";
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
        if (kind == "named") out.named[key] = line.substr(second + 1);
        if (kind == "match") out.matches[key] = line.substr(second + 1);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

// The reports of the six buttons (standard; Unicode in Tahoma, Arial, MS UI Gothic, MS Sans
// Serif, 굴림) per font setup and locale. What to read in them:
//   - A named font that is missing is drawn in a stand-in made for its language: a Latin sans
//     face for Tahoma, Arial and MS Sans Serif, a Japanese Gothic for MS UI Gothic, a Korean
//     face for 굴림, whichever of the common packages is installed.
//   - What a face lacks comes from a face of the language asked for: the locale's for the
//     ideographs (Japanese under ja_JP, Korean under ko_KR, Simplified and Traditional Chinese
//     under zh_CN and zh_TW), Korean for Hangul and Japanese for kana, even where the system's
//     rules put a Chinese face first for every language. Under en_US the ideographs follow the
//     system's order.
//   - The narrow font name 굴림 only survives code page 949; elsewhere it becomes "??", a family
//     nobody has, and the locale's default face draws that button.
//   - With no CJK font at all, the nine characters are named as missing and counted for no face.
//   - Every face goes by its English name, whichever name fontconfig handed Qt.
struct LocaleCase {
    const char* setup;
    const char* locale;
    const char* reports[6];
};

const LocaleCase kLocales[] = {
    // the fonts the install script installs
    {"plain", "en_US.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs\\ncode page 1252, from LANG=en_US.UTF-8; 9 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; Noto Sans CJK KR Regular: 2 glyphs; Noto Sans CJK JP Regular: 7 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; Noto Sans CJK KR Regular: 2 glyphs; Noto Sans CJK JP Regular: 7 glyphs",
      "MS UI Gothic is not installed; Noto Sans CJK JP stands in for it\\nNoto Sans CJK JP Regular: 48 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; Noto Sans CJK KR Regular: 2 glyphs; Noto Sans CJK JP Regular: 7 glyphs",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 22 glyphs; Noto Sans CJK KR Regular: 3 glyphs; Noto Sans CJK JP Regular: 13 glyphs"}},
    {"plain", "ja_JP.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs; Noto Sans CJK JP Regular: 7 glyphs\\ncode page 932, from LANG=ja_JP.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; Noto Sans CJK KR Regular: 2 glyphs; Noto Sans CJK JP Regular: 7 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; Noto Sans CJK KR Regular: 2 glyphs; Noto Sans CJK JP Regular: 7 glyphs",
      "MS UI Gothic is not installed; Noto Sans CJK JP stands in for it\\nNoto Sans CJK JP Regular: 48 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; Noto Sans CJK KR Regular: 2 glyphs; Noto Sans CJK JP Regular: 7 glyphs",
      "?? is not installed; Noto Sans CJK JP stands in for it\\nNoto Sans CJK JP Regular: 35 glyphs; Noto Sans CJK KR Regular: 3 glyphs"}},
    {"plain", "ko_KR.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 30 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs\\ncode page 949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
      "MS UI Gothic is not installed; Noto Sans CJK JP stands in for it\\nNoto Sans CJK JP Regular: 48 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
      "굴림 is not installed; Noto Sans CJK KR stands in for it\\nNoto Sans CJK KR Regular: 38 glyphs"}},
    {"plain", "zh_CN.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs; Noto Sans CJK SC Regular: 7 glyphs\\ncode page 936, from LANG=zh_CN.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; Noto Sans CJK SC Regular: 9 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; Noto Sans CJK SC Regular: 9 glyphs",
      "MS UI Gothic is not installed; Noto Sans CJK JP stands in for it\\nNoto Sans CJK JP Regular: 48 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; Noto Sans CJK SC Regular: 9 glyphs",
      "?? is not installed; Noto Sans CJK SC stands in for it\\nNoto Sans CJK SC Regular: 38 glyphs"}},
    {"plain", "zh_TW.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 37 glyphs; Noto Sans CJK TC Regular: 2 glyphs\\ncode page 950, from LANG=zh_TW.UTF-8; 7 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; Noto Sans CJK TC Regular: 9 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; Noto Sans CJK TC Regular: 9 glyphs",
      "MS UI Gothic is not installed; Noto Sans CJK JP stands in for it\\nNoto Sans CJK JP Regular: 48 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; Noto Sans CJK TC Regular: 9 glyphs",
      "?? is not installed; Noto Sans CJK TC stands in for it\\nNoto Sans CJK TC Regular: 38 glyphs"}},
    // no font has Hangul, ideographs or kana
    {"latin", "en_US.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs\\ncode page 1252, from LANG=en_US.UTF-8; 9 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS UI Gothic is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 29 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)"}},
    {"latin", "ja_JP.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs\\nno installed font has 7 characters: 漢 字 あ ず ま ん が (U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)\\ncode page 932, from LANG=ja_JP.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS UI Gothic is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 29 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)"}},
    {"latin", "ko_KR.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 30 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)\\ncode page 949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS UI Gothic is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "굴림 is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 27 glyphs\\nno installed font has 11 characters: 한 글 漢 字 あ ず ま ん が 굴 림 (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C U+AD74 U+B9BC)"}},
    {"latin", "zh_CN.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs\\nno installed font has 7 characters: 漢 字 あ ず ま ん が (U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)\\ncode page 936, from LANG=zh_CN.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS UI Gothic is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 29 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)"}},
    {"latin", "zh_TW.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 37 glyphs\\nno installed font has 2 characters: 漢 字 (U+6F22 U+5B57)\\ncode page 950, from LANG=zh_TW.UTF-8; 7 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS UI Gothic is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 29 glyphs\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)"}},
    // IPA, Nanum, WenQuanYi Zen Hei and UnFonts, no Noto
    {"other-cjk", "en_US.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs\\ncode page 1252, from LANG=en_US.UTF-8; 9 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; NanumGothic Regular: 2 glyphs; WenQuanYi Zen Hei Regular: 2 glyphs; IPAPGothic Regular: 5 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; NanumGothic Regular: 2 glyphs; WenQuanYi Zen Hei Regular: 2 glyphs; IPAPGothic Regular: 5 glyphs",
      "MS UI Gothic is not installed; IPAPGothic stands in for it\\nIPAPGothic Regular: 46 glyphs; NanumGothic Regular: 2 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; NanumGothic Regular: 2 glyphs; WenQuanYi Zen Hei Regular: 2 glyphs; IPAPGothic Regular: 5 glyphs",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 22 glyphs; NanumGothic Regular: 3 glyphs; WenQuanYi Zen Hei Regular: 2 glyphs; IPAPGothic Regular: 11 glyphs"}},
    {"other-cjk", "ja_JP.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs; IPAPGothic Regular: 7 glyphs\\ncode page 932, from LANG=ja_JP.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; NanumGothic Regular: 2 glyphs; IPAPGothic Regular: 7 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; NanumGothic Regular: 2 glyphs; IPAPGothic Regular: 7 glyphs",
      "MS UI Gothic is not installed; IPAPGothic stands in for it\\nIPAPGothic Regular: 46 glyphs; NanumGothic Regular: 2 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; NanumGothic Regular: 2 glyphs; IPAPGothic Regular: 7 glyphs",
      "?? is not installed; IPAPGothic stands in for it\\nIPAPGothic Regular: 35 glyphs; NanumGothic Regular: 3 glyphs"}},
    {"other-cjk", "ko_KR.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 30 glyphs; NanumGothic Regular: 4 glyphs; IPAPGothic Regular: 5 glyphs\\ncode page 949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; NanumGothic Regular: 4 glyphs; IPAPGothic Regular: 5 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; NanumGothic Regular: 4 glyphs; IPAPGothic Regular: 5 glyphs",
      "MS UI Gothic is not installed; IPAPGothic stands in for it\\nIPAPGothic Regular: 46 glyphs; NanumGothic Regular: 2 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; NanumGothic Regular: 4 glyphs; IPAPGothic Regular: 5 glyphs",
      "굴림 is not installed; NanumGothic stands in for it\\nNanumGothic Regular: 38 glyphs"}},
    {"other-cjk", "zh_CN.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs; WenQuanYi Zen Hei Regular: 2 glyphs; IPAPGothic Regular: 5 glyphs\\ncode page 936, from LANG=zh_CN.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; NanumGothic Regular: 2 glyphs; WenQuanYi Zen Hei Regular: 2 glyphs; IPAPGothic Regular: 5 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; NanumGothic Regular: 2 glyphs; WenQuanYi Zen Hei Regular: 2 glyphs; IPAPGothic Regular: 5 glyphs",
      "MS UI Gothic is not installed; IPAPGothic stands in for it\\nIPAPGothic Regular: 46 glyphs; NanumGothic Regular: 2 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; NanumGothic Regular: 2 glyphs; WenQuanYi Zen Hei Regular: 2 glyphs; IPAPGothic Regular: 5 glyphs",
      "?? is not installed; WenQuanYi Zen Hei stands in for it\\nWenQuanYi Zen Hei Regular: 24 glyphs; NanumGothic Regular: 3 glyphs; IPAPGothic Regular: 11 glyphs"}},
    {"other-cjk", "zh_TW.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 37 glyphs; WenQuanYi Zen Hei Regular: 2 glyphs\\ncode page 950, from LANG=zh_TW.UTF-8; 7 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; NanumGothic Regular: 2 glyphs; WenQuanYi Zen Hei Regular: 2 glyphs; IPAPGothic Regular: 5 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; NanumGothic Regular: 2 glyphs; WenQuanYi Zen Hei Regular: 2 glyphs; IPAPGothic Regular: 5 glyphs",
      "MS UI Gothic is not installed; IPAPGothic stands in for it\\nIPAPGothic Regular: 46 glyphs; NanumGothic Regular: 2 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; NanumGothic Regular: 2 glyphs; WenQuanYi Zen Hei Regular: 2 glyphs; IPAPGothic Regular: 5 glyphs",
      "?? is not installed; WenQuanYi Zen Hei stands in for it\\nWenQuanYi Zen Hei Regular: 24 glyphs; NanumGothic Regular: 3 glyphs; IPAPGothic Regular: 11 glyphs"}},
    // VL Gothic, Baekmuk and AR PL UMing
    {"local-names", "en_US.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs\\ncode page 1252, from LANG=en_US.UTF-8; 9 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; Baekmuk Gulim Regular: 2 glyphs; VL Gothic regular: 2 glyphs; VL PGothic regular: 5 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; Baekmuk Gulim Regular: 2 glyphs; VL Gothic regular: 2 glyphs; VL PGothic regular: 5 glyphs",
      "MS UI Gothic is not installed; VL PGothic stands in for it\\nVL PGothic regular: 46 glyphs; Baekmuk Gulim Regular: 2 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; Baekmuk Gulim Regular: 2 glyphs; VL Gothic regular: 2 glyphs; VL PGothic regular: 5 glyphs",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 22 glyphs; Baekmuk Gulim Regular: 3 glyphs; VL Gothic regular: 2 glyphs; VL PGothic regular: 11 glyphs"}},
    {"local-names", "ja_JP.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs; VL PGothic regular: 7 glyphs\\ncode page 932, from LANG=ja_JP.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; Baekmuk Gulim Regular: 2 glyphs; VL PGothic regular: 7 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; Baekmuk Gulim Regular: 2 glyphs; VL PGothic regular: 7 glyphs",
      "MS UI Gothic is not installed; VL PGothic stands in for it\\nVL PGothic regular: 46 glyphs; Baekmuk Gulim Regular: 2 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; Baekmuk Gulim Regular: 2 glyphs; VL PGothic regular: 7 glyphs",
      "?? is not installed; VL PGothic stands in for it\\nVL PGothic regular: 35 glyphs; Baekmuk Gulim Regular: 3 glyphs"}},
    {"local-names", "ko_KR.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 30 glyphs; Baekmuk Gulim Regular: 4 glyphs; VL PGothic regular: 5 glyphs\\ncode page 949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; Baekmuk Gulim Regular: 4 glyphs; VL PGothic regular: 5 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; Baekmuk Gulim Regular: 4 glyphs; VL PGothic regular: 5 glyphs",
      "MS UI Gothic is not installed; VL PGothic stands in for it\\nVL PGothic regular: 46 glyphs; Baekmuk Gulim Regular: 2 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; Baekmuk Gulim Regular: 4 glyphs; VL PGothic regular: 5 glyphs",
      "굴림 is not installed; Baekmuk Gulim stands in for it\\nBaekmuk Gulim Regular: 38 glyphs"}},
    {"local-names", "zh_CN.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs; AR PL UMing CN Light: 2 glyphs; VL PGothic regular: 5 glyphs\\ncode page 936, from LANG=zh_CN.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; Baekmuk Gulim Regular: 2 glyphs; AR PL UMing CN Light: 2 glyphs; VL PGothic regular: 5 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; Baekmuk Gulim Regular: 2 glyphs; AR PL UMing CN Light: 2 glyphs; VL PGothic regular: 5 glyphs",
      "MS UI Gothic is not installed; VL PGothic stands in for it\\nVL PGothic regular: 46 glyphs; Baekmuk Gulim Regular: 2 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; Baekmuk Gulim Regular: 2 glyphs; AR PL UMing CN Light: 2 glyphs; VL PGothic regular: 5 glyphs",
      "?? is not installed; AR PL UMing CN stands in for it\\nAR PL UMing CN Light: 24 glyphs; Baekmuk Gulim Regular: 3 glyphs; VL PGothic regular: 11 glyphs"}},
    {"local-names", "zh_TW.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 37 glyphs; AR PL UMing TW Light: 2 glyphs\\ncode page 950, from LANG=zh_TW.UTF-8; 7 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs; Baekmuk Gulim Regular: 2 glyphs; AR PL UMing TW Light: 2 glyphs; VL PGothic regular: 5 glyphs",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs; Baekmuk Gulim Regular: 2 glyphs; AR PL UMing TW Light: 2 glyphs; VL PGothic regular: 5 glyphs",
      "MS UI Gothic is not installed; VL PGothic stands in for it\\nVL PGothic regular: 46 glyphs; Baekmuk Gulim Regular: 2 glyphs",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs; Baekmuk Gulim Regular: 2 glyphs; AR PL UMing TW Light: 2 glyphs; VL PGothic regular: 5 glyphs",
      "?? is not installed; AR PL UMing TW stands in for it\\nAR PL UMing TW Light: 24 glyphs; Baekmuk Gulim Regular: 3 glyphs; VL PGothic regular: 11 glyphs"}},
};

class LocaleReports : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleReports, EachButtonNamesTheFacesThatDrawIt) {
    const LocaleCase& c = GetParam();
    const ProbeOutput out = Probe(c.locale, c.setup);
    ASSERT_EQ(out.buttons.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(out.buttons[i], c.reports[i]) << "button " << i;
}

INSTANTIATE_TEST_SUITE_P(Setups, LocaleReports, ::testing::ValuesIn(kLocales), [](const auto& info) {
    std::string name = std::string(info.param.setup) + "_" + std::string(info.param.locale).substr(0, 5);
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
});

// With none of a named font's stand-ins installed, a face that covers the font's language comes
// before the generic default (DejaVu Sans, Liberation Sans), whatever the locale.
TEST(StandIns, WithoutAnyOfTheListAFaceOfTheLanguage) {
    for (const char* locale : {"en_US.UTF-8", "ko_KR.UTF-8"}) {
        SCOPED_TRACE(locale);
        ProbeOutput out = Probe(locale, "chinese");
        EXPECT_EQ(out.named["MS UI Gothic"], "MS UI Gothic is not installed; WenQuanYi Zen Hei stands in for it");
        EXPECT_EQ(out.named["Gulim"], "Gulim is not installed; WenQuanYi Zen Hei stands in for it");
        EXPECT_EQ(out.named["Tahoma"], "Tahoma is not installed; DejaVu Sans stands in for it");
    }
}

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
    const ProbeOutput plain = Probe("ko_KR.UTF-8", "plain");
    const ProbeOutput real = Probe("ko_KR.UTF-8", "real-names");
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plain.fonts.count(c.name) ? plain.fonts.at(c.name) : "(none)", c.substitute);
        EXPECT_EQ(real.fonts.count(c.name) ? real.fonts.at(c.name) : "(none)", c.real);
        // The rules say the same: fontconfig's own answer (fc-match) is the name when it is
        // installed, the substitute otherwise.
        EXPECT_EQ(plain.matches.count(c.name) ? plain.matches.at(c.name) : "(none)", c.substituteFamily);
        EXPECT_EQ(real.matches.count(c.name) ? real.matches.at(c.name) : "(none)", c.name);
        // And so does the report.
        EXPECT_EQ(plain.named.count(c.name) ? plain.named.at(c.name) : "(none)",
                  std::string(c.name) + " is not installed; " + c.substituteFamily + " stands in for it");
        EXPECT_EQ(real.named.count(c.name) ? real.named.at(c.name) : "(none)", std::string(c.name) + " is installed");
    }
}

TEST(RealFonts, TheButtonsAskingForThemAreDrawnInThem) {
    const ProbeOutput real = Probe("ko_KR.UTF-8", "real-names");
    ASSERT_EQ(real.buttons.size(), 6u);
    const char* const expected[] = {
        "Tahoma is installed\\nTahoma Book: 30 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs\\ncode page "
        "949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
        "Tahoma is installed\\nTahoma Book: 33 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
        "Arial is installed\\nArial Book: 32 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
        "MS UI Gothic is installed\\nMS UI Gothic Book: 39 glyphs; Noto Sans CJK JP Regular: 9 glyphs",
        "MS Sans Serif is installed\\nMS Sans Serif Book: 40 glyphs; Noto Sans CJK KR Regular: 4 glyphs; Noto Sans CJK JP Regular: 5 glyphs",
        "굴림 is installed\\n굴림 Book: 27 glyphs; Noto Sans CJK KR Regular: 11 glyphs",
    };
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(real.buttons[i], expected[i]) << "button " << i;
}

}  // namespace
