#include "cli/ReportCommand.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>

#include "l10n/Translations.h"
#include "cli/Offscreen.h"
#include "report/Compare.h"
#include "report/ReportJson.h"
#include "report/UserText.h"
#include "system/Exception.h"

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

QString CheckLocale(const std::string& value) {
    if (value == "all" || report::IsLocaleName(QString::fromLocal8Bit(value.c_str()))) return {};
    //: %1: what was given as a locale name.
    return l10n::Messages().Translate("Command", "'%1' is not a locale name (such as ja_JP.UTF-8, or all)").arg(QString::fromLocal8Bit(value.c_str()));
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
                                                          "means en_US, ja_JP, ko_KR, zh_CN and zh_TW")},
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
                                                "  0  every character of every caption has an installed font,\n"
                                                "  1  some character has none,\n"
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

std::vector<std::string> Locales(const Given& given) {
    std::vector<std::string> locales;
    for (const std::string& locale : given.Values("locale")) {
        if (locale == "all")
            locales.insert(locales.end(), AllReportLocales().begin(), AllReportLocales().end());
        else
            locales.push_back(locale);
    }
    return locales;
}

const std::vector<std::string>& AllReportLocales() {
    // Each language with a catalogue, under its locale in UTF-8.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> locales;
        for (const std::string& locale : l10n::CatalogueLocales()) locales.push_back(locale + ".UTF-8");
        return locales;
    }();
    return all;
}

QString TooManyLocales(const Given& given) {
    if (Locales(given).size() <= std::size_t(report::kMaxReportLocales)) return {};
    // (The count is worked out apart: lupdate does not read a cast with a scope in its place.)
    const int most = int(report::kMaxReportLocales);
    //: %n: how many locales one report may be made under at most.
    return l10n::Messages().Translate("Command", "more than %n locale(s)", nullptr, most);
}

QString CheckLocalesAndText(const Given& given) {
    if (given.Has("text") && given.Has("text-file")) {
        //: A usage error: the user's text was given both ways at once.
        return l10n::Messages().Translate("Command", "--text and --text-file do not go together: give the text one way");
    }
    return TooManyLocales(given);
}

bool UserText(const Given& given, const std::string& program, std::optional<WideString>& text) {
    text.reset();
    try {
        if (given.Has("text")) {
            const std::string argument = given.Last("text");
            text = report::ReadUserText(argument, report::TextSource::Argument);
        } else if (given.Has("text-file")) {
            text = report::ReadUserTextFile(given.Last("text-file"));
        }
    } catch (const ETextError& e) {
        // The argument's messages name its byte offset; the file's begin with the file.
        Complain(program, (given.Has("text") ? QStringLiteral("--text: ") : QString()) + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

std::optional<Report> MakeReport(const std::vector<std::string>& locales, const std::optional<WideString>& text,
                                 const std::string& program, const ProgramRunner& runProgram) {
    std::vector<OffscreenJob> jobs;
    for (const std::string& locale : locales) jobs.push_back({locale, false, Theme::Light, text});
    if (jobs.empty()) jobs.push_back({std::nullopt, false, Theme::Light, text});  // the process's own locale
    const std::optional<std::vector<OffscreenWindow>> windows = MakeOffscreen(jobs, program, runProgram);
    if (!windows) return std::nullopt;
    return Merged(*windows);
}

int RunReport(const ReportOptions& command, const std::string& program, const ProgramRunner& runProgram) {
    if (command.compare) return CompareWith(command, program, runProgram);
    const std::optional<Report> report = MakeReport(command.locales, command.text, program, runProgram);
    if (!report) return 2;
    if (command.json)
        Print(QJsonDocument(Json(*report)).toJson(QJsonDocument::Indented));
    else
        PrintText(Text(*report));
    return report->Missing() ? 1 : 0;
}

QList<report::ProgramRuns> RunsOfOwnReport(const std::string& program) {
    QProcess report;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PF_PRINT_FONT_REPORTS"));  // the window's, on standard output
    report.setProcessEnvironment(environment);
    report.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    report.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--report"), QStringLiteral("--json")});
    // The report takes some 50 ms; the bound is for a machine under load, not a hung child.
    if (!report.waitForFinished(30000)) {
        report.kill();
        report.waitForFinished();
    }
    try {
        // 1: some character has no font, which the report says as well.
        if (report.exitStatus() == QProcess::NormalExit && report.exitCode() <= 1)
            return report::ReadReport(report.readAllStandardOutput()).locales.value(0).runs;
    } catch (const Exception&) {  // said below: a report this program cannot read is its fault
    }
    //: Why the window's copied report leaves out what other programs draw its sample in, run by
    //: run: the program's own report, which it asks for them, could not be made.
    Complain(program, l10n::Messages().Translate("Command", "the copied report leaves out what other programs draw, run by run: the report command could not make it"));
    return {};
}

}  // namespace pf::cli
