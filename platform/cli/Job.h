#pragma once
// What a command-line job declares to the parser (CommandLine.h), in a file of its own: the
// options it brings, the actions that ask for it, the help's fragments, its checks and its run
// function; and what the command line gave, as the job reads it back. A job names the options
// of others only to say which it reads too (the picture reads the report's --locale).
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

struct Option {
    const char* name;    // spelt "--name" on the command line
    bool value = false;  // takes one: "--name VALUE" or "--name=VALUE"
    // The usage error of a value, as the value is read (the first one wins); empty when it is
    // fine. nullptr: every value is.
    QString (*check)(const std::string& value) = nullptr;
    bool file = false;  // the value names a file, so it may not be empty
};

// One thing the command line can ask for, by an option of its own.
struct Action {
    Option option;                        // "--report", "--picture FILE"
    std::vector<const char*> takes = {};  // the other options it reads, its job's or another job's
    int (*run)(const Given& given, const std::string& program, const ProgramRunner& runProgram);
};

struct Job {
    // The first of them given is the one asked for.
    std::vector<Action> actions;
    // Those it brings beside its actions' own, in the order its messages name them.
    std::vector<Option> options = {};
    // The help's fragments (translated; %1: the program's name): its usage lines, its options,
    // its exit statuses.
    QString (*usage)();
    QString (*help)();
    QString (*status)();
    // The usage error of an option of the job's given without any of its actions (the first of
    // them given, "--name").
    QString (*alone)(const std::string& option);
    // The usage error of another option given with an action that does not take it; nullptr for
    // the parser's "%1 does not go with %2".
    QString (*refuse)(const Action& asked, const std::string& option) = nullptr;
    // What else is wrong with what the action asked for is given; empty when nothing is.
    QString (*check)(const Given& given) = nullptr;
};

// What the jobs print: text as UTF-8 whatever the locale; bytes to standard output, flushed
// (PrintText: text for people, as report::Printable shows what came from outside); a failure as
// one line on standard error, after the program's name, as printable.
void Put(std::FILE* stream, const QString& text);
void Print(const QByteArray& out);
void PrintText(const QString& text);
void Complain(const std::string& program, const QString& message);

}  // namespace pf::cli
