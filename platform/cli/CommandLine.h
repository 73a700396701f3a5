#pragma once
// The command line of a program built on the layer. The window reads none: without any of the
// commands' options it is the window, and its arguments make no difference. With one of them
// the whole command line is read, GNU style, and an argument it does not know is a usage error:
//
//   PROGRAM --report [--json] [--locale NAME]...   what the window would draw, then exit
//   PROGRAM --report [--json] --compare FILE       the same under the locales of a report
//                                                  written earlier, and what differs from it
//   PROGRAM --picture FILE [--locale NAME]... [--theme light|dark|both]
//                                                  the window under each locale in one PNG
//   PROGRAM --fix-fonts [--dry-run]                a rule of the user's that gives each
//                                                  language its own faces in other programs
//   PROGRAM --undo-fix-fonts                       removes it
//   PROGRAM --help | --version
//
// One parser says which job and with what; each job lives in a file of its own
// (ReportCommand.h for the report and the comparison, PictureCommand.h for the picture,
// FixFontsCommand.h for the font rule).
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pf::qt {
class QtBackend;
}

namespace pf::cli {

// The desktop's colours a window is drawn in: its usual light ones, or a dark theme's.
enum class Theme { Light, Dark };

struct CommandLine {
    enum class Action { Window, Report, Picture, FixFonts, UndoFixFonts, Help, Version, UsageError };
    Action action = Action::Window;
    bool json = false;
    std::vector<std::string> locales;  // as given, "all" expanded
    std::optional<std::string> compare;  // the file of --compare, "-" for standard input
    bool dryRun = false;               // --fix-fonts: print the rule and its effect, write nothing
    std::string picture;               // the file of --picture, "-" for standard output
    std::vector<Theme> themes{Theme::Light};  // of --picture, in the order they are drawn
    std::string error;                 // for a usage error: what is wrong, naming the argument, in
                                       // the messages' language (UTF-8)

    static CommandLine Parse(int argc, char** argv);
};

// The locales of "--locale all".
const std::vector<std::string>& AllReportLocales();

// Runs the program's entry on the backend it is given.
using ProgramRunner = std::function<int(qt::QtBackend&)>;

// Does what a command line other than the window's asks for and returns the exit status.
int RunCommand(const CommandLine& command, const std::string& program, const ProgramRunner& runProgram);

// What the commands print: text as UTF-8 whatever the locale; bytes to standard output, flushed;
// a failure as one line on standard error, after the program's name.
void Put(std::FILE* stream, const QString& text);
void Print(const QByteArray& out);
void Complain(const std::string& program, const QString& message);

}  // namespace pf::cli
