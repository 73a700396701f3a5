#include "cli/CommandLine.h"

#include <QStringList>

#include <getopt.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

#include "fonts/RulesFiles.h"
#include "l10n/Translations.h"
#include "report/Report.h"
#include "system/Exception.h"

namespace pf::cli {

namespace {

// getopt_long's codes for the merged options: past every character, which an unknown short
// option comes back as.
constexpr int kFirstCode = 256;

// Every option of the jobs, and the parser's own --help and --version, in the jobs' order: each
// job's actions, then its options.
struct Merged {
    struct Entry {
        Option option;
        bool action;
    };
    std::vector<Entry> entries;
    std::vector<option> table;  // for getopt_long, closed by a null entry

    // Throws Exception for a name declared twice, and for an option an action takes that no job
    // declares (it would never be read).
    explicit Merged(const std::vector<const Job*>& jobs) {
        std::set<std::string> names;
        const auto add = [&](const Option& o, bool action) {
            if (!names.insert(o.name).second) throw Exception(AnsiString("option '--" + std::string(o.name) + "' is declared twice"));
            entries.push_back({o, action});
        };
        for (const Job* job : jobs) {
            for (const Action& a : job->actions) add(a.option, true);
            for (const Option& o : job->options) add(o, false);
        }
        add({"help"}, false);
        add({"version"}, false);
        for (const Job* job : jobs)
            for (const Action& a : job->actions)
                for (const char* taken : a.takes)
                    if (!names.count(taken))
                        throw Exception(AnsiString("option '--" + std::string(taken) + "', which --" + a.option.name +
                                                   " takes, is declared by no job"));
        for (std::size_t i = 0; i < entries.size(); ++i)
            table.push_back({entries[i].option.name, entries[i].option.value ? required_argument : no_argument, nullptr,
                             kFirstCode + int(i)});
        table.push_back({nullptr, 0, nullptr, 0});
    }

    // Whether an argument is one of the options (spelt out, as the window's launchers never pass
    // them): only then is the command line read at all.
    bool IsOurs(const std::string& argument) const {
        for (const Entry& e : entries) {
            const std::string spelt = std::string("--") + e.option.name;
            if (argument == spelt || (e.option.value && argument.rfind(spelt + "=", 0) == 0)) return true;
        }
        return false;
    }

    // The first option given that the action asked for does not take, "--name": another job's
    // action before any option; nothing when there is none.
    std::optional<std::string> Foreign(const Given& given, const Action& asked) const {
        for (bool action : {true, false}) {
            for (const Entry& e : entries) {
                const std::string name = e.option.name;
                const bool taken =
                    name == asked.option.name || std::find(asked.takes.begin(), asked.takes.end(), name) != asked.takes.end();
                if (e.action == action && !taken && given.Has(name)) return "--" + name;
            }
        }
        return std::nullopt;
    }
};

void PrintHelp(const std::vector<const Job*>& jobs, const std::string& program) {
    const l10n::Catalogue& m = l10n::Messages();
    //: The help's paragraph under the usage lines: what the program does. At most 80 columns a
    //: line.
    const QString about = m.Translate("Command", "Show one multilingual sample on six buttons, each caption labelled with the\n"
                                                 "button's class and font; or, with --report, print what draws each caption.");
    //: The help, after the options: the window reads no command line of its own.
    const QString window = m.Translate("Command", "Without options the window opens, and other arguments make no difference.");
    //: %1: the program's name; %1(1) is its manual page.
    const QString see = m.Translate("Command", "See %1(1) for the report's fields.");
    // The first job's fragments begin with the window's usage line and end with --help and
    // --version, translated as one with the report's.
    QStringList usage, options, status;
    for (const Job* job : jobs) {
        usage << job->usage();
        options << job->help();
        status << job->status();
    }
    const QString text = usage.join(QLatin1Char('\n')) + QLatin1Char('\n') + about + QStringLiteral("\n\n") +
                         options.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + window + QStringLiteral("\n\n") +
                         status.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + see;
    Put(stdout, text.arg(QString::fromStdString(program)) + QLatin1Char('\n'));
}

void PrintVersion(const std::string& program) {
    std::printf("%s %s\nCopyright 2026 The Caption Test developers.\n", program.c_str(), PF_PROGRAM_VERSION);
}

}  // namespace

CommandLine CommandLine::Parse(int argc, char** argv, const std::vector<const Job*>& jobs) {
    const Merged merged(jobs);
    CommandLine command;
    bool ours = false;
    for (int i = 1; i < argc; ++i) ours = ours || merged.IsOurs(argv[i]);
    if (!ours) return command;

    const l10n::Catalogue& m = l10n::Messages();
    const auto usage = [&](const QString& error) {
        command.kind = Kind::UsageError;
        command.error = error.toStdString();
        return command;
    };
    const auto text = [](const std::string& argument) { return QString::fromLocal8Bit(argument.c_str()); };
    opterr = 0;  // the messages are ours, one line each
    optind = 0;  // GNU getopt starts afresh, at the first argument
    for (int c; (c = getopt_long(argc, argv, ":", merged.table.data(), nullptr)) != -1;) {
        if (c >= kFirstCode) {
            const Option& o = merged.entries[std::size_t(c - kFirstCode)].option;
            const std::string value = optarg ? optarg : "";
            if (o.file && value.empty()) {
                //: %1: an option that takes a file, "--picture".
                return usage(m.Translate("Command", "option '%1' needs a file name").arg(QLatin1String("--") + QLatin1String(o.name)));
            }
            if (o.check)
                if (const QString error = o.check(value); !error.isEmpty()) return usage(error);
            command.given.Add(o.name, value);
            continue;
        }
        //: %1: an option, "--locale".
        if (c == ':') return usage(m.Translate("Command", "option '%1' needs a value").arg(text(argv[optind - 1])));
        // An unknown short option comes back as its character; an unknown long one, or one given
        // a value it does not take, as itself.
        const bool character = optopt > 0 && optopt < kFirstCode;
        //: %1: an option, "--jsno".
        return usage(m.Translate("Command", "unknown option '%1'")
                         .arg(text(character ? "-" + std::string(1, char(optopt)) : std::string(argv[optind - 1]))));
    }
    //: %1: an argument that is no option.
    if (optind < argc) return usage(m.Translate("Command", "unexpected argument '%1'").arg(text(argv[optind])));
    if (command.given.Has("help")) {
        command.kind = Kind::Help;
        return command;
    }
    if (command.given.Has("version")) {
        command.kind = Kind::Version;
        return command;
    }
    // Of the jobs the command line names (by an action or an option), the one listed last
    // decides: a job added at the end speaks for its own options, whatever came before it.
    for (auto j = jobs.rbegin(); j != jobs.rend(); ++j) {
        const Job& job = **j;
        const auto asked = std::find_if(job.actions.begin(), job.actions.end(),
                                        [&](const Action& a) { return command.given.Has(a.option.name); });
        if (asked == job.actions.end()) {
            for (const Option& o : job.options)
                if (command.given.Has(o.name)) return usage(job.alone(std::string("--") + o.name));
            continue;
        }
        if (const std::optional<std::string> other = merged.Foreign(command.given, *asked)) {
            //: %1: an option that asks for a job, such as --fix-fonts; %2: another option given with
            //: it, which that job does not read.
            return usage(job.refuse ? job.refuse(*asked, *other)
                                    : m.Translate("Command", "%1 does not go with %2")
                                          .arg(QLatin1String("--") + QLatin1String(asked->option.name), text(*other)));
        }
        if (job.check)
            if (const QString error = job.check(command.given); !error.isEmpty()) return usage(error);
        command.kind = Kind::Job;
        command.action = &*asked;
        return command;
    }
    return command;
}

int RunCommand(const CommandLine& command, const std::string& program, const ProgramRunner& runProgram,
               const std::vector<const Job*>& jobs) {
    switch (command.kind) {
        case CommandLine::Kind::Help: PrintHelp(jobs, program); return 0;
        case CommandLine::Kind::Version: PrintVersion(program); return 0;
        case CommandLine::Kind::UsageError:
            //: %1: the program's name; %2: what is wrong with its command line.
            Put(stderr, l10n::Messages()
                            .Translate("Command", "%1: %2; see '%1 --help'")
                            .arg(QString::fromStdString(program), report::Printable(QString::fromStdString(command.error))) +
                            QLatin1Char('\n'));
            return 2;
        case CommandLine::Kind::Job:
            // Before anything loads the font configuration, which would wait on such an include
            // without end, as every program that loads it does.
            if (const QString endless = fonts::EndlessUserInclude(); !endless.isEmpty()) {
                Complain(program, endless);
                return 2;
            }
            return command.action->run(command.given, program, runProgram);
        case CommandLine::Kind::Window: break;
    }
    return 2;
}

}  // namespace pf::cli
