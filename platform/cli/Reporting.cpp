#include "cli/Reporting.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>

#include "cli/Offscreen.h"
#include "fonts/Coverage.h"
#include "fonts/SystemRoot.h"
#include "l10n/Translations.h"
#include "report/ReportJson.h"
#include "report/UserText.h"
#include "system/Exception.h"

namespace pf::cli {

using report::Report;

std::vector<std::string> Locales(const Given& given) {
    // Each once, where it first comes: "all" and a locale of its own may both hold it.
    std::vector<std::string> locales;
    const auto add = [&](const std::string& locale) {
        if (std::find(locales.begin(), locales.end(), locale) == locales.end()) locales.push_back(locale);
    };
    for (const std::string& locale : given.Values("locale")) {
        if (IsAll(locale))
            std::for_each(AllReportLocales().begin(), AllReportLocales().end(), add);
        else
            add(locale);
    }
    return locales;
}

bool IsAll(const std::string& locale) { return QString::fromStdString(locale).compare(QLatin1String("all"), Qt::CaseInsensitive) == 0; }

const std::vector<std::string>& AllReportLocales() {
    // English, and every locale of a language written in CJK characters: each takes other faces
    // (and so other forms) from fontconfig, Singapore's and Macau's on no catalogue's list.
    static const std::vector<std::string> all = {"en_US.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", "zh_CN.UTF-8",
                                                 "zh_SG.UTF-8", "zh_TW.UTF-8", "zh_HK.UTF-8", "zh_MO.UTF-8"};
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

namespace {

// Each locale's packages that would cover what no installed face does, from one reading of the
// system's software catalogue, which happens only when something is uncovered; a file of it that
// cannot be read is said, and the report goes on without it.
void NameCoveringPackages(Report& report, const std::string& program) {
    fonts::CoveringPackages covering(fonts::SystemRoot());
    for (report::LocaleReport& l : report.locales)
        l.uncovered = covering.Of(l.language.toStdString(), l.languageSupported, report::NoFontHas(l));
    for (const fonts::CatalogueProblem& problem : covering.Problems()) {
        //: A file of the system's software catalogue that the report could not read, and goes on
        //: without: %1, the file; %2, what is wrong with it (in English, as the libraries say it).
        Complain(program, l10n::Messages().Translate("Command", "%1: left out of the software catalogue: %2").arg(problem.file, problem.reason));
    }
}

}  // namespace

std::optional<Report> MakeReport(const std::vector<std::string>& locales, const std::optional<WideString>& text,
                                 const std::string& program, const ProgramRunner& runProgram) {
    std::vector<OffscreenJob> jobs;
    for (const std::string& locale : locales) jobs.push_back({locale, false, Theme::Light, text});
    if (jobs.empty()) jobs.push_back({std::nullopt, false, Theme::Light, text});  // the process's own locale
    const std::optional<std::vector<OffscreenWindow>> windows = MakeOffscreen(jobs, program, runProgram);
    if (!windows) return std::nullopt;
    Report report = Merged(*windows);
    NameCoveringPackages(report, program);
    return report;
}

report::LocaleReport OwnReport(const std::string& program) {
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
            return report::ReadReport(report.readAllStandardOutput(), report::ReportSource::OwnProcess).locales.value(0);
    } catch (const Exception&) {  // said below: a report this program cannot read is its fault
    }
    //: Why the window's copied report leaves out what other programs draw its sample in, run by
    //: run: the program's own report, which it asks for them, could not be made.
    Complain(program, l10n::Messages().Translate("Command", "the copied report leaves out what other programs draw, run by run: the report command could not make it"));
    return {};
}

}  // namespace pf::cli
