#include "cli/FixFontsCommand.h"

#include <QStringList>

#include "fontfix/Outcome.h"
#include "l10n/Translations.h"
#include "fonts/Desktop.h"
#include "qt/ProgramSample.h"

namespace pf::cli {

using namespace pf::qt;
namespace {

// What fontconfig keeps for itself (the configuration its first lookup without one loads), let
// go as the command ends: it needs no font after it.
struct ReleaseFontconfig {
    ~ReleaseFontconfig() { fonts::ReleaseSystemRules(); }
};

// The outcome's lines on standard output, what went wrong on standard error; its exit status.
int Finish(const fontfix::Outcome& outcome, const std::string& program) {
    if (!outcome.lines.isEmpty()) PrintText(outcome.lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    if (!outcome.problem.isEmpty()) Complain(program, outcome.problem);
    switch (outcome.status) {
        case fontfix::Outcome::Status::Fixed:
        case fontfix::Outcome::Status::Undone:
        case fontfix::Outcome::Status::NothingToFix: return 0;
        case fontfix::Outcome::Status::NotAllFixed: return 1;
        case fontfix::Outcome::Status::Failed: return 2;
    }
    return 2;
}

int FixAction(const Given& given, const std::string& program, const ProgramRunner&) {
    return RunFixFonts({given.Has("dry-run")}, program);
}

int UndoAction(const Given&, const std::string& program, const ProgramRunner&) { return RunUndoFixFonts(program); }

}  // namespace

const Job& FixFontsJob() {
    static const Job job{
        .actions = {{.option = {.name = "fix-fonts",
                                //: What --fix-fonts does, in the help's list of options: lines of at
                                //: most 57 columns, which the help indents.
                                .help = QT_TRANSLATE_NOOP("Command", "write a font rule of the user's (in\n"
                                                                     "$XDG_CONFIG_HOME/fontconfig/conf.d) that gives each\n"
                                                                     "language its own faces in other programs, where their\n"
                                                                     "choice is a face made for another language")},
                     .takes = {"dry-run"},
                     .run = FixAction},
                    {.option = {.name = "undo-fix-fonts",
                                //: What --undo-fix-fonts does, in the help's list of options, after
                                //: --fix-fonts and --dry-run.
                                .help = QT_TRANSLATE_NOOP("Command", "remove that rule")},
                     .run = UndoAction}},
        .options = {{.name = "dry-run",
                     //: What --dry-run does, in the help's list of options: lines of at most 57
                     //: columns, which the help indents.
                     .help = QT_TRANSLATE_NOOP("Command", "with --fix-fonts: print the rule and its effect, write\n"
                                                          "nothing")}},
        //: A usage line of the help, after the program's name. The options stay as they are.
        .usage = {QT_TRANSLATE_NOOP("Command", "--fix-fonts [--dry-run]"),
                  //: A usage line of the help, after the program's name. The option stays as it is.
                  QT_TRANSLATE_NOOP("Command", "--undo-fix-fonts")},
        //: The help's last paragraph on exit statuses. The options stay as they are.
        .status = {QT_TRANSLATE_NOOP("Command", "Exit status of --fix-fonts and --undo-fix-fonts: 0 written, undone or nothing\n"
                                                "to fix; 1 when some choice cannot be put right by a rule of the user's; 2 for\n"
                                                "usage errors and a rule that cannot be written.")},
    };
    return job;
}

int RunFixFonts(const FixFontsOptions& command, const std::string& program) {
    const ReleaseFontconfig release;
    return Finish(fontfix::FixFonts(qt::ProgramSample(), QString::fromStdString(program), command.dryRun), program);
}

int RunUndoFixFonts(const std::string& program) {
    const ReleaseFontconfig release;
    return Finish(fontfix::UndoFix(qt::ProgramSample(), QString::fromStdString(program)), program);
}

}  // namespace pf::cli
