#include "qt/FontReport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "qt/CaptionAnalysis.h"

namespace pf::qt {
using namespace pf::report;
namespace {

// With PF_PRINT_FONT_REPORTS set, every report is also written to standard output as it is
// worked out, for tools that picture or compare the window: "caption<TAB>report", one line
// each, a line break inside the report written as "\n".
void Print(const ButtonReport& report) {
    static const bool requested = std::getenv("PF_PRINT_FONT_REPORTS") != nullptr;
    if (!requested) return;
    std::printf("%s\t%s\n", report.caption.toUtf8().constData(), Lines(report).join(QStringLiteral("\\n")).toUtf8().constData());
    std::fflush(stdout);
}

// The accessible object of a push button of a form, as Qt's own, but its description is the
// button's report, made when an assistive technology first asks for it if that is before the
// window has painted. Qt makes accessible objects early for itself (a caption change announces
// itself through one, and that may come before the button has its report), so the report is
// looked for and made when the description is read, not when the object is made.
class ReportedButton : public QAccessibleWidget {
public:
    explicit ReportedButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            if (FontReport* report = ReportOf(button())) report->Current();
        }
        if (t == QAccessible::Name && button()->accessibleName().isEmpty()) return WithoutMnemonics(button()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (!button()->isEnabled()) return;
        if (action == pressAction()) {
            button()->animateClick();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(object()); }
};

// Push buttons of a main window: those of forms (dialogs keep Qt's own buttons).
QAccessibleInterface* ReportedButtons(const QString&, QObject* object) {
    auto* button = qobject_cast<QPushButton*>(object);
    if (!button || !button->parentWidget() || !qobject_cast<QMainWindow*>(button->window())) return nullptr;
    return new ReportedButton(button);
}

}  // namespace

FontReport* ReportOf(const QObject* button) {
    for (QObject* child : button->children()) {
        if (auto* report = dynamic_cast<FontReport*>(child)) return report;
    }
    return nullptr;
}

FontReport::FontReport(QAbstractButton* button, QString name, QString className, QString formCaption)
    : QObject(button),
      button_(button),
      name_(std::move(name)),
      className_(std::move(className)),
      formCaption_(WithoutMnemonics(formCaption)) {
    static const bool installed = (QAccessible::installFactory(ReportedButtons), true);
    (void)installed;
    button->installEventFilter(this);
}

void FontReport::CaptionChanged(std::optional<CodePageUse> narrow) {
    narrow_ = std::move(narrow);
    Invalidate();
}

const ButtonReport& FontReport::Current() {
    if (stale_) Update();
    return report_;
}

void FontReport::Invalidate() {
    stale_ = true;
    if (!painted_ || posted_) return;
    posted_ = true;
    // Once the events waiting now are handled (the rest of the repaint that is putting the
    // window's first frame on screen among them), so that a burst of changes is reported once
    // and the window shows without waiting for its reports.
    QTimer::singleShot(0, this, [this] {
        posted_ = false;
        if (stale_) Update();
    });
}

bool FontReport::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_) return false;
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ThemeChange: Invalidate(); break;
        case QEvent::Paint:
            if (!painted_) {
                painted_ = true;
                Invalidate();
            }
            break;
        case QEvent::ToolTip:
            if (stale_) Update();
            break;
        default: break;
    }
    return false;
}

void FontReport::Update() {
    stale_ = false;
    report_ = AnalyzeCaption(button_->text(), button_->font());
    report_.name = name_;
    report_.className = className_;
    report_.formCaption = formCaption_;
    report_.narrow = narrow_;
    Print(report_);
    // By code point: a tooltip has no room for names, and naming brings ICU's data in (Naming).
    const QString text = Lines(report_, l10n::Messages(), Naming::ByCodePoint).join(QLatin1Char('\n'));
    if (button_->toolTip() != text) button_->setToolTip(text);
    if (button_->accessibleDescription() != text) button_->setAccessibleDescription(text);
}

}  // namespace pf::qt
