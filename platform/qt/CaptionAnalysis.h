#pragma once
// What draws a text in a font, worked out from Qt's own shaping of the text: whether the font
// is installed or what stands in for it; the faces that draw the text, each with the characters
// it draws and the language it was made for (fonts/FaceLanguage.h); the characters no installed
// font has; characters drawn in a face of another language than theirs or the locale's. And how
// a caption that reached its window as narrow text went through the code page.
#include <QString>

#include "report/Report.h"
#include "system/Text.h"

class QFont;

namespace pf::qt {

// A caption as a button draws it: "&x" shows x (underlined), "&&" shows one '&'. Also its
// accessible name, which a screen reader speaks as it is.
QString WithoutMnemonics(const QString& text);

// How a narrow caption reaches its window, in the process's ANSI code page: every character the
// narrow conversion could not hold became one '?'. Narrow text cannot tell those from a '?' that
// was there to begin with, so such a one counts too.
report::CodePageUse NarrowOrigin(const AnsiString& text);

// What draws text (as a button shows it, mnemonic marks removed) in font: the fields of a
// button's report but its names and code page.
report::ButtonReport AnalyzeCaption(const QString& text, const QFont& font);

}  // namespace pf::qt
