#pragma once
// The program's window made without a display: its form built and shown on Qt's offscreen
// platform, with the same fonts, rules, style and shaping as on a display, under a locale of
// one's choosing; then its report taken and, when asked for, its picture.
//
// The locale is read once per process (by fontconfig, even while it loads its configuration, and
// by Qt), so under several locales each window is made in a process of its own, all at once.
// What other programs draw the text in, run by run, is worked out in a process of its own for
// each locale too, as under that locale alone, even for one window: it loads Pango, which keeps
// what it has for the process, and a process that shows a window never loads it. The processes
// are forked, not started anew: the libraries are loaded already. Each sends its report's JSON
// (and its picture, or its runs) back through a pipe (ChildProcesses.h, WindowEncoding.h).
// Windows of one locale and text in several themes share their runs and the desktop's choices,
// which the first one's processes work out (OffscreenPlan.h).
#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "cli/Job.h"
#include "cli/Theme.h"
#include "report/Report.h"
#include "system/Text.h"

namespace pf::cli {

// One window to make.
struct OffscreenJob {
    std::optional<std::string> locale;  // nothing: the process's own; "": none set
    bool picture = false;               // its picture too
    Theme theme = Theme::Light;         // the desktop's colours it is drawn in
    // What the six buttons carry in place of the sample (report/UserText.h reads it; the form's
    // description is given it as its captions before it is built, classes/FormCaptions.h), or
    // nothing: the sample.
    std::optional<WideString> text = std::nullopt;
};

struct OffscreenWindow {
    report::Report report;  // under the job's locale, with the desktop's choices
    QImage picture;         // the window as a display shows it, at the scale's resolution
};

// The windows of the jobs, in order: in this process when there is one, else each in a process
// of its own; nothing when some could not be made, which standard error then says.
std::optional<std::vector<OffscreenWindow>> MakeOffscreen(const std::vector<OffscreenJob>& jobs, const std::string& program,
                                                          const ProgramRunner& runProgram);

// Sets up Qt, before its application is made, for windows no display shows: on the offscreen
// platform, and with its messages reaching standard error only when they tell of a failure, not
// its warnings about a session a command does not use (no runtime directory, window hints the
// offscreen platform ignores).
void UseOffscreenPlatform();

// The reports of windows made under several locales as one: the first one's environment, then
// the locales of every step-th window from the first (windows of one locale drawn in several
// themes share their report).
report::Report Merged(const std::vector<OffscreenWindow>& windows, std::size_t step = 1);

}  // namespace pf::cli
