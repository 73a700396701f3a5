#pragma once
// The command line of a program built on the layer: one parser for the jobs each file declares
// (Job.h), merged from the list in Jobs.cpp. The window reads none of it: without any of the
// jobs' options it is the window, and its arguments make no difference. With one of them the
// whole command line is read, GNU style, and an argument it does not know is a usage error:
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
// The jobs: ReportCommand.h (the report and the comparison), PictureCommand.h (the picture),
// FixFontsCommand.h (the font rule and its undoing).
#include <string>
#include <vector>

#include "cli/Job.h"

namespace pf::cli {

// The jobs of the program, in the order the help shows them.
const std::vector<const Job*>& Jobs();

struct CommandLine {
    enum class Kind { Window, Job, Help, Version, UsageError };
    Kind kind = Kind::Window;
    const Action* action = nullptr;  // for a job: the action asked for
    Given given;
    std::string error;  // for a usage error: what is wrong, naming the argument, in the
                        // messages' language (UTF-8)

    // Throws Exception when two of the jobs declare the same option.
    static CommandLine Parse(int argc, char** argv, const std::vector<const Job*>& jobs = Jobs());
};

// Does what a command line other than the window's asks for and returns the exit status.
int RunCommand(const CommandLine& command, const std::string& program, const ProgramRunner& runProgram,
               const std::vector<const Job*>& jobs = Jobs());

}  // namespace pf::cli
