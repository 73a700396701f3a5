// The parser on jobs of the test's own: the usage errors it words from what they declare, the
// declarations it refuses as it merges them, and the help it prints from them. The program's own
// command lines are in report_test.cpp.
#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "system/Exception.h"

namespace {

using namespace pf::cli;

int Nothing(const Given&, const std::string&, const ProgramRunner&) { return 0; }

// alpha takes its own --one and the --pair and --shared of later jobs; beta takes --pair, which it
// declares; gamma's --delta takes --shared, which gamma declares though its --gamma does not.
const Job kAlpha{.actions = {{.option = {.name = "alpha", .help = "do alpha"}, .takes = {"one", "pair", "shared"}, .run = Nothing}},
                 .options = {{.name = "one", .value = "V", .help = "the one\nover two lines"}},
                 .usage = {"--alpha [--one V] [--pair] [--shared]"},
                 .status = {"alpha: 0"}};
const Job kBeta{.actions = {{.option = {.name = "beta", .help = "do beta"}, .takes = {"pair", "shared"}, .run = Nothing}},
                .options = {{.name = "pair", .help = "with alpha or beta"}}};
const Job kGamma{.actions = {{.option = {.name = "gamma", .help = "do gamma"}, .run = Nothing},
                             {.option = {.name = "delta", .value = "名前", .help = "do delta"}, .takes = {"shared"}, .run = Nothing}},
                 .options = {{.name = "shared", .help = "with alpha, beta or delta"}},
                 .usage = {"--gamma", "--delta 名前 [--shared]"},
                 .status = {"gamma and delta:\n  0  done"}};
const std::vector<const Job*> kJobs = {&kAlpha, &kBeta, &kGamma};

CommandLine Parsed(std::vector<const char*> arguments, const std::vector<const Job*>& jobs) {
    std::vector<std::string> strings = {"test"};
    strings.insert(strings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    return CommandLine::Parse(int(strings.size()), argv.data(), jobs);
}

struct UsageCase {
    std::vector<const char*> arguments;
    const char* error;  // "" for none
    const char* action = nullptr;  // the action asked for, without a usage error
};

const UsageCase kUsage[] = {
    // an option alone names every action that takes it, in the jobs' order
    {{"--one", "x"}, "--one goes with --alpha"},
    {{"--pair"}, "--pair goes with --alpha or --beta"},
    {{"--shared"}, "--shared goes with --alpha, --beta or --delta"},
    {{"--pair", "--one=x"}, "--pair goes with --alpha or --beta"},
    // an option another job declares is its taker's: the job declaring it comes later
    {{"--alpha", "--shared", "--pair", "--one", "x"}, "", "alpha"},
    {{"--delta", "y", "--shared"}, "", "delta"},
    // an action with what it does not take, or with another action
    {{"--gamma", "--shared"}, "--gamma does not go with --shared"},
    {{"--beta", "--one", "x"}, "--beta does not go with --one"},
    {{"--alpha", "--beta"}, "--beta does not go with --alpha"},
    {{"--alpha", "--delta", "y"}, "--delta does not go with --alpha"},
    {{"--beta", "--shared", "--pair"}, "", "beta"},
    // what is no option of theirs
    {{"--alpha", "--onw", "x"}, "unknown option '--onw'"},
    {{"--alpha", "-o"}, "unknown option '-o'"},
    {{"--alpha", "--one"}, "option '--one' needs a value"},
    {{"--alpha", "--pair=x"}, "option '--pair' takes no value"},
    {{"--alp", "--sh"}, "", "alpha"},  // the start of an option is that option
};

TEST(CommandLine, WordsUsageErrorsFromTheDeclarations) {
    for (const UsageCase& c : kUsage) {
        std::string shown;
        for (const char* s : c.arguments) shown += std::string(s) + ' ';
        SCOPED_TRACE(shown);
        const CommandLine command = Parsed(c.arguments, kJobs);
        EXPECT_EQ(command.error, c.error);
        if (c.action) {
            ASSERT_EQ(command.kind, CommandLine::Kind::Job);
            EXPECT_STREQ(command.action->option.name, c.action);
        } else {
            EXPECT_EQ(command.kind, CommandLine::Kind::UsageError);
        }
    }
}

// What would never be read or shown is refused as the jobs are merged, for the help as for the
// command line.
TEST(CommandLine, RefusesJobsThatDoNotMerge) {
    const Job solo{.actions = {{.option = {.name = "solo", .help = "x"}, .takes = {"one"}, .run = Nothing}},
                   .options = {{.name = "one", .help = "x"}}};
    const Job again{.actions = {{.option = {.name = "again", .help = "x"}, .takes = {"one"}, .run = Nothing}},
                    .options = {{.name = "one", .help = "x"}}};
    const Job typo{.actions = {{.option = {.name = "typo", .help = "x"}, .takes = {"oen"}, .run = Nothing}}};
    const Job mute{.actions = {{.option = {.name = "mute"}, .run = Nothing}}};
    const Job mumble{.actions = {{.option = {.name = "mumble", .help = "x"}, .run = Nothing}},
                     .options = {{.name = "quiet", .value = "HOW"}}};
    const Job unread{.actions = {{.option = {.name = "unread", .help = "x"}, .run = Nothing}},
                     .options = {{.name = "never", .help = "x"}}};
    const Job stale{.actions = {{.option = {.name = "stale", .help = "x"}, .run = Nothing}}, .usage = {"--stale [--old]"}};
    const struct {
        std::vector<const Job*> jobs;
        std::string message;
    } cases[] = {
        {{&solo, &again}, "option '--one' is declared twice"},
        {{&solo, &typo}, "option '--oen', which --typo takes, is declared by no job"},
        {{&mute}, "option '--mute' has no help"},
        {{&mumble}, "option '--quiet' has no help"},
        {{&unread}, "option '--never' is taken by no action"},
        {{&solo, &stale}, "the usage line '--stale [--old]' names '--old', which no job declares"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        for (const auto& use : {+[](const std::vector<const Job*>& jobs) { Parsed({"--solo"}, jobs); },
                                +[](const std::vector<const Job*>& jobs) { Help(jobs, "test"); }}) {
            std::string message = "merged";
            try {
                use(c.jobs);
            } catch (const Exception& e) {
                message = e.what();
            }
            EXPECT_EQ(message, c.message);
        }
    }
}

// Each job's usage lines after the window's, its actions each with the options it is the first to
// take, each option once, the parser's own last; the words beside the options begin in one column
// (two further for an option too wide, counting a wide character as two), their later lines two
// further.
TEST(CommandLine, PrintsTheHelpFromTheDeclarations) {
    EXPECT_EQ(Help(kJobs, "test").toStdString(),
              "Usage: test\n"
              "  or:  test --alpha [--one V] [--pair] [--shared]\n"
              "  or:  test --gamma\n"
              "  or:  test --delta 名前 [--shared]\n"
              "Show one multilingual sample on six buttons, each caption labelled with the\n"
              "button's class and font; or, with --report, print what draws each caption.\n"
              "\n"
              "      --alpha        do alpha\n"
              "      --one V        the one\n"
              "                       over two lines\n"
              "      --beta         do beta\n"
              "      --pair         with alpha or beta\n"
              "      --gamma        do gamma\n"
              "      --delta 名前   do delta\n"
              "      --shared       with alpha, beta or delta\n"
              "      --help         display this help and exit\n"
              "      --version      output version information and exit\n"
              "\n"
              "Without options the window opens, and other arguments make no difference.\n"
              "\n"
              "alpha: 0\n"
              "gamma and delta:\n"
              "  0  done\n"
              "\n"
              "See test(1) for the report's fields.\n");

    const Job wide{.actions = {{.option = {.name = "wide-enough", .value = "FILE", .help = "a\nb"}, .run = Nothing},
                               {.option = {.name = "just-wide", .value = "名前", .help = "c"}, .run = Nothing}}};
    const QStringList lines = Help({&wide}, "test").split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("      --wide-enough FILE  a"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("                       b"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("      --just-wide 名前  c"))) << lines.join('\n').toStdString();

    // A usage line wider than a terminal breaks between its groups, under its first option.
    const Job longer{.actions = {{.option = {.name = "long-action", .help = "x"},
                                  .takes = {"first-option", "second-option", "third-option", "fourth"},
                                  .run = Nothing}},
                     .options = {{.name = "first-option", .value = "VALUE", .help = "x"},
                                 {.name = "second-option", .value = "VALUE", .help = "x"},
                                 {.name = "third-option", .value = "VALUE", .help = "x"},
                                 {.name = "fourth", .help = "x"}},
                     .usage = {"--long-action [--first-option VALUE] [--second-option VALUE] [--third-option VALUE | --fourth]"}};
    const QStringList usage = Help({&longer}, "test").split(QLatin1Char('\n')).mid(1, 2);
    EXPECT_EQ(usage.join('\n').toStdString(),
              "  or:  test --long-action [--first-option VALUE] [--second-option VALUE]\n"
              "             [--third-option VALUE | --fourth]");
}

// The program's own help: every option once, the jobs' in their order, --help and --version last.
TEST(CommandLine, ProgramsHelpListsEachOptionOnce) {
    QStringList options;
    for (const QString& line : Help(Jobs(), "captiontest").split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("      --"))) options << line.mid(6).section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(options.join(' ').toStdString(),
              "--report --locale --compare --text --text-file --json --picture --theme --fix-fonts --dry-run "
              "--undo-fix-fonts --help --version");
}

}  // namespace
