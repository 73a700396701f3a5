#pragma once
// Which of the windows of several jobs work out what, and which take it from another: the plan
// of the processes MakeOffscreen starts, as data.
//
// What other programs draw a text in, run by run, is worked out under the window's locale in a
// process of its own, and under the locale no language is set by, to tell them against. Windows
// of one locale and text (in several themes, or a locale asked for again) share the locale's
// runs and the desktop's choices, which the first of them works out; windows of one text share
// the runs under no language, whatever their locales.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/Offscreen.h"

namespace pf::cli {

// The locale no language is set by, which the runs of every locale are told against.
extern const std::string kNoLanguageLocale;

struct OffscreenPlan {
    // A process working out the runs of a job's text under a locale (as a job's: nothing, the
    // process's own).
    struct Runs {
        std::size_t job = 0;
        std::optional<std::string> locale;
        friend bool operator==(const Runs&, const Runs&) = default;
    };
    // Where a window's runs and the desktop's choices come from.
    struct Window {
        std::size_t localeRuns = 0;  // the runs under its locale: an index into runs
        std::size_t plainRuns = 0;   // the runs under no language: an index into runs
        std::size_t desktopFrom = 0; // the window that works out the desktop's choices: itself or an earlier one
        friend bool operator==(const Window&, const Window&) = default;
    };
    std::vector<Runs> runs;        // in the order they are started
    std::vector<Window> windows;   // one for each job, in order
};

OffscreenPlan PlanOffscreen(const std::vector<OffscreenJob>& jobs);

// Gives each window what the plan says it shares: the desktop's choices of the window that
// worked them out (with whether a face supports the language), and its locale's runs (one list for each process of the plan's runs), told
// against those under no language when its locale sets a language.
void ShareAsPlanned(const OffscreenPlan& plan, const std::vector<QList<report::ProgramRuns>>& runs,
                    std::vector<OffscreenWindow>& windows);

}  // namespace pf::cli
