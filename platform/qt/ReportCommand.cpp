#include "qt/ReportCommand.h"

#include <QJsonDocument>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "controls/Forms.h"
#include "l10n/Translations.h"
#include "qt/FontReport.h"
#include "qt/QtBackend.h"
#include "report/Compare.h"
#include "report/Desktop.h"
#include "report/ReportJson.h"
#include "system/CodePage.h"
#include "system/Exception.h"

namespace pf::qt {
using report::Report;
namespace {

// Builds the program's form on Qt's offscreen platform and takes its report instead of running
// the event loop; failures go to standard error instead of an error box.
class ReportBackend : public QtBackend {
public:
    using QtBackend::QtBackend;

    void Run() override {
        QWidget* window = Application && Application->MainForm() && Application->MainForm()->Handle()
                              ? WidgetOf(*Application->MainForm()->Handle())
                              : nullptr;
        if (window) report = FontReport::OfWindow(window, desktop);
    }
    void ShowError(const AnsiString& title, const AnsiString& message) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), pf::WideToUtf8(pf::Widen(message)).c_str());
        failed = true;
    }

    bool desktop = true;  // the desktop's choices too
    std::optional<Report> report;
    bool failed = false;
};

// Standard error carries the report's failures only, not Qt's warnings about a session it does
// not use (no runtime directory, window hints the offscreen platform ignores).
void OnlyFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// A locale as messages name it: an empty one is none set.
QString Shown(const std::string& locale) {
    return locale.empty() ? l10n::Messages().Translate("Report", "no locale set") : QString::fromStdString(locale);
}

// The report under the current locale, or under the one given (empty: none set), in this
// process, with the desktop's choices unless told not to; nothing when it cannot be made, which
// standard error then says.
std::optional<Report> ReportHere(const std::vector<std::string>& locales, const std::string& program,
                                 const ProgramRunner& runProgram, bool desktop = true) {
    if (!locales.empty()) {
        // As under that locale alone: nothing else of the environment chooses the code page
        // or the language of the fonts.
        for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANGUAGE", "FC_LANG", "LANG"}) unsetenv(variable);
        if (!locales.front().empty()) setenv("LANG", locales.front().c_str(), 1);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(OnlyFailures);
    ReportBackend backend(program);
    backend.desktop = desktop;
    runProgram(backend);
    if (!backend.failed && !backend.report)
        //: The report command's failure when the program ended before its window was shown.
        Complain(program, l10n::Messages().Translate("Command", "the window was never shown, so there is nothing to report"));
    if (backend.failed) return std::nullopt;
    return std::move(backend.report);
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

// The reports under several locales, each from a process of its own (fontconfig and Qt read
// the locale once per process, fontconfig even while it loads its configuration), all at once,
// as one report. The processes are forked, not started anew: the libraries are loaded already.
std::optional<Report> ReportInChildren(const std::vector<std::string>& locales, const std::string& program,
                                       const ProgramRunner& runProgram) {
    std::fflush(stdout);
    std::fflush(stderr);
    struct Child {
        pid_t pid = -1;
        int output = -1;
        QByteArray json;
    };
    std::vector<Child> children;
    int startError = 0;  // errno of a pipe or process that could not be made
    for (const std::string& locale : locales) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            startError = errno;
            break;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            // A forked process starts on its parent's processor, and the scheduler spreads the
            // rest only later (it does so at exec): each goes to a processor of its own now.
            SpreadOver(children.size());
            dup2(fds[1], STDOUT_FILENO);
            const std::optional<Report> report = ReportHere({locale}, program, runProgram, false);
            if (report) Print(QJsonDocument(Json(*report)).toJson(QJsonDocument::Compact));
            std::fflush(stderr);
            _exit(report ? 0 : 2);
        }
        if (pid < 0) startError = errno;
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            break;
        }
        children.push_back({pid, fds[0], {}});
    }
    // Meanwhile, what other programs draw each locale's language in, here, where the program's
    // rules are never loaded: one configuration of the system's for all of them, where each child
    // would load its own.
    std::vector<std::string> languages;
    for (const std::string& locale : locales) languages.push_back(report::LocaleLanguage(locale));
    const QList<QList<report::DesktopChoice>> desktop = report::DesktopChoices(languages, report::SystemRules::AsCurrent);
    // Their outputs, read as they come: a child blocked on a full pipe would never end.
    std::vector<pollfd> open;
    for (const Child& child : children) open.push_back({child.output, POLLIN, 0});
    for (std::size_t left = open.size(); left > 0;) {
        if (poll(open.data(), open.size(), -1) < 0 && errno != EINTR) break;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (open[i].fd < 0 || open[i].revents == 0) continue;
            char buffer[16384];
            const ssize_t n = read(open[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                children[i].json.append(buffer, n);
            } else if (n == 0 || errno != EINTR) {
                close(open[i].fd);
                open[i].fd = -1;
                --left;
            }
        }
    }
    Report report;
    bool complete = children.size() == locales.size();
    if (!complete) {
        //: %1: the system's reason.
        Complain(program, l10n::Messages().Translate("Command", "cannot start a process: %1").arg(QString::fromLocal8Bit(std::strerror(startError))));
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        int wait = 0;
        while (waitpid(children[i].pid, &wait, 0) < 0 && errno == EINTR) {
        }
        const QString locale = Shown(locales[i]);
        if (!WIFEXITED(wait) || WEXITSTATUS(wait) != 0) {
            //: %1: a locale name, "ja_JP.UTF-8".
            Complain(program, l10n::Messages().Translate("Command", "no report under %1").arg(locale));
            complete = false;
            continue;
        }
        try {
            Report one = report::ReadReport(children[i].json);
            for (report::LocaleReport& l : one.locales) {
                const std::string language = l.language.toStdString();
                l.desktop = language == languages[i]
                                ? desktop.value(qsizetype(i))
                                : report::DesktopChoices({language}, report::SystemRules::AsCurrent).value(0);
            }
            if (report.locales.isEmpty()) report.environment = one.environment;
            report.locales += one.locales;
        } catch (const Exception& e) {
            //: %1: a locale name, "ja_JP.UTF-8"; %2: what is wrong with the report its process wrote.
            Complain(program, l10n::Messages().Translate("Command", "no report under %1: %2").arg(locale, QString::fromUtf8(e.what())));
            complete = false;
        }
    }
    report::ReleaseSystemRules();
    if (!complete) return std::nullopt;
    return report;
}

// The report made again under the locales of a report read from a file, and what differs.
int CompareWith(const CommandLine& command, const std::string& program,
                const ProgramRunner& runProgram) {
    const QString file = QString::fromLocal8Bit(command.compare->c_str());
    Report before;
    // Only reading the earlier report is guarded here; an exception while making the new one goes
    // on to the caller.
    try {
        before = report::ReadReport(report::ReadReportFile(file));
    } catch (const Exception& e) {
        //: Where --compare - reads the earlier report from.
        const QString shown = *command.compare == "-" ? l10n::Messages().Translate("Command", "standard input") : file;
        Complain(program, shown + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return 2;
    }
    // The locales come from the earlier report, not from command.locales, so that both sides cover
    // the same ones.
    std::vector<std::string> locales;
    for (const report::LocaleReport& l : before.locales) locales.push_back(l.locale.toStdString());
    const std::optional<Report> after = MakeReport(locales, program, runProgram);
    if (!after) return 2;
    const report::Differences differences = report::Compare(before, *after);
    Print(command.json ? QJsonDocument(Json(differences)).toJson(QJsonDocument::Indented) : Text(differences).toUtf8());
    return differences.Differ() ? 1 : 0;
}

}  // namespace

std::optional<Report> MakeReport(const std::vector<std::string>& locales, const std::string& program,
                                 const ProgramRunner& runProgram) {
    return locales.size() > 1 ? ReportInChildren(locales, program, runProgram) : ReportHere(locales, program, runProgram);
}


int RunReport(const CommandLine& command, const std::string& program, const ProgramRunner& runProgram) {
    if (command.compare) return CompareWith(command, program, runProgram);
    const std::optional<Report> report = MakeReport(command.locales, program, runProgram);
    if (!report) return 2;
    // toJson already yields UTF-8 bytes, so the text form is encoded to match.
    Print(command.json ? QJsonDocument(Json(*report)).toJson(QJsonDocument::Indented) : Text(*report).toUtf8());
    return report->Missing() ? 1 : 0;
}

}  // namespace pf::qt
