// Which window of several jobs works out the runs and the desktop's choices, and which take them
// from another: the plan as data, and the sharing it makes of windows made by hand.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/OffscreenPlan.h"

namespace pf::cli {

inline std::string Shown(const std::optional<std::string>& locale) { return locale ? '"' + *locale + '"' : "own"; }
inline void PrintTo(const OffscreenPlan::Runs& r, std::ostream* out) { *out << "{job " << r.job << ", " << Shown(r.locale) << "}"; }
inline void PrintTo(const OffscreenPlan::Window& w, std::ostream* out) {
    *out << "{locale runs " << w.localeRuns << ", plain runs " << w.plainRuns << ", desktop from " << w.desktopFrom << "}";
}

}  // namespace pf::cli

namespace {

using namespace pf::cli;
using pf::report::DesktopChoice;
using pf::report::ProgramRuns;
using Runs = OffscreenPlan::Runs;
using Window = OffscreenPlan::Window;

const std::optional<std::string> kOwn;  // the process's own locale
const std::string kPlain = "C.UTF-8";

OffscreenJob Job(std::optional<std::string> locale, const char16_t* text = nullptr, Theme theme = Theme::Light) {
    OffscreenJob job{std::move(locale), true, theme};
    if (text) job.text = text;
    return job;
}

TEST(OffscreenPlan, SharesRunsAndDesktopAmongWindowsAlike) {
    const struct {
        const char* what;
        std::vector<OffscreenJob> jobs;
        std::vector<Runs> runs;
        std::vector<Window> windows;
    } cases[] = {
        {"one job", {Job(kOwn)}, {{0, kOwn}, {0, kPlain}}, {{0, 1, 0}}},
        {"several locales",
         {Job("ja_JP.UTF-8"), Job("ko_KR.UTF-8"), Job("zh_CN.UTF-8")},
         {{0, "ja_JP.UTF-8"}, {0, kPlain}, {1, "ko_KR.UTF-8"}, {2, "zh_CN.UTF-8"}},
         {{0, 1, 0}, {2, 1, 1}, {3, 1, 2}}},
        {"one locale in two themes, twice",
         {Job("ja_JP.UTF-8", nullptr, Theme::Light), Job("ja_JP.UTF-8", nullptr, Theme::Dark),
          Job("ko_KR.UTF-8", nullptr, Theme::Light), Job("ko_KR.UTF-8", nullptr, Theme::Dark)},
         {{0, "ja_JP.UTF-8"}, {0, kPlain}, {2, "ko_KR.UTF-8"}},
         {{0, 1, 0}, {0, 1, 0}, {2, 1, 2}, {2, 1, 2}}},
        {"one locale, other texts",
         {Job("ja_JP.UTF-8", u"abc"), Job("ja_JP.UTF-8", u"漢字"), Job("ja_JP.UTF-8")},
         {{0, "ja_JP.UTF-8"}, {0, kPlain}, {1, "ja_JP.UTF-8"}, {1, kPlain}, {2, "ja_JP.UTF-8"}, {2, kPlain}},
         {{0, 1, 0}, {2, 3, 1}, {4, 5, 2}}},
        {"texts shared across locales",
         {Job("ja_JP.UTF-8", u"abc"), Job("ko_KR.UTF-8", u"한"), Job("ko_KR.UTF-8", u"abc")},
         {{0, "ja_JP.UTF-8"}, {0, kPlain}, {1, "ko_KR.UTF-8"}, {1, kPlain}, {2, "ko_KR.UTF-8"}},
         {{0, 1, 0}, {2, 3, 1}, {4, 1, 2}}},
        {"no locale set, the process's own, and one of a language",
         {Job(""), Job(kOwn), Job("ja_JP.UTF-8")},
         {{0, ""}, {0, kPlain}, {1, kOwn}, {2, "ja_JP.UTF-8"}},
         {{0, 1, 0}, {2, 1, 1}, {3, 1, 2}}},
        {"a locale asked for again",
         {Job("ja_JP.UTF-8"), Job("ko_KR.UTF-8"), Job("ja_JP.UTF-8"), Job("ko_KR.UTF-8")},
         {{0, "ja_JP.UTF-8"}, {0, kPlain}, {1, "ko_KR.UTF-8"}},
         {{0, 1, 0}, {2, 1, 1}, {0, 1, 0}, {2, 1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OffscreenPlan plan = PlanOffscreen(c.jobs);
        EXPECT_EQ(plan.runs, c.runs);
        EXPECT_EQ(plan.windows, c.windows);
    }
}

// Windows as their processes send them: each with its own desktop's choices (a window that does
// not work them out has none) and no runs.
OffscreenWindow Made(const char* locale, const char* desktopFamily) {
    OffscreenWindow window;
    pf::report::LocaleReport l;
    l.locale = locale;
    if (desktopFamily) l.desktop = {DesktopChoice{"ja", "sans-serif", desktopFamily, "Regular", "ja", "lists", false, {}}};
    window.report.locales = {l};
    return window;
}

QList<ProgramRuns> RunsIn(const char* family) {
    return {{"sans-serif", {{"漢字", 0, "Han", "ja-jp", family, "Regular", "/f.ttc", "ja", "lists", {}}}}};
}

TEST(OffscreenPlan, GivesEachWindowWhatItShares) {
    const std::vector<OffscreenJob> jobs = {Job("ja_JP.UTF-8", nullptr, Theme::Light), Job("ja_JP.UTF-8", nullptr, Theme::Dark),
                                            Job("")};
    const OffscreenPlan plan = PlanOffscreen(jobs);
    ASSERT_EQ(plan.runs.size(), 3u);  // ja, its plain runs, and those with no locale set
    const std::vector<QList<ProgramRuns>> runs = {RunsIn("Japanese Face"), RunsIn("Plain Face"), RunsIn("No Locale Face")};
    std::vector<OffscreenWindow> windows = {Made("ja_JP.UTF-8", "Desktop Face"), Made("ja_JP.UTF-8", nullptr), Made("", "Own Face")};
    ShareAsPlanned(plan, runs, windows);

    ProgramRuns japanese = runs[0].front();
    japanese.withoutLocale = runs[1].front().runs;  // told against those under no language
    for (std::size_t i : {0u, 1u}) {
        SCOPED_TRACE(i);
        const pf::report::LocaleReport& l = windows[i].report.locales.front();
        ASSERT_EQ(l.desktop.size(), 1);
        EXPECT_EQ(l.desktop.front().family, "Desktop Face");  // the dark one's, from the light one
        EXPECT_EQ(l.runs, QList<ProgramRuns>{japanese});
    }
    // A locale of no language is the reference itself: its runs are not told against others.
    const pf::report::LocaleReport& none = windows[2].report.locales.front();
    EXPECT_EQ(none.desktop.front().family, "Own Face");
    EXPECT_EQ(none.runs, runs[2]);
    EXPECT_FALSE(none.runs.front().withoutLocale);
}

}  // namespace
