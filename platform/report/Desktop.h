#pragma once
// What the user's other programs draw a language's text in. They choose fonts with the system's
// rules alone (FONTCONFIG_FILE when set, otherwise fontconfig's default configuration with the
// user's own rules in it), never with the program's, which stand in for the fonts its buttons
// name. For each generic family the choice is the first face, in the system's order for
// FAMILY:lang=LANGUAGE, that has that language's characters of the sample: ideographs and kana
// for Japanese, Hangul for Korean, ideographs for the kinds of Chinese, Latin letters for the
// rest. Its language is judged as the faces' of the buttons are (FaceLanguage.h).
#include <fontconfig/fontconfig.h>

#include <QList>

#include <string>
#include <vector>

#include "report/Report.h"

namespace pf::report {

// Where the system's rules are loaded: for the call, and let go (in a process whose own
// configuration has the program's rules), or as the process's current configuration, once (in a
// process that never loads the program's rules: every lookup there is then the system's).
enum class SystemRules { ForTheCall, AsCurrent };

// The choices for each language as fontconfig names it ("ja", "zh-tw", "en"): sans-serif,
// serif and monospace, in that order, per language. A choice of a face made for another
// language, where faces made for the language are installed, comes with its cause (Cause.h);
// nothing of that is worked out when no choice is such.
QList<QList<DesktopChoice>> DesktopChoices(const std::vector<std::string>& languages, SystemRules rules);
// The same in a configuration the caller built and keeps (one with rules left out or added),
// without causes.
QList<QList<DesktopChoice>> DesktopChoices(FcConfig* config, const std::vector<std::string>& languages);

// The face (its English family name) the rules of config choose for a language's characters of
// the sample in a generic family, as a choice above has it; empty when no face has them.
std::string ChosenFamily(FcConfig* config, const std::string& language, const std::string& generic);

// Lets go of the configuration made current by SystemRules::AsCurrent, and of all fontconfig
// keeps, in a process that needs no font any more.
void ReleaseSystemRules();

// The language fontconfig chooses fonts for under a locale ("ja_JP.UTF-8": "ja", "zh_TW":
// "zh-tw"), as DefaultLanguage() gives it in a process of that locale.
std::string LocaleLanguage(const std::string& locale);

}  // namespace pf::report
