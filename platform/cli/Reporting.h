#pragma once
// What the jobs that make a report and the window share: the locales and the user's text a job
// is given (--locale, --text, --text-file, which the report and the picture read alike), the
// report made under them, and what the window's copied report takes from the program's own
// report.
#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "cli/Job.h"
#include "report/Report.h"
#include "system/Text.h"

namespace pf::cli {

// The locales of --locale, as given, "all" expanded.
std::vector<std::string> Locales(const Given& given);
// The locales of "--locale all".
const std::vector<std::string>& AllReportLocales();

// Whether a --locale value asks for them: "all" in any case ("ALL" is no locale a user means,
// though ISO 639-3 has a language of that code).
bool IsAll(const std::string& locale);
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

// What the window's copied report takes from this program's own report (--report --json, under
// this process's locale and fonts), made by a process of its own, since a process that shows a
// window never loads Pango: its locale's part, whose runs say what other programs draw the
// sample in and whose packages would cover what no installed face does. An empty part when it
// cannot be made, which standard error then says.
report::LocaleReport OwnReport(const std::string& program);

}  // namespace pf::cli
