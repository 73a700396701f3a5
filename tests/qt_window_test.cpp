// The real windows, in process, on Qt's offscreen platform: what each button shows, the fonts
// they ask for and get, the window's geometry and menu bar, and failures inside the event loop.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QGlyphRun>
#include <QTextLayout>
#include <QThread>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <cstdlib>

#include "ReportFacts.h"
#include "Unit1.h"
#include "qt/CaptionAnalysis.h"
#include "qt/FixFontsMenu.h"
#include "qt/FontReport.h"
#include "qt/Picture.h"
#include "qt/QtBackend.h"
#include "qt/WindowReport.h"
#include "system/CodePage.h"

// Failures show text, not the bytes of a QString.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using report_facts::Button;
using report_facts::CodePage;
using report_facts::Facts;

const QString kSample = QString::fromUtf8("한글 English 漢字 あずまんが");

// One application object and Qt backend for the whole run, as in the real program.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // A font setup of the tests' own: the packaged fonts, none of the user's.
        setenv("FONTCONFIG_FILE", PF_TEST_FONTS_CONF, 1);
        setenv("FC_LANG", "en", 1);  // and the fallback of an English locale, whatever the user's
        backend_ = std::make_unique<pf::qt::QtBackend>("qt_window_tests");
        pf::SetBackend(backend_.get());
        Application = new TApplication(nullptr);
        Application->SetTitle("qt_window_tests");
        Application->Initialize();
    }
    void TearDown() override {
        delete Application;
        Application = nullptr;
        pf::SetBackend(nullptr);
        backend_.reset();
    }

private:
    std::unique_ptr<pf::qt::QtBackend> backend_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Creates and shows the main form under a code page; destroys it afterwards.
class ShownForm {
public:
    explicit ShownForm(int codePage) {
        pf::SetAnsiCodePage(codePage);
        Application->CreateForm(form);
        form->Show();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible()) window = main;
        }
        if (window) buttons = window->centralWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    }
    // Lets the window paint, and what waits for that (the buttons' reports) catch up.
    static void Settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    ~ShownForm() {
        delete form;
        pf::SetAnsiCodePage(std::nullopt);
    }
    TForm1* form = nullptr;
    QMainWindow* window = nullptr;
    QList<QPushButton*> buttons;
};

struct CodePageCase {
    int codePage;
    const char* standardSample;  // what the standard button shows of the sample
    const char* gulim;           // the fifth Unicode button's font name as shown
};

class ButtonTexts : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(ButtonTexts, StandardThroughTheCodePageUnicodeExactly) {
    const CodePageCase& c = GetParam();
    ShownForm shown(c.codePage);
    ASSERT_NE(shown.window, nullptr);
    ASSERT_EQ(shown.buttons.size(), 6);
    const QString expected[] = {
        "TButton - " + QString::fromUtf8(c.standardSample) + "  (Tahoma)",
        "TTntButton - " + kSample + "  (Tahoma)",
        "TTntButton - " + kSample + "  (Arial)",
        "TTntButton - " + kSample + "  (MS UI Gothic)",
        "TTntButton - " + kSample + "  (MS Sans Serif)",
        "TTntButton - " + kSample + "  (" + QString::fromUtf8(c.gulim) + ")",
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(shown.buttons[i]->text(), expected[i]) << i;
        EXPECT_EQ(shown.buttons[i]->accessibleName(), expected[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(CodePages, ButtonTexts,
                         ::testing::Values(CodePageCase{1252, "?? English ?? ?????", "??"},
                                           CodePageCase{949, "한글 English 漢字 あずまんが", "굴림"},
                                           CodePageCase{932, "?? English 漢字 あずまんが", "??"}),
                         [](const auto& info) { return "cp" + std::to_string(info.param.codePage); });

TEST(Window, FontsAreRequestedByNameAndResolveToSuitableFamilies) {
    ShownForm shown(949);
    ASSERT_EQ(shown.buttons.size(), 6);
    struct {
        const char* requested;
        const char* resolved;
    } const fonts[] = {{"Tahoma", "DejaVu Sans"},          {"Tahoma", "DejaVu Sans"},
                       {"Arial", "Liberation Sans"},       {"MS UI Gothic", "Noto Sans CJK JP"},
                       {"MS Sans Serif", "Liberation Sans"}, {"굴림", "Noto Sans CJK KR"}};
    for (int i = 0; i < 6; ++i) {
        const QFont font = shown.buttons[i]->font();
        EXPECT_EQ(font.family(), QString::fromUtf8(fonts[i].requested)) << i;
        EXPECT_EQ(font.pixelSize(), 12) << i;
        EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(fonts[i].resolved)) << i;
    }
}

// Every character of every caption has a glyph, in the button's font or one it falls back to:
// no missing-glyph boxes for any of the four scripts.
TEST(Window, EveryCharacterHasAGlyph) {
    ShownForm shown(949);
    ASSERT_EQ(shown.buttons.size(), 6);
    for (QPushButton* button : shown.buttons) {
        QTextLayout layout(button->text(), button->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (quint32 index : run.glyphIndexes()) {
                EXPECT_NE(index, 0u) << "missing glyph in " << run.rawFont().familyName().toStdString() << " for "
                                     << button->text().toStdString();
                ++glyphs;
            }
        }
        EXPECT_GE(glyphs, button->text().size() - 10) << button->text().toStdString();  // spaces may have no glyph
    }
}

// A button's report as it is now, and what its tooltip and accessible description said of it just
// before: its lines, by code point (a tooltip has no room for characters' names).
struct Shown {
    pf::report::ButtonReport report;
    QString toolTip, description;
};
Shown ShownReport(QPushButton* button) {
    Shown shown{{}, button->toolTip(), button->accessibleDescription()};
    pf::qt::FontReport* report = pf::qt::ReportOf(button);
    if (report) shown.report = report->Current();
    EXPECT_NE(report, nullptr);
    return shown;
}
QString Said(const pf::report::ButtonReport& report) {
    return pf::report::Lines(report, pf::l10n::Messages(), pf::report::Naming::ByCodePoint).join(QLatin1Char('\n'));
}
// The facts of a button's report, once its tooltip and description have said that report.
std::string ShownFacts(QPushButton* button) {
    const Shown shown = ShownReport(button);
    EXPECT_EQ(shown.toolTip, Said(shown.report));
    EXPECT_EQ(shown.description, shown.toolTip);
    return Facts(shown.report);
}

// Each button tells what renders it, in its tooltip and its accessible description alike; the
// standard button adds the code page its narrow caption went through. (The reports per locale
// and font setup are pinned in font_report_test.cpp.)
TEST(FontReport, EveryButtonTellsTheFacesThatDrawItsCaption) {
    ShownForm shown(1252);
    ASSERT_EQ(shown.buttons.size(), 6);
    for (QPushButton* button : shown.buttons) EXPECT_TRUE(button->toolTip().isEmpty());  // not before it shows
    ShownForm::Settle();
    EXPECT_EQ(ShownFacts(shown.buttons[0]),
              Facts(Button{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 39, 39, ""}}, "", {}, CodePage{1252, "program", 9}}));
    EXPECT_EQ(ShownFacts(shown.buttons[3]),
              Facts(Button{"MS UI Gothic", "Noto Sans CJK JP", {{"Noto Sans CJK JP", "Regular", "ja", 48, 39, "한 글 漢 字 あ ず ま ん が"}}}));
    for (int i = 1; i < 6; ++i) {
        const Shown unicode = ShownReport(shown.buttons[i]);
        EXPECT_FALSE(unicode.report.narrow) << i;
        EXPECT_FALSE(unicode.toolTip.isEmpty()) << i;
        EXPECT_EQ(unicode.toolTip, Said(unicode.report)) << i;
        EXPECT_EQ(unicode.description, unicode.toolTip) << i;
    }
}

// An assistive technology may ask for a button before the window has painted: it reads the
// whole description all the same, from Qt's own button object, and only that button's report
// is made for it.
TEST(FontReport, AnAccessibilityClientAskingEarlyReadsTheWholeDescription) {
    ShownForm shown(1252);
    ASSERT_EQ(shown.buttons.size(), 6);
    QAccessibleInterface* gothic = QAccessible::queryAccessibleInterface(shown.buttons[3]);
    ASSERT_NE(gothic, nullptr);
    EXPECT_EQ(gothic->role(), QAccessible::Button);
    EXPECT_NE(gothic->actionInterface(), nullptr);  // it can still be pressed
    const QString description = gothic->text(QAccessible::Description);
    EXPECT_TRUE(shown.buttons[0]->toolTip().isEmpty());
    const Shown report = ShownReport(shown.buttons[3]);
    EXPECT_EQ(description, Said(report.report));
    EXPECT_EQ(Facts(report.report),
              Facts(Button{"MS UI Gothic", "Noto Sans CJK JP", {{"Noto Sans CJK JP", "Regular", "ja", 48, 39, "한 글 漢 字 あ ず ま ん が"}}}));
}

TEST(FontReport, FollowsTheCaptionTheFontAndTheStyle) {
    ShownForm shown(949);
    QPushButton* standard = shown.buttons[0];
    QPushButton* tahoma = shown.buttons[1];
    ShownForm::Settle();

    shown.form->TntButton1->SetCaption(u"Caption");
    // A tooltip asked for at once is already up to date.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), tahoma->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(tahoma, &help);
    EXPECT_EQ(ShownFacts(tahoma), Facts(Button{"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 7, 7, ""}}}));
    shown.form->Button1->SetCaption(AnsiString("\xC7\xD1?"));  // 한? in code page 949
    ShownForm::Settle();
    EXPECT_EQ(ShownFacts(standard),
              Facts(Button{"Tahoma", "DejaVu Sans", {{"Noto Sans CJK KR", "Regular", "ko", 1, 0, "한"}, {"DejaVu Sans", "Book", "", 1, 1, ""}},
                           "", {}, CodePage{949, "program", 1}}));

    shown.form->TntButton1->Font().SetName("Arial");
    ShownForm::Settle();
    EXPECT_EQ(ShownFacts(tahoma), Facts(Button{"Arial", "Liberation Sans", {{"Liberation Sans", "Regular", "", 7, 7, ""}}}));
    QFont font = tahoma->font();
    font.setFamily("MS UI Gothic");
    tahoma->setFont(font);  // however the font changes
    ShownForm::Settle();
    const std::string gothic = Facts(Button{"MS UI Gothic", "Noto Sans CJK JP", {{"Noto Sans CJK JP", "Regular", "ja", 7, 7, ""}}});
    EXPECT_EQ(ShownFacts(tahoma), gothic);

    tahoma->setToolTip("stale");
    QStyle* style = QStyleFactory::create("Fusion");
    tahoma->setStyle(style);
    ShownForm::Settle();
    EXPECT_EQ(ShownFacts(tahoma), gothic);
    tahoma->setStyle(nullptr);
    delete style;
    EXPECT_EQ(tahoma->text(), "Caption");  // the report never touches the caption
}

// What a screen reader speaks and the report counts is the caption as the button draws it: a
// mnemonic's '&' gone, a doubled one drawn once.
TEST(FontReport, TheCaptionAsShownKeepsADoubledAmpersand) {
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {{"&Save", "Save"},         {"Save && exit", "Save & exit"}, {"&&&x", "&x"},
                 {"a&&&&b", "a&&b"},        {"end&", "end&"},               {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(pf::qt::WithoutMnemonics(c.caption), c.shown) << c.caption;

    ShownForm shown(1252);
    shown.form->TntButton1->SetCaption(u"Fish && &Chips");
    EXPECT_EQ(shown.buttons[1]->text(), "Fish && &Chips");
    EXPECT_EQ(shown.buttons[1]->accessibleName(), "Fish & Chips");
}

// The report keeps each caption as the form gave it, before the program labelled it; the picture
// draws its sample from that, never from the labelled caption: whatever the caption, the same
// tile, and another form caption, another tile.
TEST(Picture, TheSampleIsTheCaptionTheFormGaveNotTheLabelledOne) {
    ShownForm shown(949);
    ShownForm::Settle();
    pf::report::LocaleReport locale = pf::qt::WindowReport(shown.window, false).locales.value(0);
    ASSERT_EQ(locale.buttons.size(), 6);
    for (const pf::report::ButtonReport& button : locale.buttons) EXPECT_EQ(button.formCaption, kSample) << button.name.toStdString();

    locale.desktop = {{"ko", "sans-serif", "Noto Sans CJK KR", "Regular", "ko", "lists", false, {}}};
    const QImage tile = pf::qt::Tile(locale, {});
    for (pf::report::ButtonReport& button : locale.buttons) button.caption = "TTntButton - x  (Tahoma)";
    EXPECT_EQ(pf::qt::Tile(locale, {}), tile);
    for (pf::report::ButtonReport& button : locale.buttons) button.formCaption = "x";
    EXPECT_NE(pf::qt::Tile(locale, {}), tile);
}

// What draws a caption: its faces in order of first appearance, each character once, and the
// characters no installed font has, which count for no face.
TEST(FontReport, CountsTheGlyphsOfTheCaptionAsShown) {
    QFont font("Tahoma");
    font.setPixelSize(12);
    const struct {
        const char* caption;
        Button facts;
    } cases[] = {
        {"&Save && exit", {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 11, 11, ""}}}},  // "Save & exit"
        {"", {"Tahoma", "DejaVu Sans", {}}},
        {"あa漢 あ", {"Tahoma", "DejaVu Sans", {{"Noto Sans CJK JP", "Regular", "ja", 3, 0, "あ 漢"}, {"DejaVu Sans", "Book", "", 2, 2, ""}}}},
        // one outside the BMP is one character, not two halves, and named once
        {"a\U00013000b\U00013000", {"Tahoma", "DejaVu Sans", {{"DejaVu Sans", "Book", "", 2, 2, ""}}, "\U00013000"}},
        {"\U00013000", {"Tahoma", "DejaVu Sans", {}, "\U00013000"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Facts(pf::qt::AnalyzeCaption(QString::fromUtf8(c.caption), font)), Facts(c.facts)) << c.caption;
}

// Ctrl+C, whichever control has the focus, and each button's context menu put the whole
// window's report on the clipboard; the menu bar stays empty.
TEST(FontReport, TheWholeWindowsReportIsCopied) {
    ShownForm shown(932);
    ShownForm::Settle();
    QAction* copy = nullptr;
    for (QAction* action : shown.window->actions())
        if (action->shortcut() == QKeySequence(QKeySequence::Copy)) copy = action;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "Copy report");
    EXPECT_EQ(copy->shortcutContext(), Qt::WindowShortcut);
    // Each button's context menu offers it, shown twice as the Menu key shows it: a screen
    // reader reads the menu's items every time (Qt's menu made anew at each showing left the
    // accessible objects of its items naming the first one, deleted by then).
    for (QPushButton* button : shown.buttons) {
        EXPECT_EQ(button->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_TRUE(button->actions().contains(copy));
        for (int showing = 1; showing <= 2; ++showing) {
            QStringList items;  // the names a screen reader reads, "(gone)" for an item it cannot
            bool offersCopy = false;
            QTimer::singleShot(0, [&] {  // inside the menu's own event loop
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu) return;
                offersCopy = menu->actions().contains(copy);
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
                for (int i = 0; accessible && i < accessible->childCount(); ++i) {
                    QAccessibleInterface* item = accessible->child(i);
                    items << (item && item->isValid() ? item->text(QAccessible::Name) : QStringLiteral("(gone)"));
                }
                menu->close();
            });
            const QPoint at = button->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Keyboard, at, button->mapToGlobal(at));
            QApplication::sendEvent(button, &event);
            EXPECT_TRUE(offersCopy) << "showing " << showing;
            QStringList expected;
            for (QAction* action : button->actions()) expected << action->text().remove(QLatin1Char('&'));
            EXPECT_EQ(items, expected) << "showing " << showing;
        }
    }
    EXPECT_TRUE(shown.window->menuBar()->actions().isEmpty());

    QGuiApplication::clipboard()->clear();
    copy->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    const pf::report::Report report = pf::qt::WindowReport(shown.window);
    EXPECT_EQ(copied, pf::report::Text(report));
    ASSERT_EQ(report.locales.size(), 1);
    EXPECT_EQ(report.locales[0].codePage, 932);
    ASSERT_EQ(report.locales[0].buttons.size(), 6);
    const QStringList names = {"Button1", "TntButton1", "TntButton2", "TntButton3", "TntButton4", "TntButton5"};
    for (int i = 0; i < 6; ++i) {
        const pf::report::ButtonReport& b = report.locales[0].buttons[i];
        EXPECT_EQ(b.name, names[i]);
        EXPECT_EQ(b.className, i == 0 ? "TButton" : "TTntButton");
        EXPECT_EQ(b.caption, shown.buttons[i]->text());
        // The copy says what the tooltip says.
        EXPECT_TRUE(copied.contains(b.name + ": " + b.caption + "\n    " +
                                    shown.buttons[i]->toolTip().replace("\n", "\n    ") + "\n"))
            << b.name.toStdString();
    }
    const pf::report::Environment& environment = report.environment;
    EXPECT_EQ(environment.program, "qt_window_tests");
    EXPECT_TRUE(environment.version.contains(QRegularExpression("^\\d+\\.\\d+\\.\\d+$"))) << environment.version.toStdString();
    EXPECT_EQ(environment.qt, QString::fromLatin1(qVersion()));
    EXPECT_TRUE(environment.fontconfig.contains(QRegularExpression("^\\d+\\.\\d+\\.\\d+$"))) << environment.fontconfig.toStdString();
    EXPECT_EQ(environment.windowSystem, "none");
    EXPECT_EQ(environment.scale, 1);
}

TEST(Window, GeometryMenuBarAndBackground) {
    ShownForm shown(1252);
    ASSERT_NE(shown.window, nullptr);
    EXPECT_EQ(shown.window->windowTitle(), "Form1");
    EXPECT_EQ(shown.window->pos(), QPoint(311, 118));
    // The description's 475 x 293 less the frame: the client area the layout is made for.
    EXPECT_EQ(shown.window->size(), QSize(467, 262));

    QMenuBar* bar = shown.window->menuBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->actions().isEmpty());
    EXPECT_GT(bar->height(), 10);

    QWidget* client = shown.window->centralWidget();
    EXPECT_EQ(client->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = shown.buttons[i];
        EXPECT_EQ(b->geometry(), QRect(8, 8 + 32 * i, 361, 25)) << i;
        // Every button lies wholly inside the client area, with the layout's margins.
        EXPECT_TRUE(client->rect().contains(b->geometry().adjusted(-8, -8, 8, 8))) << i;
    }
}

TEST(Window, StoredBoundsAreMovedOnScreenAndShrunkOnlyWhenTooLarge) {
    const QRect area(0, 32, 640, 368);  // a 640 x 400 screen less a 32-pixel panel at the top
    const struct {
        QRect bounds, expected;
    } cases[] = {
        {{311, 118, 200, 150}, {311, 118, 200, 150}},  // inside: kept exactly
        {{0, 32, 640, 368}, {0, 32, 640, 368}},        // filling the area exactly
        {{311, 118, 475, 293}, {165, 107, 475, 293}},  // off the right and the bottom
        {{-50, 0, 475, 293}, {0, 32, 475, 293}},       // off the left and under the panel
        {{100, 50, 800, 293}, {0, 50, 640, 293}},      // wider than the area: as wide as it
        {{311, 118, 900, 500}, {0, 32, 640, 368}},     // larger both ways
        {{2000, 2000, 100, 100}, {540, 300, 100, 100}},  // on a screen that is no longer there
    };
    for (const auto& c : cases) EXPECT_EQ(pf::qt::FitInside(c.bounds, area), c.expected) << c.bounds.x() << "," << c.bounds.y();
    // A second screen to the right of the first.
    EXPECT_EQ(pf::qt::FitInside({1900, 100, 475, 293}, {1280, 0, 800, 600}), QRect(1605, 100, 475, 293));
}

TEST(Window, OpensInsideTheAvailableAreaOfItsScreen) {
    pf::SetAnsiCodePage(1252);
    TForm1* form = nullptr;
    Application->CreateForm(form);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    form->SetBounds(area.right() - 100, area.bottom() - 50, 475, 293);
    form->Show();
    QMainWindow* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible()) window = main;
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pos(), QPoint(area.x() + area.width() - 475, area.y() + area.height() - 293));
    EXPECT_EQ(window->size(), QSize(467, 262));
    delete form;
    pf::SetAnsiCodePage(std::nullopt);
}

TEST(Window, RepaintingAndShowingAgainDoNotLabelAgain) {
    ShownForm shown(1252);
    const QString before = shown.buttons[3]->text();
    shown.window->repaint();
    shown.form->Hide();
    shown.form->Show();
    QApplication::processEvents();
    EXPECT_EQ(shown.buttons[3]->text(), before);
    EXPECT_EQ(shown.form->TntButton3->Caption(), u"TTntButton - 한글 English 漢字 あずまんが  (MS UI Gothic)");
}

TEST(EventLoop, AnExceptionInAHandlerShowsOneErrorBoxAndTheLoopGoesOn) {
    ShownForm shown(1252);
    int clicks = 0;
    QList<int> loops;  // how many event loops ran at each click: 1 is the main loop alone
    shown.form->Button1->OnClick = [&](TObject*) {
        loops << QThread::currentThread()->loopLevel();
        throw Exception(AnsiString("handler failed " + std::to_string(++clicks)));
    };
    QStringList boxes;
    bool deadlinePassed = false;
    // Each time an error box is up, note its text and dismiss it. Once the first is gone, the
    // button is clicked again: a second box shows that the main loop went on. After it the window
    // is closed, which ends the loop through the main form.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->windowTitle() + ": " + box->text();
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_EQ(box->buttons().size(), 1);
            box->accept();
            if (boxes.size() == 1) QTimer::singleShot(0, [&] { shown.buttons[0]->click(); });
            if (boxes.size() == 2) QTimer::singleShot(0, [&] { shown.window->close(); });
        }
    });
    watcher.start(10);
    QTimer::singleShot(0, [&] { shown.buttons[0]->click(); });
    QTimer::singleShot(10000, [&] {  // only if the loop went on without the boxes
        deadlinePassed = true;
        shown.window->close();
    });
    Application->Run();
    EXPECT_FALSE(deadlinePassed);
    EXPECT_EQ(boxes, (QStringList{"qt_window_tests: handler failed 1", "qt_window_tests: handler failed 2"}));
    EXPECT_EQ(loops, (QList<int>{1, 1}));
    EXPECT_FALSE(shown.window->isVisible());
}

}  // namespace

namespace {

// The setup of the context menu's font fix: WenQuanYi Zen Hei takes Japanese and Korean over, and
// the user's directory, a temporary one, is read; as it was afterwards.
class TakeoverWithUserDirectory {
public:
    TakeoverWithUserDirectory() : fonts_(qgetenv("FONTCONFIG_FILE")) {
        qputenv("FONTCONFIG_FILE", (QFileInfo(PF_TEST_FONTS_CONF).absolutePath() + "/takeover-user.conf").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    ~TakeoverWithUserDirectory() {
        qputenv("FONTCONFIG_FILE", fonts_);
        qunsetenv("XDG_CONFIG_HOME");
    }
    bool isValid() const { return config_.isValid(); }
    QString path() const { return config_.path(); }
    // The same name whatever the program is called.
    QString file() const { return config_.path() + "/fontconfig/conf.d/90-captiontest-fix-fonts.conf"; }

private:
    QTemporaryDir config_;
    QByteArray fonts_;
};

// The font fix's actions of a shown window.
pf::qt::FixFontsMenu* FixFontsMenuOf(const ShownForm& shown) {
    pf::qt::FixFontsMenu* menu = nullptr;
    for (QObject* child : shown.window->children())
        if (auto* m = dynamic_cast<pf::qt::FixFontsMenu*>(child)) menu = m;
    return menu;
}

// Notes the text of each box that comes up, and answers it: a question Yes when `yes`, else
// Cancel; what came of it (its lines in a text box of their own), OK.
class AnsweredBoxes {
public:
    AnsweredBoxes() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts << box->text();
                if (QAbstractButton* b = box->button(yes ? QMessageBox::Yes : QMessageBox::Cancel)) {
                    b->click();
                } else {
                    box->accept();
                }
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                auto* lines = dialog->findChild<QTextEdit*>();
                texts << (lines ? lines->toPlainText() : QString());
                dialog->accept();
            }
        });
        timer_.start(10);
    }

    QStringList texts;
    bool yes = false;

private:
    QTimer timer_;
};

}  // namespace

// The context menu's font fix: nothing is written until its question is answered, then the rule
// is, and its undo removes it. fc-match, which the program does not control, judges what other
// programs get.
TEST(FixFonts, TheMenuAsksThenWritesTheRuleAndUndoesIt) {
    const TakeoverWithUserDirectory config;
    ASSERT_TRUE(config.isValid());
    const QString file = config.file();
    const auto japanese = [] {
        QProcess match;
        match.start("fc-match", {"-f", "%{family[0]}", "sans-serif:lang=ja"});
        match.waitForFinished();
        return QString::fromUtf8(match.readAllStandardOutput());
    };
    ASSERT_EQ(japanese(), "WenQuanYi Zen Hei");

    ShownForm shown(1252);
    pf::qt::FixFontsMenu* menu = FixFontsMenuOf(shown);
    ASSERT_NE(menu, nullptr);
    for (QPushButton* button : shown.buttons) {
        EXPECT_TRUE(button->actions().contains(menu->fix()));
        EXPECT_TRUE(button->actions().contains(menu->undo()));
    }
    menu->Update();
    EXPECT_TRUE(menu->fix()->isVisible());
    EXPECT_FALSE(menu->undo()->isVisible());

    AnsweredBoxes answered;
    QStringList& boxes = answered.texts;
    menu->fix()->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QString::fromUtf8("Japanese sans-serif: WenQuanYi Zen Hei → Noto Sans CJK JP")))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(file)) << boxes[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(japanese(), "WenQuanYi Zen Hei");

    answered.yes = true;
    boxes.clear();
    menu->fix()->trigger();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].contains(QString::fromUtf8("Korean serif: WenQuanYi Zen Hei → Noto Serif CJK KR"))) << boxes[1].toStdString();
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(japanese(), "Noto Sans CJK JP");
    EXPECT_FALSE(menu->fix()->isVisible());  // nothing flagged now
    EXPECT_TRUE(menu->undo()->isVisible());

    boxes.clear();
    menu->undo()->trigger();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].contains(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(japanese(), "WenQuanYi Zen Hei");
    EXPECT_TRUE(menu->fix()->isVisible());
    EXPECT_FALSE(menu->undo()->isVisible());
}

// What the window says after its fix and after its undo is what the command prints after its
// own on the same setup, every line (the cause lines of each choice too): the command, started
// under the window's name, runs first, and its undo leaves the user's directory without the file.
TEST(FixFonts, TheWindowSaysWhatTheCommandPrints) {
    const TakeoverWithUserDirectory config;
    QTemporaryDir bin;
    ASSERT_TRUE(config.isValid() && bin.isValid());
    const QString program = bin.path() + "/" + QCoreApplication::applicationName();
    ASSERT_TRUE(QFile::link(CAPTIONTEST, program));
    const auto printed = [&](const QString& option) {
        QProcess command;
        command.start(program, {option});
        EXPECT_TRUE(command.waitForFinished(60000));
        EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
        QString out = QString::fromUtf8(command.readAllStandardOutput());
        if (out.endsWith('\n')) out.chop(1);  // what ends the command's last line
        return out;
    };
    const QString fixed = printed("--fix-fonts");
    const QString undone = printed("--undo-fix-fonts");
    ASSERT_FALSE(QFileInfo::exists(config.file()));

    ShownForm shown(1252);
    pf::qt::FixFontsMenu* menu = FixFontsMenuOf(shown);
    ASSERT_NE(menu, nullptr);
    AnsweredBoxes answered;
    answered.yes = true;
    menu->fix()->trigger();
    menu->undo()->trigger();
    ASSERT_EQ(answered.texts.size(), 4);  // each asks, then says what came of it
    EXPECT_EQ(answered.texts[1], fixed);
    EXPECT_EQ(answered.texts[3], undone);
}
