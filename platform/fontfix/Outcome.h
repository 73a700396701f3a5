#pragma once
// What a run of the font fix came to, judged once: --fix-fonts (with --dry-run or without) and
// --undo-fix-fonts print it, and the window's menu shows the same lines, so that the two never
// tell a user different things about the same plan.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "fontfix/FontFix.h"
#include "fonts/Choice.h"
#include "fonts/Sample.h"

namespace pf::fontfix {

struct Outcome {
    enum class Status {
        Fixed,         // the rules written (with --dry-run: they would be); every flagged choice put right
        Undone,        // the program's file removed, or there was none
        NothingToFix,  // nothing flagged (a file of the program's, which no rule needs then, removed)
        NotAllFixed,   // some flagged choice cannot be put right by a rule of the user's, or the
                       // system does not read the user's directory
        Failed,        // a FixError: nothing on disk changed, and `problem` says why
    };
    Status status = Status::Failed;
    QStringList lines;  // what changed or would, for people, in their language; a line each
    QString problem;    // what went wrong, in one line; empty when nothing did
    std::optional<QList<fonts::DesktopChoice>> now;  // every choice as read from disk afterwards,
                                                     // when the run read them
};

// A fix that could not be made: its message alone.
Outcome Failure(const FixError& error);

// The plan's lines: what each flagged choice becomes, and the choices a rule would have changed
// (whose language is then left out); what --dry-run shows before the rule, and the window before
// it asks.
QStringList PlanLines(const Plan& plan);

// Whether carrying the plan out changes the user's files: writes its rules where the system reads
// them, or removes a file of the program's that no rule needs any more.
bool Changes(const Plan& plan);

// The plan carried out: its rules written or its file removed, then checked as every program
// reads them; nothing is written where the system would not read the file. `program` is the
// name the lines tell the user to run to undo it. Throws FixError as Write does.
Outcome CarryOut(const Plan& plan, const QString& program);

// --fix-fonts: the plan for the sample made, and carried out or (dryRun) only said, with the rule
// it would write.
Outcome FixFonts(const fonts::Sample& sample, const QString& program, bool dryRun);

// --undo-fix-fonts: the program's file removed, then what every program chooses for the sample.
Outcome UndoFix(const fonts::Sample& sample, const QString& program);

}  // namespace pf::fontfix
