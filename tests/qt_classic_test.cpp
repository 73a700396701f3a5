// A program whose manifest does not ask for visual styles draws in the classic style, and its
// theme manager leaves the controls alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QStyle>

#include <cstdlib>

#include "Unit1.h"
#include "qt/QtBackend.h"

TEST(ClassicStyle, WithoutTheCommonControlsDependency) {
    // Both variables must be set before the QApplication exists, since Qt chooses its platform
    // plugin when that is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("FONTCONFIG_FILE", PF_TEST_FONTS_CONF, 1);
    pf::qt::QtBackend backend("qt_classic_tests");
    pf::SetBackend(&backend);
    Application = new TApplication(nullptr);
    Application->Initialize();
    EXPECT_FALSE(backend.VisualStyles());
    EXPECT_EQ(QApplication::style()->name(), "windows");

    Application->CreateForm(Form1);
    Form1->Show();
    QPushButton* first = nullptr;
    // The form's window is known only by its title here; any push button inside it will do.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() == "Form1") first = w->findChild<QPushButton*>();
    }
    ASSERT_NE(first, nullptr);
    // A new application palette stands in for a theme change. Once the events are processed, the
    // button must still have the colour read here.
    const QColor before = first->palette().color(QPalette::Button);
    QPalette changed = QApplication::palette();
    changed.setColor(QPalette::Button, QColor(1, 2, 3));
    QApplication::setPalette(changed);
    QApplication::processEvents();
    EXPECT_EQ(first->palette().color(QPalette::Button), before);

    // The application owns the form and destroys it, so Form1 is only reset. The backend is
    // uninstalled last, while it is still in scope.
    delete Application;
    Application = nullptr;
    Form1 = nullptr;
    pf::SetBackend(nullptr);
}
