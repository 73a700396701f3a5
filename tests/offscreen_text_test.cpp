// Offscreen jobs that carry a text: the real form made on Qt's offscreen platform, in this
// process for one job and in a process of its own for each of several, reports its buttons with
// the job's text in place of the sample, labelled, the standard one's through the locale's code
// page. Each test needs a process of its own, as ctest runs them: a process reads its locale once.
#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>

#include "Unit1.h"
#include "cli/Offscreen.h"
#include "controls/Backend.h"
#include "qt/QtBackend.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using pf::cli::OffscreenJob;
using pf::cli::OffscreenWindow;

// The program's entry as the process entry runs it, on the form alone.
int RunForm(pf::qt::QtBackend& backend) {
    pf::SetBackend(&backend);
    Application = new TApplication(nullptr);
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    delete Application;
    Application = nullptr;
    pf::SetBackend(nullptr);
    return 0;
}

std::vector<OffscreenWindow> Make(const std::vector<OffscreenJob>& jobs) {
    setenv("FONTCONFIG_FILE", PF_TEST_FONTS_DIR "/plain.conf", 1);
    auto windows = pf::cli::MakeOffscreen(jobs, "offscreen_text_test", RunForm);
    if (!windows) {
        ADD_FAILURE() << "no windows";
        return {};
    }
    return *windows;
}

// The buttons' captions as the report has them, the standard one's as it is shown.
void ExpectCaptions(const OffscreenWindow& window, const QString& standard, const QString& text) {
    ASSERT_EQ(window.report.locales.size(), 1);
    const auto& buttons = window.report.locales[0].buttons;
    ASSERT_EQ(buttons.size(), 6);
    EXPECT_EQ(buttons[0].caption, "TButton - " + standard + "  (Tahoma)");
    const char* fonts[] = {"Tahoma", "Arial", "MS UI Gothic", "MS Sans Serif"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons[i + 1].caption, "TTntButton - " + text + "  (" + fonts[i] + ")");
    EXPECT_TRUE(buttons[5].caption.startsWith("TTntButton - " + text + "  (")) << buttons[5].caption.toStdString();
}

// What other programs draw, in each family, under the locale and under none: runs of the
// window's own text, one after another from its start.
void ExpectRunsOf(const OffscreenWindow& window, const QString& text) {
    ASSERT_EQ(window.report.locales.size(), 1);
    const auto joined = [](const QList<pf::fonts::TextRun>& runs) {
        QString all;
        for (const pf::fonts::TextRun& run : runs) all += run.text;
        return all;
    };
    const auto& families = window.report.locales[0].runs;
    ASSERT_EQ(families.size(), 3);
    for (const pf::report::ProgramRuns& family : families) {
        EXPECT_EQ(joined(family.runs), text) << family.generic.toStdString();
        ASSERT_TRUE(family.withoutLocale) << family.generic.toStdString();
        EXPECT_EQ(joined(*family.withoutLocale), text) << family.generic.toStdString() << ", with no locale";
    }
}

const QString kRussian = QString::fromUtf8("Русский текст");
const QString kGreek = QString::fromUtf8("Ελληνικά");

TEST(OffscreenText, OneJobInThisProcess) {
    const auto windows = Make({{"ru_RU.UTF-8", false, pf::cli::Theme::Light, kRussian.toStdU16String()}});
    ASSERT_EQ(windows.size(), 1u);
    ExpectCaptions(windows[0], kRussian, kRussian);  // 1251 holds every letter
    ExpectRunsOf(windows[0], kRussian);
}

// Each job's own text, in each window's own process, and its own runs; a job without one keeps
// the sample.
TEST(OffscreenText, EachJobItsOwnTextInAProcessOfItsOwn) {
    const auto windows = Make({{"ru_RU.UTF-8", false, pf::cli::Theme::Light, kRussian.toStdU16String()},
                               {"he_IL.UTF-8", false, pf::cli::Theme::Light, kGreek.toStdU16String()},
                               {"ko_KR.UTF-8"}});
    ASSERT_EQ(windows.size(), 3u);
    ExpectCaptions(windows[0], kRussian, kRussian);
    ExpectCaptions(windows[1], "????????", kGreek);  // 1255 holds no Greek letter
    const QString sample = QString::fromUtf8("한글 English 漢字 あずまんが");
    ExpectCaptions(windows[2], sample, sample);  // 949 holds the whole sample
    ExpectRunsOf(windows[0], kRussian);
    ExpectRunsOf(windows[1], kGreek);
    ExpectRunsOf(windows[2], sample);
}

}  // namespace
