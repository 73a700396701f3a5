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

// --report, with or without --compare.
int RunReport(const ReportOptions& command, const std::string& program, const ProgramRunner& runProgram);

}  // namespace pf::cli
