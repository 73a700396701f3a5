#pragma once
// What put a face made for another language first for a language in the system's rules (a
// flagged DesktopChoice, Desktop.h): the package that brought the face, and the fewest rules
// files that, left out together, give the language a face made for it. Never guessed: the
// candidates are the files whose rules name the face's family or an installed family made for
// the language; each is left out alone, then each pair of them, and the choice is made again on
// that configuration, built in memory (RulesFiles.h). The first set that gives the language a
// face made for it is the cause; when none does, the rules do not single the face out.
// Packages are dpkg's answer (its database of installed files).
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <fontconfig/fontconfig.h>


#include "report/Report.h"

namespace pf::report {

struct FlaggedChoice {
    DesktopChoice* choice = nullptr;  // its cause is set here
    QString faceFile;                 // the font file of its face
};

// Sets the cause of each choice, made with config; left unset for one whose configuration cannot
// be built again from its files.
void FindCauses(FcConfig* config, const QList<FlaggedChoice>& flagged);

// The package that owns each file (or the file it links to), as dpkg's database of installed
// files has it: $DPKG_ADMINDIR (as dpkg-query takes it), else /var/lib/dpkg, info/*.list. A file
// no package owns (none under the user's home does), or with no dpkg at all, is not in the
// answer. Read here rather than through dpkg-query -S, which loads every package's list and
// its status into memory first (a quarter of a second on a desktop's thousand packages, more
// than the whole report): the lists are searched as they are, font packages' first, until every
// file is found.
QHash<QString, QString> PackageOwners(const QStringList& files);

}  // namespace pf::report
