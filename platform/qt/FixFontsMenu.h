#pragma once
// The font rule from the window: each button's context menu offers "Fix Fonts for Other
// Programs…" where other programs draw some language in a face made for another, and "Undo Font
// Fix…" where the program's rule file is there. Each asks first, showing what changes and the
// file, then shows what came of it: the lines the command prints (fontfix/Outcome.h). The work
// is fontfix's (fontfix/FontFix.h); this only asks and shows.
#include <QList>
#include <QObject>

#include "report/Report.h"

class QAction;
class QWidget;

namespace pf::fontfix {
struct Outcome;
}

namespace pf::qt {

class FixFontsMenu : public QObject {
public:
    // The actions belong to `window`; add them to each widget whose menu offers them, and
    // install this as that widget's event filter. Whether something is flagged is worked out
    // once the window's first frame is out (or as a menu opens before that) and again after a
    // fix or an undo; whether the rule file is there, as each menu opens.
    explicit FixFontsMenu(QWidget* window);

    QAction* fix() const { return fix_; }
    QAction* undo() const { return undo_; }

    // Shows each action where it applies, as things are on disk now.
    void Update();
    // The same, with what other programs choose already read from disk.
    void Update(const QList<fonts::DesktopChoice>& now);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateUndo();
    void Fix();
    void Undo();
    bool Agreed(const QString& title, const QString& question);
    // What came of a fix or an undo, as the command prints it; then each action shown where it
    // applies now.
    void Show(const QString& title, const fontfix::Outcome& outcome);

    QWidget* window_;
    QAction* fix_;
    QAction* undo_;
    bool posted_ = false;   // the check after the first frame is on its way
    bool checked_ = false;  // what other programs choose has been worked out
};

}  // namespace pf::qt
