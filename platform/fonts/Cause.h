#pragma once
// What put a face made for another language first for a language in the system's rules (a
// flagged DesktopChoice, Desktop.h): the package that brought the face, and the fewest rules
// files that, left out together, give the language a face the report does not flag (one made for
// it, or one whose own rules give its text its forms). Never guessed: the candidates are the
// files whose rules can put a font first and name the face's family or an installed family made
// for the language; each is left out alone, then each pair of them, and the choice is made again
// on that configuration, built in memory (RulesFiles.h). The first set that gives the language
// such a face is the cause; when none does, the rules do not single the face out. Each configuration serves every choice that needs it and is let go
// before the next is built; a bound on how many are built keeps the cost of many candidate
// files near that of none, and a cause found nowhere before the bound says so (stopped).
// The packages are dpkg's answer (Packages.h).
#include <QList>
#include <QString>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <string>
#include <vector>

#include "fonts/Choice.h"
#include "fonts/Sample.h"

namespace pf::fonts {

struct FlaggedChoice {
    DesktopChoice* choice = nullptr;  // its cause is set here
    QString faceFile;                 // the font file of its face
};

// Sets the cause of each choice, made with config for the sample; left unset for one whose
// configuration cannot be built again from its files.
void FindCauses(FcConfig* config, const QList<FlaggedChoice>& flagged, const Sample& sample);

// The desktop's choices for each language (DesktopChoices, Desktop.h) in the system's rules, each
// flagged one with its cause; nothing of causes is worked out when no choice is flagged.
QList<QList<DesktopChoice>> ChoicesWithCauses(const std::vector<std::string>& languages, const Sample& sample);

}  // namespace pf::fonts
