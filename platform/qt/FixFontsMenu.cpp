#include "qt/FixFontsMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "fontfix/Outcome.h"
#include "l10n/Translations.h"
#include "qt/ProgramSample.h"

namespace pf::qt {
namespace {

const l10n::Catalogue& M() { return l10n::Messages(); }

QString Joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

QString RemoveQuestion(const QString& file) {
    //: The question before the window removes its font rule. %1: the file.
    return M().Translate("Window", "Remove %1, the rule written to fix fonts for other programs?").arg(file);
}

}  // namespace

FixFontsMenu::FixFontsMenu(QWidget* window)
    : QObject(window),
      window_(window),
      //: The item of each button's context menu that writes the font rule of --fix-fonts.
      fix_(new QAction(M().Translate("Window", "Fix Fonts for Other Programs…"), window)),
      //: The item of each button's context menu that removes that rule.
      undo_(new QAction(M().Translate("Window", "Undo Font Fix…"), window)) {
    fix_->setObjectName(QStringLiteral("fixFonts"));
    undo_->setObjectName(QStringLiteral("undoFixFonts"));
    fix_->setVisible(false);
    undo_->setVisible(false);
    connect(fix_, &QAction::triggered, this, &FixFontsMenu::Fix);
    connect(undo_, &QAction::triggered, this, &FixFontsMenu::Undo);
    window->installEventFilter(this);
}

void FixFontsMenu::Update() {
    QList<fonts::DesktopChoice> now;
    try {
        now = fontfix::ChoicesNow(ProgramSample());
    } catch (const fontfix::FixError&) {
    }
    Update(now);
}

void FixFontsMenu::Update(const QList<fonts::DesktopChoice>& now) {
    fix_->setVisible(std::any_of(now.begin(), now.end(), [](const fonts::DesktopChoice& c) { return c.otherLanguage; }));
    checked_ = true;
    UpdateUndo();
}

void FixFontsMenu::UpdateUndo() {
    const QString file = fontfix::UserRuleFile();
    undo_->setVisible(!file.isEmpty() && QFileInfo::exists(file));
}

bool FixFontsMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Paint && !posted_) {
        // Once the window's first frame is out: what other programs choose takes the system's
        // configuration loaded again, too long to do as a menu opens.
        posted_ = true;
        QTimer::singleShot(0, this, [this] {
            if (!checked_) Update();
        });
    } else if (event->type() == QEvent::ContextMenu) {
        if (checked_) {
            UpdateUndo();
        } else {
            Update();
        }
    }
    return QObject::eventFilter(watched, event);
}

void FixFontsMenu::Fix() {
    //: The title of the window's confirmation and result boxes of the font fix.
    const QString title = M().Translate("Window", "Fix Fonts for Other Programs");
    fontfix::Outcome outcome;
    try {
        const fontfix::Plan plan = fontfix::MakePlan(ProgramSample());
        if (fontfix::Changes(plan)) {
            //: The question before the window writes the font rule. %1: what changes, a line per
            //: language and generic family ("Japanese sans-serif: A → B"); %2: the file.
            const QString question = plan.rules.isEmpty() ? RemoveQuestion(plan.file)
                                                          : M().Translate("Window", "Other programs would draw text as follows:\n\n%1\n\n"
                                                                                    "A rule of your own goes to %2. Write it?")
                                                                .arg(Joined(fontfix::PlanLines(plan)), plan.file);
            if (!Agreed(title, question)) return;
        }
        outcome = fontfix::CarryOut(plan, QCoreApplication::applicationName());
    } catch (const fontfix::FixError& e) {
        outcome = fontfix::Failure(e);
    }
    Show(title, outcome);
}

void FixFontsMenu::Undo() {
    //: The title of the window's confirmation and result boxes of undoing the font fix.
    const QString title = M().Translate("Window", "Undo Font Fix");
    if (Agreed(title, RemoveQuestion(fontfix::UserRuleFile())))
        Show(title, fontfix::UndoFix(ProgramSample(), QCoreApplication::applicationName()));
}

bool FixFontsMenu::Agreed(const QString& title, const QString& question) {
    return QMessageBox::question(window_, title, question, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

void FixFontsMenu::Show(const QString& title, const fontfix::Outcome& outcome) {
    QStringList lines = outcome.lines;
    if (!outcome.problem.isEmpty()) lines << outcome.problem;
    using Status = fontfix::Outcome::Status;
    if (outcome.status == Status::NotAllFixed || outcome.status == Status::Failed) {
        QMessageBox::warning(window_, title, Joined(lines));
    } else {
        QMessageBox::information(window_, title, Joined(lines));
    }
    if (outcome.now) {
        Update(*outcome.now);
    } else {
        Update();
    }
}

}  // namespace pf::qt
