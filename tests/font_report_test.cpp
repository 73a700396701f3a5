// What renders each button, as its report tells it, under each locale and font setup. Qt and
// fontconfig read the locale and the fonts once per process, so each case runs the probe
// (font_probe.cpp) in a process of its own, with a font setup of the tests' own (see
// tests/CMakeLists.txt): machines with exactly a set of Debian's font packages and their rules,
// and fonts that really carry the program's font names (real-names). Whatever the machine or the
// user has installed plays no part. The probe hands the reports over as their JSON, read back
// here as data: what the tests check is the reports' facts (ReportFacts.h), never their words.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "LanguageCheck.h"
#include "ReportFacts.h"
#include "report/ReportJson.h"

namespace {

using namespace report_facts;
using pf::report::ButtonReport;

struct ProbeOutput {
    QList<ButtonReport> buttons;                // each button's report, in form order
    QList<ButtonReport> fonts;                  // the sample in each font name, each named after it
    std::map<std::string, std::string> matches; // font name -> fontconfig's best match
    std::vector<std::string> tooltips;          // each button's tooltip, in form order
    std::vector<std::string> menus;             // each button's context menu, in form order
    std::string ok;                             // the error box's button

    const ButtonReport* Font(const std::string& name) const {
        for (const ButtonReport& b : fonts)
            if (b.name.toStdString() == name) return &b;
        return nullptr;
    }
};

// A report the probe printed, read back as the report command's reader reads one.
QList<ButtonReport> Buttons(const std::string& json) {
    try {
        return pf::report::ReadReport(QByteArray::fromStdString(json)).locales.value(0).buttons;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the probe's report: " << e.what();
        return {};
    }
}

// Runs the probe with LANG set to locale (no LC_ALL, LC_CTYPE or FC_LANG to override it) and
// the font setup of the given name; its messages in English (LC_MESSAGES=C), or in the locale's
// language.
ProbeOutput Probe(const std::string& locale, const std::string& setup, bool english = true) {
    const std::string command = "env -u LC_ALL -u LC_CTYPE -u FC_LANG -u LANGUAGE -u LC_MESSAGES " +
                                std::string(english ? "LC_MESSAGES=C " : "") + "LANG='" + locale +
                                "' FONTCONFIG_FILE='" + PF_TEST_FONTS_DIR "/" + setup + ".conf' '" FONT_PROBE "' 2>/dev/null";
    ProbeOutput out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    for (std::size_t start = 0, end; start < output.size(); start = end + 1) {
        end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        const auto first = line.find('\t'), second = line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        const std::string kind = line.substr(0, first), key = line.substr(first + 1, second - first - 1);
        const std::string value = line.substr(second + 1);
        if (kind == "report" && key == "window") out.buttons = Buttons(value);
        if (kind == "report" && key == "fonts") out.fonts = Buttons(value);
        if (kind == "button") out.tooltips.push_back(value);
        if (kind == "match") out.matches[key] = value;
        if (kind == "menu") out.menus.push_back(value);
        if (kind == "box") out.ok = value;
    }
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
//     system's order. Under zh_CN and zh_TW too, where the Noto CJK package's own rules put its
//     Chinese face first for everything.
//   - Each face comes with the language the font rules made it for and the characters outside
//     ASCII it draws; ideographs in a face not made for the locale's language, and Hangul or
//     kana filled in by a face not made for theirs, are said in words where their forms there
//     differ from those of a face of their language (as pango-view's pixels of the two have
//     it: 漢 differs between Noto Sans CJK JP and KR, 字 does not, and their Hangul and kana
//     are one). With the fonts of the Debian desktop, nothing is said under en_US and ja_JP.
//   - The narrow font name 굴림 only survives code page 949; elsewhere it becomes "??", a family
//     nobody has, and the locale's default face draws that button.
//   - With no CJK font at all, the nine characters are named as missing and counted for no face.
//   - Every face goes by its English name, whichever name fontconfig handed Qt.
struct LocaleCase {
    const char* setup;
    const char* locale;
    Button reports[6];
};

const LocaleCase kLocales[] = {
// the Debian desktop's usual fonts: DejaVu, Liberation, Noto CJK
    {"plain", "en_US.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 39, 39, ""}}, "", {}, CodePage{1252, "LANG=en_US.UTF-8", 9}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Noto Sans CJK KR", "Regular", "ko", 2, 0, "한 글"}, {"Noto Sans CJK JP", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"Noto Sans CJK KR", "Regular", "ko", 2, 0, "한 글"}, {"Noto Sans CJK JP", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}},
      {"MS UI Gothic", "Noto Sans CJK JP", {{"Noto Sans CJK JP", "Regular", "ja", 48, 39, "한 글 漢 字 あ ず ま ん が"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"Noto Sans CJK KR", "Regular", "ko", 2, 0, "한 글"}, {"Noto Sans CJK JP", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}},
      {"??", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 22, 22, ""}, {"Noto Sans CJK KR", "Regular", "ko", 3, 1, "한 글"}, {"Noto Sans CJK JP", "Regular", "ja", 13, 6, "漢 字 あ ず ま ん が"}}}}},
    {"plain", "ja_JP.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 32, 32, ""}, {"Noto Sans CJK JP", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}, "", {}, CodePage{932, "LANG=ja_JP.UTF-8", 2}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Noto Sans CJK KR", "Regular", "ko", 2, 0, "한 글"}, {"Noto Sans CJK JP", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"Noto Sans CJK KR", "Regular", "ko", 2, 0, "한 글"}, {"Noto Sans CJK JP", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}},
      {"MS UI Gothic", "Noto Sans CJK JP", {{"Noto Sans CJK JP", "Regular", "ja", 48, 39, "한 글 漢 字 あ ず ま ん が"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"Noto Sans CJK KR", "Regular", "ko", 2, 0, "한 글"}, {"Noto Sans CJK JP", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}},
      {"??", "Noto Sans CJK JP", {{"Noto Sans CJK JP", "Regular", "ja", 35, 28, "漢 字 あ ず ま ん が"}, {"Noto Sans CJK KR", "Regular", "ko", 3, 1, "한 글"}}}}},
    {"plain", "ko_KR.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 30, 30, ""}, {"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}, "", {}, CodePage{949, "LANG=ko_KR.UTF-8", 0}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"MS UI Gothic", "Noto Sans CJK JP", {{"Noto Sans CJK JP", "Regular", "ja", 48, 39, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢", "ja", "ko"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"굴림", "Noto Sans CJK KR", {{"Noto Sans CJK KR", "Regular", "ko", 38, 27, "한 글 漢 字 あ ず ま ん が 굴 림"}}}}},
    {"plain", "zh_CN.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 32, 32, ""}, {"Noto Sans CJK SC", "Regular", "zh-Hans", 2, 0, "漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}, "", {}, CodePage{936, "LANG=zh_CN.UTF-8", 2}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Noto Sans CJK KR", "Regular", "ko", 2, 0, "한 글"}, {"Noto Sans CJK SC", "Regular", "zh-Hans", 2, 0, "漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"Noto Sans CJK KR", "Regular", "ko", 2, 0, "한 글"}, {"Noto Sans CJK SC", "Regular", "zh-Hans", 2, 0, "漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"MS UI Gothic", "Noto Sans CJK JP", {{"Noto Sans CJK JP", "Regular", "ja", 48, 39, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "ja", "zh-Hans"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"Noto Sans CJK KR", "Regular", "ko", 2, 0, "한 글"}, {"Noto Sans CJK SC", "Regular", "zh-Hans", 2, 0, "漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"??", "Noto Sans CJK SC", {{"Noto Sans CJK SC", "Regular", "zh-Hans", 24, 22, "漢 字"}, {"Noto Sans CJK KR", "Regular", "ko", 3, 1, "한 글"}, {"Noto Sans CJK JP", "Regular", "ja", 11, 6, "あ ず ま ん が"}}}}},
    {"plain", "zh_TW.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 37, 37, ""}, {"Noto Sans CJK TC", "Regular", "zh-Hant", 2, 0, "漢 字"}}, "", {}, CodePage{950, "LANG=zh_TW.UTF-8", 7}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Noto Sans CJK KR", "Regular", "ko", 2, 0, "한 글"}, {"Noto Sans CJK TC", "Regular", "zh-Hant", 2, 0, "漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"Noto Sans CJK KR", "Regular", "ko", 2, 0, "한 글"}, {"Noto Sans CJK TC", "Regular", "zh-Hant", 2, 0, "漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"MS UI Gothic", "Noto Sans CJK JP", {{"Noto Sans CJK JP", "Regular", "ja", 48, 39, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "ja", "zh-Hant"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"Noto Sans CJK KR", "Regular", "ko", 2, 0, "한 글"}, {"Noto Sans CJK TC", "Regular", "zh-Hant", 2, 0, "漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"??", "Noto Sans CJK TC", {{"Noto Sans CJK TC", "Regular", "zh-Hant", 24, 22, "漢 字"}, {"Noto Sans CJK KR", "Regular", "ko", 3, 1, "한 글"}, {"Noto Sans CJK JP", "Regular", "ja", 11, 6, "あ ず ま ん が"}}}}},
// no font has Hangul, ideographs or kana
    {"latin", "en_US.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 39, 39, ""}}, "", {}, CodePage{1252, "LANG=en_US.UTF-8", 9}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"MS UI Gothic", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 39, 39, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"??", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 29, 29, ""}}, "한 글 漢 字 あ ず ま ん が"}}},
    {"latin", "ja_JP.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 32, 32, ""}}, "漢 字 あ ず ま ん が", {}, CodePage{932, "LANG=ja_JP.UTF-8", 2}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"MS UI Gothic", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 39, 39, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"??", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 29, 29, ""}}, "한 글 漢 字 あ ず ま ん が"}}},
    {"latin", "ko_KR.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 30, 30, ""}}, "한 글 漢 字 あ ず ま ん が", {}, CodePage{949, "LANG=ko_KR.UTF-8", 0}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"MS UI Gothic", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 39, 39, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"굴림", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 27, 27, ""}}, "한 글 漢 字 あ ず ま ん が 굴 림"}}},
    {"latin", "zh_CN.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 32, 32, ""}}, "漢 字 あ ず ま ん が", {}, CodePage{936, "LANG=zh_CN.UTF-8", 2}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"MS UI Gothic", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 39, 39, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"??", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 29, 29, ""}}, "한 글 漢 字 あ ず ま ん が"}}},
    {"latin", "zh_TW.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 37, 37, ""}}, "漢 字", {}, CodePage{950, "LANG=zh_TW.UTF-8", 7}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"MS UI Gothic", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 39, 39, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}}, "한 글 漢 字 あ ず ま ん が"},
      {"??", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 29, 29, ""}}, "한 글 漢 字 あ ず ま ん が"}}},
// IPA, Nanum, WenQuanYi Zen Hei and UnFonts, no Noto
    {"other-cjk", "en_US.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 39, 39, ""}}, "", {}, CodePage{1252, "LANG=en_US.UTF-8", 9}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}, {"WenQuanYi Zen Hei", "Regular", "zh", 2, 0, "漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}, {"WenQuanYi Zen Hei", "Regular", "zh", 2, 0, "漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"MS UI Gothic", "IPAPGothic", {{"IPAPGothic", "Regular", "ja", 46, 39, "漢 字 あ ず ま ん が"}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}, {"WenQuanYi Zen Hei", "Regular", "zh", 2, 0, "漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"??", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 22, 22, ""}, {"NanumGothic", "Regular", "ko", 3, 1, "한 글"}, {"WenQuanYi Zen Hei", "Regular", "zh", 2, 0, "漢 字"}, {"IPAPGothic", "Regular", "ja", 11, 6, "あ ず ま ん が"}}}}},
    {"other-cjk", "ja_JP.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 32, 32, ""}, {"IPAPGothic", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}, "", {}, CodePage{932, "LANG=ja_JP.UTF-8", 2}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}, {"IPAPGothic", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}, {"IPAPGothic", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}},
      {"MS UI Gothic", "IPAPGothic", {{"IPAPGothic", "Regular", "ja", 46, 39, "漢 字 あ ず ま ん が"}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}, {"IPAPGothic", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}},
      {"??", "IPAPGothic", {{"IPAPGothic", "Regular", "ja", 35, 28, "漢 字 あ ず ま ん が"}, {"NanumGothic", "Regular", "ko", 3, 1, "한 글"}}}}},
    {"other-cjk", "ko_KR.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 30, 30, ""}, {"NanumGothic", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}, "", {}, CodePage{949, "LANG=ko_KR.UTF-8", 0}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"NanumGothic", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"NanumGothic", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"MS UI Gothic", "IPAPGothic", {{"IPAPGothic", "Regular", "ja", 46, 39, "漢 字 あ ず ま ん が"}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}}, "", {{"ideographs", "漢 字", "ja", "ko"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"NanumGothic", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"굴림", "NanumGothic", {{"NanumGothic", "Regular", "ko", 38, 27, "한 글 漢 字 あ ず ま ん が 굴 림"}}}}},
    {"other-cjk", "zh_CN.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 32, 32, ""}, {"WenQuanYi Zen Hei", "Regular", "zh", 2, 0, "漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}, "", {}, CodePage{936, "LANG=zh_CN.UTF-8", 2}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}, {"WenQuanYi Zen Hei", "Regular", "zh", 2, 0, "漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}, {"WenQuanYi Zen Hei", "Regular", "zh", 2, 0, "漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"MS UI Gothic", "IPAPGothic", {{"IPAPGothic", "Regular", "ja", 46, 39, "漢 字 あ ず ま ん が"}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}}, "", {{"ideographs", "漢 字", "ja", "zh-Hans"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}, {"WenQuanYi Zen Hei", "Regular", "zh", 2, 0, "漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"??", "WenQuanYi Zen Hei", {{"WenQuanYi Zen Hei", "Regular", "zh", 24, 22, "漢 字"}, {"NanumGothic", "Regular", "ko", 3, 1, "한 글"}, {"IPAPGothic", "Regular", "ja", 11, 6, "あ ず ま ん が"}}}}},
    {"other-cjk", "zh_TW.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 37, 37, ""}, {"WenQuanYi Zen Hei", "Regular", "zh", 2, 0, "漢 字"}}, "", {}, CodePage{950, "LANG=zh_TW.UTF-8", 7}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}, {"WenQuanYi Zen Hei", "Regular", "zh", 2, 0, "漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}, {"WenQuanYi Zen Hei", "Regular", "zh", 2, 0, "漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"MS UI Gothic", "IPAPGothic", {{"IPAPGothic", "Regular", "ja", 46, 39, "漢 字 あ ず ま ん が"}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}}, "", {{"ideographs", "漢 字", "ja", "zh-Hant"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"NanumGothic", "Regular", "ko", 2, 0, "한 글"}, {"WenQuanYi Zen Hei", "Regular", "zh", 2, 0, "漢 字"}, {"IPAPGothic", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"??", "WenQuanYi Zen Hei", {{"WenQuanYi Zen Hei", "Regular", "zh", 24, 22, "漢 字"}, {"NanumGothic", "Regular", "ko", 3, 1, "한 글"}, {"IPAPGothic", "Regular", "ja", 11, 6, "あ ず ま ん が"}}}}},
// VL Gothic, Baekmuk and AR PL UMing
    {"local-names", "en_US.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 39, 39, ""}}, "", {}, CodePage{1252, "LANG=en_US.UTF-8", 9}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}, {"VL Gothic", "regular", "ja", 2, 0, "漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}, {"VL Gothic", "regular", "ja", 2, 0, "漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"MS UI Gothic", "VL PGothic", {{"VL PGothic", "regular", "ja", 46, 39, "漢 字 あ ず ま ん が"}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}, {"VL Gothic", "regular", "ja", 2, 0, "漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"??", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 22, 22, ""}, {"Baekmuk Gulim", "Regular", "ko", 3, 1, "한 글"}, {"VL Gothic", "regular", "ja", 2, 0, "漢 字"}, {"VL PGothic", "regular", "ja", 11, 6, "あ ず ま ん が"}}}}},
    {"local-names", "ja_JP.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 32, 32, ""}, {"VL PGothic", "regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}, "", {}, CodePage{932, "LANG=ja_JP.UTF-8", 2}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}, {"VL PGothic", "regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}, {"VL PGothic", "regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}},
      {"MS UI Gothic", "VL PGothic", {{"VL PGothic", "regular", "ja", 46, 39, "漢 字 あ ず ま ん が"}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}, {"VL PGothic", "regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}},
      {"??", "VL PGothic", {{"VL PGothic", "regular", "ja", 35, 28, "漢 字 あ ず ま ん が"}, {"Baekmuk Gulim", "Regular", "ko", 3, 1, "한 글"}}}}},
    {"local-names", "ko_KR.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 30, 30, ""}, {"Baekmuk Gulim", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}, "", {}, CodePage{949, "LANG=ko_KR.UTF-8", 0}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Baekmuk Gulim", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"Baekmuk Gulim", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"MS UI Gothic", "VL PGothic", {{"VL PGothic", "regular", "ja", 46, 39, "漢 字 あ ず ま ん が"}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}}, "", {{"ideographs", "漢 字", "ja", "ko"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"Baekmuk Gulim", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"굴림", "Baekmuk Gulim", {{"Baekmuk Gulim", "Regular", "ko", 38, 27, "한 글 漢 字 あ ず ま ん が 굴 림"}}}}},
    {"local-names", "zh_CN.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 32, 32, ""}, {"AR PL UMing CN", "Light", "zh-Hans", 2, 0, "漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}, "", {}, CodePage{936, "LANG=zh_CN.UTF-8", 2}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}, {"AR PL UMing CN", "Light", "zh-Hans", 2, 0, "漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}, {"AR PL UMing CN", "Light", "zh-Hans", 2, 0, "漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"MS UI Gothic", "VL PGothic", {{"VL PGothic", "regular", "ja", 46, 39, "漢 字 あ ず ま ん が"}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}}, "", {{"ideographs", "漢 字", "ja", "zh-Hans"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}, {"AR PL UMing CN", "Light", "zh-Hans", 2, 0, "漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"??", "AR PL UMing CN", {{"AR PL UMing CN", "Light", "zh-Hans", 24, 22, "漢 字"}, {"Baekmuk Gulim", "Regular", "ko", 3, 1, "한 글"}, {"VL PGothic", "regular", "ja", 11, 6, "あ ず ま ん が"}}}}},
    {"local-names", "zh_TW.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 37, 37, ""}, {"AR PL UMing TW", "Light", "zh-Hant", 2, 0, "漢 字"}}, "", {}, CodePage{950, "LANG=zh_TW.UTF-8", 7}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}, {"AR PL UMing TW", "Light", "zh-Hant", 2, 0, "漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}, {"AR PL UMing TW", "Light", "zh-Hant", 2, 0, "漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"MS UI Gothic", "VL PGothic", {{"VL PGothic", "regular", "ja", 46, 39, "漢 字 あ ず ま ん が"}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}}, "", {{"ideographs", "漢 字", "ja", "zh-Hant"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"Baekmuk Gulim", "Regular", "ko", 2, 0, "한 글"}, {"AR PL UMing TW", "Light", "zh-Hant", 2, 0, "漢 字"}, {"VL PGothic", "regular", "ja", 5, 0, "あ ず ま ん が"}}},
      {"??", "AR PL UMing TW", {{"AR PL UMing TW", "Light", "zh-Hant", 24, 22, "漢 字"}, {"Baekmuk Gulim", "Regular", "ko", 3, 1, "한 글"}, {"VL PGothic", "regular", "ja", 11, 6, "あ ず ま ん が"}}}}},
// WenQuanYi Zen Hei only: a Chinese face draws everything CJK, which the reports say
    {"chinese", "ja_JP.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 32, 32, ""}, {"WenQuanYi Zen Hei", "Regular", "zh", 7, 0, "漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh", "ja"}}, CodePage{932, "LANG=ja_JP.UTF-8", 2}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"WenQuanYi Zen Hei", "Regular", "zh", 9, 0, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh", "ja"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"WenQuanYi Zen Hei", "Regular", "zh", 9, 0, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh", "ja"}}},
      {"MS UI Gothic", "WenQuanYi Zen Hei", {{"WenQuanYi Zen Hei", "Regular", "zh", 48, 39, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh", "ja"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"WenQuanYi Zen Hei", "Regular", "zh", 9, 0, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh", "ja"}}},
      {"??", "WenQuanYi Zen Hei", {{"WenQuanYi Zen Hei", "Regular", "zh", 38, 29, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh", "ja"}}}}},
    {"chinese", "ko_KR.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 30, 30, ""}, {"WenQuanYi Zen Hei", "Regular", "zh", 9, 0, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh", "ko"}}, CodePage{949, "LANG=ko_KR.UTF-8", 0}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"WenQuanYi Zen Hei", "Regular", "zh", 9, 0, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh", "ko"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"WenQuanYi Zen Hei", "Regular", "zh", 9, 0, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh", "ko"}}},
      {"MS UI Gothic", "WenQuanYi Zen Hei", {{"WenQuanYi Zen Hei", "Regular", "zh", 48, 39, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh", "ko"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"WenQuanYi Zen Hei", "Regular", "zh", 9, 0, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh", "ko"}}},
      {"굴림", "WenQuanYi Zen Hei", {{"WenQuanYi Zen Hei", "Regular", "zh", 38, 27, "한 글 漢 字 あ ず ま ん が 굴 림"}}, "", {{"ideographs", "漢 字", "zh", "ko"}}}}},
// faces that no list names: their languages from their names (LXGW WenKai) and code pages
    // (D2Coding), with the notes that follow
    {"unlisted", "ja_JP.UTF-8",
     {{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 32, 32, ""}, {"LXGW WenKai", "Regular", "zh-Hans", 7, 0, "漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh-Hans", "ja"}}, CodePage{932, "LANG=ja_JP.UTF-8", 2}},
      {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"D2Coding", "Regular", "ko", 2, 0, "한 글"}, {"LXGW WenKai", "Regular", "zh-Hans", 7, 0, "漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh-Hans", "ja"}}},
      {"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 32, 32, ""}, {"D2Coding", "Regular", "ko", 2, 0, "한 글"}, {"LXGW WenKai", "Regular", "zh-Hans", 7, 0, "漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh-Hans", "ja"}}},
      {"MS UI Gothic", "LXGW WenKai", {{"LXGW WenKai", "Regular", "zh-Hans", 48, 39, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh-Hans", "ja"}}},
      {"MS Sans Serif", "Liberation Sans", {{"Liberation Sans", "Regular", "", 40, 40, ""}, {"D2Coding", "Regular", "ko", 2, 0, "한 글"}, {"LXGW WenKai", "Regular", "zh-Hans", 7, 0, "漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh-Hans", "ja"}}},
      {"??", "LXGW WenKai", {{"LXGW WenKai", "Regular", "zh-Hans", 35, 28, "漢 字 あ ず ま ん が"}, {"D2Coding", "Regular", "ko", 3, 1, "한 글"}}, "", {{"ideographs", "漢 字", "zh-Hans", "ja"}}}}},
};

// Has no state of its own: each row of the table becomes a separate test that starts a separate
// probe, so rows can be run alone and in whatever order.
class LocaleReports : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleReports, EachButtonNamesTheFacesThatDrawIt) {
    const LocaleCase& c = GetParam();
    const ProbeOutput out = Probe(c.locale, c.setup);
    ASSERT_EQ(out.buttons.size(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Facts(out.buttons[i]), Facts(c.reports[i])) << "button " << i;
}

// The last argument builds the name of each test from its row. Names must be unique within the
// suite, which holds as long as no pair of setup and locale appears twice in the table.
INSTANTIATE_TEST_SUITE_P(Setups, LocaleReports, ::testing::ValuesIn(kLocales), [](const auto& info) {
    // Five characters are the language and the territory: "ja_JP.UTF-8" gives "ja_JP". The rest is
    // cut off because it would bring a dot and a dash into the name. Two locales that differ only
    // after the fifth character would end up with the same name.
    std::string name = std::string(info.param.setup) + "_" + std::string(info.param.locale).substr(0, 5);
    // The dash is the one character in this table's setups that a test name may not contain:
    // "other-cjk" under ja_JP becomes "other_cjk_ja_JP". A setup with other punctuation would need
    // CaseName, as the later suites use it.
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
});

// Faces that no list names, each package alone beside DejaVu (its rules included): the language
// comes from the font itself, by its localized names, its code pages or its coverage, in that
// order, and the notes follow from it as for any face. A face made for every CJK language alike
// gets none, and no notes. The report of the Unicode button in Tahoma: DejaVu Sans for the
// Latin letters, the package's face for the rest.
struct FaceLanguageCase {
    const char* setup;
    const char* locale;
    const char* family;
    const char* source;  // as the JSON's language_source
    Button report;
};

const FaceLanguageCase kFaceLanguages[] = {
    {"fonts-klee", "zh_CN.UTF-8", "Klee One", "names",
     {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Klee One", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}, "한 글", {{"ideographs", "漢 字", "ja", "zh-Hans"}}}},
    {"fonts-klee", "ko_KR.UTF-8", "Klee One", "names",
     {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Klee One", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}, "한 글", {{"ideographs", "漢 字", "ja", "ko"}}}},
    {"fonts-klee", "ja_JP.UTF-8", "Klee One", "names",
     {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Klee One", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}, "한 글"}},
    {"fonts-naver-d2coding", "ja_JP.UTF-8", "D2Coding", "code_pages",
     {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"D2Coding", "Regular", "ko", 9, 0, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "ko", "ja"}}}},
    {"fonts-lxgw-wenkai", "ja_JP.UTF-8", "LXGW WenKai", "names",
     {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"LXGW WenKai", "Regular", "zh-Hans", 9, 0, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh-Hans", "ja"}}}},
    {"fonts-lxgw-wenkai", "zh_CN.UTF-8", "LXGW WenKai", "names",
     {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"LXGW WenKai", "Regular", "zh-Hans", 9, 0, "한 글 漢 字 あ ず ま ん が"}}, "", {}}},
    {"fonts-cwtex-ming", "ja_JP.UTF-8", "cwTeXMing", "names",
     {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"cwTeXMing", "Medium", "zh-Hant", 9, 0, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢 字", "zh-Hant", "ja"}}}},
    {"fonts-mplus", "zh_CN.UTF-8", "M PLUS 1 Code", "coverage",
     {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"M PLUS 1 Code", "Regular", "ja", 7, 0, "漢 字 あ ず ま ん が"}}, "한 글", {{"ideographs", "漢 字", "ja", "zh-Hans"}}}},
    {"fonts-unifont", "ja_JP.UTF-8", "Unifont", "",
     {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 33, 33, ""}, {"Unifont", "Regular", "", 9, 0, "한 글 漢 字 あ ず ま ん が"}}}},
};

// GoogleTest finds this by the type of its argument, so it must stay in the same namespace as the
// struct. Without it a failing test would show the row as raw bytes, that is, as the values of its
// pointers.
void PrintTo(const FaceLanguageCase& c, std::ostream* out) { *out << c.setup << ' ' << c.locale; }

// A fixture apart from LocaleReports because its parameter has another type; GoogleTest ties one
// parameter type to each fixture.
class FaceLanguages : public ::testing::TestWithParam<FaceLanguageCase> {};

// Where each face's language came from, as its report says ("(not drawn)": no face of it).
std::string SourceOf(const ButtonReport& report, const QString& family) {
    for (const pf::report::FaceUse& face : report.faces)
        if (face.family == family) return face.languageSource.toStdString();
    return "(not drawn)";
}

TEST_P(FaceLanguages, ComeFromTheFontWhereNoListNamesIt) {
    const FaceLanguageCase& c = GetParam();
    const ProbeOutput out = Probe(c.locale, c.setup);
    ASSERT_EQ(out.buttons.size(), 6);
    EXPECT_EQ(Facts(out.buttons[1]), Facts(c.report));
    EXPECT_EQ(SourceOf(out.buttons[1], c.family), c.source);
    EXPECT_EQ(SourceOf(out.buttons[1], "DejaVu Sans"), "");
}

// A case's name: its setup and its locale's language and territory, as identifiers.
std::string CaseName(std::string name) {
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // have. Underscores are replaced by themselves, so "fonts-klee_zh_CN" becomes
    // "fonts_klee_zh_CN". The parameter is taken by value, so the caller's string is left alone.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Package names contain dashes and digits; CaseName keeps the digits, so "fonts-naver-d2coding"
// under ja_JP is listed as "fonts_naver_d2coding_ja_JP". Several packages appear more than once,
// and it is the locale in the name that tells those tests apart.
INSTANTIATE_TEST_SUITE_P(Packages, FaceLanguages, ::testing::ValuesIn(kFaceLanguages), [](const auto& info) {
    // The locale is shortened before CaseName sees it, otherwise its encoding would end up in the
    // name as "_UTF_8".
    return CaseName(std::string(info.param.setup) + "_" + std::string(info.param.locale).substr(0, 5));
});

// What stands in for a font name as the report of the sample in it says: the stand-in, "(installed)"
// or "(no report)".
std::string StandInFor(const ProbeOutput& out, const std::string& name) {
    const ButtonReport* report = out.Font(name);
    if (!report) return "(no report)";
    return report->installed ? "(installed)" : report->standIn.toStdString();
}

// With none of a named font's stand-ins installed, a face that covers the font's language comes
// before the generic default (DejaVu Sans, Liberation Sans), whatever the locale.
TEST(StandIns, WithoutAnyOfTheListAFaceOfTheLanguage) {
    for (const char* locale : {"en_US.UTF-8", "ko_KR.UTF-8"}) {
        SCOPED_TRACE(locale);
        const ProbeOutput out = Probe(locale, "chinese");
        EXPECT_EQ(StandInFor(out, "MS UI Gothic"), "WenQuanYi Zen Hei");
        EXPECT_EQ(StandInFor(out, "Gulim"), "WenQuanYi Zen Hei");
        EXPECT_EQ(StandInFor(out, "Tahoma"), "DejaVu Sans");
    }
}

// An installed font of a name the program asks for draws what it has; the substitute stands in
// only without it. Each real font here is a copy of DejaVu Serif renamed at scan time, with no
// CJK: those runs still fall back as the name's rules say.
struct NameCase {
    const char* name;
    const char* substituteFamily;  // what the rules put in when the name is missing
    Button substitute;             // the sample in it with the packaged fonts only
    Button real;                   // and with a real font of the name installed
};

const NameCase kNames[] = {
    {"Tahoma", "DejaVu Sans",
     {"Tahoma", "DejaVu Sans", {{"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"DejaVu Sans", "Book", "", 10, 10, ""}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
     {"Tahoma", std::nullopt, {{"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"Tahoma", "Book", "", 10, 10, ""}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}}},
    {"Arial", "Liberation Sans",
     {"Arial", "Liberation Sans", {{"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"Liberation Sans", "Regular", "", 10, 10, ""}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
     {"Arial", std::nullopt, {{"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"Arial", "Book", "", 10, 10, ""}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}}},
    {"MS Sans Serif", "Liberation Sans",
     {"MS Sans Serif", "Liberation Sans", {{"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"Liberation Sans", "Regular", "", 10, 10, ""}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
     {"MS Sans Serif", std::nullopt, {{"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"MS Sans Serif", "Book", "", 10, 10, ""}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}}},
    {"MS UI Gothic", "Noto Sans CJK JP",
     {"MS UI Gothic", "Noto Sans CJK JP", {{"Noto Sans CJK JP", "Regular", "ja", 19, 10, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢", "ja", "ko"}}},
     {"MS UI Gothic", std::nullopt, {{"Noto Sans CJK JP", "Regular", "ja", 9, 0, "한 글 漢 字 あ ず ま ん が"}, {"MS UI Gothic", "Book", "", 10, 10, ""}}, "", {{"ideographs", "漢", "ja", "ko"}}}},
    {"굴림", "Noto Sans CJK KR",
     {"굴림", "Noto Sans CJK KR", {{"Noto Sans CJK KR", "Regular", "ko", 19, 10, "한 글 漢 字 あ ず ま ん が"}}},
     {"굴림", std::nullopt, {{"Noto Sans CJK KR", "Regular", "ko", 9, 0, "한 글 漢 字 あ ず ま ん が"}, {"굴림", "Book", "", 10, 10, ""}}}},
    {"Gulim", "Noto Sans CJK KR",
     {"Gulim", "Noto Sans CJK KR", {{"Noto Sans CJK KR", "Regular", "ko", 19, 10, "한 글 漢 字 あ ず ま ん が"}}},
     {"Gulim", std::nullopt, {{"Noto Sans CJK KR", "Regular", "ko", 9, 0, "한 글 漢 字 あ ず ま ん が"}, {"Gulim", "Book", "", 10, 10, ""}}}},
};

TEST(RealFonts, AnInstalledFontOfTheNameWinsOverItsSubstitute) {
    const ProbeOutput plain = Probe("ko_KR.UTF-8", "plain");
    const ProbeOutput real = Probe("ko_KR.UTF-8", "real-names");
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.name);
        const ButtonReport* substituted = plain.Font(c.name);
        const ButtonReport* installed = real.Font(c.name);
        ASSERT_NE(substituted, nullptr);
        ASSERT_NE(installed, nullptr);
        EXPECT_EQ(Facts(*substituted), Facts(c.substitute));
        EXPECT_EQ(Facts(*installed), Facts(c.real));
        // The rules say the same: fontconfig's own answer (fc-match) is the name when it is
        // installed, the substitute otherwise.
        EXPECT_EQ(plain.matches.count(c.name) ? plain.matches.at(c.name) : "(none)", c.substituteFamily);
        EXPECT_EQ(real.matches.count(c.name) ? real.matches.at(c.name) : "(none)", c.name);
    }
}

TEST(RealFonts, TheButtonsAskingForThemAreDrawnInThem) {
    const ProbeOutput real = Probe("ko_KR.UTF-8", "real-names");
    ASSERT_EQ(real.buttons.size(), 6);
    const Button expected[] = {
        {"Tahoma", std::nullopt, {{"Tahoma", "Book", "", 30, 30, ""}, {"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}, "", {}, CodePage{949, "LANG=ko_KR.UTF-8", 0}},
        {"Tahoma", std::nullopt, {{"Tahoma", "Book", "", 33, 33, ""}, {"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
        {"Arial", std::nullopt, {{"Arial", "Book", "", 32, 32, ""}, {"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
        {"MS UI Gothic", std::nullopt, {{"MS UI Gothic", "Book", "", 39, 39, ""}, {"Noto Sans CJK JP", "Regular", "ja", 9, 0, "한 글 漢 字 あ ず ま ん が"}}, "", {{"ideographs", "漢", "ja", "ko"}}},
        {"MS Sans Serif", std::nullopt, {{"MS Sans Serif", "Book", "", 40, 40, ""}, {"Noto Sans CJK KR", "Regular", "ko", 4, 0, "한 글 漢 字"}, {"Noto Sans CJK JP", "Regular", "ja", 5, 0, "あ ず ま ん が"}}},
        {"굴림", std::nullopt, {{"굴림", "Book", "", 27, 27, ""}, {"Noto Sans CJK KR", "Regular", "ko", 11, 0, "한 글 漢 字 あ ず ま ん が 굴 림"}}},
    };
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Facts(real.buttons[i]), Facts(expected[i])) << "button " << i;
}

// The window in its user's language: the tooltips (each button's report) and the context menu
// in the locale's language, the error box's button in Qt's own words for it.
struct LanguageCase {
    // Passed to the probe in full and also turned into the name of the test.
    const char* locale;
    // The language as the checker expects it. It is not always the first part of the locale:
    // Chinese keeps its territory, because the simplified and the traditional script have to be
    // told apart.
    const char* language;
    // The caption in UTF-8. It comes from Qt's translations and not from the program's, so it
    // tests whether Qt's own texts follow the locale as well.
    const char* ok;
};

// The locale is enough to identify a case, since each one occurs once in the list of values.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.locale; }

// Apart from the other two fixtures for the sake of its parameter type; like them it holds no
// state.
class Language : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Language, TheWindowSpeaksTheLocalesLanguage) {
    const LanguageCase& c = GetParam();
    const ProbeOutput out = Probe(c.locale, "chinese", false);
    ASSERT_EQ(out.tooltips.size(), 6u);
    ASSERT_EQ(out.menus.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        for (const std::string& said : {out.tooltips[i], out.menus[i]}) {
            for (const QString& line : QString::fromStdString(said).split(QStringLiteral("\\n")))
                EXPECT_EQ(language_check::WrongWith(c.language, line), "") << line.toStdString();
        }
    }
    EXPECT_EQ(out.ok, c.ok);
}

// The two Chinese cases differ in the first character of the button, 确定 against 確定, so a locale
// whose territory is ignored fails one of them. The whole locale goes through CaseName, which
// gives names like "ja_JP_UTF_8".
INSTANTIATE_TEST_SUITE_P(Locales, Language,
                         ::testing::Values(LanguageCase{"ja_JP.UTF-8", "ja", "OK"}, LanguageCase{"ko_KR.UTF-8", "ko", "확인"},
                                           LanguageCase{"zh_CN.UTF-8", "zh_CN", "确定"},
                                           LanguageCase{"zh_TW.UTF-8", "zh_TW", "確定"}),
                         [](const auto& info) { return CaseName(info.param.locale); });

}  // namespace
