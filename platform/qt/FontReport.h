#pragma once
// What renders a button's caption, worked out from Qt's own shaping of the caption in the
// button's font and kept with the button as data (report/Report.h): whether the font it asks for is
// installed or what stands in for it; the faces that draw the caption, each with the characters
// it draws and the language it was made for (fonts/FaceLanguage.h); the characters no installed font has;
// characters drawn in a face of another language than theirs or the locale's; and for a caption
// that reached the window as narrow text, the code page it went through. The button shows it as
// its tooltip and accessible description, one statement a line.
//
// Shaping a caption costs about as much as drawing it, and nobody can read the report before
// the button is on screen; so it is worked out once the button has been painted and its frame
// flushed, and again, once, after each change. Asking for it meanwhile (a tooltip, a copy)
// brings it up to date first.
#include <QObject>
#include <QString>

#include <optional>

#include "fonts/Sample.h"
#include "report/Report.h"
#include "system/Text.h"

class QAbstractButton;
class QFont;
class QWidget;

namespace pf::qt {

// A caption as a button draws it: "&x" shows x (underlined), "&&" shows one '&'. Also its
// accessible name, which a screen reader speaks as it is.
QString WithoutMnemonics(const QString& text);

class FontReport : public QObject {
public:
    // Reports on the button from now on; a child of the button, so it goes with it. name,
    // className and formCaption are the component's.
    FontReport(QAbstractButton* button, QString name, QString className, QString formCaption);

    // The button's caption has changed; narrow tells how it came if it came narrow.
    void CaptionChanged(std::optional<report::CodePageUse> narrow);

    // The report on the button's current caption, font and style.
    const report::ButtonReport& Current();

    // How a narrow caption reaches its window, in the process's ANSI code page: every
    // character the narrow conversion could not hold became one '?'. Narrow text cannot tell
    // those from a '?' that was there to begin with, so such a one counts too.
    static report::CodePageUse NarrowOrigin(const AnsiString& text);

    // What draws text (as a button shows it, mnemonic marks removed) in font: the fields of a
    // button's report but its names and code page.
    static report::ButtonReport Analyze(const QString& text, const QFont& font);

    // The report of a form window: the program and the versions, the window system, the locale,
    // each of its buttons' reports in order, and unless told not to, what other programs draw
    // the locale's language in (fonts/Desktop.h), chosen and judged as the font fix judges them
    // for the text given (a user's own; the program's sample when none is). What they draw run
    // by run (RunsOf) is not in it: that loads Pango, which a process showing the window never
    // does.
    static report::Report OfWindow(QWidget* window, bool desktop = true, const QString* text = nullptr);

    // The locale a report is made under, as the window's report names it: the value of the
    // variable that chose the code page ("ja_JP.UTF-8"), or "" when none is set.
    static QString ProcessLocale();

    // A text's runs in each generic family as a Pango program under a locale draws it ("": none
    // set), which must be this process's, as fontconfig reads it. This loads Pango, and the
    // process may then no longer release fontconfig.
    static QList<report::ProgramRuns> RunsOf(const QString& text, const QString& locale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Invalidate();
    void Update();

    QAbstractButton* button_;
    QString name_, className_, formCaption_;
    std::optional<report::CodePageUse> narrow_;
    report::ButtonReport report_;
    bool painted_ = false;  // the button has been on screen
    bool stale_ = true;     // the report does not tell the current caption, font and style
    bool posted_ = false;   // an update is on its way
};

}  // namespace pf::qt
