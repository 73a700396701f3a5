#pragma once
// The font rule's commands: --fix-fonts writes the program's rule for the user's other programs
// (fontfix/FontFix.h) and prints, per language and generic family, the face before and after,
// the file, and how to undo it; --dry-run prints the rule and its checked effect instead;
// --undo-fix-fonts removes the file and prints the choices after.
//
// Exit status: 0 written, undone or nothing to fix; 1 when some flagged choice cannot be put
// right by a rule of the user's (no face made for its language installed, a rule it cannot
// outrank, a system that does not read the user's directory); 2 when the file cannot be
// written or removed, or is not the program's, or there is no home: one line, nothing changed.
//
// Declares --fix-fonts with --dry-run, and --undo-fix-fonts.
#include <string>

#include "cli/Job.h"

namespace pf::cli {

const Job& FixFontsJob();

// What --fix-fonts is asked with.
struct FixFontsOptions {
    bool dryRun = false;  // print the rule and its effect, write nothing
};

int RunFixFonts(const FixFontsOptions& command, const std::string& program);
int RunUndoFixFonts(const std::string& program);

}  // namespace pf::cli
