// The desktop's theme through Qt's GTK platform theme, as on GNOME: a real X display (the test
// runs under xvfb-run) and an XSETTINGS manager (xsettingsd) in place of the desktop's settings
// daemon. A dark GTK theme draws the window dark and readable; when the desktop switches its
// theme while the program runs, the theme manager hears of it and the form follows. Built twice:
// with the program's manifest, and with one that does not ask for visual styles, where the
// window keeps the classic style and the theme manager leaves it alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QThread>

#include <cstdlib>

#include "Readability.h"
#include "Unit1.h"
#include "XSettings.h"
#include "qt/DarkPalette.h"
#include "qt/QtBackend.h"

namespace {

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
    const bool visualStyles = backend.VisualStyles();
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
    // The colours the picture draws a dark window in, offscreen, are the ones the desktop gives.
    const QPalette desktop = QApplication::palette(), dark = pf::qt::DarkPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            if (r == QPalette::NoRole) continue;
            EXPECT_EQ(dark.color(g, r).name(QColor::HexArgb), desktop.color(g, r).name(QColor::HexArgb))
                << "group " << group << ", role " << role;
        }
    }

    int changes = 0;
    Form1->ThemeManager1->OnThemeChange = [&](TObject*) { ++changes; };
    const QPalette before = window->palette();
    settings.SetThemeName("Adwaita");
    if (visualStyles) {
        EXPECT_TRUE(ProcessEventsUntil([&] { return changes > 0; })) << "the theme switch was never reported";
        QApplication::processEvents();
        // Whatever colours the desktop gives now, the form wears them.
        const QPalette now = QApplication::palette();
        EXPECT_EQ(window->palette().color(QPalette::Window), now.color(QPalette::Button));  // clBtnFace
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            EXPECT_EQ(button->palette().color(QPalette::Button), now.color(QPalette::Button)) << button->text().toStdString();
        }
    } else {
        ProcessEventsUntil([] { return false; }, 2000);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(window->palette(), before);
        EXPECT_EQ(QApplication::style()->name(), "windows");
    }
    EXPECT_EQ(pf::test::Unreadable(*window), "");

    delete Application;
    Application = nullptr;
    Form1 = nullptr;
    pf::SetBackend(nullptr);
}

}  // namespace
