// The report as data and its renderings, and the command line that asks for it: no window, no
// fonts. What the reports say on real fonts is pinned in font_report_test.cpp.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include <string>
#include <vector>

#include "report/Report.h"
#include "qt/ReportCommand.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using namespace pf::qt;
using namespace pf::report;

QStringList Chars(const char* utf8) { return QString::fromUtf8(utf8).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// A button of every kind of line: a stand-in, faces with and without characters outside ASCII,
// missing characters, notes of each script, and a narrow caption.
ButtonReport EveryLine() {
    ButtonReport b;
    b.name = "TntButton1";
    b.className = "TTntButton";
    b.caption = QString::fromUtf8("TTntButton - 한글 English 漢字 あずまんが\U00013000  (Tahoma)");
    b.font = "Tahoma";
    b.standIn = "DejaVu Sans";
    b.faces = {{"DejaVu Sans", "Book", "", "", 33, 33, {}},
               {"WenQuanYi Zen Hei", "Regular", "zh", "lists", 9, 0, Chars("한 글 漢 字 あ ず ま ん が")},
               {"Noto Sans CJK JP", "Regular", "ja", "code_pages", 2, 1, Chars("漢")}};
    b.missing = Chars("\U00013000");
    b.notes = {{"Hangul", Chars("한 글"), "zh", "ko"},
               {"ideographs", Chars("漢 字"), "zh", "ja"},
               {"ideographs", Chars("漢"), "zh-Hans", "zh-Hant"},
               {"kana", Chars("あ ず ま ん が"), "zh", "ja"}};
    b.narrow = CodePageUse{932, "LANG=ja_JP.UTF-8", 1};
    return b;
}

TEST(Report, LinesSayEveryPartInWords) {
    EXPECT_EQ(Lines(EveryLine()).join('\n').toStdString(),
              "Tahoma is not installed; DejaVu Sans stands in for it\n"
              "DejaVu Sans Book: 33 glyphs, all ASCII\n"
              "WenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\n"
              "Noto Sans CJK JP Regular (Japanese): 2 glyphs: 漢 and 1 ASCII\n"
              "no installed font has 1 character: \U00013000 (U+13000)\n"
              "한 글 are drawn in a Chinese face, not a Korean one\n"
              "漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese ones\n"
              "漢 is drawn in a Simplified Chinese face under a Traditional Chinese locale; its form may not be the "
              "Traditional Chinese one\n"
              "あ ず ま ん が are drawn in a Chinese face, not a Japanese one\n"
              "code page 932, from LANG=ja_JP.UTF-8; 1 character it could not hold");

    ButtonReport installed;
    installed.font = "Tahoma";
    installed.installed = true;
    installed.faces = {{"Tahoma", "Regular", "", "", 1, 1, {}}};
    EXPECT_EQ(Lines(installed).join('\n'), "Tahoma is installed\nTahoma Regular: 1 glyph, all ASCII");
    DesktopChoice none{"ko", "serif", "", "", "", "", false, {}};
    EXPECT_EQ(Lines(none), QStringList{"Korean serif: no installed face has its characters"});
    DesktopChoice wanting{"zh-tw", "serif", "AR PL UMing CN", "Light", "zh-Hans", "lists", true, {}};
    EXPECT_EQ(Lines(wanting).join('\n'), "Traditional Chinese serif: AR PL UMing CN Light (Simplified Chinese)\n"
                                         "Traditional Chinese serif text in other programs is drawn in AR PL UMing CN, a "
                                         "Simplified Chinese face; no installed face is made for Traditional Chinese");
    ButtonReport nothing;  // no font at all on the machine
    nothing.font = "Arial";
    EXPECT_EQ(Lines(nothing).join('\n'), "Arial is not installed, and no installed font stands in for it");
}

Report Sample() {
    Report report;
    report.environment = {"captiontest", "1.0.0", "6.4.2", "2.14.1", "2.12.1", "X11", 1.5};
    ButtonReport standard = EveryLine();
    standard.name = "Button1";
    standard.className = "TButton";
    ButtonReport plain;
    plain.name = "TntButton2";
    plain.className = "TTntButton";
    plain.caption = "TTntButton - x  (Arial)";
    plain.font = "Arial";
    plain.installed = true;
    const DesktopChoice chinese{"ja", "sans-serif", "WenQuanYi Zen Hei", "Regular", "zh", "lists", true, {"IPAGothic", "IPAPGothic"}};
    const DesktopChoice none{"ja", "monospace", "", "", "", "", false, {}};
    report.locales = {{"ja_JP.UTF-8", "LANG=ja_JP.UTF-8", "ja", 932, {standard, plain}, {chinese, none}},
                      {"", "no locale set", "en", 1252, {plain}, {}}};
    return report;
}

// The report made in another process reaches this one as JSON: nothing may be lost on the way.
TEST(Report, JsonCarriesEverythingAndTheTextRendersIt) {
    const Report report = Sample();
    const QByteArray json = QJsonDocument(Json(report)).toJson();
    const Report back = ReportFromJson(QJsonDocument::fromJson(json).object());
    EXPECT_EQ(back, report);
    EXPECT_TRUE(Sample().Missing());
    EXPECT_EQ(Text(back), Text(report));

    const QString text = Text(report);
    EXPECT_TRUE(text.startsWith("captiontest 1.0.0\nQt 6.4.2, fontconfig 2.14.1, FreeType 2.12.1\n"
                                "window system: X11, scale 1.5\n\n"
                                "locale: ja_JP.UTF-8; code page 932, from LANG=ja_JP.UTF-8; fonts for language ja\n"
                                "Button1: " +
                                EveryLine().caption + "\n    Tahoma is not installed; DejaVu Sans stands in for it\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\nTntButton2: TTntButton - x  (Arial)\n    Arial is installed\n"
                              "other programs (the system's font rules alone):\n"
                              "    Japanese sans-serif: WenQuanYi Zen Hei Regular (Chinese)\n"
                              "    Japanese sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; "
                              "installed Japanese faces: IPAGothic, IPAPGothic\n"
                              "    Japanese monospace: no installed face has its characters\n\n"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("\nlocale: not set; code page 1252, from no locale set; fonts for language en\n"
                              "TntButton2: TTntButton - x  (Arial)\n    Arial is installed\n"))
        << text.toStdString();

    Report complete = report;
    for (LocaleReport& l : complete.locales)
        for (ButtonReport& b : l.buttons) b.missing.clear();
    EXPECT_FALSE(complete.Missing());
    EXPECT_FALSE(Json(complete)["missing_characters"].toBool());
}

struct CommandCase {
    std::vector<const char*> arguments;
    CommandLine::Action action;
    bool json;
    std::vector<std::string> locales;
    const char* error;  // for a usage error
};

const std::vector<std::string> kAll = {"en_US.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", "zh_CN.UTF-8", "zh_TW.UTF-8"};

const CommandCase kCommands[] = {
    // the window's launchers pass what they pass; none of it makes a difference
    {{}, CommandLine::Action::Window, false, {}, ""},
    {{"--foo", "-platform", "offscreen", "file.txt"}, CommandLine::Action::Window, false, {}, ""},
    {{"--report"}, CommandLine::Action::Report, false, {}, ""},
    {{"--report", "--json", "--locale", "ja_JP.UTF-8", "--locale=ko_KR"}, CommandLine::Action::Report, true,
     {"ja_JP.UTF-8", "ko_KR"}, ""},
    {{"--locale", "all", "--report"}, CommandLine::Action::Report, false, kAll, ""},
    {{"--report", "--locale", "C"}, CommandLine::Action::Report, false, {"C"}, ""},
    {{"--report", "--locale", "sr_RS@latin"}, CommandLine::Action::Report, false, {"sr_RS@latin"}, ""},
    {{"--help"}, CommandLine::Action::Help, false, {}, ""},
    {{"--report", "--version"}, CommandLine::Action::Version, false, {}, ""},
    {{"--report", "--jsno"}, CommandLine::Action::UsageError, false, {}, "unknown option '--jsno'"},
    {{"--report", "-x"}, CommandLine::Action::UsageError, false, {}, "unknown option '-x'"},
    {{"--report", "extra"}, CommandLine::Action::UsageError, false, {}, "unexpected argument 'extra'"},
    {{"--report", "--locale"}, CommandLine::Action::UsageError, false, {}, "option '--locale' needs a value"},
    {{"--report", "--locale", "ja JP"}, CommandLine::Action::UsageError, false, {},
     "'ja JP' is not a locale name (such as ja_JP.UTF-8, or all)"},
    {{"--report", "--locale", "../../etc/passwd"}, CommandLine::Action::UsageError, false, {},
     "'../../etc/passwd' is not a locale name (such as ja_JP.UTF-8, or all)"},
    {{"--report", "--locale="}, CommandLine::Action::UsageError, false, {}, "'' is not a locale name (such as ja_JP.UTF-8, or all)"},
    {{"--json"}, CommandLine::Action::UsageError, true, {}, "--json goes with --report"},
    {{"--locale", "ja_JP"}, CommandLine::Action::UsageError, false, {"ja_JP"}, "--locale goes with --report"},
};

TEST(CommandLine, ReadsTheReportsOptionsAndNothingElse) {
    for (const CommandCase& c : kCommands) {
        std::vector<std::string> strings = {"captiontest"};
        strings.insert(strings.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> argv;
        for (std::string& s : strings) argv.push_back(s.data());
        argv.push_back(nullptr);
        std::string shown;
        for (const std::string& s : strings) shown += s + ' ';
        SCOPED_TRACE(shown);
        const CommandLine command = CommandLine::Parse(int(strings.size()), argv.data());
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.error, c.error);
        if (c.action != CommandLine::Action::UsageError) {
            EXPECT_EQ(command.json, c.json);
            EXPECT_EQ(command.locales, c.locales);
        }
    }
}

}  // namespace
