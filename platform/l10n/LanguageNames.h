#pragma once
// Languages by their names in a catalogue's language, as the report's lines and the font fix's
// name them: the languages the program judges by their catalogue's words, any other by the
// locale data's.
#include <QString>

#include "l10n/Translations.h"

namespace pf::l10n {

// "Japanese", "Korean", "Simplified Chinese", ... for the language a face was made for ("ja",
// "ko", "zh-Hans", "zh-Hant", "zh-HK", "zh") or a fontconfig language ("ja", "zh-tw", "en"); a
// language it does not know as it is, "" for "".
QString LanguageName(const QString& language, const Catalogue& messages = Messages());

}  // namespace pf::l10n
