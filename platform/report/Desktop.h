#pragma once
// What the user's other programs draw a language's text in. They choose fonts with the system's
// rules alone (FONTCONFIG_FILE when set, otherwise fontconfig's default configuration with the
// user's own rules in it), never with the program's, which stand in for the fonts its buttons
// name. For each generic family the choice is the first face, in the system's order for
// FAMILY:lang=LANGUAGE, that has that language's characters of the sample: ideographs and kana
// for Japanese, Hangul for Korean, ideographs for the kinds of Chinese, Latin letters for the
// rest. Its language is judged as the faces' of the buttons are (FaceLanguage.h).
#include <QList>

#include <string>

#include "report/Report.h"

namespace pf::report {

// The choices for a language as fontconfig names it ("ja", "zh-tw", "en"): sans-serif, serif
// and monospace, in that order. The system's configuration is loaded for the call and let go.
QList<DesktopChoice> DesktopChoices(const std::string& language);

}  // namespace pf::report
