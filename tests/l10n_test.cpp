// The program in its user's language: the language chosen from the environment as GNU programs
// choose it, every kind of line in each catalogue, and the real program under each language:
// its report, help, usage errors and refusal without a display in that language, its JSON the
// same byte for byte in all of them.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "LanguageCheck.h"
#include "l10n/LanguageNames.h"
#include "l10n/Translations.h"
#include "report/Report.h"
#include "report/ReportJson.h"
#include "system/Exception.h"

namespace {

using language_check::WrongWith;
using namespace pf::report;
using pf::CodePageOrigin;
using Kind = CodePageOrigin::Kind;
using pf::l10n::Catalogue;

const char* const kLanguages[] = {"ja", "ko", "zh_CN", "zh_TW"};

struct ChoiceCase {
    std::map<std::string, std::string> environment;
    const char* language;
};

const ChoiceCase kChoices[] = {
    {{}, ""},
    {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
    {{{"LANG", "ko_KR.UTF-8"}}, "ko"},
    {{{"LANG", "ja_JP.eucJP@mod"}}, "ja"},
    {{{"LANG", "fr_FR.UTF-8"}}, ""},
    {{{"LANG", "en_GB.UTF-8"}}, ""},
    // Chinese: Traditional where it is written so, Simplified elsewhere.
    {{{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
    {{{"LANG", "zh_SG"}}, "zh_CN"},
    {{{"LANG", "zh"}}, "zh_CN"},
    {{{"LANG", "zh_TW.UTF-8"}}, "zh_TW"},
    {{{"LANG", "zh_HK.UTF-8"}}, "zh_TW"},
    {{{"LANG", "zh_MO"}}, "zh_TW"},
    {{{"LANG", "zh_tw.Big5"}}, "zh_TW"},
    // The locale of messages: LC_ALL, then LC_MESSAGES, then LANG; empty counts as unset.
    {{{"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, "ko"},
    {{{"LC_MESSAGES", "zh_TW.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "zh_TW"},
    {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ko_KR.UTF-8"}}, "ko"},
    {{{"LC_MESSAGES", "C"}, {"LANG", "ja_JP.UTF-8"}}, ""},
    {{{"LC_ALL", "C.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, ""},
    // LANGUAGE, a list, first; unless the locale is C or POSIX (or none is set).
    {{{"LANGUAGE", "ko"}, {"LANG", "ja_JP.UTF-8"}}, "ko"},
    {{{"LANGUAGE", "fr:zh_HK:ja"}, {"LANG", "de_DE.UTF-8"}}, "zh_TW"},
    {{{"LANGUAGE", ":ko"}, {"LANG", "ja_JP.UTF-8"}}, "ko"},
    {{{"LANGUAGE", ""}, {"LANG", "ja_JP.UTF-8"}}, "ja"},
    {{{"LANGUAGE", "fr:de"}, {"LANG", "ja_JP.UTF-8"}}, ""},  // none with a catalogue: as written
    {{{"LANGUAGE", "en:ja"}, {"LANG", "ko_KR.UTF-8"}}, ""},
    {{{"LANGUAGE", "C:ja"}, {"LANG", "ko_KR.UTF-8"}}, ""},
    {{{"LANGUAGE", "ko"}, {"LC_MESSAGES", "C"}, {"LANG", "ja_JP.UTF-8"}}, ""},
    {{{"LANGUAGE", "ja"}, {"LANG", "POSIX"}}, ""},
    {{{"LANGUAGE", "ja"}}, ""},
};

TEST(MessageLanguage, AsGnuProgramsChooseIt) {
    for (const ChoiceCase& c : kChoices) {
        std::string described;
        for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
        SCOPED_TRACE(described);
        const auto getenv = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(pf::l10n::MessageLanguage(getenv), c.language);
    }
}

TEST(Catalogues, OnlyTheProgramsLanguagesAndEnglishForWhatTheyLack) {
    try {
        Catalogue::Of("fr");
        ADD_FAILURE() << "a catalogue for fr";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("'fr'"), std::string::npos) << e.what();
    }
    for (const char* language : kLanguages) {
        // A message added since the catalogue was translated.
        EXPECT_EQ(Catalogue::Of(language).Translate("Report", "%n new message(s)", nullptr, 2), "2 new message(s)");
        EXPECT_EQ(Catalogue::Of(language).Language(), language);
    }
}

QStringList Chars(const char* utf8) { return QString::fromUtf8(utf8).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// A report with every kind of line: stand-ins or none, faces with a language or without, with
// characters outside ASCII or not, missing characters, notes of each script, narrow captions
// with each kind of origin, what the desktop chooses, what no installed face covers (a language,
// a script; one package, several), locales set or not, with a window system or none.
Report EveryKindOfLine() {
    ButtonReport standIn;
    standIn.name = "Button1";
    standIn.className = "TButton";
    standIn.caption = QString::fromUtf8("TButton - ?? English 漢字 あずまんが  (Tahoma)");
    standIn.font = "Tahoma";
    standIn.standIn = "DejaVu Sans";
    standIn.faces = {{"DejaVu Sans", "Book", "", "", 33, 33, {}},
                     {"WenQuanYi Zen Hei", "Regular", "zh", "lists", 9, 0, Chars("한 글 漢 字 あ ず ま ん が")},
                     {"Noto Sans CJK JP", "Regular", "ja", "code_pages", 2, 1, Chars("漢")},
                     {"Unknown Sans", "Regular", "", "", 1, 0, Chars("字")}};
    standIn.missing = Chars("\U00013000");
    standIn.notes = {{"Hangul", Chars("한 글"), "zh", "ko"},
                     {"ideographs", Chars("漢 字"), "zh", "ja"},
                     {"ideographs", Chars("漢"), "zh-Hans", "zh-Hant"},
                     {"kana", Chars("あ"), "zh-HK", "ja"}};
    standIn.narrow = CodePageUse{932, {Kind::Variable, "LANG", "ja_JP.UTF-8"}, 1};
    ButtonReport installed = standIn;
    installed.name = "TntButton1";
    installed.installed = true;
    installed.missing = Chars("漢 字");
    installed.narrow = CodePageUse{1252, {Kind::NoneSet, {}, {}}, 9};
    ButtonReport nothing;
    nothing.name = "TntButton2";
    nothing.caption = "x";
    nothing.font = "Arial";
    nothing.narrow = CodePageUse{949, {Kind::Program, {}, {}}, 0};
    const QList<DesktopChoice> desktop = {
        {"ja", "sans-serif", "", "", "", "", false, {}},
        {"ko", "serif", "Noto Serif CJK KR", "Regular", "ko", "lists", false, {}},
        {"zh-tw", "monospace", "WenQuanYi Zen Hei Mono", "Regular", "zh", "lists", true, {}, std::nullopt, {U'漢', U'字'}},
        {"zh-cn", "sans-serif", "Noto Sans CJK JP", "Regular", "ja", "lists", true, {"AR PL UMing CN", "WenQuanYi Zen Hei"},
         std::nullopt, {U'漢', U'字'}},
        {"en", "sans-serif", "DejaVu Sans", "Book", "", "", false, {}},
        {"de", "serif", "DejaVu Serif", "Book", "", "", false, {}},  // a language of the locale data only
        // what put a face first: each kind of file, a pair and one alone, and none singled out
        {"ja", "serif", "WenQuanYi Zen Hei", "Regular", "zh", "lists", true, {"IPAGothic"},
         ChoiceCause{"/usr/share/fonts/wqy-zenhei.ttc", "fonts-wqy-zenhei",
                     {{"/etc/fonts/conf.d/64-wqy-zenhei.conf", "fonts-wqy-zenhei", false},
                      {"/etc/fonts/local.conf", "", false}}}, {U'漢', U'字'}},
        {"ko", "sans-serif", "WenQuanYi Zen Hei", "Regular", "zh", "lists", true, {"NanumGothic"},
         ChoiceCause{"/home/u/.fonts/wqy.ttc", "", {{"/home/u/.config/fontconfig/fonts.conf", "", true}}}, {U'漢', U'字'}},
        {"ko", "serif", "WenQuanYi Zen Hei", "Regular", "zh", "lists", true, {"NanumGothic"},
         ChoiceCause{"/home/u/.fonts/wqy.ttc", "", {}}, {U'漢', U'字'}}};
    Report report;
    report.environment = {"captiontest", "1.0.0", "6.4.2", "2.14.1", "2.12.1", "X11", 1.5};
    report.locales = {{"ja_JP.UTF-8", {Kind::Variable, "LANG", "ja_JP.UTF-8"}, "ja", 932, {standIn, installed, nothing}, desktop},
                      {"", {Kind::NoneSet, {}, {}}, "en", 1252, {nothing}, {}}};
    report.locales[0].uncovered = {{"th", {}, {"fonts-thai-tlwg"}}, {{}, "Hangul", {"fonts-nanum", "fonts-noto-cjk"}}};
    return report;
}

// The lines of a report's text, or a comparison's, that say something: not the program's name
// and versions, not a button's name and caption (indented under a locale in a comparison), not
// empty.
QStringList Sentences(const QString& text) {
    QStringList sentences;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const bool named = line.startsWith(QLatin1String("captiontest ")) || line.startsWith(QLatin1String("Qt ")) ||
                           line.contains(QRegularExpression(QStringLiteral("^\\w+: (T(Tnt)?Button - |x$)")));
        // Characters' names and their scripts' stay as the Unicode standard has them, in every
        // language.
        static const QRegularExpression names(QStringLiteral("^[A-Z][A-Za-z_]* (?=.*U\\+)|U\\+[0-9A-F]{4,6} [A-Z0-9][A-Z0-9 <>-]*"));
        if (!line.isEmpty() && !named) sentences << QString(line).remove(names);
    }
    return sentences;
}

// A line with the text it quotes (other programs' runs: the sample's words, not the report's)
// left out.
QString WithoutQuotes(QString line) {
    static const QRegularExpression quoted(QStringLiteral("“[^”]*”|「[^」]*」"));
    return line.remove(quoted);
}

void ExpectSaid(const std::string& language, const QStringList& lines) {
    EXPECT_FALSE(lines.isEmpty());
    for (const QString& line : lines) EXPECT_EQ(WrongWith(language, WithoutQuotes(line)), "") << line.toStdString();
}

const std::map<std::string, std::vector<const char*>> kDesktopLines = {
    {"ja",
     {"ほかのプログラムでは、簡体字中国語の sans-serif のテキストは日本語用の書体 Noto Sans CJK JP で描画されます。"
      "インストール済みの簡体字中国語用の書体: AR PL UMing CN、WenQuanYi Zen Hei",
      "ドイツ語の serif: DejaVu Serif Book"}},
    {"ko",
     {"다른 프로그램은 중국어 간체 sans-serif 텍스트를 Noto Sans CJK JP (일본어용 서체)로 그립니다. "
      "설치된 중국어 간체용 서체: AR PL UMing CN, WenQuanYi Zen Hei",
      "독일어 serif: DejaVu Serif Book"}},
    {"zh_CN",
     {"其他程序以 Noto Sans CJK JP（日语字体）绘制简体中文 sans-serif 文本；已安装的简体中文字体：AR PL UMing CN、WenQuanYi Zen Hei",
      "德语 serif：DejaVu Serif Book"}},
    {"zh_TW",
     {"其他程式會以日文字型 Noto Sans CJK JP 繪製簡體中文 sans-serif 文字；已安裝的簡體中文字型：AR PL UMing CN、WenQuanYi Zen Hei",
      "德文 serif：DejaVu Serif Book"}},
};

TEST(Catalogues, EveryKindOfLineInEachLanguage) {
    // Languages beyond the program's own by the locale data's names, in the catalogue's language.
    EXPECT_EQ(LanguageName("de", Catalogue::English()), "German");
    EXPECT_EQ(LanguageName("de", Catalogue::Of("ja")), QString::fromUtf8("ドイツ語"));
    EXPECT_EQ(LanguageName("qaa", Catalogue::Of("ko")), "qaa");  // none: the code as it is

    const Report report = EveryKindOfLine();
    const QStringList english = Sentences(Text(report, Catalogue::English()));
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const std::string name = language;  // named, or GCC takes the entry for a part of a temporary
        const Catalogue& catalogue = Catalogue::Of(name);
        const QStringList lines = Sentences(Text(report, catalogue));
        ExpectSaid(language, lines);
        EXPECT_EQ(lines.size(), english.size());  // the same statements, one a line
        // What the desktop chooses, in the catalogue's words: a face made for another language
        // with the language's own faces installed, and a language only the locale data names.
        for (const char* expected : kDesktopLines.at(language))
            EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected;
    }
}

// The real program, with the environment given (the caller's locale and language variables,
// display and font setup unset first); its standard output, or its standard error with
// errors set.
struct Output {
    std::string out;
    int status = -1;
};

Output Program(const std::string& environment, const std::string& arguments, bool errors = false) {
    const std::string command =
        "env -u LC_ALL -u LC_MESSAGES -u LC_CTYPE -u LANGUAGE -u FC_LANG -u DISPLAY -u WAYLAND_DISPLAY "
        "-u QT_QPA_PLATFORM -u PF_PRINT_FONT_REPORTS XDG_RUNTIME_DIR=/nonexistent/runtime NO_AT_BRIDGE=1 " +
        environment + " '" CAPTIONTEST "' " + arguments + (errors ? " 2>&1 >/dev/null" : " 2>/dev/null");
    Output run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
    const int wait = pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return run;
}

std::string Fonts(const char* setup) { return std::string("FONTCONFIG_FILE='" PF_TEST_FONTS_DIR "/") + setup + ".conf' "; }

const std::map<std::string, std::string> kLocales = {
    {"ja", "ja_JP.UTF-8"}, {"ko", "ko_KR.UTF-8"}, {"zh_CN", "zh_CN.UTF-8"}, {"zh_TW", "zh_TW.UTF-8"}};

QStringList Lines(const std::string& text) {
    return QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The earlier reports --compare reads: the JSON of the report under one locale on each font
// setup, made once, in English as the JSON always is.
std::string EarlierReport(const std::string& setup) {
    const std::string file = testing::TempDir() + "l10n_test_" + setup + ".json";
    static std::map<std::string, bool> made;
    if (!made[setup]) {
        const Output report = Program("LANG=C " + Fonts(setup.c_str()), "--report --json --locale ja_JP.UTF-8");
        // No font has the CJK characters on the Latin setup; on the Chinese one, other programs
        // draw the Japanese text's ideographs in Chinese forms.
        EXPECT_EQ(report.status, setup == "latin" || setup == "chinese" ? 1 : 0);
        FILE* out = std::fopen(file.c_str(), "w");
        if (out) {
            std::fwrite(report.out.data(), 1, report.out.size(), out);
            std::fclose(out);
        }
        made[setup] = true;
    }
    return file;
}

// Comparisons that say each kind of thing: the faces and stand-ins changed, characters that
// moved to other faces, went missing or were found, notes that came and went, what other
// programs draw in; and nothing at all. Each: the setup the earlier report was made on, the
// setup compared with it, and the exit status.
struct CompareCase {
    const char* before;
    const char* after;
    int status;
};

const CompareCase kComparisons[] = {
    {"chinese", "plain", 1}, {"plain", "chinese", 1}, {"plain", "latin", 1}, {"latin", "plain", 1}, {"plain", "plain", 0}};

TEST(Program, SpeaksTheLanguageOfItsLocale) {
    for (const auto& [language, locale] : kLocales) {
        SCOPED_TRACE(locale);
        const std::string lang = "LANG=" + locale + " ";
        // The report here and from processes of their own: faces and code pages, the notes of a
        // Chinese face under Japanese and Korean locales, characters no font has.
        for (const auto& [setup, arguments] : std::map<std::string, std::string>{
                 {"plain", "--report"}, {"chinese", "--report --locale all"}, {"latin", "--report"}}) {
            SCOPED_TRACE(arguments + " on " + setup);
            const Output run = Program(lang + Fonts(setup.c_str()), arguments);
            EXPECT_EQ(run.status, setup == "plain" ? 0 : 1);  // characters with no font, or in Chinese forms
            ExpectSaid(language, Sentences(QString::fromStdString(run.out)));
        }
        for (const CompareCase& c : kComparisons) {
            SCOPED_TRACE(std::string("--compare of ") + c.before + " on " + c.after);
            const Output run = Program(lang + Fonts(c.after), "--report --compare '" + EarlierReport(c.before) + "'");
            EXPECT_EQ(run.status, c.status);
            ExpectSaid(language, Sentences(QString::fromStdString(run.out)));
        }
        const Output help = Program(lang, "--help");
        EXPECT_EQ(help.status, 0);
        // (but a usage line's later lines, options alone)
        ExpectSaid(language, Lines(help.out).filter(QRegularExpression(QStringLiteral("^(?!\\s+\\[--)"))));
        // Every option once, in the jobs' order whatever the language, the parser's own last.
        QStringList options;
        for (const QString& line : Lines(help.out))
            if (line.startsWith(QLatin1String("      --"))) options << line.mid(6).section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(options.join(QLatin1Char(' ')).toStdString(),
                  "--report --locale --compare --text --text-file --json --picture --theme --fix-fonts --dry-run "
                  "--undo-fix-fonts --help --version");

        const Output usage = Program(lang, "--report --locale", true);
        EXPECT_EQ(usage.status, 2);
        ASSERT_EQ(Lines(usage.out).size(), 1) << usage.out;
        ExpectSaid(language, Lines(usage.out));
        EXPECT_NE(usage.out.find("--locale"), std::string::npos) << usage.out;
        EXPECT_NE(usage.out.find("captiontest --help"), std::string::npos) << usage.out;

        // No display at all, and a code page that holds the language.
        const Output refused = Program(lang, "", true);
        EXPECT_EQ(refused.status, 0);
        ASSERT_EQ(Lines(refused.out).size(), 1) << refused.out;
        ExpectSaid(language, Lines(refused.out));
        EXPECT_NE(refused.out.find("/nonexistent/runtime/wayland-0"), std::string::npos) << refused.out;
    }
}

// The report's text is its JSON's data in the language chosen, whichever that is: Korean words
// about a Japanese locale (code page 932) under LANGUAGE=ko, English under C or POSIX.
TEST(Program, LanguageBeforeLocaleAndEnglishUnderC) {
    const struct {
        const char* environment;
        const char* language;  // of the catalogue, "" for English
    } cases[] = {{"LANGUAGE=ko LANG=ja_JP.UTF-8 ", "ko"},
                 {"LC_MESSAGES=C LANG=ja_JP.UTF-8 ", ""},
                 {"LANGUAGE=ja LC_MESSAGES=POSIX LANG=ja_JP.UTF-8 ", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        const std::string environment = c.environment + Fonts("plain");
        const Output text = Program(environment, "--report");
        const Output json = Program(environment, "--report --json");
        ASSERT_EQ(json.status, 0);
        const Report report = ReadReport(QByteArray::fromStdString(json.out));
        ASSERT_EQ(report.locales.size(), 1);
        EXPECT_EQ(report.locales[0].codePage, 932);
        EXPECT_EQ(report.locales[0].origin, (CodePageOrigin{Kind::Variable, "LANG", "ja_JP.UTF-8"}));
        const std::string language = c.language;  // named, or GCC takes the entry for a part of a temporary
        const Catalogue& catalogue = language.empty() ? Catalogue::English() : Catalogue::Of(language);
        EXPECT_EQ(text.out, Printable(Text(report, catalogue)).toStdString());
        if (!language.empty()) ExpectSaid(language, Sentences(QString::fromStdString(text.out)));
    }
}

// What CI compares across machines is the same in any language: made here or in processes of
// its own.
TEST(Program, TheJsonIsTheSameInEveryLanguage) {
    for (const char* arguments : {"--report --json --locale all", "--report --json --locale ja_JP.UTF-8"}) {
        SCOPED_TRACE(arguments);
        const Output english = Program("LANG=C " + Fonts("chinese"), arguments);
        ASSERT_EQ(english.status, 1);  // the Japanese text's ideographs in Chinese forms
        ASSERT_NE(english.out.find("\"lines\""), std::string::npos);
        for (const char* environment : {"LANG=ja_JP.UTF-8", "LANG=ko_KR.UTF-8", "LANG=zh_CN.UTF-8",
                                              "LANG=zh_TW.UTF-8", "LANGUAGE=ko LANG=en_US.UTF-8"}) {
            SCOPED_TRACE(environment);
            EXPECT_EQ(Program(std::string(environment) + " " + Fonts("chinese"), arguments).out, english.out);
        }
    }
}

}  // namespace
