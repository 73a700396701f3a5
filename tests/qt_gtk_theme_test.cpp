// The desktop's theme through Qt's GTK platform theme, as on GNOME: a real X display (the test
// runs under xvfb-run) and an XSETTINGS manager (xsettingsd) in place of the desktop's settings
// daemon. A dark GTK theme draws the window dark and readable; when the desktop switches its
// theme while the program runs, the theme manager hears of it and the form follows. Built twice:
// with the program's manifest, and with one that does not ask for visual styles, where the
// window keeps the classic style and the theme manager leaves it alone. Each build says which
// it is (PF_EXPECT_VISUAL_STYLES), and the program must find the same in its manifest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QWindow>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "Readability.h"
#include "Unit1.h"
#include "qt/QtBackend.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// An XSETTINGS manager for screen 0 of $DISPLAY, serving one theme name, until destroyed.
class XSettingsManager {
public:
    explicit XSettingsManager(const std::string& themeName) : config_(fs::temp_directory_path() / ("pf-xsettingsd-" + std::to_string(getpid()) + ".conf")) {
        Write(themeName);
        const std::string path = config_.string();
        char* argv[] = {const_cast<char*>("xsettingsd"), const_cast<char*>("-c"), const_cast<char*>(path.c_str()), nullptr};
        if (posix_spawnp(&pid_, "xsettingsd", nullptr, nullptr, argv, environ) != 0) {
            pid_ = 0;
            throw std::runtime_error("xsettingsd cannot be started (is it installed?)");
        }
        if (!WaitForSelectionOwner()) throw std::runtime_error("xsettingsd did not take the XSETTINGS selection");
    }
    ~XSettingsManager() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        fs::remove(config_);
    }
    // Serves another theme name and tells the clients, as a settings daemon does.
    void SetThemeName(const std::string& themeName) {
        Write(themeName);
        kill(pid_, SIGHUP);
    }

private:
    void Write(const std::string& themeName) { std::ofstream(config_) << "Net/ThemeName \"" << themeName << "\"\n"; }

    static bool WaitForSelectionOwner() {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        bool owned = false;
        if (!xcb_connection_has_error(connection)) {
            const char name[] = "_XSETTINGS_S0";
            auto* atom = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
            for (int i = 0; atom && i < 100 && !owned; ++i) {
                auto* owner = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
                owned = owner && owner->owner != XCB_NONE;
                free(owner);
                if (!owned) QThread::msleep(50);
            }
            free(atom);
        }
        xcb_disconnect(connection);
        return owned;
    }

    fs::path config_;
    pid_t pid_ = 0;
};

// Counts the events of one type that an object receives.
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count;
        return false;
    }

private:
    QEvent::Type type_;
};

template <class Done>
bool ProcessEventsUntil(Done done, int milliseconds = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return done();
}

TEST(GtkTheme, ADarkDesktopDrawsTheFormDarkAndItFollowsASwitchWhileRunning) {
    // A GNOME session as far as Qt can tell, its theme from the settings daemon alone.
    setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    unsetenv("GTK_THEME");
    unsetenv("QT_QPA_PLATFORMTHEME");
    unsetenv("QT_STYLE_OVERRIDE");
    unsetenv("QT_QPA_PLATFORM");
    XSettingsManager settings("Adwaita-dark");

    pf::qt::QtBackend backend("qt_gtk_theme_tests");
    pf::SetBackend(&backend);
    Application = new TApplication(nullptr);
    Application->Initialize();
    const bool visualStyles = PF_EXPECT_VISUAL_STYLES;
    ASSERT_EQ(backend.VisualStyles(), visualStyles) << "visual styles as the program read its manifest";
    if (!visualStyles) {
        EXPECT_EQ(QApplication::style()->name(), "windows");
    }
    Application->CreateForm(Form1);
    Form1->Show();
    QMainWindow* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() == "Form1") window = qobject_cast<QMainWindow*>(w);
    }
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return window->isVisible(); }));

    // Dark: only the GTK platform theme tells Qt so.
    EXPECT_LT(window->palette().color(QPalette::Window).lightness(), 96)
        << window->palette().color(QPalette::Window).name().toStdString();
    EXPECT_EQ(pf::test::Unreadable(*window), "");

    int changes = 0;
    Form1->ThemeManager1->OnThemeChange = [&](TObject*) { ++changes; };
    // The switch has arrived once Qt has told the window of a new theme and the backend has told
    // its theme listeners: this one, added after the form's theme manager, is told after it.
    // (Qt's palette is no proof: under Qt 6.4's GTK platform theme it keeps the colours it started with.)
    EventCounter themeEvents(window->windowHandle(), QEvent::ThemeChange);
    int told = 0;
    backend.AddThemeListener(&told, [&] { ++told; });
    const QPalette before = window->palette();
    settings.SetThemeName("Adwaita");
    ASSERT_TRUE(ProcessEventsUntil([&] { return themeEvents.count > 0 && told > 0; }))
        << "the theme switch never reached the program: " << themeEvents.count << " theme event(s) from Qt, theme listeners told "
        << told << " time(s)";
    QApplication::processEvents();
    if (visualStyles) {
        EXPECT_GT(changes, 0) << "the theme manager did not report the switch";
        // Whatever colours the desktop gives now, the form wears them.
        const QPalette now = QApplication::palette();
        EXPECT_EQ(window->palette().color(QPalette::Window), now.color(QPalette::Button));  // clBtnFace
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            EXPECT_EQ(button->palette().color(QPalette::Button), now.color(QPalette::Button)) << button->text().toStdString();
        }
    } else {
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(window->palette(), before);
        EXPECT_EQ(QApplication::style()->name(), "windows");
    }
    EXPECT_EQ(pf::test::Unreadable(*window), "");

    backend.RemoveThemeListener(&told);
    delete Application;
    Application = nullptr;
    Form1 = nullptr;
    pf::SetBackend(nullptr);
}

}  // namespace
