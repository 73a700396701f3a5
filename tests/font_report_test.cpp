// What renders each button, as its report tells it, under each locale and font setup. Qt and
// fontconfig read the locale and the fonts once per process, so each case runs the probe
// (font_probe.cpp) in a process of its own, with a font setup of the tests' own (see
// tests/CMakeLists.txt): machines with exactly a set of Debian's font packages and their rules,
// and fonts that really carry the program's font names (real-names). Whatever the machine or the
// user has installed plays no part.
#include <gtest/gtest.h>

#include <QString>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "LanguageCheck.h"

namespace {

// What one run of the probe printed, sorted by the kind at the start of each line. Values keep a
// line break as the two characters backslash and n, just as the probe writes it, which is why the
// expected texts below mostly spell it "\\n". A default-constructed value, with no buttons at all,
// is what a test sees when the probe could not be run.
struct ProbeOutput {
    // Filled in the order of arrival, so index 0 is the first button of the form and index 5 the
    // last. The captions are dropped on reading; the tests know a button by its index alone.
    std::vector<std::string> buttons;           // each button's report, in form order
    // Only the lines after the first of the analysis: the probe takes the first line off and
    // prints it as "named", so the two maps together hold the whole report of the sample in that
    // font.
    std::map<std::string, std::string> fonts;   // font name -> faces of the sample in it
    std::map<std::string, std::string> named;   // font name -> installed, or what stands in
    // Asked of fontconfig directly, without Qt, so it can confirm or contradict what the report in
    // named says about the same name.
    std::map<std::string, std::string> matches; // font name -> fontconfig's best match
    // The probe prints a button's menu straight after its report, so menus[i] and buttons[i]
    // belong to the same button. The items of one menu are joined by the same two-character line
    // break.
    std::vector<std::string> menus;             // each button's context menu, in form order
    std::string ok;                             // the error box's button
    // Covers the faces that draw a button, not those that draw only the sample: the probe prints
    // these lines while it goes through the buttons of the window.
    std::map<std::string, std::string> sources; // face family -> where its language came from
};

// Runs the probe with LANG set to locale (no LC_ALL, LC_CTYPE or FC_LANG to override it) and
// the font setup of the given name; its messages in English (LC_MESSAGES=C), or in the locale's
// language.
ProbeOutput Probe(const std::string& locale, const std::string& setup, bool english = true) {
    // env handles its -u options before the assignments, so LC_MESSAGES is first removed and then,
    // for an English run, set to C; otherwise LANG decides the messages too. LANGUAGE has to go as
    // well, since it outranks LANG in the choice of translations. The values stand in single
    // quotes for the shell, so neither locale nor setup may contain one. The setup "plain" becomes
    // plain.conf in the tests' font directory. The probe's stderr is thrown away, which leaves its
    // exit status as the sign of a failure.
    const std::string command = "env -u LC_ALL -u LC_CTYPE -u FC_LANG -u LANGUAGE -u LC_MESSAGES " +
                                std::string(english ? "LC_MESSAGES=C " : "") + "LANG='" + locale +
                                "' FONTCONFIG_FILE='" + PF_TEST_FONTS_DIR "/" + setup + ".conf' '" FONT_PROBE "' 2>/dev/null";
    // Returned as it is when no pipe can be opened. Nothing is reported at that point; the callers
    // notice, because their counts of buttons or their lookups by name then fail.
    ProbeOutput out;
    // popen hands the command to the shell, which is what makes the quotes and the redirection
    // work. It also means that a probe that cannot be started still yields a pipe: the shell
    // prints nothing on stdout and ends with a nonzero status, which the check of pclose reports.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    // A line of the probe has to fit in here together with its newline and the terminating zero.
    // fgets would deliver a longer one in pieces, and only the first piece would begin with a
    // kind. Remember that a Hangul syllable or an ideograph of the reports takes three bytes in
    // UTF-8.
    char buffer[4096];
    // Reads to the end of the output before pclose is called, so the probe can never be stopped
    // halfway by a full pipe or by one that was closed too early.
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string line(buffer);
        // fgets keeps the newline. It is removed only where there is one, so a last line that ends
        // without it loses no character.
        if (!line.empty() && line.back() == '\n') line.pop_back();
        // A line without a tab needs no test of its own: first is then npos, first + 1 wraps round
        // to 0, and the second search finds nothing either. The next line therefore skips whatever
        // has fewer than two tabs.
        const auto first = line.find('\t'), second = line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        // For "match<TAB>Tahoma<TAB>DejaVu Sans", first is 5 and second is 12, so the kind is the
        // 5 characters before the first tab, the key is the 12 - 5 - 1 = 6 characters from
        // position 6, and the value starts at 13. Tabs after the second one would stay in the
        // value.
        const std::string kind = line.substr(0, first), key = line.substr(first + 1, second - first - 1);
        // The kinds exclude each other, so at most one of these conditions holds for a line. A
        // kind that is not listed here is ignored, and a new one printed by the probe must be
        // added here before a test can see it.
        if (kind == "button") out.buttons.push_back(line.substr(second + 1));
        // The key is the font name in UTF-8, exactly as the probe's list spells it; the tests must
        // look it up with the same spelling. The probe prints each name once, and a repeated key
        // would replace the earlier value.
        if (kind == "font") out.fonts[key] = line.substr(second + 1);
        if (kind == "named") out.named[key] = line.substr(second + 1);
        if (kind == "match") out.matches[key] = line.substr(second + 1);
        if (kind == "menu") out.menus.push_back(line.substr(second + 1));
        // The key of this line is a fixed "OK" written by the probe. The text that Qt gave the
        // button, which may be translated, is the value.
        if (kind == "box") out.ok = line.substr(second + 1);
        if (kind == "source") out.sources[key] = line.substr(second + 1);
    }
    // pclose waits for the probe and returns its wait status, which is 0 only for a normal exit
    // with code 0; the probe returns 1 when an exception reaches its main. The command is added to
    // the failure so that the run can be repeated by hand. This has to be an EXPECT, because the
    // ASSERT macros return without a value and cannot be used in a function that returns one. What
    // was read so far is still handed back.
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
//     system's order. Under zh_CN and zh_TW too, where the Noto CJK package's own rules put its
//     Chinese face first for everything.
//   - Each face comes with the language the font rules made it for and the characters outside
//     ASCII it draws; ideographs in a face not made for the locale's language, and Hangul or
//     kana filled in by a face not made for theirs, are said in words. With the fonts of the
//     Debian desktop, nothing is said under en_US and ja_JP.
//   - The narrow font name 굴림 only survives code page 949; elsewhere it becomes "??", a family
//     nobody has, and the locale's default face draws that button.
//   - With no CJK font at all, the nine characters are named as missing and counted for no face.
//   - Every face goes by its English name, whichever name fontconfig handed Qt.
struct LocaleCase {
    // The name of a font configuration file without its ".conf". It also becomes the first part of
    // the test's name.
    const char* setup;
    // The value given to LANG. Beside the fonts preferred for ideographs it decides the code page
    // that the first button's caption goes through, which the last line of that button's report
    // names.
    const char* locale;
    // Compared as whole strings. Each starts with the state of the named font, followed by one
    // line per face with its glyph count, then the characters no font has, then the notes about
    // faces of another language. Only the first button, the one that is not Unicode, ends with a
    // code page line.
    const char* reports[6];
};

const LocaleCase kLocales[] = {
    // the Debian desktop's usual fonts: DejaVu, Liberation, Noto CJK
    {"plain", "en_US.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs, all ASCII\\ncode page 1252, from LANG=en_US.UTF-8; 9 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 2 glyphs: 한 글\\nNoto Sans CJK JP Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 2 glyphs: 한 글\\nNoto Sans CJK JP Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が",
      "MS UI Gothic is not installed; Noto Sans CJK JP stands in for it\\nNoto Sans CJK JP Regular (Japanese): 48 glyphs: 한 글 漢 字 あ ず ま ん が and 39 ASCII",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 2 glyphs: 한 글\\nNoto Sans CJK JP Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 22 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 3 glyphs: 한 글 and 1 ASCII\\nNoto Sans CJK JP Regular (Japanese): 13 glyphs: 漢 字 あ ず ま ん が and 6 ASCII"}},
    {"plain", "ja_JP.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs, all ASCII\\nNoto Sans CJK JP Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が\\ncode page 932, from LANG=ja_JP.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 2 glyphs: 한 글\\nNoto Sans CJK JP Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 2 glyphs: 한 글\\nNoto Sans CJK JP Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が",
      "MS UI Gothic is not installed; Noto Sans CJK JP stands in for it\\nNoto Sans CJK JP Regular (Japanese): 48 glyphs: 한 글 漢 字 あ ず ま ん が and 39 ASCII",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 2 glyphs: 한 글\\nNoto Sans CJK JP Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が",
      "?? is not installed; Noto Sans CJK JP stands in for it\\nNoto Sans CJK JP Regular (Japanese): 35 glyphs: 漢 字 あ ず ま ん が and 28 ASCII\\nNoto Sans CJK KR Regular (Korean): 3 glyphs: 한 글 and 1 ASCII"}},
    {"plain", "ko_KR.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 30 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が\\ncode page 949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "MS UI Gothic is not installed; Noto Sans CJK JP stands in for it\\nNoto Sans CJK JP Regular (Japanese): 48 glyphs: 한 글 漢 字 あ ず ま ん が and 39 ASCII\\n漢 字 are drawn in a Japanese face under a Korean locale; their forms may not be the Korean ones",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "굴림 is not installed; Noto Sans CJK KR stands in for it\\nNoto Sans CJK KR Regular (Korean): 38 glyphs: 한 글 漢 字 あ ず ま ん が 굴 림 and 27 ASCII"}},
    {"plain", "zh_CN.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs, all ASCII\\nNoto Sans CJK SC Regular (Simplified Chinese): 2 glyphs: 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が\\ncode page 936, from LANG=zh_CN.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 2 glyphs: 한 글\\nNoto Sans CJK SC Regular (Simplified Chinese): 2 glyphs: 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 2 glyphs: 한 글\\nNoto Sans CJK SC Regular (Simplified Chinese): 2 glyphs: 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "MS UI Gothic is not installed; Noto Sans CJK JP stands in for it\\nNoto Sans CJK JP Regular (Japanese): 48 glyphs: 한 글 漢 字 あ ず ま ん が and 39 ASCII\\n漢 字 are drawn in a Japanese face under a Simplified Chinese locale; their forms may not be the Simplified Chinese ones",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 2 glyphs: 한 글\\nNoto Sans CJK SC Regular (Simplified Chinese): 2 glyphs: 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "?? is not installed; Noto Sans CJK SC stands in for it\\nNoto Sans CJK SC Regular (Simplified Chinese): 24 glyphs: 漢 字 and 22 ASCII\\nNoto Sans CJK KR Regular (Korean): 3 glyphs: 한 글 and 1 ASCII\\nNoto Sans CJK JP Regular (Japanese): 11 glyphs: あ ず ま ん が and 6 ASCII"}},
    {"plain", "zh_TW.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 37 glyphs, all ASCII\\nNoto Sans CJK TC Regular (Traditional Chinese): 2 glyphs: 漢 字\\ncode page 950, from LANG=zh_TW.UTF-8; 7 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 2 glyphs: 한 글\\nNoto Sans CJK TC Regular (Traditional Chinese): 2 glyphs: 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 2 glyphs: 한 글\\nNoto Sans CJK TC Regular (Traditional Chinese): 2 glyphs: 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "MS UI Gothic is not installed; Noto Sans CJK JP stands in for it\\nNoto Sans CJK JP Regular (Japanese): 48 glyphs: 한 글 漢 字 あ ず ま ん が and 39 ASCII\\n漢 字 are drawn in a Japanese face under a Traditional Chinese locale; their forms may not be the Traditional Chinese ones",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 2 glyphs: 한 글\\nNoto Sans CJK TC Regular (Traditional Chinese): 2 glyphs: 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "?? is not installed; Noto Sans CJK TC stands in for it\\nNoto Sans CJK TC Regular (Traditional Chinese): 24 glyphs: 漢 字 and 22 ASCII\\nNoto Sans CJK KR Regular (Korean): 3 glyphs: 한 글 and 1 ASCII\\nNoto Sans CJK JP Regular (Japanese): 11 glyphs: あ ず ま ん が and 6 ASCII"}},
    // no font has Hangul, ideographs or kana
    {"latin", "en_US.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs, all ASCII\\ncode page 1252, from LANG=en_US.UTF-8; 9 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS UI Gothic is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 29 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)"}},
    {"latin", "ja_JP.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs, all ASCII\\nno installed font has 7 characters: 漢 字 あ ず ま ん が (U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)\\ncode page 932, from LANG=ja_JP.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS UI Gothic is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 29 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)"}},
    {"latin", "ko_KR.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 30 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)\\ncode page 949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS UI Gothic is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "굴림 is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 27 glyphs, all ASCII\\nno installed font has 11 characters: 한 글 漢 字 あ ず ま ん が 굴 림 (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C U+AD74 U+B9BC)"}},
    {"latin", "zh_CN.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs, all ASCII\\nno installed font has 7 characters: 漢 字 あ ず ま ん が (U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)\\ncode page 936, from LANG=zh_CN.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS UI Gothic is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 29 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)"}},
    {"latin", "zh_TW.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 37 glyphs, all ASCII\\nno installed font has 2 characters: 漢 字 (U+6F22 U+5B57)\\ncode page 950, from LANG=zh_TW.UTF-8; 7 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS UI Gothic is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 29 glyphs, all ASCII\\nno installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C U+AE00 U+6F22 U+5B57 U+3042 U+305A U+307E U+3093 U+304C)"}},
    // IPA, Nanum, WenQuanYi Zen Hei and UnFonts, no Noto
    {"other-cjk", "en_US.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs, all ASCII\\ncode page 1252, from LANG=en_US.UTF-8; 9 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\nWenQuanYi Zen Hei Regular (Chinese): 2 glyphs: 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\nWenQuanYi Zen Hei Regular (Chinese): 2 glyphs: 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "MS UI Gothic is not installed; IPAPGothic stands in for it\\nIPAPGothic Regular (Japanese): 46 glyphs: 漢 字 あ ず ま ん が and 39 ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\nWenQuanYi Zen Hei Regular (Chinese): 2 glyphs: 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 22 glyphs, all ASCII\\nNanumGothic Regular (Korean): 3 glyphs: 한 글 and 1 ASCII\\nWenQuanYi Zen Hei Regular (Chinese): 2 glyphs: 漢 字\\nIPAPGothic Regular (Japanese): 11 glyphs: あ ず ま ん が and 6 ASCII"}},
    {"other-cjk", "ja_JP.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs, all ASCII\\nIPAPGothic Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が\\ncode page 932, from LANG=ja_JP.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\nIPAPGothic Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\nIPAPGothic Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が",
      "MS UI Gothic is not installed; IPAPGothic stands in for it\\nIPAPGothic Regular (Japanese): 46 glyphs: 漢 字 あ ず ま ん が and 39 ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\nIPAPGothic Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が",
      "?? is not installed; IPAPGothic stands in for it\\nIPAPGothic Regular (Japanese): 35 glyphs: 漢 字 あ ず ま ん が and 28 ASCII\\nNanumGothic Regular (Korean): 3 glyphs: 한 글 and 1 ASCII"}},
    {"other-cjk", "ko_KR.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 30 glyphs, all ASCII\\nNanumGothic Regular (Korean): 4 glyphs: 한 글 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が\\ncode page 949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nNanumGothic Regular (Korean): 4 glyphs: 한 글 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nNanumGothic Regular (Korean): 4 glyphs: 한 글 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "MS UI Gothic is not installed; IPAPGothic stands in for it\\nIPAPGothic Regular (Japanese): 46 glyphs: 漢 字 あ ず ま ん が and 39 ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\n漢 字 are drawn in a Japanese face under a Korean locale; their forms may not be the Korean ones",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nNanumGothic Regular (Korean): 4 glyphs: 한 글 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "굴림 is not installed; NanumGothic stands in for it\\nNanumGothic Regular (Korean): 38 glyphs: 한 글 漢 字 あ ず ま ん が 굴 림 and 27 ASCII"}},
    {"other-cjk", "zh_CN.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs, all ASCII\\nWenQuanYi Zen Hei Regular (Chinese): 2 glyphs: 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が\\ncode page 936, from LANG=zh_CN.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\nWenQuanYi Zen Hei Regular (Chinese): 2 glyphs: 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\nWenQuanYi Zen Hei Regular (Chinese): 2 glyphs: 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "MS UI Gothic is not installed; IPAPGothic stands in for it\\nIPAPGothic Regular (Japanese): 46 glyphs: 漢 字 あ ず ま ん が and 39 ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\n漢 字 are drawn in a Japanese face under a Simplified Chinese locale; their forms may not be the Simplified Chinese ones",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\nWenQuanYi Zen Hei Regular (Chinese): 2 glyphs: 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "?? is not installed; WenQuanYi Zen Hei stands in for it\\nWenQuanYi Zen Hei Regular (Chinese): 24 glyphs: 漢 字 and 22 ASCII\\nNanumGothic Regular (Korean): 3 glyphs: 한 글 and 1 ASCII\\nIPAPGothic Regular (Japanese): 11 glyphs: あ ず ま ん が and 6 ASCII"}},
    {"other-cjk", "zh_TW.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 37 glyphs, all ASCII\\nWenQuanYi Zen Hei Regular (Chinese): 2 glyphs: 漢 字\\ncode page 950, from LANG=zh_TW.UTF-8; 7 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\nWenQuanYi Zen Hei Regular (Chinese): 2 glyphs: 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\nWenQuanYi Zen Hei Regular (Chinese): 2 glyphs: 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "MS UI Gothic is not installed; IPAPGothic stands in for it\\nIPAPGothic Regular (Japanese): 46 glyphs: 漢 字 あ ず ま ん が and 39 ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\n漢 字 are drawn in a Japanese face under a Traditional Chinese locale; their forms may not be the Traditional Chinese ones",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nNanumGothic Regular (Korean): 2 glyphs: 한 글\\nWenQuanYi Zen Hei Regular (Chinese): 2 glyphs: 漢 字\\nIPAPGothic Regular (Japanese): 5 glyphs: あ ず ま ん が",
      "?? is not installed; WenQuanYi Zen Hei stands in for it\\nWenQuanYi Zen Hei Regular (Chinese): 24 glyphs: 漢 字 and 22 ASCII\\nNanumGothic Regular (Korean): 3 glyphs: 한 글 and 1 ASCII\\nIPAPGothic Regular (Japanese): 11 glyphs: あ ず ま ん が and 6 ASCII"}},
    // VL Gothic, Baekmuk and AR PL UMing
    {"local-names", "en_US.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 39 glyphs, all ASCII\\ncode page 1252, from LANG=en_US.UTF-8; 9 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\nVL Gothic regular (Japanese): 2 glyphs: 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\nVL Gothic regular (Japanese): 2 glyphs: 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が",
      "MS UI Gothic is not installed; VL PGothic stands in for it\\nVL PGothic regular (Japanese): 46 glyphs: 漢 字 あ ず ま ん が and 39 ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\nVL Gothic regular (Japanese): 2 glyphs: 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が",
      "?? is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 22 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 3 glyphs: 한 글 and 1 ASCII\\nVL Gothic regular (Japanese): 2 glyphs: 漢 字\\nVL PGothic regular (Japanese): 11 glyphs: あ ず ま ん が and 6 ASCII"}},
    {"local-names", "ja_JP.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs, all ASCII\\nVL PGothic regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が\\ncode page 932, from LANG=ja_JP.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\nVL PGothic regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\nVL PGothic regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が",
      "MS UI Gothic is not installed; VL PGothic stands in for it\\nVL PGothic regular (Japanese): 46 glyphs: 漢 字 あ ず ま ん が and 39 ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\nVL PGothic regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が",
      "?? is not installed; VL PGothic stands in for it\\nVL PGothic regular (Japanese): 35 glyphs: 漢 字 あ ず ま ん が and 28 ASCII\\nBaekmuk Gulim Regular (Korean): 3 glyphs: 한 글 and 1 ASCII"}},
    {"local-names", "ko_KR.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 30 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 4 glyphs: 한 글 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が\\ncode page 949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 4 glyphs: 한 글 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 4 glyphs: 한 글 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が",
      "MS UI Gothic is not installed; VL PGothic stands in for it\\nVL PGothic regular (Japanese): 46 glyphs: 漢 字 あ ず ま ん が and 39 ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\n漢 字 are drawn in a Japanese face under a Korean locale; their forms may not be the Korean ones",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 4 glyphs: 한 글 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が",
      "굴림 is not installed; Baekmuk Gulim stands in for it\\nBaekmuk Gulim Regular (Korean): 38 glyphs: 한 글 漢 字 あ ず ま ん が 굴 림 and 27 ASCII"}},
    {"local-names", "zh_CN.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs, all ASCII\\nAR PL UMing CN Light (Simplified Chinese): 2 glyphs: 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が\\ncode page 936, from LANG=zh_CN.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\nAR PL UMing CN Light (Simplified Chinese): 2 glyphs: 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\nAR PL UMing CN Light (Simplified Chinese): 2 glyphs: 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が",
      "MS UI Gothic is not installed; VL PGothic stands in for it\\nVL PGothic regular (Japanese): 46 glyphs: 漢 字 あ ず ま ん が and 39 ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\n漢 字 are drawn in a Japanese face under a Simplified Chinese locale; their forms may not be the Simplified Chinese ones",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\nAR PL UMing CN Light (Simplified Chinese): 2 glyphs: 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が",
      "?? is not installed; AR PL UMing CN stands in for it\\nAR PL UMing CN Light (Simplified Chinese): 24 glyphs: 漢 字 and 22 ASCII\\nBaekmuk Gulim Regular (Korean): 3 glyphs: 한 글 and 1 ASCII\\nVL PGothic regular (Japanese): 11 glyphs: あ ず ま ん が and 6 ASCII"}},
    {"local-names", "zh_TW.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 37 glyphs, all ASCII\\nAR PL UMing TW Light (Traditional Chinese): 2 glyphs: 漢 字\\ncode page 950, from LANG=zh_TW.UTF-8; 7 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\nAR PL UMing TW Light (Traditional Chinese): 2 glyphs: 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\nAR PL UMing TW Light (Traditional Chinese): 2 glyphs: 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が",
      "MS UI Gothic is not installed; VL PGothic stands in for it\\nVL PGothic regular (Japanese): 46 glyphs: 漢 字 あ ず ま ん が and 39 ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\n漢 字 are drawn in a Japanese face under a Traditional Chinese locale; their forms may not be the Traditional Chinese ones",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nBaekmuk Gulim Regular (Korean): 2 glyphs: 한 글\\nAR PL UMing TW Light (Traditional Chinese): 2 glyphs: 漢 字\\nVL PGothic regular (Japanese): 5 glyphs: あ ず ま ん が",
      "?? is not installed; AR PL UMing TW stands in for it\\nAR PL UMing TW Light (Traditional Chinese): 24 glyphs: 漢 字 and 22 ASCII\\nBaekmuk Gulim Regular (Korean): 3 glyphs: 한 글 and 1 ASCII\\nVL PGothic regular (Japanese): 11 glyphs: あ ず ま ん が and 6 ASCII"}},
    // WenQuanYi Zen Hei only: a Chinese face draws everything CJK, which the reports say
    {"chinese", "ja_JP.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs, all ASCII\\nWenQuanYi Zen Hei Regular (Chinese): 7 glyphs: 漢 字 あ ず ま ん が\\n漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese ones\\nあ ず ま ん が are drawn in a Chinese face, not a Japanese one\\ncode page 932, from LANG=ja_JP.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nWenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\\n한 글 are drawn in a Chinese face, not a Korean one\\n漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese ones\\nあ ず ま ん が are drawn in a Chinese face, not a Japanese one",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nWenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\\n한 글 are drawn in a Chinese face, not a Korean one\\n漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese ones\\nあ ず ま ん が are drawn in a Chinese face, not a Japanese one",
      "MS UI Gothic is not installed; WenQuanYi Zen Hei stands in for it\\nWenQuanYi Zen Hei Regular (Chinese): 48 glyphs: 한 글 漢 字 あ ず ま ん が and 39 ASCII\\n漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese ones",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nWenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\\n한 글 are drawn in a Chinese face, not a Korean one\\n漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese ones\\nあ ず ま ん が are drawn in a Chinese face, not a Japanese one",
      "?? is not installed; WenQuanYi Zen Hei stands in for it\\nWenQuanYi Zen Hei Regular (Chinese): 38 glyphs: 한 글 漢 字 あ ず ま ん が and 29 ASCII\\n漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese ones"}},
    {"chinese", "ko_KR.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 30 glyphs, all ASCII\\nWenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\\n한 글 are drawn in a Chinese face, not a Korean one\\n漢 字 are drawn in a Chinese face under a Korean locale; their forms may not be the Korean ones\\nあ ず ま ん が are drawn in a Chinese face, not a Japanese one\\ncode page 949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nWenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\\n한 글 are drawn in a Chinese face, not a Korean one\\n漢 字 are drawn in a Chinese face under a Korean locale; their forms may not be the Korean ones\\nあ ず ま ん が are drawn in a Chinese face, not a Japanese one",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nWenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\\n한 글 are drawn in a Chinese face, not a Korean one\\n漢 字 are drawn in a Chinese face under a Korean locale; their forms may not be the Korean ones\\nあ ず ま ん が are drawn in a Chinese face, not a Japanese one",
      "MS UI Gothic is not installed; WenQuanYi Zen Hei stands in for it\\nWenQuanYi Zen Hei Regular (Chinese): 48 glyphs: 한 글 漢 字 あ ず ま ん が and 39 ASCII\\n漢 字 are drawn in a Chinese face under a Korean locale; their forms may not be the Korean ones",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nWenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\\n한 글 are drawn in a Chinese face, not a Korean one\\n漢 字 are drawn in a Chinese face under a Korean locale; their forms may not be the Korean ones\\nあ ず ま ん が are drawn in a Chinese face, not a Japanese one",
      "굴림 is not installed; WenQuanYi Zen Hei stands in for it\\nWenQuanYi Zen Hei Regular (Chinese): 38 glyphs: 한 글 漢 字 あ ず ま ん が 굴 림 and 27 ASCII\\n漢 字 are drawn in a Chinese face under a Korean locale; their forms may not be the Korean ones"}},
    // faces that no list names: their languages from their names (LXGW WenKai) and code pages
    // (D2Coding), with the notes that follow
    {"unlisted", "ja_JP.UTF-8",
     {"Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 32 glyphs, all ASCII\\nLXGW WenKai Regular (Simplified Chinese): 7 glyphs: 漢 字 あ ず ま ん が\\n漢 字 are drawn in a Simplified Chinese face under a Japanese locale; their forms may not be the Japanese ones\\nあ ず ま ん が are drawn in a Simplified Chinese face, not a Japanese one\\ncode page 932, from LANG=ja_JP.UTF-8; 2 characters it could not hold",
      "Tahoma is not installed; DejaVu Sans stands in for it\\nDejaVu Sans Book: 33 glyphs, all ASCII\\nD2Coding Regular (Korean): 2 glyphs: 한 글\\nLXGW WenKai Regular (Simplified Chinese): 7 glyphs: 漢 字 あ ず ま ん が\\n漢 字 are drawn in a Simplified Chinese face under a Japanese locale; their forms may not be the Japanese ones\\nあ ず ま ん が are drawn in a Simplified Chinese face, not a Japanese one",
      "Arial is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 32 glyphs, all ASCII\\nD2Coding Regular (Korean): 2 glyphs: 한 글\\nLXGW WenKai Regular (Simplified Chinese): 7 glyphs: 漢 字 あ ず ま ん が\\n漢 字 are drawn in a Simplified Chinese face under a Japanese locale; their forms may not be the Japanese ones\\nあ ず ま ん が are drawn in a Simplified Chinese face, not a Japanese one",
      "MS UI Gothic is not installed; LXGW WenKai stands in for it\\nLXGW WenKai Regular (Simplified Chinese): 48 glyphs: 한 글 漢 字 あ ず ま ん が and 39 ASCII\\n漢 字 are drawn in a Simplified Chinese face under a Japanese locale; their forms may not be the Japanese ones",
      "MS Sans Serif is not installed; Liberation Sans stands in for it\\nLiberation Sans Regular: 40 glyphs, all ASCII\\nD2Coding Regular (Korean): 2 glyphs: 한 글\\nLXGW WenKai Regular (Simplified Chinese): 7 glyphs: 漢 字 あ ず ま ん が\\n漢 字 are drawn in a Simplified Chinese face under a Japanese locale; their forms may not be the Japanese ones\\nあ ず ま ん が are drawn in a Simplified Chinese face, not a Japanese one",
      "?? is not installed; LXGW WenKai stands in for it\\nLXGW WenKai Regular (Simplified Chinese): 35 glyphs: 漢 字 あ ず ま ん が and 28 ASCII\\nD2Coding Regular (Korean): 3 glyphs: 한 글 and 1 ASCII\\n漢 字 are drawn in a Simplified Chinese face under a Japanese locale; their forms may not be the Japanese ones"}},
};

// Has no state of its own: each row of the table becomes a separate test that starts a separate
// probe, so rows can be run alone and in whatever order.
class LocaleReports : public ::testing::TestWithParam<LocaleCase> {};

// Since complete reports are compared, a change in the wording, in the order of the faces or in a
// single count shows up here, and the table has to follow it.
TEST_P(LocaleReports, EachButtonNamesTheFacesThatDrawIt) {
    const LocaleCase& c = GetParam();
    // The default third argument keeps the sentences in English while LANG still selects fonts and
    // code page. That is how a row can expect English text that speaks of a Japanese locale.
    const ProbeOutput out = Probe(c.locale, c.setup);
    // Must stop the test and not merely note the failure, because the loop indexes the vector
    // without a check of its own. A probe that failed early and printed fewer buttons, or none,
    // ends here.
    ASSERT_EQ(out.buttons.size(), 6u);
    // EXPECT lets the loop go on, so one run shows which of the six buttons differ. The comparison
    // is by content, as the left side is a std::string.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(out.buttons[i], c.reports[i]) << "button " << i;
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
    // Both the name of the font package and that of its configuration file, which is passed to the
    // probe unchanged.
    const char* setup;
    const char* locale;
    // The key under which the probe prints the face's source. It must be the family as the report
    // shows it, without the style: "Klee One" and not "Klee One Regular".
    const char* family;
    // Says which property of the font settled its language: its localized names, its code pages or
    // its coverage. The table has at least one row for each of the three.
    const char* source;  // as the JSON's language_source
    // Only what follows the two lines about Tahoma and DejaVu Sans, which are the same for each
    // row and are put in front by the test. Unlike the reports of LocaleCase it has true line
    // breaks, so the test converts the probe's output before comparing.
    const char* report;
};

// Each row accounts for the 9 characters that DejaVu Sans lacks, either as 9 glyphs or as 7 glyphs
// and 2 missing. The rows of one package show how the notes depend on the locale: Klee One is
// Japanese, so its ideographs are remarked on under zh_CN and ko_KR but not under ja_JP. LXGW
// WenKai loses that note under zh_CN, yet keeps those on Hangul and kana, which compare the face
// with the script and not with the locale. Unifont has no language in brackets and therefore no
// notes.
const FaceLanguageCase kFaceLanguages[] = {
    {"fonts-klee", "zh_CN.UTF-8", "Klee One", "names",
     "Klee One Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が\nno installed font has 2 characters: 한 글 (U+D55C U+AE00)\n漢 字 are drawn in a Japanese face under a Simplified Chinese locale; their forms may not be the Simplified Chinese ones"},
    {"fonts-klee", "ko_KR.UTF-8", "Klee One", "names",
     "Klee One Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が\nno installed font has 2 characters: 한 글 (U+D55C U+AE00)\n漢 字 are drawn in a Japanese face under a Korean locale; their forms may not be the Korean ones"},
    {"fonts-klee", "ja_JP.UTF-8", "Klee One", "names",
     "Klee One Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が\nno installed font has 2 characters: 한 글 (U+D55C U+AE00)"},
    {"fonts-naver-d2coding", "ja_JP.UTF-8", "D2Coding", "code_pages",
     "D2Coding Regular (Korean): 9 glyphs: 한 글 漢 字 あ ず ま ん が\n漢 字 are drawn in a Korean face under a Japanese locale; their forms may not be the Japanese ones\nあ ず ま ん が are drawn in a Korean face, not a Japanese one"},
    {"fonts-lxgw-wenkai", "ja_JP.UTF-8", "LXGW WenKai", "names",
     "LXGW WenKai Regular (Simplified Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\n한 글 are drawn in a Simplified Chinese face, not a Korean one\n漢 字 are drawn in a Simplified Chinese face under a Japanese locale; their forms may not be the Japanese ones\nあ ず ま ん が are drawn in a Simplified Chinese face, not a Japanese one"},
    {"fonts-lxgw-wenkai", "zh_CN.UTF-8", "LXGW WenKai", "names",
     "LXGW WenKai Regular (Simplified Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\n한 글 are drawn in a Simplified Chinese face, not a Korean one\nあ ず ま ん が are drawn in a Simplified Chinese face, not a Japanese one"},
    {"fonts-cwtex-ming", "ja_JP.UTF-8", "cwTeXMing", "names",
     "cwTeXMing Medium (Traditional Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\n한 글 are drawn in a Traditional Chinese face, not a Korean one\n漢 字 are drawn in a Traditional Chinese face under a Japanese locale; their forms may not be the Japanese ones\nあ ず ま ん が are drawn in a Traditional Chinese face, not a Japanese one"},
    {"fonts-mplus", "zh_CN.UTF-8", "M PLUS 1 Code", "coverage",
     "M PLUS 1 Code Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が\nno installed font has 2 characters: 한 글 (U+D55C U+AE00)\n漢 字 are drawn in a Japanese face under a Simplified Chinese locale; their forms may not be the Simplified Chinese ones"},
    {"fonts-unifont", "ja_JP.UTF-8", "Unifont", "",
     "Unifont Regular: 9 glyphs: 한 글 漢 字 あ ず ま ん が"},
};

// GoogleTest finds this by the type of its argument, so it must stay in the same namespace as the
// struct. Without it a failing test would show the row as raw bytes, that is, as the values of its
// pointers.
void PrintTo(const FaceLanguageCase& c, std::ostream* out) { *out << c.setup << ' ' << c.locale; }

// A fixture apart from LocaleReports because its parameter has another type; GoogleTest ties one
// parameter type to each fixture.
class FaceLanguages : public ::testing::TestWithParam<FaceLanguageCase> {};

// Checks two things that could drift apart: the sentences the user reads, and the source recorded
// for the language on which those sentences rest.
TEST_P(FaceLanguages, ComeFromTheFontWhereNoListNamesIt) {
    const FaceLanguageCase& c = GetParam();
    const ProbeOutput out = Probe(c.locale, c.setup);
    ASSERT_EQ(out.buttons.size(), 6u);
    // The second button, which is the Unicode one in Tahoma. It is copied because the result of
    // the probe is const and the text is changed below.
    std::string report = out.buttons[1];
    // Turns the probe's two characters, backslash and n, back into one line break. The search
    // starts from the beginning each time, but every pass removes one occurrence and a line break
    // cannot form a new one, so the loop ends. It stops at once for a report of a single line.
    for (std::size_t at; (at = report.find("\\n")) != std::string::npos;) report.replace(at, 2, "\n");
    EXPECT_EQ(report, std::string("Tahoma is not installed; DejaVu Sans stands in for it\nDejaVu Sans Book: 33 glyphs, all ASCII\n") + c.report);
    // The map is const, so operator[] is not available, and at would throw for an absent key. The
    // text "(not drawn)" keeps a face that draws no button apart from one that draws but whose
    // language has no known source.
    EXPECT_EQ(out.sources.count(c.family) ? out.sources.at(c.family) : "(not drawn)", c.source);
    // The Latin face has to appear among the sources too: the probe lists each face a button draws
    // with, whether or not a language was found for it.
    EXPECT_EQ(out.sources.count("DejaVu Sans") ? out.sources.at("DejaVu Sans") : "(not drawn)", "");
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

// With none of a named font's stand-ins installed, a face that covers the font's language comes
// before the generic default (DejaVu Sans, Liberation Sans), whatever the locale.
TEST(StandIns, WithoutAnyOfTheListAFaceOfTheLanguage) {
    // The expectations are the same for both locales, which is the point of the loop: the language
    // that counts is that of the font asked for. Neither locale is Japanese, yet MS UI Gothic must
    // still get a face that can draw Japanese.
    for (const char* locale : {"en_US.UTF-8", "ko_KR.UTF-8"}) {
        SCOPED_TRACE(locale);
        ProbeOutput out = Probe(locale, "chinese");
        // This Chinese face qualifies because it has kana as well: in the rows of kLocales with
        // the same setup it draws all five kana of the captions.
        EXPECT_EQ(out.named["MS UI Gothic"], "MS UI Gothic is not installed; WenQuanYi Zen Hei stands in for it");
        // The same face again, this time for its Hangul. With DejaVu Sans, which lacks both
        // scripts, the text would have to fall back to another face.
        EXPECT_EQ(out.named["Gulim"], "Gulim is not installed; WenQuanYi Zen Hei stands in for it");
        EXPECT_EQ(out.named["Tahoma"], "Tahoma is not installed; DejaVu Sans stands in for it");
    }
}

// An installed font of a name the program asks for draws what it has; the substitute stands in
// only without it. Each real font here is a copy of DejaVu Serif renamed at scan time, with no
// CJK: those runs still fall back as the name's rules say.
struct NameCase {
    // Used in three roles: as the key into the maps of the probe, as the start of the expected
    // report line, and as the family fontconfig must answer with when the font is installed. It
    // must therefore match the probe's list of names character for character.
    const char* name;
    const char* substituteFamily;  // what the rules put in when the name is missing
    const char* substitute;        // the sample's faces with the packaged fonts only
    // Here the ASCII characters move to the named font, with the style "Book" that the copies
    // have, while the other characters stay with the face that drew them before.
    const char* real;              // and with a real font of the name installed
};

// The sample has 19 characters: 7 Latin letters and 3 spaces make the 10 ASCII ones, and 2 Hangul,
// 2 ideographs and 5 kana make the other 9. Faces are listed in the order in which the sample
// first needs them, so the Korean face comes before DejaVu Sans. The notes depend on the role of a
// face. Noto Sans CJK JP standing in for the whole of MS UI Gothic gets no remark on Hangul, but
// when it only fills in what an installed MS UI Gothic lacks, it does.
const NameCase kNames[] = {
    {"Tahoma", "DejaVu Sans",
     "Noto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nDejaVu Sans Book: 10 glyphs, all ASCII\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
     "Noto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nTahoma Book: 10 glyphs, all ASCII\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が"},
    {"Arial", "Liberation Sans",
     "Noto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nLiberation Sans Regular: 10 glyphs, all ASCII\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
     "Noto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nArial Book: 10 glyphs, all ASCII\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が"},
    {"MS Sans Serif", "Liberation Sans",
     "Noto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nLiberation Sans Regular: 10 glyphs, all ASCII\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
     "Noto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nMS Sans Serif Book: 10 glyphs, all ASCII\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が"},
    {"MS UI Gothic", "Noto Sans CJK JP",
     "Noto Sans CJK JP Regular (Japanese): 19 glyphs: 한 글 漢 字 あ ず ま ん が and 10 ASCII\\n漢 字 are drawn in a Japanese face under a Korean locale; their forms may not be the Korean ones",
     "Noto Sans CJK JP Regular (Japanese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\\nMS UI Gothic Book: 10 glyphs, all ASCII\\n한 글 are drawn in a Japanese face, not a Korean one\\n漢 字 are drawn in a Japanese face under a Korean locale; their forms may not be the Korean ones"},
    {"굴림", "Noto Sans CJK KR",
     "Noto Sans CJK KR Regular (Korean): 19 glyphs: 한 글 漢 字 あ ず ま ん が and 10 ASCII",
     "Noto Sans CJK KR Regular (Korean): 9 glyphs: 한 글 漢 字 あ ず ま ん が\\n굴림 Book: 10 glyphs, all ASCII\\nあ ず ま ん が are drawn in a Korean face, not a Japanese one"},
    {"Gulim", "Noto Sans CJK KR",
     "Noto Sans CJK KR Regular (Korean): 19 glyphs: 한 글 漢 字 あ ず ま ん が and 10 ASCII",
     "Noto Sans CJK KR Regular (Korean): 9 glyphs: 한 글 漢 字 あ ず ま ん が\\nGulim Book: 10 glyphs, all ASCII\\nあ ず ま ん が are drawn in a Korean face, not a Japanese one"},
};

// Three witnesses are asked about each name, in both setups: the faces Qt drew the sample with,
// fontconfig's own match, and the sentence of the report. They have to agree, so a rule that works
// in fontconfig but not in Qt, or a report that tells something else, is found here.
TEST(RealFonts, AnInstalledFontOfTheNameWinsOverItsSubstitute) {
    // The locale is the same in both runs, so a difference between them can only come from the
    // font setup. Two probes suffice for all the names, as each one prints its results for the
    // whole list.
    const ProbeOutput plain = Probe("ko_KR.UTF-8", "plain");
    // Fonts carrying the names are found in this setup only, so it is the one where no name may be
    // replaced.
    const ProbeOutput real = Probe("ko_KR.UTF-8", "real-names");
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.name);
        // A name the probe did not print shows up as "(none)" in the failure, where at would end
        // the test with an exception and hide the results of the remaining names.
        EXPECT_EQ(plain.fonts.count(c.name) ? plain.fonts.at(c.name) : "(none)", c.substitute);
        // Shows that an installed font takes over only what it can draw. For Tahoma the 10 ASCII
        // glyphs pass from DejaVu Sans to it, while the 4 Korean and 5 Japanese ones remain where
        // they were.
        EXPECT_EQ(real.fonts.count(c.name) ? real.fonts.at(c.name) : "(none)", c.real);
        // The rules say the same: fontconfig's own answer (fc-match) is the name when it is
        // installed, the substitute otherwise.
        EXPECT_EQ(plain.matches.count(c.name) ? plain.matches.at(c.name) : "(none)", c.substituteFamily);
        // The probe itself also prints "(none)" when fontconfig has no family to offer, so that
        // text can mean either a missing line or a missing match. Both are failures here.
        EXPECT_EQ(real.matches.count(c.name) ? real.matches.at(c.name) : "(none)", c.name);
        // And so does the report.
        EXPECT_EQ(plain.named.count(c.name) ? plain.named.at(c.name) : "(none)",
                  std::string(c.name) + " is not installed; " + c.substituteFamily + " stands in for it");
        EXPECT_EQ(real.named.count(c.name) ? real.named.at(c.name) : "(none)", std::string(c.name) + " is installed");
    }
}

// Repeats the check above on the form itself. There the font names come from the form's
// description and not from the probe's list, and the reports are the ones the user sees as
// tooltips.
TEST(RealFonts, TheButtonsAskingForThemAreDrawnInThem) {
    const ProbeOutput real = Probe("ko_KR.UTF-8", "real-names");
    // Guards the indexing in the loop below, as in the other tests that go through the buttons.
    ASSERT_EQ(real.buttons.size(), 6u);
    // In form order, with the same sums as in kLocales: the first button has 30 + 4 + 5 = 39
    // glyphs and the last 27 + 11 = 38. The 11 are the nine characters of the sample text and the
    // two syllables of the font name, which the installed 굴림 lacks because it is a renamed Latin
    // font. The face filling in for it is Korean, so only the kana are remarked on.
    const char* const expected[] = {
        "Tahoma is installed\\nTahoma Book: 30 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が\\ncode page 949, from LANG=ko_KR.UTF-8; 0 characters it could not hold",
        "Tahoma is installed\\nTahoma Book: 33 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
        "Arial is installed\\nArial Book: 32 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
        "MS UI Gothic is installed\\nMS UI Gothic Book: 39 glyphs, all ASCII\\nNoto Sans CJK JP Regular (Japanese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\\n한 글 are drawn in a Japanese face, not a Korean one\\n漢 字 are drawn in a Japanese face under a Korean locale; their forms may not be the Korean ones",
        "MS Sans Serif is installed\\nMS Sans Serif Book: 40 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 4 glyphs: 한 글 漢 字\\nNoto Sans CJK JP Regular (Japanese): 5 glyphs: あ ず ま ん が",
        "굴림 is installed\\n굴림 Book: 27 glyphs, all ASCII\\nNoto Sans CJK KR Regular (Korean): 11 glyphs: 한 글 漢 字 あ ず ま ん が 굴 림\\nあ ず ま ん が are drawn in a Korean face, not a Japanese one",
    };
    // The bound is the number of entries in expected as well as the count asserted above; both
    // change together if the form gains a button.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(real.buttons[i], expected[i]) << "button " << i;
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

// The only test that lets the probe speak the locale's language. It does not compare sentences
// with a table but asks the checker about each line, so the wording of a translation can change
// without a change here.
TEST_P(Language, TheWindowSpeaksTheLocalesLanguage) {
    const LanguageCase& c = GetParam();
    // The third argument leaves LC_MESSAGES unset, so LANG decides the messages too. With this
    // setup the reports are rich in sentences: under ja_JP and ko_KR they contain the notes on
    // Hangul, on ideographs and on kana besides the lines about fonts and the code page, so the
    // translations of those are covered too.
    const ProbeOutput out = Probe(c.locale, "chinese", false);
    ASSERT_EQ(out.buttons.size(), 6u);
    // The loop uses one index for both vectors, so the menus need their own check; a matching
    // number of reports says nothing about them.
    ASSERT_EQ(out.menus.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // The report and the menu of one button go through the same check. The braces copy both
        // strings into a list that lives until the inner loop is done, so the reference stays
        // valid.
        for (const std::string& said : {out.buttons[i], out.menus[i]}) {
            // Each sentence or menu item is judged by itself. One left in English among translated
            // ones is then not hidden by its neighbours, and the failure prints the line
            // concerned. The separator is the probe's two-character form, not a line break.
            for (const QString& line : QString::fromStdString(said).split(QStringLiteral("\\n")))
                EXPECT_EQ(language_check::WrongWith(c.language, line), "") << line.toStdString();
        }
    }
    // Stands outside the loop because there is one error box per run. If the probe ended before it
    // came to the box, the text would be empty and the comparison would fail.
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
