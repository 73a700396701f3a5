#include "cli/FixFontsCommand.h"

#include <QStringList>

#include <sys/stat.h>

#include "fontfix/FontFix.h"
#include "l10n/Translations.h"
#include "fonts/Desktop.h"
#include "qt/ProgramSample.h"
#include "report/Report.h"

namespace pf::cli {

using namespace pf::qt;
namespace {

const l10n::Catalogue& M() { return l10n::Messages(); }

QString Program(const std::string& program) { return QString::fromStdString(program); }

void PrintLines(const QStringList& lines) {
    if (!lines.isEmpty()) Print((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// The fixes' lines, and the choices a rule would have changed.
QStringList PlanLines(const fontfix::Plan& plan) {
    QStringList lines;
    for (const fontfix::Fix& fix : plan.fixes) lines << fontfix::Line(fix);
    for (const fonts::DesktopChoice& choice : plan.changed) {
        //: --fix-fonts leaves a language's rules out. %1: a language; %2: a generic family
        //: (sans-serif, serif, monospace); %3: the face other programs draw it in.
        lines << M().Translate("FixFonts", "%1 %2 would no longer be drawn in %3: no rule for %1 is written")
                     .arg(report::LanguageName(choice.language), choice.generic, choice.family);
    }
    return lines;
}

QString UndoHint(const std::string& program) {
    //: How to undo --fix-fonts. %1: the command that does it.
    return M().Translate("FixFonts", "To undo: %1").arg(Program(program) + QStringLiteral(" --undo-fix-fonts"));
}

// What fontconfig keeps for itself (the configuration its first lookup without one loads), let
// go as the command ends: it needs no font after it.
struct ReleaseFontconfig {
    ~ReleaseFontconfig() { fonts::ReleaseSystemRules(); }
};

QString Usage() {
    //: %1: the program's name. The options and their forms stay as they are.
    return l10n::Messages().Translate("Command", "  or:  %1 --fix-fonts [--dry-run]\n"
                                                 "  or:  %1 --undo-fix-fonts");
}

QString Help() {
    //: The options stay as they are; their descriptions begin in the same column as those above.
    return l10n::Messages().Translate("Command", "      --fix-fonts    write a font rule of the user's (in\n"
                                                 "                       $XDG_CONFIG_HOME/fontconfig/conf.d) that gives each\n"
                                                 "                       language its own faces in other programs, where their\n"
                                                 "                       choice is a face made for another language\n"
                                                 "      --dry-run      with --fix-fonts: print the rule and its effect, write\n"
                                                 "                       nothing\n"
                                                 "      --undo-fix-fonts  remove that rule");
}

QString Status() {
    //: The help's last paragraph on exit statuses. The options stay as they are.
    return l10n::Messages().Translate("Command", "Exit status of --fix-fonts and --undo-fix-fonts: 0 written, undone or nothing\n"
                                                 "to fix; 1 when some choice cannot be put right by a rule of the user's; 2 for\n"
                                                 "usage errors and a rule that cannot be written.");
}

QString Alone(const std::string&) {
    //: A usage error: --dry-run was given without --fix-fonts.
    return l10n::Messages().Translate("Command", "--dry-run goes with --fix-fonts");
}

int FixAction(const Given& given, const std::string& program, const ProgramRunner&) {
    return RunFixFonts({given.Has("dry-run")}, program);
}

int UndoAction(const Given&, const std::string& program, const ProgramRunner&) { return RunUndoFixFonts(program); }

}  // namespace

const Job& FixFontsJob() {
    static const Job job{
        .actions = {{.option = {"fix-fonts"}, .takes = {"dry-run"}, .run = FixAction},
                    {.option = {"undo-fix-fonts"}, .run = UndoAction}},
        .options = {{"dry-run"}},
        .usage = Usage,
        .help = Help,
        .status = Status,
        .alone = Alone,
    };
    return job;
}

int RunFixFonts(const FixFontsOptions& command, const std::string& program) {
    const ReleaseFontconfig release;
    try {
        const fontfix::Plan plan = fontfix::MakePlan(qt::ProgramSample());
        QStringList lines = PlanLines(plan);
        if (!plan.rules.isEmpty() && !plan.unread.isEmpty()) {
            // Rules fontconfig would never read: none written, and the lines say what they would
            // have done, then why not.
            PrintLines(lines << plan.unread);
            return 1;
        }
        if (command.dryRun) {
            if (plan.rules.isEmpty()) {
                //: --fix-fonts --dry-run when no rule is needed. %1: the program's file of rules.
                lines << M().Translate("FixFonts", "No rule to write; %1 would be removed if it exists").arg(plan.file);
            } else {
                //: --fix-fonts --dry-run, before the rules it would write. %1: the file.
                lines << M().Translate("FixFonts", "Would write %1:").arg(plan.file)
                      << QString::fromUtf8(fontfix::UserRuleXml(plan.rules)).trimmed();
            }
            //: --fix-fonts --dry-run, its last line: it has written no file.
            lines << M().Translate("FixFonts", "Nothing written (--dry-run).");
            PrintLines(lines);
            return plan.Complete() ? 0 : 1;
        }
        struct stat st {};
        if (plan.fixes.isEmpty() && ::lstat(plan.place.file.constData(), &st) != 0) {
            //: --fix-fonts when every language's text is already drawn in a face made for that
            //: language, and the program has no file of rules to drop.
            PrintLines({M().Translate("FixFonts", "Nothing to fix: other programs draw each language's text in a face made for it.")});
            return 0;
        }
        const fontfix::Written written = fontfix::Write(plan);
        // What every program chooses now, read from disk; what the rules would do when the
        // system does not read them.
        if (written.read) {
            lines.clear();
            for (const fontfix::Fix& fix : written.fixes) lines << fontfix::Line(fix);
        }
        if (plan.rules.isEmpty()) {
            //: --fix-fonts removed its file, whose rules nothing needs any more. %1: the file.
            if (written.removed) lines << M().Translate("FixFonts", "Removed %1: no rule is needed any more.").arg(plan.file);
            PrintLines(lines);
            return plan.Complete() ? 0 : 1;
        }
        //: --fix-fonts wrote its file. %1: the file.
        lines << M().Translate("FixFonts", "Written: %1").arg(plan.file) << UndoHint(program);
        PrintLines(lines);
        if (!written.read) {
            //: After --fix-fonts wrote its file, the system's font configuration does not read it.
            //: %1: the file.
            Complain(program, M().Translate("FixFonts", "the system's font configuration does not read %1: other programs do not see its rules")
                                  .arg(plan.file));
            return 1;
        }
        for (const fontfix::Fix& fix : written.fixes)
            if (!fix.Fixed()) return 1;
        return 0;
    } catch (const fontfix::FixError& e) {
        Complain(program, QString::fromUtf8(e.what()));
        return 2;
    }
}

int RunUndoFixFonts(const std::string& program) {
    const ReleaseFontconfig release;
    try {
        QStringList lines;
        if (!fontfix::Undo()) {
            //: --undo-fix-fonts when the program's file is not there. %1: the program's name.
            lines << M().Translate("FixFonts", "Nothing to undo: %1 has written no font rule.").arg(Program(program));
        } else {
            //: --undo-fix-fonts removed the program's file. %1: the file.
            lines << M().Translate("FixFonts", "Removed %1.").arg(fontfix::UserRuleFile());
        }
        //: Before the choices other programs make after --undo-fix-fonts.
        lines << M().Translate("FixFonts", "Other programs now choose:");
        for (const fonts::DesktopChoice& choice : fontfix::ChoicesNow(qt::ProgramSample())) lines << report::Lines(choice);
        PrintLines(lines);
        return 0;
    } catch (const fontfix::FixError& e) {
        Complain(program, QString::fromUtf8(e.what()));
        return 2;
    }
}

}  // namespace pf::cli
