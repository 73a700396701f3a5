#pragma once
// What renders a button's caption, as the button itself tells it in its tooltip and accessible
// description, one statement a line:
//   - whether the font the button asks for is installed, and if not, which face stands in for
//     it ("Tahoma is not installed; DejaVu Sans stands in for it");
//   - the faces Qt draws the caption in, in the order they first appear along it, each with the
//     number of glyphs it draws ("DejaVu Sans Book: 33 glyphs; Noto Sans CJK JP Regular: 9
//     glyphs"), taken from Qt's own shaping of the caption in the button's font; each face by
//     its English name, whichever of its names fontconfig handed Qt;
//   - the characters no installed font has, if any: Qt shapes them to the missing glyph, which
//     counts for no face ("no installed font has 2 characters: 한 글 (U+D55C U+AE00)");
//   - for a caption that reached the window as narrow text, the code page it went through,
//     where that code page came from, and how many characters it could not hold.
//
// Shaping a caption costs about as much as drawing it, and nobody can read the report before
// the button is on screen; so it is worked out once the button has been painted and its frame
// flushed, and again, once, after each change. A tooltip asked for while a change
// is pending is brought up to date first.
#include <QObject>
#include <QString>

#include <optional>
#include <string>

#include "system/Text.h"

class QAbstractButton;
class QFont;

namespace pf::qt {

// How a narrow caption reached its window.
struct NarrowOrigin {
    int codePage = 0;
    std::string origin;  // where the code page came from, e.g. "LANG=ko_KR.UTF-8"
    int unheld = 0;      // characters the code page could not hold, each shown as '?'

    // The text as the narrow path receives it, in the process's ANSI code page: every
    // character the narrow conversion could not hold became one '?'. Narrow text cannot tell
    // those from a '?' that was there to begin with, so such a one counts too.
    static NarrowOrigin Of(const AnsiString& text);
};

class FontReport : public QObject {
public:
    // Reports on the button from now on; a child of the button, so it goes with it.
    explicit FontReport(QAbstractButton* button);

    // The button's caption has changed; narrow tells how it came if it came narrow.
    void CaptionChanged(std::optional<NarrowOrigin> narrow);

    // The faces that draw text (as a button shows it, mnemonic marks removed) in font, in
    // order of first appearance: "Family Style: N glyphs", joined by "; "; then, on a line of
    // its own, the characters that no installed font has, if there are any.
    static QString Faces(const QString& text, const QFont& font);

    // Whether the family font asks for is installed, and if not, what stands in for it.
    static QString Named(const QFont& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Invalidate();
    void Update();

    QAbstractButton* button_;
    std::optional<NarrowOrigin> narrow_;
    bool painted_ = false;  // the button has been on screen
    bool stale_ = true;     // the report does not tell the current caption, font and style
    bool posted_ = false;   // an update is on its way
};

}  // namespace pf::qt
