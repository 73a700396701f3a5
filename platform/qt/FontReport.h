#pragma once
// What renders a button's caption, kept with the button as data (report/Report.h) and current:
// the caption's analysis (CaptionAnalysis.h) with the button's names and the code page of a
// caption that reached the window as narrow text. The button shows it as its tooltip and
// accessible description, one statement a line.
//
// Shaping a caption costs about as much as drawing it, and nobody can read the report before
// the button is on screen; so it is worked out once the button has been painted and its frame
// flushed, and again, once, after each change. Asking for it meanwhile (a tooltip, a copy)
// brings it up to date first.
#include <QObject>
#include <QString>

#include <optional>

#include "report/Report.h"

class QAbstractButton;

namespace pf::qt {

class FontReport : public QObject {
public:
    // Reports on the button from now on; a child of the button, so it goes with it. name,
    // className and formCaption are the component's.
    FontReport(QAbstractButton* button, QString name, QString className, QString formCaption);

    // The button's caption has changed; narrow tells how it came if it came narrow.
    void CaptionChanged(std::optional<report::CodePageUse> narrow);

    // The report on the button's current caption, font and style.
    const report::ButtonReport& Current();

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

// The report that keeps a button's current, or nullptr for a button without one.
FontReport* ReportOf(const QObject* button);

}  // namespace pf::qt
