#include "fontfix/Outcome.h"

#include <algorithm>
#include <optional>

#include <sys/stat.h>

#include "fontfix/Writer.h"
#include "fonts/Desktop.h"
#include "l10n/LanguageNames.h"
#include "l10n/Translations.h"
#include "report/Report.h"

namespace pf::fontfix {
namespace {

using Status = Outcome::Status;

const l10n::Catalogue& M() { return l10n::Messages(); }

// Whether a file of the program's name is there: by the bytes of its name, never following a link.
bool Exists(const UserRulePlace& place) {
    struct stat st {};
    return ::lstat(place.file.constData(), &st) == 0;
}

Status FixedOr(bool fixed) { return fixed ? Status::Fixed : Status::NotAllFixed; }

// The line after those of a plan whose rules are in force already.
QString InForce(const Plan& plan) {
    //: --fix-fonts when its file holds the rules it would write: nothing is written. %1: the file.
    return M().Translate("FixFonts", "In force already: %1").arg(plan.file);
}

}  // namespace

Outcome Failure(const FixError& error) { return {Status::Failed, {}, QString::fromUtf8(error.what()), std::nullopt}; }

QStringList PlanLines(const Plan& plan) {
    QStringList lines;
    for (const Fix& fix : plan.fixes) lines << Line(fix);
    for (const fonts::DesktopChoice& choice : plan.changed) {
        //: --fix-fonts leaves a language's rules out. %1: a language; %2: a generic family
        //: (sans-serif, serif, monospace); %3: the face other programs draw it in.
        lines << M().Translate("FixFonts", "%1 %2 would no longer be drawn in %3: no rule for %1 is written")
                     .arg(l10n::LanguageName(choice.language), choice.generic, choice.family);
    }
    return lines;
}

namespace {

// A plan whose rules fontconfig would never read: none is written, and the lines say what they
// would have done, then why not.
std::optional<Outcome> NeverRead(const Plan& plan) {
    if (plan.rules.isEmpty() || plan.unread.isEmpty()) return std::nullopt;
    //: --fix-fonts writes nothing where fontconfig would not read it. %1: the file; %2: why.
    const QString why = M().Translate("FixFonts", "Nothing written: other programs would not read %1: %2").arg(plan.file, plan.unread);
    return Outcome{Status::NotAllFixed, PlanLines(plan) << why, {}, std::nullopt};
}

// The programs no rule reaches, after the lines of a plan with rules.
QString NotReached() {
    //: After the lines of --fix-fonts when it has rules for some languages: the programs those
    //: rules never reach, and why. Each rule tests the language of the text a program asks a
    //: face for, and Pango gives a program started with no locale no language for its text.
    return M().Translate("FixFonts", "Programs started with no locale (none set, C or POSIX) are not reached: Pango gives their text no language, and each rule is for text of one language.");
}

}  // namespace

bool Changes(const Plan& plan) {
    if (plan.rules.isEmpty()) return Exists(plan.place);
    return plan.unread.isEmpty() && !plan.InForce();
}

Outcome CarryOut(const Plan& plan, const QString& program) {
    if (std::optional<Outcome> never = NeverRead(plan)) return *never;
    Outcome outcome{Status::NotAllFixed, PlanLines(plan), {}, std::nullopt};
    if (plan.fixes.isEmpty() && !Exists(plan.place)) {
        //: --fix-fonts when every language's text is already drawn in a face made for that
        //: language, and the program has no file of rules to drop.
        return {Status::NothingToFix,
                {M().Translate("FixFonts", "Nothing to fix: other programs draw each language's text in a face made for it.")},
                {},
                std::nullopt};
    }
    const Written written = Write(plan);
    outcome.now = written.choices;
    // What every program chooses now, read from disk; what the rules would do when the system
    // does not read them.
    if (written.read) {
        outcome.lines.clear();
        for (const Fix& fix : written.fixes) outcome.lines << Line(fix, written.inForce ? Said::InForce : Said::Planned);
    }
    if (plan.rules.isEmpty()) {
        //: --fix-fonts removed its file, whose rules nothing needs any more. %1: the file.
        if (written.removed) outcome.lines << M().Translate("FixFonts", "Removed %1: no rule is needed any more.").arg(plan.file);
        outcome.status = plan.Complete() ? Status::NothingToFix : Status::NotAllFixed;
        return outcome;
    }
    if (written.inForce) {
        outcome.lines << InForce(plan);
    } else {
        //: --fix-fonts wrote its file. %1: the file.
        outcome.lines << M().Translate("FixFonts", "Written: %1").arg(plan.file);
    }
    //: How to undo --fix-fonts. %1: the command that does it.
    outcome.lines << M().Translate("FixFonts", "To undo: %1").arg(program + QStringLiteral(" --undo-fix-fonts")) << NotReached();
    if (!written.read) {
        //: After --fix-fonts wrote its file, the system's font configuration does not read it.
        //: %1: the file.
        outcome.problem = M().Translate("FixFonts", "the system's font configuration does not read %1: other programs do not see its rules")
                              .arg(plan.file);
        return outcome;
    }
    outcome.status = FixedOr(std::all_of(written.fixes.begin(), written.fixes.end(), [](const Fix& f) { return f.Fixed(); }));
    return outcome;
}

Outcome FixFonts(const fonts::Sample& sample, const QString& program, bool dryRun) {
    try {
        // A fix is judged and written under the file's lock, so that no other run's file or
        // undo comes between; its dry run writes nothing and takes none.
        std::optional<FileLock> lock;
        if (!dryRun) lock.emplace(UserRuleLocation());
        const Plan plan = MakePlan(sample);
        if (!dryRun) return CarryOut(plan, program);
        if (std::optional<Outcome> never = NeverRead(plan)) return *never;
        Outcome outcome{FixedOr(plan.Complete()), PlanLines(plan), {}, std::nullopt};
        if (plan.InForce()) {
            outcome.lines.clear();
            for (const Fix& fix : plan.fixes) outcome.lines << Line(fix, Said::InForce);
            outcome.lines << InForce(plan) << NotReached();
        } else if (plan.rules.isEmpty()) {
            if (plan.Complete()) outcome.status = Status::NothingToFix;
            //: --fix-fonts --dry-run when no rule is needed. %1: the program's file of rules.
            outcome.lines << M().Translate("FixFonts", "No rule to write; %1 would be removed if it exists").arg(plan.file);
        } else {
            //: --fix-fonts --dry-run, before the rules it would write. %1: the file.
            outcome.lines << M().Translate("FixFonts", "Would write %1:").arg(plan.file)
                          << QString::fromUtf8(UserRuleXml({plan.rules, plan.madeDirectories})).trimmed() << NotReached();
        }
        //: --fix-fonts --dry-run, its last line: it has written no file.
        outcome.lines << M().Translate("FixFonts", "Nothing written (--dry-run).");
        return outcome;
    } catch (const FixError& e) {
        return Failure(e);
    }
}

Outcome UndoFix(const fonts::Sample& sample, const QString& program) {
    try {
        const FileLock lock(UserRuleLocation());  // and what every program chooses then
        Outcome outcome{Status::Undone, {}, {}, std::nullopt};
        if (!Undo()) {
            //: --undo-fix-fonts when the program's file is not there. %1: the program's name.
            outcome.lines << M().Translate("FixFonts", "Nothing to undo: %1 has written no font rule.").arg(program);
        } else {
            //: --undo-fix-fonts removed the program's file. %1: the file.
            outcome.lines << M().Translate("FixFonts", "Removed %1.").arg(UserRuleFile());
        }
        //: Before the choices other programs make after --undo-fix-fonts.
        outcome.lines << M().Translate("FixFonts", "Other programs now choose:");
        outcome.now = ChoicesNow(sample);
        QList<fonts::DesktopChoice> judged = *outcome.now;
        FixJudge(sample).Judge(judged);
        for (const fonts::DesktopChoice& choice : judged) outcome.lines << report::Lines(choice);
        return outcome;
    } catch (const FixError& e) {
        return Failure(e);
    }
}

}  // namespace pf::fontfix
