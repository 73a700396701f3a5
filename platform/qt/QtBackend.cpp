#include "qt/QtBackend.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstdio>

#include "controls/Forms.h"
#include "controls/StdCtrls.h"
#include "fontfix/FontFix.h"
#include "l10n/Translations.h"
#include "qt/AppIcon.h"
#include "qt/CaptionAnalysis.h"
#include "qt/DisplayCheck.h"
#include "qt/FontConfig.h"
#include "qt/FixFontsMenu.h"
#include "qt/FontReport.h"
#include "qt/Manifest.h"
#include "qt/Picture.h"
#include "qt/ProgramSample.h"
#include "qt/SignalCloser.h"
#include "qt/WindowReport.h"
#include "qt/StartupProbe.h"
#include "system/Resources.h"
#include "system/CodePage.h"

namespace pf::qt {
namespace {

QString ToQString(const WideString& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Catches what escapes a handler inside Qt's own dispatch, as a last line behind Dispatch.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            if (Application) Application->HandleException();
            return false;
        }
    }
};

// The application palette with every role set, so that a widget given it keeps its look when
// the desktop's colours change, until it is told to take them on (RefreshTheme). All widgets
// share one copy per application palette: styles cache what they draw by palette.
const QPalette& PinnedPalette() {
    static QPalette pinned;
    static qint64 source = -1;
    const QPalette app = QApplication::palette();
    if (app.cacheKey() != source) {
        pinned = QPalette();
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = static_cast<QPalette::ColorGroup>(group);
                const auto r = static_cast<QPalette::ColorRole>(role);
                pinned.setBrush(g, r, app.brush(g, r));
            }
        }
        source = app.cacheKey();
    }
    return pinned;
}

// Sets a colour role of a widget's palette only when it differs, so the palette stays shared.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    if (widget.palette().color(role) == color) return;
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

// The common part of every native window: a widget the control's state is mirrored to.
template <class W>
class WidgetWindow : public NativeWindow {
public:
    explicit WidgetWindow(W* widget) : widget_(widget) { widget->setPalette(PinnedPalette()); }
    ~WidgetWindow() override { delete widget_.data(); }

    void SetText(const WideString& text) override {
        text_ = text;
        ApplyText(ToQString(text));
    }
    WideString Text() const override { return text_; }
    void SetFont(const TFont& font) override {
        widget_->setFont(ToQFont(font));
        const QColor color = ToQColor(font.Color());
        SetPaletteColor(*widget_, QPalette::WindowText, color);
        SetPaletteColor(*widget_, QPalette::ButtonText, color);
    }
    void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    void Hide() override { widget_->hide(); }
    void RefreshTheme() override {
        widget_->setPalette(PinnedPalette());
        widget_->style()->unpolish(widget_.data());
        widget_->style()->polish(widget_.data());
        widget_->update();
    }
    W* widget() const { return widget_.data(); }

protected:
    virtual void ApplyText(const QString& text) = 0;
    QPointer<W> widget_;
    WideString text_;
};

class FormWidget : public QMainWindow {
public:
    explicit FormWidget(TForm& form) : form_(form) {
        setCentralWidget(new QWidget(this));
        setAutoFillBackground(true);
    }
    void Detach() { detached_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (!detached_) Dispatch([this] { form_.Close(); });
    }

private:
    TForm& form_;
    bool detached_ = false;
};

class FormWindow : public WidgetWindow<FormWidget> {
public:
    // Ctrl+C, whichever control has the focus, and "Copy report" in each button's context menu
    // put the whole window's report on the clipboard, as plain text for a bug report; "Copy
    // picture" beside it, the window's picture (Picture.h) as an image; the same menu offers the
    // font rule of --fix-fonts and its undo where they apply (FixFontsMenu.h). The menu bar stays
    // as the form describes it. Both copies take other programs' runs, and what no installed face
    // covers, from the program's own report, if given.
    FormWindow(TForm& form, const QtBackend::OwnReportSource& own)
        : WidgetWindow(new FormWidget(form)),
          //: The item of each button's context menu that copies the whole window's report.
          copyReport_(new QAction(l10n::Messages().Translate("Window", "Copy report"), widget_)),
          //: The item of each button's context menu that copies a picture of the window, with
          //: what draws each line, as an image.
          copyPicture_(new QAction(l10n::Messages().Translate("Window", "Copy picture"), widget_)),
          fixFonts_(new FixFontsMenu(widget_)) {
        copyReport_->setShortcut(QKeySequence::Copy);
        copyReport_->setShortcutContext(Qt::WindowShortcut);
        widget_->addAction(copyReport_);
        const auto whole = [widget = widget_.data(), own] {
            report::Report report = WindowReport(widget);  // of the process's one locale
            if (own && !report.locales.isEmpty()) {
                const report::LocaleReport part = own();
                report.locales.front().runs = part.runs;
                report.locales.front().uncovered = part.uncovered;
            }
            fontfix::FixJudge judge(ProgramSample());
            for (report::LocaleReport& locale : report.locales) judge.Judge(locale);
            return report;
        };
        QObject::connect(copyReport_, &QAction::triggered, [whole] { QGuiApplication::clipboard()->setText(report::Text(whole())); });
        QObject::connect(copyPicture_, &QAction::triggered, [widget = widget_.data(), whole] {
            const report::Report report = whole();
            if (report.locales.isEmpty()) return;
            QGuiApplication::clipboard()->setImage(Tile(report.locales.front(), {widget->grab().toImage()}));
        });
    }
    ~FormWindow() override {
        if (widget_) widget_->Detach();
    }

    void SetBounds(int left, int top, int width, int height) override {
        bounds_ = QRect(left, top, width, height);
        Place(bounds_);
    }
    void SetColor(TColor color) override { SetPaletteColor(*widget_, QPalette::Window, ToQColor(color)); }
    void Show(ShowCommand command) override {
        if (command != ShowCommand::Hide && !opened_) {
            opened_ = true;
            PlaceOnScreen();
        }
        switch (command) {
            case ShowCommand::Hide: widget_->hide(); break;
            case ShowCommand::Minimized: widget_->showMinimized(); break;
            case ShowCommand::Maximized: widget_->showMaximized(); break;
            case ShowCommand::Normal: widget_->showNormal(); break;
        }
    }
    QWidget* client() const { return widget_->centralWidget(); }
    QAction* copyReport() const { return copyReport_; }
    QAction* copyPicture() const { return copyPicture_; }
    FixFontsMenu* fixFonts() const { return fixFonts_; }

private:
    void ApplyText(const QString& text) override { widget_->setWindowTitle(text); }

    // Outer bounds to the Qt window: the frame is the window manager's, outside it.
    void Place(const QRect& outer) {
        widget_->move(outer.topLeft());
        widget_->resize(std::max(outer.width() - 2 * kFrameWidth, 1),
                        std::max(outer.height() - 2 * kFrameWidth - kCaptionHeight, 1));
    }

    // The window opens wholly inside the available area of its screen. On Wayland the
    // compositor places windows, so there only the size is ours to fit.
    void PlaceOnScreen() {
        const QScreen* screen = widget_->screen();
        if (!screen) return;
        QRect fitted = FitInside(bounds_, screen->availableGeometry());
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) fitted.moveTopLeft(bounds_.topLeft());
        if (fitted != bounds_) Place(fitted);
    }

    QAction* copyReport_;     // a child of the window
    QAction* copyPicture_;    // likewise
    FixFontsMenu* fixFonts_;  // likewise
    QRect bounds_;
    bool opened_ = false;
};

// Qt keeps one accessible object per menu action, naming the menu it was first shown in; the
// context menu of Qt::ActionsContextMenu is made anew and deleted at each showing, so from its
// second showing on a screen reader found its items gone. Before each showing, the objects of
// the widget's actions are let go, and the new menu makes its own.
class FreshMenuItems : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) {
            for (QAction* action : static_cast<QWidget*>(watched)->actions()) {
                if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action))
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

class ButtonWindow : public WidgetWindow<QPushButton> {
public:
    ButtonWindow(FormWindow& form, TButton& button)
        : WidgetWindow(new QPushButton(form.client())),
          report_(new FontReport(widget_, ToQString(Widen(button.Name())), ToQString(Widen(button.ClassName())),
                                 ToQString(button.FormCaption()))) {
        widget_->setContextMenuPolicy(Qt::ActionsContextMenu);
        widget_->addAction(form.copyReport());
        widget_->addAction(form.copyPicture());
        widget_->addActions({form.fixFonts()->fix(), form.fixFonts()->undo()});
        widget_->installEventFilter(new FreshMenuItems(widget_));
        widget_->installEventFilter(form.fixFonts());
        QObject::connect(widget_.data(), &QPushButton::clicked, [&button] { Dispatch([&button] { button.Click(); }); });
    }
    void SetText(const WideString& text) override {
        WidgetWindow::SetText(text);
        report_->CaptionChanged(std::nullopt);
    }
    void SetTextA(const AnsiString& text) override {
        WidgetWindow::SetText(Widen(text));
        report_->CaptionChanged(NarrowOrigin(text));
    }
    void SetBounds(int left, int top, int width, int height) override { widget_->setGeometry(left, top, width, height); }
    void SetColor(TColor) override {}
    void Show(ShowCommand command) override { widget_->setVisible(command != ShowCommand::Hide); }

private:
    void ApplyText(const QString& text) override {
        widget_->setText(text);
        widget_->setAccessibleName(WithoutMnemonics(text));
    }
    FontReport* report_;  // a child of the button
};

// Tells the backend when the desktop's colours or style change. The application hears of a new
// palette or style; a new theme (the GTK platform theme's report of a switch of GTK theme, for
// one) reaches each top-level window instead. One change may come as several of these: the
// backend hears of it once, after they have all been delivered.
class ThemeWatcher : public QObject {
public:
    explicit ThemeWatcher(std::function<void()> changed) : changed_(std::move(changed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool forApplication = watched == qApp && (type == QEvent::ApplicationPaletteChange ||
                                                        type == QEvent::StyleChange || type == QEvent::ThemeChange);
        const bool forWindow = type == QEvent::ThemeChange && watched->isWindowType();
        if ((forApplication || forWindow) && !pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    pending_ = false;
                    Dispatch(changed_);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> changed_;
    bool pending_ = false;
};

}  // namespace

void Dispatch(const std::function<void()>& call) noexcept {
    try {
        call();
    } catch (...) {
        if (Application) Application->HandleException();
    }
}

QFont ToQFont(const TFont& font) {
    QFont result(ToQString(Widen(font.Name())));
    result.setPixelSize(std::max(1, font.Height() < 0 ? -font.Height() : font.Height()));
    result.setBold(font.Style().Contains(TFontStyle::fsBold));
    result.setItalic(font.Style().Contains(TFontStyle::fsItalic));
    result.setUnderline(font.Style().Contains(TFontStyle::fsUnderline));
    result.setStrikeOut(font.Style().Contains(TFontStyle::fsStrikeOut));
    return result;
}

QColor ToQColor(TColor color) {
    auto value = static_cast<std::uint32_t>(color);
    if ((value & 0xFF000000u) == 0xFF000000u) {
        const QPalette palette = QApplication::palette();
        switch (color) {
            case TColor::clWindow: return palette.color(QPalette::Base);
            case TColor::clWindowText: return palette.color(QPalette::WindowText);
            case TColor::clBtnFace: return palette.color(QPalette::Button);
            case TColor::clBtnText: return palette.color(QPalette::ButtonText);
            default: return palette.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QRect FitInside(const QRect& bounds, const QRect& area) {
    if (area.isEmpty()) return bounds;
    const QSize size = bounds.size().boundedTo(area.size());
    return {QPoint(std::clamp(bounds.left(), area.left(), area.left() + area.width() - size.width()),
                   std::clamp(bounds.top(), area.top(), area.top() + area.height() - size.height())),
            size};
}

QtBackend::QtBackend(std::string programName) : programName_(std::move(programName)) {
    argv_[0] = programName_.data();
}

QtBackend::~QtBackend() {
    if (app_) app_->removeEventFilter(watcher_.get());
    // The notifier goes before the application object; the handlers stay until the end, so a
    // signal while the program tears down changes nothing.
    if (signalCloser_) signalCloser_->StopListening();
    app_.reset();
}

void QtBackend::Initialize() {
    if (app_) return;
    // Qt ends the process when it cannot reach the display; find out first and say so, and start
    // Qt on the platform found (through our own arguments: the command line is never passed on).
    DisplayCheck::Choice display = DisplayCheck::Choose();
    platform_ = display.platform;
    argv_[argc_++] = platformOption_.data();
    argv_[argc_++] = platform_.data();
    // As a loader does, refuse to start with a broken manifest.
    visualStyles_ = ReadManifest(TryFindResource(ResType::Manifest, 1)).visualStyles;
    LoadFontConfiguration();
    app_ = std::make_unique<GuardedApplication>(argc_, argv_);
    display.connection.reset();  // Qt has its own connection now
    StartupProbe::Mark("qapp");
    app_->setQuitOnLastWindowClosed(false);
    // Qt's own words (the error box's buttons, the names of keys) in the messages' language.
    l10n::InstallTranslations();
    // Visual styles: the style Qt picks for the desktop, following the user's settings.
    // Without them, the classic look.
    if (!visualStyles_) QApplication::setStyle(QStringLiteral("Windows"));
    if (auto icon = LoadAppIcon("MAINICON")) QApplication::setWindowIcon(*icon);
    watcher_ = std::make_unique<ThemeWatcher>([this] { NotifyThemeChanged(); });
    app_->installEventFilter(watcher_.get());
    StartupProbe::InstallIfRequested();
    if (signalCloser_) signalCloser_->Listen();
}

void QtBackend::CloseOnSignals(bool on) {
    if (!on) {
        signalCloser_.reset();
        return;
    }
    if (!signalCloser_) signalCloser_ = std::make_unique<SignalCloser>([this] { CloseForSignal(); });
    if (app_) signalCloser_->Listen();
}

void QtBackend::CloseForSignal() {
    // The error box (or any other modal window) first, as its close button would close it;
    // its event loop ends once this returns.
    const QWidget* closed = nullptr;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == closed || !modal->close()) break;
        closed = modal;
    }
    Dispatch([] {
        if (Application && Application->MainForm()) Application->MainForm()->Close();
    });
}

QWidget* QtBackend::WidgetOf(NativeWindow& window) {
    auto* form = dynamic_cast<FormWindow*>(&window);
    return form ? form->widget() : nullptr;
}

std::unique_ptr<NativeWindow> QtBackend::CreateFormWindow(TForm& form) { return std::make_unique<FormWindow>(form, ownReport_); }

std::unique_ptr<NativeWindow> QtBackend::CreateButton(NativeWindow& parent, TButton& button) {
    return std::make_unique<ButtonWindow>(static_cast<FormWindow&>(parent), button);
}

void QtBackend::SetMainMenu(NativeWindow& form, TMainMenu* menu) {
    FormWidget* widget = static_cast<FormWindow&>(form).widget();
    if (!menu) {
        widget->setMenuBar(nullptr);
        return;
    }
    QMenuBar* bar = widget->menuBar();
    bar->setNativeMenuBar(false);
    // An empty bar keeps the height of a bar with items, as a menu bar does.
    bar->setMinimumHeight(bar->fontMetrics().height() + 2 * bar->style()->pixelMetric(QStyle::PM_MenuBarVMargin) +
                          2 * bar->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth) + 4);
}

void QtBackend::Run() {
    if (!app_) return;
    StartupProbe::Mark("shown");
    app_->exec();
}

void QtBackend::Terminate() {
    if (app_) app_->quit();
}

void QtBackend::ShowError(const AnsiString& title, const AnsiString& message) {
    std::string text = WideToUtf8(Widen(message));
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    if (!app_) return;  // no window system: standard error is all there is
    QMessageBox box(QMessageBox::Critical, ToQString(Widen(title)), ToQString(Widen(message)), QMessageBox::Ok);
    // A close request means OK. Said outright, so that it never depends on the box working
    // out its escape button while it shows (until then it refuses every close).
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace pf::qt
