#pragma once
// What a command-line job declares to the parser (CommandLine.h), in a file of its own: the
// options it brings and what each does, the actions that ask for it, its usage lines and exit
// statuses, its checks and its run function; and what the command line gave, as the job reads
// it back. A job names the options of others only to say which it reads too (the picture reads
// the report's --locale).
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pf::qt {
class QtBackend;
}

namespace pf::cli {

// Runs the program's entry on the backend it is given.
using ProgramRunner = std::function<int(qt::QtBackend&)>;

// The options the command line gave, by their names without "--", in its order: each with its
// value, or an empty one for an option that takes none. Values are as given ("all" of --locale
// included) and have passed their option's check.
class Given {
public:
    void Add(std::string option, std::string value) { given_.emplace_back(std::move(option), std::move(value)); }
    bool Has(const std::string& option) const;
    std::vector<std::string> Values(const std::string& option) const;
    // The last value of an option that keeps one (given again, it replaces it); "" when not given.
    std::string Last(const std::string& option) const;
    const std::vector<std::pair<std::string, std::string>>& All() const { return given_; }

private:
    std::vector<std::pair<std::string, std::string>> given_;
};

// The help's words for an option or a job (what it does, the name of its value, the usage lines,
// the exit statuses) are English source texts, marked as QT_TRANSLATE_NOOP("Command", "...")
// where they are declared and translated as the help is printed.
struct Option {
    const char* name;             // spelt "--name" on the command line
    const char* value = nullptr;  // the help's name of the value it takes ("FILE"): "--name VALUE"
                                  // or "--name=VALUE"; nullptr: it takes none
    // The usage error of a value, as the value is read (the first one wins); empty when it is
    // fine. nullptr: every value is.
    QString (*check)(const std::string& value) = nullptr;
    bool file = false;  // the value names a file, so it may not be empty
    // What it does, in lines of at most 57 columns; the help puts them beside the option.
    const char* help = nullptr;
};

// One thing the command line can ask for, by an option of its own.
struct Action {
    Option option;                        // "--report", "--picture FILE"
    std::vector<const char*> takes = {};  // the other options it reads, its job's or another job's
    int (*run)(const Given& given, const std::string& program, const ProgramRunner& runProgram);
};

// The parser prints the help from these: the usage lines of the jobs in their order, then their
// options, each action followed by the job's options it is the first to take, then the jobs'
// exit statuses. A usage error for an option given without any action that takes it names the
// actions that do.
struct Job {
    // The first of them given is the one asked for.
    std::vector<Action> actions;
    // Those it brings beside its actions' own, in the help's order.
    std::vector<Option> options = {};
    // Its usage lines after the program's name: "--fix-fonts [--dry-run]". Options are named in
    // them as declared.
    std::vector<const char*> usage = {};
    // Its exit statuses, one paragraph of the help each.
    std::vector<const char*> status = {};
    // The usage error of another option given with an action that does not take it; nullptr for
    // the parser's "%1 does not go with %2".
    QString (*refuse)(const Action& asked, const std::string& option) = nullptr;
    // What else is wrong with what the action asked for is given; empty when nothing is.
    QString (*check)(const Given& given) = nullptr;
};

// What the jobs print: text as UTF-8 whatever the locale; bytes to standard output, flushed
// (PrintText: text for people, as report::Printable shows what came from outside); a failure as
// one line on standard error, after the program's name, as printable, its line breaks escaped too.
void Put(std::FILE* stream, const QString& text);
void Print(const QByteArray& out);
void PrintText(const QString& text);
void Complain(const std::string& program, const QString& message);
// Flushes standard output, and gives the system's reason (errno) when something written to it
// could not be, 0 when all of it was.
int OutputError();

}  // namespace pf::cli
