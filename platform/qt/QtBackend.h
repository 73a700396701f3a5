#pragma once
// Native windows on Qt Widgets: the controls' backend. The layer's other Qt code (report/, fonts/,
// fontfix/, cli/) uses Qt Core alone, or Qt Widgets only to make a window offscreen (cli/).
#include <functional>
#include <memory>
#include <string>

#include "controls/Backend.h"
#include "report/Report.h"

class QApplication;
class QObject;
class QFont;
class QColor;
class QRect;
class QWidget;

namespace pf::qt {

// Frame metrics of our own: a form's Width and Height are its outer size, as drawn by a window
// manager with a 4-pixel sizing frame and a 23-pixel caption bar, so the Qt window (the client
// area together with the menu bar) gets Width - 8 by Height - 31 logical pixels.
inline constexpr int kFrameWidth = 4;
inline constexpr int kCaptionHeight = 23;

class SignalCloser;

class QtBackend : public Backend {
public:
    // programName is what Qt sees as argv[0]; the command line is never passed on.
    explicit QtBackend(std::string programName);
    ~QtBackend() override;

    // While on, SIGTERM, SIGINT and SIGHUP close the error box if one is up, and the main form
    // as the user's close does, from the next event loop that runs (see SignalCloser). The
    // process entry turns it on before anything else; off gives the signals back.
    void CloseOnSignals(bool on);

    void Initialize() override;
    std::unique_ptr<NativeWindow> CreateFormWindow(TForm& form) override;
    std::unique_ptr<NativeWindow> CreateButton(NativeWindow& parent, TButton& button) override;
    void SetMainMenu(NativeWindow& form, TMainMenu* menu) override;
    void Run() override;
    void Terminate() override;
    void ShowError(const AnsiString& title, const AnsiString& message) override;
    bool VisualStyles() const override { return visualStyles_; }

    // The Qt widget of a form's native window; nullptr for any other window.
    static QWidget* WidgetOf(NativeWindow& window);

    // Where the window's copied report and picture take what other programs draw the sample
    // in, run by run (ProgramRunsOf, WindowReport.h), and what no installed face covers with the
    // packages that would, when they are copied: the part of the program's own report of the
    // window's locale. Pango is never loaded where a window is shown, so the process entry gives
    // a source that asks a process of its own.
    // Without one (a test's window) they leave both out. For the forms made after it.
    using OwnReportSource = std::function<report::LocaleReport()>;
    void SetOwnReportSource(OwnReportSource source) { ownReport_ = std::move(source); }

private:
    void CloseForSignal();

    std::string programName_;
    OwnReportSource ownReport_;
    bool visualStyles_ = false;
    std::unique_ptr<SignalCloser> signalCloser_;
    std::unique_ptr<QObject> watcher_;
    std::string platformOption_ = "-platform";
    std::string platform_;
    int argc_ = 1;
    char* argv_[4] = {nullptr, nullptr, nullptr, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Runs a call from Qt into the layer; an exception is shown in the error box and goes no
// further, so none ever crosses Qt's event dispatch.
void Dispatch(const std::function<void()>& call) noexcept;

// The Qt font for a platform font: family widened through the ANSI code page, negative
// heights as pixel sizes.
QFont ToQFont(const TFont& font);
QColor ToQColor(TColor color);

// A window's outer rectangle moved inside area, and made smaller only where it is larger than
// area; a rectangle already inside is kept as it is.
QRect FitInside(const QRect& bounds, const QRect& area);

}  // namespace pf::qt
