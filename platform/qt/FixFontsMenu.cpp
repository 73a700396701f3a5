#include "qt/FixFontsMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "fontfix/Outcome.h"
#include "l10n/Translations.h"
#include "qt/ProgramSample.h"
#include "report/Report.h"

namespace pf::qt {
namespace {

const l10n::Catalogue& M() { return l10n::Messages(); }

// Lines for a box, what came from outside in them (faces' names, paths) as the terminal shows it.
QString Joined(const QStringList& lines) { return report::Printable(lines.join(QLatin1Char('\n'))); }

QString RemoveQuestion(const QString& file) {
    //: The question before the window removes its font rule. %1: the file.
    return M().Translate("Window", "Remove %1, the rule written to fix fonts for other programs?").arg(file);
}

// Lines for the user to read, in a box of a message box's look. A message box grows with its
// text, and an undo's lines (every choice, with its cause) run taller than many screens, its
// button below the edge: they scroll here instead, at most two thirds of the screen high, and
// can be selected and copied.
void ShowLines(QWidget* parent, const QString& title, const QString& lines, QStyle::StandardPixmap kind) {
    QDialog box(parent);
    box.setWindowTitle(title);
    auto* icon = new QLabel(&box);
    const int iconSize = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(box.style()->standardIcon(kind, nullptr, &box).pixmap(iconSize));
    auto* text = new QTextEdit(&box);
    text->setReadOnly(true);
    text->setPlainText(lines);
    text->setFrameShape(QFrame::NoFrame);
    text->viewport()->setAutoFillBackground(false);
    // As wide as the command's lines on a terminal, and as high as they are wrapped to it.
    const int width = text->fontMetrics().averageCharWidth() * 80;
    text->setLineWrapMode(QTextEdit::FixedPixelWidth);
    text->setLineWrapColumnOrWidth(width);
    QTextDocument wrapped;
    wrapped.setDefaultFont(text->font());
    wrapped.setPlainText(lines);
    wrapped.setTextWidth(width);
    const int screen = box.screen()->availableGeometry().height();
    text->setMinimumSize(width + text->verticalScrollBar()->sizeHint().width(),
                         std::min(int(std::ceil(wrapped.size().height())), screen * 2 / 3));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(&box);
    layout->addLayout(row);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    box.exec();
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
    fix_->setVisible(std::any_of(now.begin(), now.end(), [](const fonts::DesktopChoice& c) { return fonts::Flagged(c); }));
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
    const bool warn = outcome.status == Status::NotAllFixed || outcome.status == Status::Failed;
    ShowLines(window_, title, Joined(lines), warn ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation);
    if (outcome.now) {
        Update(*outcome.now);
    } else {
        Update();
    }
}

}  // namespace pf::qt
