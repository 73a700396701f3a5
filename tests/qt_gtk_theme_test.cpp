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
#include <QLibraryInfo>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QVersionNumber>
#include <QWindow>

#include <cstdlib>

#include "Readability.h"
#include "Unit1.h"
#include "XSettings.h"
#include "qt/DarkPalette.h"
#include "qt/QtBackend.h"

namespace {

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
    pf::test::XSettingsManager settings("Adwaita-dark");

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
    // Unfocused, Qt 6.4's GTK theme keeps the same colours; from Qt 6.5 on it takes GTK's own
    // backdrop colours, in which Adwaita-dark dims a window's text on purpose, as GTK programs'.
    if (QLibraryInfo::version() >= QVersionNumber(6, 5)) {
        EXPECT_EQ(window->palette().color(QPalette::Inactive, QPalette::WindowText).name().toStdString(), "#919190");
        EXPECT_EQ(pf::test::Unreadable(*window, QPalette::Inactive), "the window: #919190 on #323232, contrast 4.064197\n");
    } else {
        EXPECT_EQ(pf::test::Unreadable(*window, QPalette::Inactive), "");
    }
    // The colours the picture draws a dark window in, offscreen, are the ones the desktop gives.
    const QPalette desktop = QApplication::palette(), dark = pf::qt::DarkPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            if (r == QPalette::NoRole) continue;
            EXPECT_EQ(dark.color(g, r).name(QColor::HexArgb).toStdString(), desktop.color(g, r).name(QColor::HexArgb).toStdString())
                << "group " << group << ", role " << role;
        }
    }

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
