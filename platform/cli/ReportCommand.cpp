#include "cli/ReportCommand.h"

#include <QJsonDocument>

#include "l10n/Translations.h"
#include "cli/Offscreen.h"
#include "report/Compare.h"
#include "report/ReportJson.h"
#include "system/Exception.h"

namespace pf::cli {

using namespace pf::qt;
using report::Report;
namespace {

// The report made again under the locales of a report read from a file, and what differs.
int CompareWith(const CommandLine& command, const std::string& program,
                const ProgramRunner& runProgram) {
    const QString file = QString::fromLocal8Bit(command.compare->c_str());
    Report before;
    try {
        before = report::ReadReport(report::ReadReportFile(file));
    } catch (const Exception& e) {
        //: Where --compare - reads the earlier report from.
        const QString shown = *command.compare == "-" ? l10n::Messages().Translate("Command", "standard input") : file;
        Complain(program, shown + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return 2;
    }
    std::vector<std::string> locales;
    for (const report::LocaleReport& l : before.locales) locales.push_back(l.locale.toStdString());
    const std::optional<Report> after = MakeReport(locales, program, runProgram);
    if (!after) return 2;
    const report::Differences differences = report::Compare(before, *after);
    Print(command.json ? QJsonDocument(Json(differences)).toJson(QJsonDocument::Indented) : Text(differences).toUtf8());
    return differences.Differ() ? 1 : 0;
}

}  // namespace

std::optional<Report> MakeReport(const std::vector<std::string>& locales, const std::string& program,
                                 const ProgramRunner& runProgram) {
    std::vector<OffscreenJob> jobs;
    for (const std::string& locale : locales) jobs.push_back({locale});
    const std::optional<std::vector<OffscreenWindow>> windows = MakeOffscreen(jobs, program, runProgram);
    if (!windows) return std::nullopt;
    return Merged(*windows);
}

int RunReport(const CommandLine& command, const std::string& program, const ProgramRunner& runProgram) {
    if (command.compare) return CompareWith(command, program, runProgram);
    const std::optional<Report> report = MakeReport(command.locales, program, runProgram);
    if (!report) return 2;
    Print(command.json ? QJsonDocument(Json(*report)).toJson(QJsonDocument::Indented) : Text(*report).toUtf8());
    return report->Missing() ? 1 : 0;
}

}  // namespace pf::cli
