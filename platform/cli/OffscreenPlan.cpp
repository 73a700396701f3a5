/*
 * Works out which processes a set of jobs needs, then hands their results to the windows.
 * PlanOffscreen stores indexes instead of results, since nothing has run yet. ShareAsPlanned
 * follows them afterwards, so its runs must hold one list per planned process, in the plan's
 * order.
 */
#include "cli/OffscreenPlan.h"

#include <algorithm>

namespace pf::cli {

const std::string kNoLanguageLocale = "C.UTF-8";

OffscreenPlan PlanOffscreen(const std::vector<OffscreenJob>& jobs) {
    OffscreenPlan plan;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // The search finds job i itself at the latest, so an index below i names a window already
        // planned.
        const auto first = [&](auto like) {
            return std::size_t(std::find_if(jobs.begin(), jobs.end(), [&](const OffscreenJob& j) { return like(j, jobs[i]); }) -
                               jobs.begin());
        };
        // A locale not given and an empty one compare unequal, so each gets its own runs.
        const std::size_t alike = first([](const OffscreenJob& a, const OffscreenJob& b) { return a.locale == b.locale && a.text == b.text; });
        const std::size_t withText = first([](const OffscreenJob& a, const OffscreenJob& b) { return a.text == b.text; });
        OffscreenPlan::Window window{.desktopFrom = alike};
        // With one text, jobs ja, ja, de give runs 0 (ja), 1 (no language), 2 (de): localeRuns are
        // 0, 0, 2 and plainRuns 1, 1, 1.
        if (alike == i) {
            window.localeRuns = plan.runs.size();
            plan.runs.push_back({i, jobs[i].locale});
        } else {
            window.localeRuns = plan.windows[alike].localeRuns;
        }
        if (withText == i) {
            window.plainRuns = plan.runs.size();
            plan.runs.push_back({i, kNoLanguageLocale});
        } else {
            window.plainRuns = plan.windows[withText].plainRuns;
        }
        plan.windows.push_back(window);
    }
    return plan;
}

void ShareAsPlanned(const OffscreenPlan& plan, const std::vector<QList<report::ProgramRuns>>& runs,
                    std::vector<OffscreenWindow>& windows) {
    for (std::size_t i = 0; i < windows.size() && i < plan.windows.size(); ++i) {
        const OffscreenPlan::Window& planned = plan.windows[i];
        QList<report::LocaleReport>& locales = windows[i].report.locales;
        for (qsizetype l = 0; l < locales.size(); ++l) {
            if (planned.desktopFrom != i) {
                // value(l) gives a default report if that window has fewer locales.
                const report::LocaleReport from = windows[planned.desktopFrom].report.locales.value(l);
                locales[l].desktop = from.desktop;
                locales[l].languageSupported = from.languageSupported;
            }
            locales[l].runs = runs[planned.localeRuns];
            if (report::NoLanguage(locales[l].locale)) continue;
            for (report::ProgramRuns& r : locales[l].runs) {
                // Paired by generic, not position; without a match, withoutLocale stays as it was.
                for (const report::ProgramRuns& p : runs[planned.plainRuns])
                    if (p.generic == r.generic) r.withoutLocale = p.runs;
            }
        }
    }
}

}  // namespace pf::cli
