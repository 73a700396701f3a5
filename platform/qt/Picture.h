#pragma once
// The picture of the window, for a bug report: per locale a tile with the window itself as a
// display shows it (its real widgets, drawn; in one theme or several, one under another), under
// it what draws each line (the buttons' reports, in the user's language), and a line of the
// sample as other programs draw it for the locale's language, its face named and marked where
// the face was made for another language, with each character it draws in that language's forms
// large beside the same in a face made for the locale's (glyphs read from their font files, as
// the report names them). Tiles stand three to a row in one image.
//
// Drawing needs a Qt GUI application (for fonts); everything is drawn at the windows' resolution
// (QT_SCALE_FACTOR), with logical sizes as in the windows.
#include <QImage>
#include <QList>
#include <QString>

#include "report/Report.h"

namespace pf::qt {

// A locale's tile: its heading (locale and code page), its windows, its buttons' reports, what
// other programs draw its language in.
QImage Tile(const report::LocaleReport& locale, const QList<QImage>& windows);

// Tiles side by side, three to a row, in their order.
QImage Composed(const QList<QImage>& tiles);

// The picture as PNG bytes.
QByteArray Png(const QImage& picture);

}  // namespace pf::qt
