#include "qt/FixFontsMenu.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "fontfix/FontFix.h"
#include "l10n/Translations.h"
#include "qt/ProgramSample.h"

namespace pf::qt {
namespace {

const l10n::Catalogue& M() { return l10n::Messages(); }

QString Joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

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
    try {
        const fontfix::Plan plan = fontfix::MakePlan(ProgramSample());
        QStringList lines;
        for (const fontfix::Fix& fix : plan.fixes) lines << fontfix::Line(fix);
        if (!plan.rules.isEmpty() && !plan.unread.isEmpty()) lines << plan.unread;
        if (plan.rules.isEmpty() || !plan.unread.isEmpty()) {
            QMessageBox::information(window_, title, Joined(lines));
            return;
        }
        //: The question before the window writes the font rule. %1: what changes, a line per
        //: language and generic family ("Japanese sans-serif: A → B"); %2: the file.
        const QString question = M().Translate("Window", "Other programs would draw text as follows:\n\n%1\n\n"
                                                         "A rule of your own goes to %2. Write it?")
                                     .arg(Joined(lines), plan.file);
        if (QMessageBox::question(window_, title, question, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) !=
            QMessageBox::Yes) {
            return;
        }
        const fontfix::Written written = fontfix::Write(plan);
        lines.clear();
        bool fixed = written.read;
        for (const fontfix::Fix& fix : written.fixes) {
            lines << fontfix::Line(fix);
            fixed = fixed && fix.Fixed();
        }
        if (!written.read) {
            //: In the window, after writing the font rule. %1: the file.
            lines = QStringList{M().Translate("FixFonts", "the system's font configuration does not read %1: other programs do not see its rules")
                                    .arg(plan.file)};
        }
        //: In the window, after writing the font rule. %1: the file.
        lines << QString() << M().Translate("Window", "Written to %1; \"Undo Font Fix…\" in this menu removes it.").arg(plan.file);
        if (fixed) {
            QMessageBox::information(window_, title, Joined(lines));
        } else {
            QMessageBox::warning(window_, title, Joined(lines));
        }
        Update(written.choices);
        return;
    } catch (const fontfix::FixError& e) {
        QMessageBox::warning(window_, title, QString::fromUtf8(e.what()));
    }
    Update();
}

void FixFontsMenu::Undo() {
    //: The title of the window's confirmation and result boxes of undoing the font fix.
    const QString title = M().Translate("Window", "Undo Font Fix");
    const QString file = fontfix::UserRuleFile();
    //: The question before the window removes its font rule. %1: the file.
    if (QMessageBox::question(window_, title, M().Translate("Window", "Remove %1, the rule written to fix fonts for other programs?").arg(file),
                              QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) != QMessageBox::Yes) {
        return;
    }
    try {
        fontfix::Undo();
        QStringList lines{M().Translate("FixFonts", "Removed %1.").arg(file), QString()};
        lines << M().Translate("FixFonts", "Other programs now choose:");
        const QList<fonts::DesktopChoice> now = fontfix::ChoicesNow(ProgramSample());
        for (const fonts::DesktopChoice& choice : now) lines << report::Lines(choice).value(0);
        QMessageBox::information(window_, title, Joined(lines));
        Update(now);
        return;
    } catch (const fontfix::FixError& e) {
        QMessageBox::warning(window_, title, QString::fromUtf8(e.what()));
    }
    Update();
}

}  // namespace pf::qt
