#include "cli/CommandLine.h"

#include <getopt.h>

#include <cstdio>

#include "l10n/Translations.h"
#include "cli/FixFontsCommand.h"
#include "cli/PictureCommand.h"
#include "cli/ReportCommand.h"
#include "report/ReportJson.h"

namespace pf::cli {

using namespace pf::qt;
namespace {

enum Option { kReport = 1, kJson, kLocale, kCompare, kHelp, kVersion, kPicture, kTheme, kFixFonts, kDryRun, kUndoFixFonts };

const option kOptions[] = {{"report", no_argument, nullptr, kReport},
                           {"json", no_argument, nullptr, kJson},
                           {"locale", required_argument, nullptr, kLocale},
                           {"compare", required_argument, nullptr, kCompare},
                           {"help", no_argument, nullptr, kHelp},
                           {"version", no_argument, nullptr, kVersion},
                           {"picture", required_argument, nullptr, kPicture},
                           {"theme", required_argument, nullptr, kTheme},
                           {"fix-fonts", no_argument, nullptr, kFixFonts},
                           {"dry-run", no_argument, nullptr, kDryRun},
                           {"undo-fix-fonts", no_argument, nullptr, kUndoFixFonts},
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

void PrintHelp(const std::string& program) {
    const l10n::Catalogue& m = l10n::Messages();
    //: %1: the program's name. The options and their forms stay as they are.
    const QString usage = m.Translate("Command", "Usage: %1\n"
                                                 "  or:  %1 --report [--json] [--locale NAME]...\n"
                                                 "  or:  %1 --report [--json] --compare FILE");
    //: The help's paragraph under the usage lines: what the program does. At most 80 columns a
    //: line.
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
    //: %1: the program's name. The options and their forms stay as they are.
    const QString pictureUsage = m.Translate("Command", "  or:  %1 --picture FILE [--locale NAME]... [--theme light|dark|both]");
    //: The options and their values stay as they are; their descriptions begin in the same column
    //: as those of the other options.
    const QString pictureOptions = m.Translate("Command", "      --picture FILE draw the window under each locale (as with --locale; the\n"
                                                          "                       current one without) into one PNG, FILE ('-': standard\n"
                                                          "                       output): each window with what draws each line and how\n"
                                                          "                       other programs draw the sample; needs no display\n"
                                                          "      --theme THEME  draw it in the desktop's light colours, dark ones, or\n"
                                                          "                       both (light, dark or both; default: light)");
    //: %1: the program's name. The options and their forms stay as they are.
    const QString fixUsage = m.Translate("Command", "  or:  %1 --fix-fonts [--dry-run]\n"
                                                    "  or:  %1 --undo-fix-fonts");
    //: The options stay as they are; their descriptions begin in the same column as those above.
    const QString fixOptions = m.Translate("Command", "      --fix-fonts    write a font rule of the user's (in\n"
                                                      "                       $XDG_CONFIG_HOME/fontconfig/conf.d) that gives each\n"
                                                      "                       language its own faces in other programs, where their\n"
                                                      "                       choice is a face made for another language\n"
                                                      "      --dry-run      with --fix-fonts: print the rule and its effect, write\n"
                                                      "                       nothing\n"
                                                      "      --undo-fix-fonts  remove that rule");
    //: The help's last paragraph on exit statuses. The options stay as they are.
    const QString fixStatus = m.Translate("Command", "Exit status of --fix-fonts and --undo-fix-fonts: 0 written, undone or nothing\n"
                                                     "to fix; 1 when some choice cannot be put right by a rule of the user's; 2 for\n"
                                                     "usage errors and a rule that cannot be written.");
    //: The help, after the options: the window reads no command line of its own.
    const QString window = m.Translate("Command", "Without options the window opens, and other arguments make no difference.");
    //: The help's paragraph on the exit statuses of --report; the numbers and the option stay.
    const QString status = m.Translate("Command", "Exit status of --report:\n"
                                                  "  0  every character of every caption has an installed font,\n"
                                                  "  1  some character has none,\n"
                                                  "  2  usage error, or the report could not be made.");
    //: The help, after the exit statuses of --report: those of --report --compare. FILE is the
    //: file of --compare FILE in the usage lines.
    const QString compared = m.Translate("Command", "With --compare: 0 when nothing differs, 1 when something does, 2 for trouble\n"
                                                    "(FILE unreadable or not a report, or the report could not be made).");
    //: A line of --help, after the exit statuses of --report and --compare.
    const QString pictured = m.Translate("Command", "--picture exits as --report does, and with 2 when FILE cannot be written.");
    //: %1: the program's name; %1(1) is its manual page.
    const QString see = m.Translate("Command", "See %1(1) for the report's fields.");
    const QString text = usage + QLatin1Char('\n') + pictureUsage + QLatin1Char('\n') + fixUsage + QLatin1Char('\n') + about +
                         QStringLiteral("\n\n") + options + QLatin1Char('\n') + pictureOptions + QLatin1Char('\n') + fixOptions +
                         QStringLiteral("\n\n") + window + QStringLiteral("\n\n") + status + QLatin1Char('\n') + compared +
                         QLatin1Char('\n') + pictured + QLatin1Char('\n') + fixStatus + QStringLiteral("\n\n") + see;
    Put(stdout, text.arg(QString::fromStdString(program)) + QLatin1Char('\n'));
}

void PrintVersion(const std::string& program) {
    std::printf("%s %s\nCopyright 2026 The Caption Test developers.\n", program.c_str(), PF_PROGRAM_VERSION);
}

}  // namespace

void Put(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

void Print(const QByteArray& out) {
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
    std::fflush(stdout);
}

void Complain(const std::string& program, const QString& message) {
    Put(stderr, QString::fromStdString(program) + QStringLiteral(": ") + message + QLatin1Char('\n'));
}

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
    bool report = false, help = false, version = false, picture = false, theme = false, fixFonts = false,
         undoFixFonts = false;
    opterr = 0;  // the messages are ours, one line each
    optind = 0;  // GNU getopt starts afresh, at the first argument
    for (int c; (c = getopt_long(argc, argv, ":", kOptions, nullptr)) != -1;) {
        switch (c) {
            case kReport: report = true; break;
            case kJson: command.json = true; break;
            case kHelp: help = true; break;
            case kVersion: version = true; break;
            case kFixFonts: fixFonts = true; break;
            case kDryRun: command.dryRun = true; break;
            case kUndoFixFonts: undoFixFonts = true; break;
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
            case kPicture:
                //: %1: an option, "--picture".
                if (*optarg == '\0') return usage(m.Translate("Command", "option '%1' needs a file name").arg(QLatin1String("--picture")));
                picture = true;
                command.picture = optarg;
                break;
            case kTheme:
                theme = true;
                if (std::string(optarg) == "light") {
                    command.themes = {Theme::Light};
                } else if (std::string(optarg) == "dark") {
                    command.themes = {Theme::Dark};
                } else if (std::string(optarg) == "both") {
                    command.themes = {Theme::Light, Theme::Dark};
                } else {
                    //: %1: what was given as a theme. light, dark and both stay as they are.
                    return usage(m.Translate("Command", "'%1' is not a theme (light, dark or both)").arg(text(optarg)));
                }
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
    } else if (fixFonts || undoFixFonts) {
        // Each alone: --fix-fonts with --dry-run at most.
        const char* job = fixFonts ? "--fix-fonts" : "--undo-fix-fonts";
        const char* other = report                      ? "--report"
                            : picture                   ? "--picture"
                            : theme                     ? "--theme"
                            : fixFonts && undoFixFonts  ? "--undo-fix-fonts"
                            : command.json              ? "--json"
                            : command.compare           ? "--compare"
                            : !command.locales.empty()  ? "--locale"
                            : undoFixFonts && command.dryRun ? "--dry-run"
                                                        : nullptr;
        //: %1: an option, --fix-fonts or --undo-fix-fonts; %2: another option given with it.
        if (other) return usage(m.Translate("Command", "%1 does not go with %2").arg(QLatin1String(job), QLatin1String(other)));
        command.action = fixFonts ? Action::FixFonts : Action::UndoFixFonts;
    } else if (command.dryRun) {
        //: A usage error: --dry-run was given without --fix-fonts.
        return usage(m.Translate("Command", "--dry-run goes with --fix-fonts"));
    } else if (picture && (report || command.json || command.compare)) {
        //: %1: an option, --report, --json or --compare, given with --picture.
        return usage(m.Translate("Command", "%1 does not go with --picture")
                         .arg(QLatin1String(report ? "--report" : command.json ? "--json" : "--compare")));
    } else if (theme && !picture) {
        //: %1: an option, "--theme", given without --picture.
        return usage(m.Translate("Command", "%1 goes with --picture").arg(QLatin1String("--theme")));
    } else if (!report && !picture) {
        //: %1: an option, --json, --compare or --locale, given without --report.
        return usage(m.Translate("Command", "%1 goes with --report")
                         .arg(QLatin1String(command.json ? "--json" : command.compare ? "--compare" : "--locale")));
    } else if (command.compare && !command.locales.empty()) {
        //: A usage error: --locale was given with --compare, which takes its locales from the
        //: earlier report.
        return usage(m.Translate("Command", "--locale does not go with --compare, which reports under the file's locales"));
    } else if (command.locales.size() > std::size_t(report::kMaxReportLocales)) {
        // (The count is worked out apart: lupdate does not read a cast with a scope in its place.)
        const int most = int(report::kMaxReportLocales);
        //: %n: how many locales one report may be made under at most.
        return usage(m.Translate("Command", "more than %n locale(s)", nullptr, most));
    } else {
        command.action = picture ? Action::Picture : Action::Report;
    }
    return command;
}

int RunCommand(const CommandLine& command, const std::string& program, const ProgramRunner& runProgram) {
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
        case CommandLine::Action::Report: return RunReport(command, program, runProgram);
        case CommandLine::Action::Picture: return RunPicture(command, program, runProgram);
        case CommandLine::Action::FixFonts: return RunFixFonts(command, program);
        case CommandLine::Action::UndoFixFonts: return RunUndoFixFonts(program);
        case CommandLine::Action::Window: break;
    }
    return 2;
}

}  // namespace pf::cli
