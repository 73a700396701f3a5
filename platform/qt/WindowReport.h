#pragma once
// The report of a whole form window and of the process it is made in: the program and the
// versions of Qt, fontconfig and FreeType, the window system and scale, the locale and its code
// page, each button's report (FontReport.h), and what other programs draw the locale's language
// and the text in.
#include <QList>
#include <QString>

#include "report/Report.h"

class QWidget;

namespace pf::qt {

// The report of a form window: the program and the versions, the window system, the locale,
// each of its buttons' reports in order, and unless told not to, what other programs draw the
// locale's language in (fonts/Desktop.h), chosen and judged as the font fix judges them for the
// text given (a user's own; the program's sample when none is), and whether an installed face
// supports the language. What they draw run by run
// (ProgramRunsOf) is not in it: that loads Pango, which a process showing the window never does.
report::Report WindowReport(QWidget* window, bool desktop = true, const QString* text = nullptr);

// The locale a report is made under, as the window's report names it: the value of the variable
// that chose the code page ("ja_JP.UTF-8"), or "" when none is set.
QString ProcessLocale();

// A text's runs in each generic family as a Pango program under a locale draws it ("": none
// set), which must be this process's, as fontconfig reads it. This loads Pango, and the process
// may then no longer release fontconfig.
QList<report::ProgramRuns> ProgramRunsOf(const QString& text, const QString& locale);

}  // namespace pf::qt
