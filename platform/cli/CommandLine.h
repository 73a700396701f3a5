#pragma once
// The command line of a program built on the layer: one parser for the jobs each file declares
// (Job.h), merged from the list in Jobs.cpp. The window reads none of it: without any of the
// jobs' options it is the window, and its arguments make no difference. With one of them the
// whole command line is read, GNU style, and an argument it does not know is a usage error.
// What each job takes is in its declaration, and --help prints them all (Help below).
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

    // Throws Exception for jobs that do not merge: an option declared twice or without its help,
    // one no action takes or one an action takes that no job declares, a usage line naming an
    // option no job declares.
    static CommandLine Parse(int argc, char** argv, const std::vector<const Job*>& jobs = Jobs());
};

// The text --help prints, in the messages' language: the window's usage line and each job's, what
// the program does, each option with what it does (the jobs' in their order, then --help and
// --version), and the jobs' exit statuses. Throws Exception as Parse does.
QString Help(const std::vector<const Job*>& jobs, const std::string& program);

// Does what a command line other than the window's asks for and returns the exit status.
int RunCommand(const CommandLine& command, const std::string& program, const ProgramRunner& runProgram,
               const std::vector<const Job*>& jobs = Jobs());

}  // namespace pf::cli
