#pragma once
// The report command: what the window would draw, made without a display, and the comparison
// with a report written earlier.
//
// The program's form is built and shown on Qt's offscreen platform, with the same fonts, rules
// and shaping as the window, and the report of its buttons is printed as text (what Ctrl+C
// copies in the window) or JSON. Exit status: 0 when every character of every caption has a
// font, 1 when some character has none, 2 for a report that could not be made; with --compare,
// as diff's: 0 when nothing differs, 1 when something does, 2 for trouble (a file that is not a
// report included).
//
// Declares --report with --json, --compare, --locale, --text and --text-file; the picture reads
// the last three too.
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "cli/Job.h"
#include "report/Report.h"
#include "system/Text.h"

namespace pf::cli {

const Job& ReportJob();

// What --report is asked with.
struct ReportOptions {
    bool json = false;
    std::vector<std::string> locales;    // as Locales() gives them
    std::optional<std::string> compare;  // the file of --compare, "-" for standard input
    std::optional<WideString> text;      // of --text or --text-file (UserText below); none: the sample

    static ReportOptions Of(const Given& given);
};

// The locales of --locale, as given, "all" expanded.
std::vector<std::string> Locales(const Given& given);
// The locales of "--locale all".
const std::vector<std::string>& AllReportLocales();
// The usage error of more locales than one report is made under; empty when there are not.
QString TooManyLocales(const Given& given);
// The usage error of what the picture reads of the report's options too: more locales than one
// report is made under, or both --text and --text-file; empty when there is none.
QString CheckLocalesAndText(const Given& given);

// The text of --text or --text-file (report/UserText.h) into text, none when neither is given;
// false when it cannot be read, which standard error then says in one line naming the place
// ("--text: ...", or the file or standard input).
bool UserText(const Given& given, const std::string& program, std::optional<WideString>& text);

// The report under the locales given (the current one when none is), in this process or, for
// several, in a process each, with the desktop's choices; the buttons carry the text when there
// is one. Nothing when it cannot be made, which standard error then says.
std::optional<report::Report> MakeReport(const std::vector<std::string>& locales, const std::optional<WideString>& text,
                                         const std::string& program, const ProgramRunner& runProgram);

// --report, with or without --compare.
int RunReport(const ReportOptions& command, const std::string& program, const ProgramRunner& runProgram);

// What the window's copied report says other programs draw the sample in, run by run: the runs
// of this program's own report (--report --json, under this process's locale and fonts), made
// by a process of its own, since a process that shows a window never loads Pango. Nothing when
// it cannot be made, which standard error then says.
QList<report::ProgramRuns> RunsOfOwnReport(const std::string& program);

}  // namespace pf::cli
