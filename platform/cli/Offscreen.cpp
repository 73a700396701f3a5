#include "cli/Offscreen.h"

#include <QApplication>
#include <QDataStream>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <type_traits>

#include "classes/FormBuilder.h"
#include "controls/Forms.h"
#include "l10n/Translations.h"
#include "qt/DarkPalette.h"
#include "qt/ProgramSample.h"
#include "qt/QtBackend.h"
#include "qt/WindowReport.h"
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
    std::optional<CaptionText> text;
    if (job.text) text.emplace(*job.text);
    runProgram(backend);
    if (!backend.failed && !backend.made)
        //: The report command's failure when the program ended before its window was shown.
        Complain(program, l10n::Messages().Translate("Command", "the window was never shown, so there is nothing to report"));
    if (backend.failed) return std::nullopt;
    return std::move(backend.made);
}

// What a process sends its parent: the report's JSON, then its buttons' form captions (which
// the picture shows and the JSON, a public form, leaves out), then the picture's pixels as they
// are (a picture's PNG would cost more to make and read than the pipe to carry).
QByteArray Encode(const OffscreenWindow& made) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    QStringList formCaptions;
    for (const report::LocaleReport& l : made.report.locales)
        for (const report::ButtonReport& b : l.buttons) formCaptions << b.formCaption;
    const QImage& p = made.picture;
    out << QJsonDocument(Json(made.report)).toJson(QJsonDocument::Compact) << formCaptions << qint32(p.format()) << qint32(p.width())
        << qint32(p.height()) << qint32(p.bytesPerLine()) << p.devicePixelRatio()
        << QByteArray::fromRawData(reinterpret_cast<const char*>(p.constBits()), p.sizeInBytes());
    return bytes;
}

OffscreenWindow Decode(const QByteArray& bytes) {
    QDataStream in(bytes);
    QByteArray json, pixels;
    QStringList formCaptions;
    qint32 format = 0, width = 0, height = 0, stride = 0;
    double ratio = 1;
    in >> json >> formCaptions >> format >> width >> height >> stride >> ratio >> pixels;
    //: Why what a process making the window under a locale sent back cannot be read.
    const auto damaged = [] { return Exception(AnsiString(l10n::Messages().Translate("Command", "what it sent back is cut short or damaged").toStdString())); };
    if (in.status() != QDataStream::Ok || format < 0 || format >= QImage::NImageFormats || width < 0 || height < 0 ||
        stride < 0 || qint64(stride) * height != pixels.size())
        throw damaged();
    OffscreenWindow made{report::ReadReport(json), {}};
    qsizetype next = 0;
    for (report::LocaleReport& l : made.report.locales)
        for (report::ButtonReport& b : l.buttons) b.formCaption = formCaptions.value(next++);
    if (next != formCaptions.size()) throw damaged();
    if (width > 0 && height > 0) {
        made.picture = QImage(reinterpret_cast<const uchar*>(pixels.constData()), width, height, stride,
                              QImage::Format(format))
                           .copy();
        made.picture.setDevicePixelRatio(ratio);
    }
    return made;
}

// Moves this process to the n-th of the processors it may run on (modulo their number), and lets
// it run on all of them again from there.
void SpreadOver(std::size_t n) {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2) return;
    std::size_t k = n % std::size_t(CPU_COUNT(&allowed));
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed) || k-- != 0) continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);  // moves there now
        break;
    }
    sched_setaffinity(0, sizeof allowed, &allowed);
}

// A process making a window (or other programs' runs), sending it through its standard output.
struct Child {
    pid_t pid = -1;
    int output = -1;
    QByteArray bytes;
    std::optional<std::string> locale;  // the one it works under, as a job's
};

// The locale no language is set by, which the runs of every locale are told against.
const std::optional<std::string> kNoLanguage = std::string("C.UTF-8");

// Where a text's runs under a locale come from: a process of their own, started before any
// window is made and read once the windows are. fontconfig reads the locale once and adds its
// language to each query, so what a Pango program under a locale asks is asked only in a
// process of that locale (under C, "c" then "en"; a context of "und" elsewhere asks another
// question). And Pango, once loaded, keeps what it has for the process: no process that shows
// a window loads it.
Child StartRuns(const OffscreenJob& job, const std::optional<std::string>& locale) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {-1, -1, {}, locale};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        UseLocale(locale);
        SetAnsiCodePage(std::nullopt);  // the locale's, read again
        // A failure's message goes to the parent, which says it only when the windows were made:
        // a form that cannot be read fails them too, and says so itself.
        int status = 0;
        try {
            QJsonArray runs;
            for (const report::ProgramRuns& r : ProgramRunsOf(RunsText(job), ProcessLocale())) runs.append(report::Json(r));
            Print(QJsonDocument(runs).toJson(QJsonDocument::Compact));
        } catch (const std::exception& e) {
            Print(QByteArray(e.what()));
            status = 2;
        }
        std::fflush(stdout);
        _exit(status);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return {-1, -1, {}, locale};
    }
    return {pid, fds[0], {}, locale};
}

// The first job like the n-th, by what like is.
template <class Like>
std::size_t FirstLike(const std::vector<OffscreenJob>& jobs, std::size_t n, Like like) {
    const auto same = [&](const OffscreenJob& j) { return like(j, jobs[n]); };
    return std::size_t(std::find_if(jobs.begin(), jobs.end(), same) - jobs.begin());
}

// Windows of one locale and text (in several themes) share the desktop's choices and the runs,
// which the first one's processes work out; windows of one text share its runs under no locale.
std::size_t FirstAlike(const std::vector<OffscreenJob>& jobs, std::size_t n) {
    return FirstLike(jobs, n, [](const OffscreenJob& a, const OffscreenJob& b) { return a.locale == b.locale && a.text == b.text; });
}
std::size_t FirstWithText(const std::vector<OffscreenJob>& jobs, std::size_t n) {
    return FirstLike(jobs, n, [](const OffscreenJob& a, const OffscreenJob& b) { return a.text == b.text; });
}

// Gives each window the desktop's choices, from the first window like it.
void ShareDesktop(const std::vector<OffscreenJob>& jobs, std::vector<OffscreenWindow>& windows) {
    for (std::size_t i = 0; i < jobs.size() && i < windows.size(); ++i) {
        const std::size_t first = FirstAlike(jobs, i);
        if (first == i) continue;
        QList<report::LocaleReport>& locales = windows[i].report.locales;
        for (qsizetype l = 0; l < locales.size(); ++l) locales[l].desktop = windows[first].report.locales.value(l).desktop;
    }
}

// Gives a window its locale's runs, and when its locale has a language, the same text's runs
// under none to tell them against.
void AddRuns(OffscreenWindow& window, const QList<report::ProgramRuns>& runs, const QList<report::ProgramRuns>& plain) {
    for (report::LocaleReport& l : window.report.locales) {
        l.runs = runs;
        if (report::NoLanguage(l.locale)) continue;
        for (report::ProgramRuns& r : l.runs) {
            for (const report::ProgramRuns& p : plain)
                if (p.generic == r.generic) r.withoutLocale = p.runs;
        }
    }
}

// The forked process's part: the n-th job's window, sent to the parent on output; never returns.
[[noreturn]] void BeChild(const std::vector<OffscreenJob>& jobs, std::size_t n, int output, const std::string& program,
                          const ProgramRunner& runProgram) {
    // A forked process starts on its parent's processor, and the scheduler spreads the rest
    // only later (it does so at exec): each goes to a processor of its own now.
    SpreadOver(n);
    dup2(output, STDOUT_FILENO);
    const std::optional<OffscreenWindow> made = MakeHere(jobs[n], program, runProgram, FirstAlike(jobs, n) == n);
    if (made) Print(Encode(*made));
    std::fflush(stderr);
    _exit(made ? 0 : 2);
}

// A process for each job, in order, until one cannot be started (then errno's reason in
// startError).
std::vector<Child> StartChildren(const std::vector<OffscreenJob>& jobs, const std::string& program,
                                 const ProgramRunner& runProgram, int& startError) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<Child> children;
    for (std::size_t n = 0; n < jobs.size(); ++n) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            startError = errno;
            break;
        }
        const pid_t pid = fork();
        if (pid == 0) BeChild(jobs, n, fds[1], program, runProgram);
        if (pid < 0) startError = errno;
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            break;
        }
        children.push_back({pid, fds[0], {}, jobs[n].locale});
    }
    return children;
}

// The children's outputs, read as they come until each ends: a child blocked on a full pipe
// would never end. A child that was never started (no output) is passed over.
void ReadAll(std::vector<Child>& children) {
    std::vector<pollfd> open;
    for (const Child& child : children) open.push_back({child.output, POLLIN, 0});
    std::size_t left = 0;
    for (const pollfd& p : open) left += p.fd >= 0 ? 1 : 0;
    while (left > 0) {
        if (poll(open.data(), open.size(), -1) < 0 && errno != EINTR) break;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (open[i].fd < 0 || open[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t n = read(open[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                children[i].bytes.append(buffer, n);
            } else if (n == 0 || errno != EINTR) {
                close(open[i].fd);
                open[i].fd = -1;
                --left;
            }
        }
    }
}

// What a child sent, as read makes it, once the child has ended; nothing when it could not be
// started, failed or sent what cannot be read, which standard error then says. A process
// making a window says why it failed on standard error itself; one working out runs says it on
// its output (saysWhy), which is said here.
// A reason that several processes give (every locale's report refused alike) is said once, for
// the first of them: said holds the reasons said so far.
template <class Read>
auto Collect(const Child& child, const std::string& program, Read read, bool saysWhy, std::set<QString>& said)
    -> std::optional<std::invoke_result_t<Read, const QByteArray&>> {
    const std::string locale = child.locale.value_or("");
    const auto complain = [&](const QString& reason) {
        if (reason.isEmpty() || said.insert(reason).second) Complain(program, NotMade(locale, reason));
    };
    int wait = 0;
    while (child.pid > 0 && waitpid(child.pid, &wait, 0) < 0 && errno == EINTR) {
    }
    if (child.pid < 0 || !WIFEXITED(wait) || WEXITSTATUS(wait) != 0) {
        complain(saysWhy && child.pid > 0 ? QString::fromUtf8(child.bytes).trimmed() : QString());
        return std::nullopt;
    }
    try {
        return read(child.bytes);
    } catch (const Exception& e) {
        complain(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// The windows of several jobs, each from a process of its own, all at once. Each process works
// out what other programs draw its locale's language in, as under that locale alone: fontconfig
// adds the language of its process's locale to every query, so the parent's would speak for the
// caller's locale, not the job's.
std::optional<std::vector<OffscreenWindow>> MakeInChildren(const std::vector<OffscreenJob>& jobs, const std::string& program,
                                                           const ProgramRunner& runProgram, std::vector<Child>& runs) {
    int startError = 0;
    std::vector<Child> children = StartChildren(jobs, program, runProgram, startError);
    const std::size_t started = children.size();
    children.insert(children.end(), std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.end()));
    ReadAll(children);
    std::move(children.begin() + std::ptrdiff_t(started), children.end(), runs.begin());
    children.resize(started);
    bool complete = children.size() == jobs.size();
    if (!complete) {
        //: %1: the system's reason.
        Complain(program, l10n::Messages().Translate("Command", "cannot start a process: %1").arg(QString::fromLocal8Bit(std::strerror(startError))));
    }
    std::vector<OffscreenWindow> windows;
    std::set<QString> said;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::optional<OffscreenWindow> made = Collect(children[i], program, Decode, false, said);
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
    // A process for the runs of each locale and text, and for each text's under no locale; each
    // job's are runs[locale[i]] and runs[plain[i]].
    std::vector<Child> runs;
    std::vector<std::size_t> locale(jobs.size()), plain(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::size_t alike = FirstAlike(jobs, i), withText = FirstWithText(jobs, i);
        locale[i] = alike == i ? runs.size() : locale[alike];
        if (alike == i) runs.push_back(StartRuns(jobs[i], jobs[i].locale));
        plain[i] = withText == i ? runs.size() : plain[withText];
        if (withText == i) runs.push_back(StartRuns(jobs[i], kNoLanguage));
    }
    std::optional<std::vector<OffscreenWindow>> windows;
    if (jobs.size() > 1) {
        windows = MakeInChildren(jobs, program, runProgram, runs);
    } else {
        std::optional<OffscreenWindow> made = MakeHere(jobs.front(), program, runProgram);
        ReadAll(runs);
        if (made) windows.emplace().push_back(std::move(*made));
    }
    if (!windows) {
        // What failed has said so; the runs' processes have ended or end now, unheard.
        for (const Child& child : runs)
            if (child.pid > 0) waitpid(child.pid, nullptr, 0);
        return windows;
    }
    // Each collected, so that none is left unwaited for.
    std::vector<std::optional<QList<report::ProgramRuns>>> collected;
    std::set<QString> said;
    for (const Child& child : runs) collected.push_back(Collect(child, program, report::ReadProgramRuns, true, said));
    if (std::find(collected.begin(), collected.end(), std::nullopt) != collected.end()) return std::nullopt;
    ShareDesktop(jobs, *windows);
    for (std::size_t i = 0; i < windows->size(); ++i) AddRuns((*windows)[i], *collected[locale[i]], *collected[plain[i]]);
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
