#include "cli/Offscreen.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <type_traits>

#include "cli/ChildProcesses.h"
#include "cli/OffscreenPlan.h"
#include "cli/WindowEncoding.h"
#include "controls/Forms.h"
#include "fontfix/FontFix.h"
#include "l10n/Translations.h"
#include "qt/DarkPalette.h"
#include "qt/WindowReport.h"
#include "qt/ProgramSample.h"
#include "qt/QtBackend.h"
#include "report/ReportJson.h"
#include "system/CodePage.h"
#include "system/Exception.h"

namespace pf::cli {

using namespace pf::qt;
using report::Report;
namespace {

// The text other programs' runs are worked out for: the job's, else the sample.
QString RunsText(const OffscreenJob& job) { return job.text ? QString::fromStdU16String(*job.text) : ProgramSampleText(); }

// Builds the program's form on Qt's offscreen platform and, instead of running the event loop,
// takes its report and its picture; failures go to standard error instead of an error box.
class OffscreenBackend : public QtBackend {
public:
    OffscreenBackend(std::string program, const OffscreenJob& job, bool desktop)
        : QtBackend(std::move(program)), job_(job), desktop_(desktop) {}

    void Initialize() override {
        QtBackend::Initialize();
        // As a dark desktop gives its colours: to the application, before any window exists.
        if (job_.theme == Theme::Dark) QApplication::setPalette(DarkPalette());
    }
    void Run() override {
        QWidget* window = Application && Application->MainForm() && Application->MainForm()->Handle()
                              ? WidgetOf(*Application->MainForm()->Handle())
                              : nullptr;
        if (!window) return;
        // A window is fitted to its screen as it opens, and the offscreen platform's screen is
        // only 800 by 600 pixels, which the window outgrows at a larger scale: it is given the
        // size it has on a screen large enough.
        TForm& form = *Application->MainForm();
        form.SetBounds(form.Left(), form.Top(), form.Width(), form.Height());
        // Other programs are asked about the characters of the text the buttons carry.
        const std::optional<QString> text =
            job_.text ? std::optional<QString>(QString::fromStdU16String(*job_.text)) : std::nullopt;
        made = OffscreenWindow{WindowReport(window, desktop_, text ? &*text : nullptr), {}};
        if (text) made->report.text = *text;
        if (job_.picture) made->picture = window->grab().toImage();
    }
    // The job's text, in place of the sample the form's buttons carry.
    std::optional<WideString> Captions() const override { return job_.text; }
    void ShowError(const AnsiString& title, const AnsiString& message) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), pf::WideToUtf8(pf::Widen(message)).c_str());
        failed = true;
    }

    std::optional<OffscreenWindow> made;
    bool failed = false;

private:
    const OffscreenJob& job_;
    bool desktop_;
};

// Why the window under a locale was not made (empty: the reason is the process's own message on
// standard error), as one line; a locale or none set, each in a sentence of its own.
QString NotMade(const std::string& locale, const QString& reason) {
    const l10n::Catalogue& m = l10n::Messages();
    const QString name = QString::fromStdString(locale);
    if (locale.empty() && reason.isEmpty()) {
        //: The failure of a command made under several locales, when the process that makes the
        //: window with no locale variable set ended without a report.
        return m.Translate("Command", "could not make the report with no locale set");
    }
    if (locale.empty()) {
        //: As "could not make the report with no locale set"; %1: what is wrong with what its
        //: process sent back.
        return m.Translate("Command", "could not make the report with no locale set: %1").arg(reason);
    }
    if (reason.isEmpty()) {
        //: The failure of a command made under several locales, when the process that makes the
        //: window under one of them ended without a report. %1: the locale, "ja_JP.UTF-8".
        return m.Translate("Command", "could not make the report under %1").arg(name);
    }
    //: As "could not make the report under %1"; %1: the locale, "ja_JP.UTF-8"; %2: what is wrong
    //: with what its process sent back.
    return m.Translate("Command", "could not make the report under %1: %2").arg(name, reason);
}

// Puts this process under a locale ("": none set; nothing: leaves its own) as under that locale
// alone: nothing else of the environment chooses the code page or the language of the fonts.
void UseLocale(const std::optional<std::string>& locale) {
    if (!locale) return;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANGUAGE", "FC_LANG", "LANG"}) unsetenv(variable);
    if (!locale->empty()) setenv("LANG", locale->c_str(), 1);
}

// The window of a job, in this process, with the desktop's choices unless told not to; nothing
// when it cannot be made, which standard error then says.
std::optional<OffscreenWindow> MakeHere(const OffscreenJob& job, const std::string& program, const ProgramRunner& runProgram,
                                        bool desktop = true) {
    UseLocale(job.locale);
    UseOffscreenPlatform();
    OffscreenBackend backend(program, job, desktop);
    runProgram(backend);
    if (!backend.failed && !backend.made)
        //: The report command's failure when the program ended before its window was shown.
        Complain(program, l10n::Messages().Translate("Command", "the window was never shown, so there is nothing to report"));
    if (backend.failed) return std::nullopt;
    return std::move(backend.made);
}

// Where a text's runs under a locale come from: a child of their own, started before any window
// is made and read once the windows are. fontconfig reads the locale once and adds its language
// to each query, so what a Pango program under a locale asks is asked only in a process of that
// locale (under C, "c" then "en"; a context of "und" elsewhere asks another question). And Pango,
// once loaded, keeps what it has for the process: no process that shows a window loads it.
// A failure's message goes to the parent, which says it only when the windows were made: a form
// that cannot be read fails them too, and says so itself.
int PrintRuns(const OffscreenJob& job, const std::optional<std::string>& locale) {
    UseLocale(locale);
    SetAnsiCodePage(std::nullopt);  // the locale's, read again
    try {
        QJsonArray runs;
        for (const report::ProgramRuns& r : ProgramRunsOf(RunsText(job), ProcessLocale())) runs.append(report::Json(r));
        Print(QJsonDocument(runs).toJson(QJsonDocument::Compact));
    } catch (const std::exception& e) {
        Print(QByteArray(e.what()));
        return 2;
    }
    return 0;
}

// A child's part: a job's window, sent to the parent.
int PrintWindow(const OffscreenJob& job, const std::string& program, const ProgramRunner& runProgram, bool desktop) {
    const std::optional<OffscreenWindow> made = MakeHere(job, program, runProgram, desktop);
    if (made) Print(EncodeWindow(*made));
    return made ? 0 : 2;
}

// What a child sent, as read makes it; nothing when it could not be started, failed or sent what
// cannot be read, which standard error then says, naming the locale it worked under. A process
// making a window says why it failed on standard error itself; one working out runs says it on
// its output (saysWhy), which is said here.
// A reason that several processes give (every locale's report refused alike) is said once, for
// the first of them: said holds the reasons said so far.
template <class Read>
auto Collect(const ChildProcesses::Child& child, const std::optional<std::string>& workedUnder, const std::string& program,
             Read read, bool saysWhy, std::set<QString>& said) -> std::optional<std::invoke_result_t<Read, const QByteArray&>> {
    const std::string locale = workedUnder.value_or("");
    const auto complain = [&](const QString& reason) {
        if (reason.isEmpty() || said.insert(reason).second) Complain(program, NotMade(locale, reason));
    };
    if (!child.succeeded) {
        if (child.signal != 0) {
            //: Why a process making the report under a locale ended: %1, the signal's number;
            //: %2, the system's name for it ("Segmentation fault").
            complain(l10n::Messages().Translate("Command", "killed by signal %1 (%2)")
                         .arg(child.signal)
                         .arg(QString::fromLocal8Bit(strsignal(child.signal))));
        } else {
            complain(saysWhy && child.Started() ? QString::fromUtf8(child.output).trimmed() : QString());
        }
        return std::nullopt;
    }
    try {
        return read(child.output);
    } catch (const Exception& e) {
        complain(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// The windows of several jobs, each from a child of its own started beside the runs' children,
// all read at once. Each works out what other programs draw its locale's language in, as under
// that locale alone: fontconfig adds the language of its process's locale to every query, so the
// parent's would speak for the caller's locale, not the job's.
std::optional<std::vector<OffscreenWindow>> MakeInChildren(const std::vector<OffscreenJob>& jobs, const OffscreenPlan& plan,
                                                           const std::string& program, const ProgramRunner& runProgram,
                                                           ChildProcesses& children) {
    const std::size_t first = children.Size();
    int startError = 0;
    for (std::size_t n = 0; n < jobs.size() && startError == 0; ++n) {
        const bool desktop = plan.windows[n].desktopFrom == n;
        startError = children[children.Start([&] { return PrintWindow(jobs[n], program, runProgram, desktop); }, n)].startError;
    }
    children.Finish();
    bool complete = startError == 0;
    if (!complete) {
        //: %1: the system's reason.
        Complain(program, l10n::Messages().Translate("Command", "cannot start a process: %1").arg(QString::fromLocal8Bit(std::strerror(startError))));
    }
    std::vector<OffscreenWindow> windows;
    std::set<QString> said;
    for (std::size_t n = 0; first + n < children.Size(); ++n) {
        if (!children[first + n].Started()) continue;
        std::optional<OffscreenWindow> made = Collect(children[first + n], jobs[n].locale, program, DecodeWindow, false, said);
        complete = complete && made;
        if (made) windows.push_back(std::move(*made));
    }
    if (!complete) return std::nullopt;
    return windows;
}

}  // namespace

std::optional<std::vector<OffscreenWindow>> MakeOffscreen(const std::vector<OffscreenJob>& asked, const std::string& program,
                                                          const ProgramRunner& runProgram) {
    const std::vector<OffscreenJob> jobs = asked.empty() ? std::vector<OffscreenJob>(1) : asked;  // none: the process's own
    const OffscreenPlan plan = PlanOffscreen(jobs);
    // Those still running when this returns early, or throws, are killed.
    ChildProcesses children;
    for (const OffscreenPlan::Runs& r : plan.runs) children.Start([&] { return PrintRuns(jobs[r.job], r.locale); });
    std::optional<std::vector<OffscreenWindow>> windows;
    if (jobs.size() > 1) {
        windows = MakeInChildren(jobs, plan, program, runProgram, children);
    } else {
        std::optional<OffscreenWindow> made = MakeHere(jobs.front(), program, runProgram);
        children.Finish();
        if (made) windows.emplace().push_back(std::move(*made));
    }
    if (!windows) return windows;  // what failed has said so; the runs go unheard

    std::vector<QList<report::ProgramRuns>> runs;
    std::set<QString> said;
    bool complete = true;
    for (std::size_t i = 0; i < plan.runs.size(); ++i) {
        // The runs under no language are named as made with no locale set, not by the locale
        // that stands for none.
        const bool plain = std::any_of(plan.windows.begin(), plan.windows.end(),
                                       [&](const OffscreenPlan::Window& w) { return w.plainRuns == i; });
        std::optional<QList<report::ProgramRuns>> collected =
            Collect(children[i], plain ? std::optional<std::string>("") : plan.runs[i].locale, program,
                    [](const QByteArray& json) { return report::ReadProgramRuns(json); }, true, said);
        complete = complete && collected;
        runs.push_back(collected.value_or(QList<report::ProgramRuns>()));
    }
    if (!complete) return std::nullopt;
    ShareAsPlanned(plan, runs, *windows);
    // What --fix-fonts does for what each flags, from one plan of its for all.
    fontfix::FixJudge judge(ProgramSample());
    for (OffscreenWindow& window : *windows)
        for (report::LocaleReport& locale : window.report.locales) judge.Judge(locale);
    return windows;
}

void UseOffscreenPlatform() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
}

report::Report Merged(const std::vector<OffscreenWindow>& windows, std::size_t step) {
    Report merged;
    for (std::size_t i = 0; i < windows.size(); i += std::max<std::size_t>(step, 1)) {
        if (merged.locales.isEmpty()) {
            merged.environment = windows[i].report.environment;
            merged.text = windows[i].report.text;
        }
        merged.locales += windows[i].report.locales;
    }
    return merged;
}

}  // namespace pf::cli
