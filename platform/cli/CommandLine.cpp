#include "cli/CommandLine.h"

#include <QStringList>

#include <getopt.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cstring>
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

// Where the help puts an option's words, and the column of their lines after the first.
constexpr qsizetype kHelpColumn = 21;
constexpr qsizetype kHelpIndent = 23;
// The columns of a terminal the help is written for.
constexpr qsizetype kHelpWidth = 80;

// The parser's own options, after every job's.
const Option kHelp{.name = "help",
                   //: What --help does, in the help's list of options.
                   .help = QT_TRANSLATE_NOOP("Command", "display this help and exit")};
const Option kVersion{.name = "version",
                      //: What --version does, in the help's list of options.
                      .help = QT_TRANSLATE_NOOP("Command", "output version information and exit")};

bool Takes(const Action& action, const std::string& name) {
    return name == action.option.name ||
           std::any_of(action.takes.begin(), action.takes.end(), [&](const char* taken) { return name == taken; });
}

// Every option of the jobs, and the parser's own --help and --version, in the help's order: each
// job's actions, each followed by the job's options it is the first of them to take, then the
// job's options no action of its own takes.
struct Merged {
    struct Entry {
        Option option;
        bool action;
    };
    const std::vector<const Job*>& jobs;
    std::vector<Entry> entries;
    std::vector<option> table;  // for getopt_long, closed by a null entry

    // Throws Exception for a name declared twice, an option without its help, an option no action
    // takes or that an action takes but no job declares (it would never be read), and a usage line
    // naming what no job declares.
    explicit Merged(const std::vector<const Job*>& jobs) : jobs(jobs) {
        std::set<std::string> names;
        const auto add = [&](const Option& o, bool action) {
            const std::string name = o.name;
            if (!names.insert(name).second) throw Exception(AnsiString("option '--" + name + "' is declared twice"));
            if (!o.help) throw Exception(AnsiString("option '--" + name + "' has no help"));
            entries.push_back({o, action});
        };
        for (const Job* job : jobs) {
            std::set<std::string> listed;
            for (const Action& a : job->actions) {
                add(a.option, true);
                for (const Option& o : job->options)
                    if (Takes(a, o.name) && listed.insert(o.name).second) add(o, false);
            }
            for (const Option& o : job->options)
                if (listed.insert(o.name).second) add(o, false);
        }
        add(kHelp, false);
        add(kVersion, false);
        for (const Job* job : jobs) {
            for (const Action& a : job->actions)
                for (const char* taken : a.takes)
                    if (!names.count(taken))
                        throw Exception(AnsiString("option '--" + std::string(taken) + "', which --" + a.option.name +
                                                   " takes, is declared by no job"));
            for (const Option& o : job->options)
                if (TakenBy(o.name).isEmpty())
                    throw Exception(AnsiString("option '--" + std::string(o.name) + "' is taken by no action"));
            for (const std::string form : job->usage) {
                // Each "--name" of the line, its name of lower-case letters, digits and '-'.
                for (std::size_t at = form.find("--"); at != std::string::npos; at = form.find("--", at)) {
                    const std::size_t end = form.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-", at + 2);
                    const std::string name = form.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
                    if (!name.empty() && !names.count(name))
                        throw Exception(AnsiString("the usage line '" + form + "' names '--" + name + "', which no job declares"));
                    at = end == std::string::npos ? form.size() : end;
                }
            }
        }
        for (std::size_t i = 0; i < entries.size(); ++i)
            table.push_back({entries[i].option.name, entries[i].option.value ? required_argument : no_argument, nullptr,
                             kFirstCode + int(i)});
        table.push_back({nullptr, 0, nullptr, 0});
    }

    // Whether an argument is one of the options, or the start of one, with a value or without
    // ("--rep", "--report=1"), which the window's launchers never pass: only then is the command
    // line read at all, and getopt says what is wrong with it.
    bool IsOurs(const std::string& argument) const { return !Starting(argument).isEmpty(); }

    // The options an argument's name is the start of, "--name" each, in the jobs' order: more than
    // one for an abbreviation that names none.
    QStringList Starting(const std::string& argument) const {
        QStringList options;
        if (argument.rfind("--", 0) != 0) return options;
        const std::string name = argument.substr(2, argument.find('=') - 2);
        for (const Entry& e : entries)
            if (!name.empty() && std::string_view(e.option.name).substr(0, name.size()) == name)
                options << QLatin1String("--") + QLatin1String(e.option.name);
        return options;
    }

    bool IsAction(const std::string& name) const {
        return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.action && name == e.option.name; });
    }

    // The actions that take an option, "--name", in the jobs' order.
    QStringList TakenBy(const std::string& name) const {
        QStringList actions;
        for (const Job* job : jobs)
            for (const Action& a : job->actions)
                if (name != a.option.name && Takes(a, name)) actions << QLatin1String("--") + QLatin1String(a.option.name);
        return actions;
    }

    // Whether an action given takes an option.
    bool TakenByGiven(const Given& given, const std::string& name) const {
        for (const Job* job : jobs)
            for (const Action& a : job->actions)
                if (given.Has(a.option.name) && Takes(a, name)) return true;
        return false;
    }

    // The first option given that the action asked for does not take, "--name": another job's
    // action before any option; nothing when there is none.
    std::optional<std::string> Foreign(const Given& given, const Action& asked) const {
        for (bool action : {true, false})
            for (const auto& [name, value] : given.All())
                if (IsAction(name) == action && !Takes(asked, name)) return "--" + name;
        return std::nullopt;
    }
};

// "--a", "--a or --b", "--a, --b or --c".
QString Either(const QStringList& items, const l10n::Catalogue& m) {
    QString list = items.value(0);
    for (qsizetype i = 1; i + 1 < items.size(); ++i) {
        //: The items of a list but its last: "--report, --picture" of "--report, --picture or
        //: --fix-fonts", in a usage error; %1: the items so far, %2: the next.
        list = m.Translate("Command", "%1, %2").arg(list, items[i]);
    }
    //: The last item of a list of options, one of which was to be given: "--report or --picture"
    //: in a usage error; %1: the items before it, %2: the last.
    if (items.size() > 1) list = m.Translate("Command", "%1 or %2").arg(list, items.last());
    return list;
}

// The columns text takes on a terminal: two for a wide character (the ideographs of a value's
// name), one for any other.
qsizetype Columns(const QString& text) {
    qsizetype columns = 0;
    for (const char32_t c : text.toUcs4()) {
        const int width = u_getIntPropertyValue(UChar32(c), UCHAR_EAST_ASIAN_WIDTH);
        columns += width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
    }
    return columns;
}

// A usage line: head, then the options, on lines of at most kHelpWidth columns where they
// allow, broken only between bracketed groups, the later lines indented under the first option.
QString Wrapped(const QString& head, const QString& options) {
    const QString indent(Columns(head), QLatin1Char(' '));
    QString all = head, line = head;
    int depth = 0;
    qsizetype start = 0;
    const auto put = [&](const QString& group) {
        if (Columns(line) > Columns(indent) && Columns(line + group) > kHelpWidth) {
            all += QLatin1Char('\n') + indent;
            line = indent;
        }
        all += group;
        line += group;
    };
    for (qsizetype i = 0; i <= options.size(); ++i) {
        const QChar c = i < options.size() ? options[i] : QLatin1Char(' ');
        if (c == QLatin1Char('[') || c == QLatin1Char('(')) ++depth;
        if (c == QLatin1Char(']') || c == QLatin1Char(')')) --depth;
        if (c == QLatin1Char(' ') && depth == 0 && i > start) {
            put((start > 0 ? QStringLiteral(" ") : QString()) + options.mid(start, i - start));
            start = i + 1;
        } else if (c == QLatin1Char(' ') && depth == 0) {
            start = i + 1;
        }
    }
    return all;
}

// An option's lines in the help: "      --name VALUE", then its words from kHelpColumn (two
// columns further when it is too wide to leave one space), their later lines from kHelpIndent.
QString HelpLines(const Option& o, const l10n::Catalogue& m) {
    QString head = QLatin1String("      --") + QLatin1String(o.name);
    if (o.value) head += QLatin1Char(' ') + m.Translate("Command", o.value);
    const qsizetype columns = Columns(head);
    head += columns < kHelpColumn ? QString(kHelpColumn - columns, QLatin1Char(' ')) : QStringLiteral("  ");
    QString words = m.Translate("Command", o.help);
    return head + words.replace(QLatin1Char('\n'), QLatin1Char('\n') + QString(kHelpIndent, QLatin1Char(' ')));
}

void PrintVersion(const std::string& program) {
    std::printf("%s %s\nCopyright 2026 The Caption Test developers.\n", program.c_str(), PF_PROGRAM_VERSION);
}

}  // namespace

QString Help(const std::vector<const Job*>& jobs, const std::string& program) {
    const Merged merged(jobs);
    const l10n::Catalogue& m = l10n::Messages();
    const QString name = QString::fromStdString(program);
    //: The help's first line: the window's usage, which takes no option. %1: the program's name.
    QStringList usage = {m.Translate("Command", "Usage: %1").arg(name)};
    for (const Job* job : jobs)
        for (const char* form : job->usage) {
            //: A usage line of the help, under "Usage: %1". %1: the program's name; %2: the
            //: options of one of the usage lines the jobs declare, translated apart.
            const QString line = m.Translate("Command", "  or:  %1 %2");
            usage << Wrapped(line.arg(name, QString()), m.Translate("Command", form));
        }
    QStringList options, status;
    for (const Merged::Entry& e : merged.entries) options << HelpLines(e.option, m);
    for (const Job* job : jobs)
        for (const char* paragraph : job->status) status << m.Translate("Command", paragraph);
    //: The help's paragraph under the usage lines: what the program does. At most 80 columns a
    //: line.
    const QString about = m.Translate("Command", "Show one multilingual sample on six buttons, each caption labelled with the\n"
                                                 "button's class and font; or, with --report, print what draws each caption.");
    //: The help, after the options: the window reads no command line of its own.
    const QString window = m.Translate("Command", "Without options the window opens, and other arguments make no difference.");
    //: %1: the program's name; %1(1) is its manual page.
    const QString see = m.Translate("Command", "See %1(1) for the report's fields.").arg(name);
    return usage.join(QLatin1Char('\n')) + QLatin1Char('\n') + about + QStringLiteral("\n\n") + options.join(QLatin1Char('\n')) +
           QStringLiteral("\n\n") + window + QStringLiteral("\n\n") + status.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
           see + QLatin1Char('\n');
}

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
        if (optopt >= kFirstCode) {
            // A long option given a value it does not take comes back as its code.
            const Option& o = merged.entries[std::size_t(optopt - kFirstCode)].option;
            //: %1: an option that takes no value, "--report", given one as --report=1.
            return usage(m.Translate("Command", "option '%1' takes no value").arg(QLatin1String("--") + QLatin1String(o.name)));
        }
        // An unknown short option comes back as its character; an unknown or ambiguous long one
        // as itself.
        const bool character = optopt > 0 && optopt < kFirstCode;
        if (const QStringList options = merged.Starting(argv[optind - 1]); !character && options.size() > 1) {
            //: %1: the start of several options' names, "--te"; %2: those options, "--text,
            //: --text-file or --theme".
            return usage(m.Translate("Command", "option '%1' is ambiguous: %2").arg(text(argv[optind - 1]), Either(options, m)));
        }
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
            for (const auto& [name, value] : command.given.All()) {
                const bool own = std::any_of(job.options.begin(), job.options.end(),
                                             [&](const Option& o) { return name == o.name; });
                if (own && !merged.TakenByGiven(command.given, name)) {
                    //: A usage error: %1, an option, was given without any of the options that ask
                    //: for what it goes with; %2: that option, "--report", or a list of them,
                    //: "--report or --picture".
                    return usage(m.Translate("Command", "%1 goes with %2").arg(text("--" + name), Either(merged.TakenBy(name), m)));
                }
            }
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

namespace {

int Run(const CommandLine& command, const std::string& program, const ProgramRunner& runProgram,
        const std::vector<const Job*>& jobs) {
    switch (command.kind) {
        case CommandLine::Kind::Help: Put(stdout, Help(jobs, program)); return 0;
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

}  // namespace

int RunCommand(const CommandLine& command, const std::string& program, const ProgramRunner& runProgram,
               const std::vector<const Job*>& jobs) {
    const int status = Run(command, program, runProgram, jobs);
    // As GNU programs do at exit: output that could not all be written (a full disk, a closed
    // pipe) is a failure, whatever the job made of it; one that failed has said why already.
    if (const int error = OutputError(); error != 0 && status != 2) {
        //: %1: the system's reason, "No space left on device".
        Complain(program, l10n::Messages().Translate("Command", "write error on standard output: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(error))));
        return 2;
    }
    return status;
}

}  // namespace pf::cli
