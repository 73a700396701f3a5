#include "qt/ReportCommand.h"

#include <QJsonDocument>
#include <QStringList>

#include <fcntl.h>
#include <getopt.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <optional>

#include "controls/Forms.h"
#include "l10n/Translations.h"
#include "qt/FontReport.h"
#include "qt/QtBackend.h"
#include "report/Compare.h"
#include "report/Desktop.h"
#include "report/Report.h"
#include "report/ReportJson.h"
#include "system/CodePage.h"
#include "system/Exception.h"

namespace pf::qt {
using report::Report;
namespace {

enum Option { kReport = 1, kJson, kLocale, kCompare, kHelp, kVersion };

const option kOptions[] = {{"report", no_argument, nullptr, kReport},
                           {"json", no_argument, nullptr, kJson},
                           {"locale", required_argument, nullptr, kLocale},
                           {"compare", required_argument, nullptr, kCompare},
                           {"help", no_argument, nullptr, kHelp},
                           {"version", no_argument, nullptr, kVersion},
                           {nullptr, 0, nullptr, 0}};

// Whether an argument is one of the options above (spelt out, as the window's launchers never
// pass them): only then is the command line read at all.
bool IsOurs(const std::string& argument) {
    for (const option* o = kOptions; o->name; ++o) {
        const std::string spelt = std::string("--") + o->name;
        if (argument == spelt || (o->has_arg != no_argument && argument.rfind(spelt + "=", 0) == 0)) return true;
    }
    return false;
}

// Text to a stream, as UTF-8 whatever the locale (the report's text is UTF-8 too).
void Put(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

// A failure of the command: one line on standard error, after the program's name.
void Complain(const std::string& program, const QString& message) {
    Put(stderr, QString::fromStdString(program) + QStringLiteral(": ") + message + QLatin1Char('\n'));
}

void PrintHelp(const std::string& program) {
    const l10n::Catalogue& m = l10n::Messages();
    //: %1: the program's name. The options and their forms stay as they are.
    const QString usage = m.Translate("Command", "Usage: %1\n"
                                                 "  or:  %1 --report [--json] [--locale NAME]...\n"
                                                 "  or:  %1 --report [--json] --compare FILE");
    const QString about = m.Translate("Command", "Show one multilingual sample on six buttons, each caption labelled with the\n"
                                                 "button's class and font; or, with --report, print what draws each caption.");
    //: The options stay as they are; their descriptions begin in the same column.
    const QString options = m.Translate("Command", "      --report       print the window's report and exit: for each button the\n"
                                                   "                       font it asks for and what stands in for it, the faces\n"
                                                   "                       that draw its caption with their characters, the\n"
                                                   "                       characters no installed font has; needs no display\n"
                                                   "      --locale NAME  report as under locale NAME (e.g. ja_JP.UTF-8) instead\n"
                                                   "                       of the current one; may be given several times; 'all'\n"
                                                   "                       means en_US, ja_JP, ko_KR, zh_CN and zh_TW\n"
                                                   "      --compare FILE make the report again under the locales of FILE, a report\n"
                                                   "                       written earlier by --report --json ('-': standard\n"
                                                   "                       input), and print what differs\n"
                                                   "      --json         print the report, or what differs, as one JSON document\n"
                                                   "      --help         display this help and exit\n"
                                                   "      --version      output version information and exit");
    const QString window = m.Translate("Command", "Without options the window opens, and other arguments make no difference.");
    const QString status = m.Translate("Command", "Exit status of --report:\n"
                                                  "  0  every character of every caption has an installed font,\n"
                                                  "  1  some character has none,\n"
                                                  "  2  usage error, or the report could not be made.");
    const QString compared = m.Translate("Command", "With --compare: 0 when nothing differs, 1 when something does, 2 for trouble\n"
                                                    "(FILE unreadable or not a report, or the report could not be made).");
    //: %1: the program's name; %1(1) is its manual page.
    const QString see = m.Translate("Command", "See %1(1) for the report's fields.");
    const QString text = usage + QLatin1Char('\n') + about + QStringLiteral("\n\n") + options + QStringLiteral("\n\n") + window +
                         QStringLiteral("\n\n") + status + QLatin1Char('\n') + compared + QStringLiteral("\n\n") + see;
    Put(stdout, text.arg(QString::fromStdString(program)) + QLatin1Char('\n'));
}

void PrintVersion(const std::string& program) {
    std::printf("%s %s\nCopyright 2026 The Caption Test developers.\n", program.c_str(), PF_PROGRAM_VERSION);
}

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

void Print(const QByteArray& out) {
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
    std::fflush(stdout);
}

// A locale as messages name it: an empty one is none set.
QString Shown(const std::string& locale) {
    return locale.empty() ? l10n::Messages().Translate("Report", "no locale set") : QString::fromStdString(locale);
}

// The report under the current locale, or under the one given (empty: none set), in this
// process, with the desktop's choices unless told not to; nothing when it cannot be made, which
// standard error then says.
std::optional<Report> ReportHere(const std::vector<std::string>& locales, const std::string& program,
                                 const std::function<int(QtBackend&)>& runProgram, bool desktop = true) {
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
                                       const std::function<int(QtBackend&)>& runProgram) {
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

// The report under the locales given (the current one when none is), in this process or, for
// several, in a process each.
std::optional<Report> MakeReport(const std::vector<std::string>& locales, const std::string& program,
                                 const std::function<int(QtBackend&)>& runProgram) {
    return locales.size() > 1 ? ReportInChildren(locales, program, runProgram) : ReportHere(locales, program, runProgram);
}

// The report made again under the locales of a report read from a file, and what differs.
int CompareWith(const CommandLine& command, const std::string& program,
                const std::function<int(QtBackend&)>& runProgram) {
    const QString file = QString::fromLocal8Bit(command.compare->c_str());
    Report before;
    try {
        before = report::ReadReport(report::ReadReportFile(file));
    } catch (const Exception& e) {
        //: Where --compare - reads the earlier report from.
        const QString shown = *command.compare == "-" ? l10n::Messages().Translate("Command", "standard input") : file;
        Complain(program, shown + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return 2;
    }
    std::vector<std::string> locales;
    for (const report::LocaleReport& l : before.locales) locales.push_back(l.locale.toStdString());
    const std::optional<Report> after = MakeReport(locales, program, runProgram);
    if (!after) return 2;
    const report::Differences differences = report::Compare(before, *after);
    Print(command.json ? QJsonDocument(Json(differences)).toJson(QJsonDocument::Indented) : Text(differences).toUtf8());
    return differences.Differ() ? 1 : 0;
}

}  // namespace

const std::vector<std::string>& AllReportLocales() {
    static const std::vector<std::string> all = {"en_US.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", "zh_CN.UTF-8",
                                                 "zh_TW.UTF-8"};
    return all;
}

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine command;
    bool ours = false;
    for (int i = 1; i < argc; ++i) ours = ours || IsOurs(argv[i]);
    if (!ours) return command;

    const l10n::Catalogue& m = l10n::Messages();
    const auto usage = [&](const QString& error) {
        command.action = Action::UsageError;
        command.error = error.toStdString();
        return command;
    };
    const auto text = [](const std::string& argument) { return QString::fromLocal8Bit(argument.c_str()); };
    bool report = false, help = false, version = false;
    opterr = 0;  // the messages are ours, one line each
    optind = 0;  // GNU getopt starts afresh, at the first argument
    for (int c; (c = getopt_long(argc, argv, ":", kOptions, nullptr)) != -1;) {
        switch (c) {
            case kReport: report = true; break;
            case kJson: command.json = true; break;
            case kHelp: help = true; break;
            case kVersion: version = true; break;
            case kLocale:
                if (std::string(optarg) == "all") {
                    command.locales.insert(command.locales.end(), AllReportLocales().begin(), AllReportLocales().end());
                } else if (report::IsLocaleName(QString::fromLocal8Bit(optarg))) {
                    command.locales.emplace_back(optarg);
                } else {
                    //: %1: what was given as a locale name.
                    return usage(m.Translate("Command", "'%1' is not a locale name (such as ja_JP.UTF-8, or all)").arg(text(optarg)));
                }
                break;
            case kCompare:
                //: %1: an option, "--compare".
                if (*optarg == '\0') return usage(m.Translate("Command", "option '%1' needs a file name").arg(QLatin1String("--compare")));
                command.compare = optarg;
                break;
            //: %1: an option, "--locale".
            case ':': return usage(m.Translate("Command", "option '%1' needs a value").arg(text(argv[optind - 1])));
            default:
                //: %1: an option, "--jsno".
                return usage(m.Translate("Command", "unknown option '%1'")
                                 .arg(text(optopt != 0 ? "-" + std::string(1, char(optopt)) : std::string(argv[optind - 1]))));
        }
    }
    //: %1: an argument that is no option.
    if (optind < argc) return usage(m.Translate("Command", "unexpected argument '%1'").arg(text(argv[optind])));
    if (help) {
        command.action = Action::Help;
    } else if (version) {
        command.action = Action::Version;
    } else if (!report) {
        //: %1: an option, --json, --compare or --locale, given without --report.
        return usage(m.Translate("Command", "%1 goes with --report")
                         .arg(QLatin1String(command.json ? "--json" : command.compare ? "--compare" : "--locale")));
    } else if (command.compare && !command.locales.empty()) {
        return usage(m.Translate("Command", "--locale does not go with --compare, which reports under the file's locales"));
    } else if (command.locales.size() > std::size_t(report::kMaxReportLocales)) {
        // (The count is worked out apart: lupdate does not read a cast with a scope in its place.)
        const int most = int(report::kMaxReportLocales);
        //: %n: how many locales one report may be made under at most.
        return usage(m.Translate("Command", "more than %n locale(s)", nullptr, most));
    } else {
        command.action = Action::Report;
    }
    return command;
}

int RunCommand(const CommandLine& command, const std::string& program, const std::function<int(QtBackend&)>& runProgram) {
    switch (command.action) {
        case CommandLine::Action::Help: PrintHelp(program); return 0;
        case CommandLine::Action::Version: PrintVersion(program); return 0;
        case CommandLine::Action::UsageError:
            //: %1: the program's name; %2: what is wrong with its command line.
            Put(stderr, l10n::Messages()
                            .Translate("Command", "%1: %2; see '%1 --help'")
                            .arg(QString::fromStdString(program), QString::fromStdString(command.error)) +
                            QLatin1Char('\n'));
            return 2;
        case CommandLine::Action::Report: {
            if (command.compare) return CompareWith(command, program, runProgram);
            const std::optional<Report> report = MakeReport(command.locales, program, runProgram);
            if (!report) return 2;
            Print(command.json ? QJsonDocument(Json(*report)).toJson(QJsonDocument::Indented) : Text(*report).toUtf8());
            return report->Missing() ? 1 : 0;
        }
        case CommandLine::Action::Window: break;
    }
    return 2;
}

}  // namespace pf::qt
