#include "cli/ReportCommand.h"

#include <QJsonDocument>

#include <fontconfig/fontconfig.h>
#include <unicode/uloc.h>

#include <cstring>

#include "l10n/Translations.h"
#include "cli/Reporting.h"
#include "report/Compare.h"
#include "report/ReportJson.h"
#include "system/Exception.h"
#include "system/LocaleName.h"

namespace pf::cli {

using namespace pf::qt;
using report::Report;
namespace {

// The report made again under the locales of a report read from a file, and what differs.
int CompareWith(const ReportOptions& command, const std::string& program,
                const ProgramRunner& runProgram) {
    const QString file = QString::fromLocal8Bit(command.compare->c_str());
    Report before;
    try {
        before = report::ReadReport(report::ReadReportFile(*command.compare));
    } catch (const Exception& e) {
        //: Where --compare - reads the earlier report from.
        const QString shown = *command.compare == "-" ? l10n::Messages().Translate("Command", "standard input") : file;
        Complain(program, shown + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return 2;
    }
    std::vector<std::string> locales;
    for (const report::LocaleReport& l : before.locales) locales.push_back(l.locale.toStdString());
    std::optional<WideString> text;
    if (before.text) text = before.text->toStdU16String();
    const std::optional<Report> after = MakeReport(locales, text, program, runProgram);
    if (!after) return 2;
    const report::Differences differences = report::Compare(before, *after);
    if (command.json)
        Print(QJsonDocument(Json(differences)).toJson(QJsonDocument::Indented));
    else
        PrintText(Text(differences));
    return differences.Differ() ? 1 : 0;
}

// Whether fontconfig (its orthographies: "ja", "zh-cn") or ISO 639 knows a language code. ICU
// lists ISO 639-1's two-letter codes (and a few of 639-2's), not the thousands of ISO 639-3
// that locales use too (cmn, yuw): a code of three letters is taken as one of those. So are the
// two-letter codes ISO 639-1 has withdrawn that locale names still use (iw, in, ji, jw).
bool KnownLanguage(const std::string& language) {
    if (language.size() == 3) return true;
    for (const char* withdrawn : {"iw", "in", "ji", "jw"})
        if (language == withdrawn) return true;
    for (const char* const* code = uloc_getISOLanguages(); *code; ++code)
        if (language == *code) return true;
    const FcStrSet* langs = FcGetLangs();
    FcStrList* list = FcStrListCreate(const_cast<FcStrSet*>(langs));
    bool known = false;
    while (const FcChar8* lang = FcStrListNext(list)) {
        const char* name = reinterpret_cast<const char*>(lang);
        const std::size_t length = std::strcspn(name, "-");
        known = known || language == std::string(name, length);
    }
    FcStrListDone(list);
    FcStrSetDestroy(const_cast<FcStrSet*>(langs));
    return known;
}

// The locale a typo of a language probably meant: the language of the territory named, in the
// name given ("jp_JP.UTF-8" is "ja_JP.UTF-8"); empty when there is no territory to go by.
QString Meant(const std::string& value, const LocaleName& name) {
    if (name.territory.empty()) return {};
    char likely[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode error = U_ZERO_ERROR;
    uloc_addLikelySubtags(("und_" + name.territory).c_str(), likely, sizeof likely, &error);
    char language[ULOC_LANG_CAPACITY] = {}, country[ULOC_COUNTRY_CAPACITY] = {};
    uloc_getLanguage(likely, language, sizeof language, &error);
    uloc_getCountry(likely, country, sizeof country, &error);  // not there for a territory ICU does not know
    if (U_FAILURE(error) || !*language || std::strcmp(language, "und") == 0 || name.territory != country) return {};
    const std::size_t separator = value.find_first_of("_-");
    return QString::fromLatin1(language) + QString::fromLocal8Bit(value.substr(separator).c_str());
}

QString CheckLocale(const std::string& value) {
    const QString given = QString::fromLocal8Bit(value.c_str());
    if (!IsAll(value) && !report::IsLocaleName(given)) {
        //: %1: what was given as a locale name.
        return l10n::Messages().Translate("Command", "'%1' is not a locale name (such as ja_JP.UTF-8, or all)").arg(given);
    }
    const LocaleName name = ParseLocaleName(value);
    if (IsAll(value) || name.IsC() || KnownLanguage(name.language)) return {};
    if (const QString meant = Meant(value, name); !meant.isEmpty()) {
        //: %1: what was given as a locale name, whose language code no one knows; %2: the locale
        //: it probably meant, with the language of its territory ("ja_JP.UTF-8" for "jp_JP.UTF-8").
        return l10n::Messages()
            .Translate("Command", "'%1' is a locale of no language fontconfig or ISO 639 knows (did you mean %2?)")
            .arg(given, meant);
    }
    //: %1: what was given as a locale name, whose language code no one knows.
    return l10n::Messages().Translate("Command", "'%1' is a locale of no language fontconfig or ISO 639 knows").arg(given);
}

QString Check(const Given& given) {
    if (given.Has("compare") && given.Has("locale")) {
        //: A usage error: --locale was given with --compare, which takes its locales from the
        //: earlier report.
        return l10n::Messages().Translate("Command", "--locale does not go with --compare, which reports under the file's locales");
    }
    for (const char* text : {"text", "text-file"}) {
        if (given.Has("compare") && given.Has(text)) {
            //: A usage error: %1, --text or --text-file, was given with --compare, which makes
            //: its report with the earlier report's own text.
            return l10n::Messages().Translate("Command", "%1 does not go with --compare, which reports with the file's text")
                .arg(QLatin1String("--") + QLatin1String(text));
        }
    }
    return CheckLocalesAndText(given);
}

int Run(const Given& given, const std::string& program, const ProgramRunner& runProgram) {
    ReportOptions options = ReportOptions::Of(given);
    if (!UserText(given, program, options.text)) return 2;
    return RunReport(options, program, runProgram);
}

}  // namespace

const Job& ReportJob() {
    static const Job job{
        .actions = {{.option = {.name = "report",
                                //: What --report does, in the help's list of options: lines of at
                                //: most 57 columns, which the help indents.
                                .help = QT_TRANSLATE_NOOP("Command", "print the window's report and exit: for each button the\n"
                                                                     "font it asks for and what stands in for it, the faces\n"
                                                                     "that draw its caption with their characters, the\n"
                                                                     "characters no installed font has; needs no display")},
                     .takes = {"json", "compare", "locale", "text", "text-file"},
                     .run = Run}},
        .options = {{.name = "locale",
                     //: The name of the value of --locale NAME in the help: a locale's name.
                     .value = QT_TRANSLATE_NOOP("Command", "NAME"),
                     .check = CheckLocale,
                     //: What --locale NAME does, in the help's list of options: lines of at most 57
                     //: columns, which the help indents. 'all' stays as it is.
                     .help = QT_TRANSLATE_NOOP("Command", "report as under locale NAME (e.g. ja_JP.UTF-8) instead\n"
                                                          "of the current one; may be given several times; 'all'\n"
                                                          "means en_US and every CJK locale: ja_JP, ko_KR, zh_CN,\n"
                                                          "zh_SG, zh_TW, zh_HK and zh_MO")},
                    {.name = "compare",
                     //: The name of an option's value in the help (--picture FILE, --compare FILE,
                     //: --text-file FILE): a file's name.
                     .value = QT_TRANSLATE_NOOP("Command", "FILE"),
                     .file = true,
                     //: What --compare FILE does, in the help's list of options: lines of at most 57
                     //: columns, which the help indents.
                     .help = QT_TRANSLATE_NOOP("Command", "make the report again under the locales of FILE, a report\n"
                                                          "written earlier by --report --json ('-': standard\n"
                                                          "input), and print what differs; with FILE's own text")},
                    {.name = "text",
                     //: The name of the value of --text TEXT in the help: the text to show.
                     .value = QT_TRANSLATE_NOOP("Command", "TEXT"),
                     //: What --text TEXT does, in the help's list of options: lines of at most 57
                     //: columns, which the help indents.
                     .help = QT_TRANSLATE_NOOP("Command", "put TEXT on the buttons in place of the sample: UTF-8,\n"
                                                          "one line, at most 256 characters")},
                    {.name = "text-file",
                     //: The name of an option's value in the help (--picture FILE, --compare FILE,
                     //: --text-file FILE): a file's name.
                     .value = QT_TRANSLATE_NOOP("Command", "FILE"),
                     .file = true,
                     //: What --text-file FILE does, in the help's list of options, after --text.
                     .help = QT_TRANSLATE_NOOP("Command", "the same with the text of FILE ('-': standard input)")},
                    {.name = "json",
                     //: What --json does, in the help's list of options.
                     .help = QT_TRANSLATE_NOOP("Command", "print the report, or what differs, as one JSON document")}},
        //: A usage line of the help, after the program's name. The options stay as they are; the
        //: names of their values are those of the help's options.
        .usage = {QT_TRANSLATE_NOOP("Command", "--report [--json] [--locale NAME]... [--text TEXT | --text-file FILE]"),
                  //: A usage line of the help, after the program's name. The options stay as they
                  //: are; the names of their values are those of the help's options.
                  QT_TRANSLATE_NOOP("Command", "--report [--json] --compare FILE")},
        //: The help's paragraph on the exit statuses of --report; the numbers and the option stay.
        .status = {QT_TRANSLATE_NOOP("Command", "Exit status of --report:\n"
                                                "  0  every character of every caption has an installed font, and other\n"
                                                "     programs draw none in another language's forms,\n"
                                                "  1  some character has no font, or other programs draw some in another\n"
                                                "     language's forms,\n"
                                                "  2  usage error, or the report could not be made."),
                   //: The help, after the exit statuses of --report: those of --report --compare. FILE
                   //: is the file of --compare FILE in the usage lines.
                   QT_TRANSLATE_NOOP("Command", "With --compare: 0 when nothing differs, 1 when something does, 2 for trouble\n"
                                                "(FILE unreadable or not a report, or the report could not be made).")},
        .check = Check,
    };
    return job;
}

ReportOptions ReportOptions::Of(const Given& given) {
    ReportOptions options;
    options.json = given.Has("json");
    options.locales = Locales(given);
    if (given.Has("compare")) options.compare = given.Last("compare");
    return options;
}

int RunReport(const ReportOptions& command, const std::string& program, const ProgramRunner& runProgram) {
    if (command.compare) return CompareWith(command, program, runProgram);
    const std::optional<Report> report = MakeReport(command.locales, command.text, program, runProgram);
    if (!report) return 2;
    if (command.json)
        Print(QJsonDocument(Json(*report)).toJson(QJsonDocument::Indented));
    else
        PrintText(Text(*report));
    return report->Problems() ? 1 : 0;
}

}  // namespace pf::cli
