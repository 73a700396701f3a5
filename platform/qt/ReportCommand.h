#pragma once
// The command line of a program built on the layer. The window reads none: without any of the
// report's options it is the window, and its arguments make no difference. With one of them
// the whole command line is read, GNU style, and an argument it does not know is a usage error:
//
//   PROGRAM --report [--json] [--locale NAME]...   what the window would draw, then exit
//   PROGRAM --report [--json] --compare FILE       the same under the locales of a report
//                                                  written earlier, and what differs from it
//   PROGRAM --help | --version
//
// The report needs no display: the program's form is built and shown on Qt's offscreen
// platform, with the same fonts, rules and shaping as the window, and the report of its buttons
// is printed as text (what Ctrl+C copies in the window) or JSON. Exit status: 0 when every
// character of every caption has a font, 1 when some character has none, 2 for a usage error
// or a report that could not be made; with --compare, as diff's: 0 when nothing differs, 1 when
// something does, 2 for trouble (a file that is not a report included).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pf::qt {

class QtBackend;

struct CommandLine {
    enum class Action { Window, Report, Help, Version, UsageError };
    Action action = Action::Window;
    bool json = false;
    std::vector<std::string> locales;  // as given, "all" expanded
    std::optional<std::string> compare;  // the file of --compare, "-" for standard input
    std::string error;                 // for a usage error: what is wrong, naming the argument, in
                                       // the messages' language (UTF-8)

    static CommandLine Parse(int argc, char** argv);
};

// The locales of "--locale all".
const std::vector<std::string>& AllReportLocales();

// Does what a command line other than the window's asks for and returns the exit status.
// runProgram runs the program's entry on the backend it is given.
int RunCommand(const CommandLine& command, const std::string& program,
               const std::function<int(QtBackend&)>& runProgram);

}  // namespace pf::qt
