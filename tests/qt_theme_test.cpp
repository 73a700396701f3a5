// The manifest, the icon and the theme manager, in the program's real resources.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>

#include <string>

#include "Readability.h"
#include "Unit1.h"
#include "qt/AppIcon.h"
#include "qt/Manifest.h"
#include "system/Exception.h"
#include "system/Resources.h"

namespace {

using pf::ResType;

// Copies the whole resource by its length, so a zero byte would not cut it short and size() is the
// resource's real size.
std::string Text(std::span<const unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

// The resource holds the manifest under two ids. The text checks run on the first copy only and
// stand for the second through the equality test.
TEST(Manifest, BothCopiesAreTheSame504ByteDocument) {
    const std::string first = Text(pf::FindResource(ResType::Manifest, 1));
    const std::string second = Text(pf::FindResource(ResType::Manifest, 123));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 504u);
    EXPECT_EQ(first.find('\n'), std::string::npos);
    // rfind with position 0 can match only at the very start, so this is a starts-with test.
    EXPECT_EQ(first.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><assembly ", 0), 0u);
    EXPECT_NE(first.find("<assemblyIdentity version=\"1.0.0.0\" processorArchitecture=\"X86\" name=\"company\" type=\"win32\" />"),
              std::string::npos);
    EXPECT_NE(first.find("<description>not necessary</description>"), std::string::npos);
    EXPECT_TRUE(pf::qt::ReadManifest(pf::FindResource(ResType::Manifest, 1)).visualStyles);
}

// When error is set, the document must be refused and visualStyles is not looked at.
struct ManifestCase {
    const char* what;
    const char* document;  // nullptr: no manifest at all
    bool visualStyles;
    const char* error;     // part of the error message, or nullptr
};

class Manifests : public ::testing::TestWithParam<ManifestCase> {};

TEST_P(Manifests, DecideTheStyleOrRefuseToStart) {
    const ManifestCase& c = GetParam();
    // Stays empty for a null document, so "no manifest" reaches ReadManifest as a missing value
    // and not as an empty text.
    std::optional<std::span<const unsigned char>> document;
    // strlen leaves out the terminating zero, which is not part of the XML.
    if (c.document) document = std::span(reinterpret_cast<const unsigned char*>(c.document), std::strlen(c.document));
    if (c.error) {
        // Caught by hand because the message matters as well as the throw; returning normally
        // counts as a failure too.
        try {
            pf::qt::ReadManifest(document);
            ADD_FAILURE() << c.what;
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    } else {
        EXPECT_EQ(pf::qt::ReadManifest(document).visualStyles, c.visualStyles) << c.what;
    }
}

// Opens the root element and leaves it open: each case adds "</assembly>" itself, and "not well
// formed" is made by leaving it out.
#define ASM "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">"
// The version is joined in by literal concatenation, so v must be a string literal.
#define DEP(v) "<dependency><dependentAssembly><assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" version=\"" v "\" /></dependentAssembly></dependency>"

// "misplaced" carries the right name and version, but directly under the root and outside any
// dependency, so it must not switch visual styles on.
INSTANTIATE_TEST_SUITE_P(
    Table, Manifests,
    ::testing::Values(ManifestCase{"none", nullptr, false, nullptr},
                      ManifestCase{"with the dependency", ASM DEP("6.0.0.0") "</assembly>", true, nullptr},
                      ManifestCase{"without it", ASM "<description>x</description></assembly>", false, nullptr},
                      ManifestCase{"an older version", ASM DEP("5.82.0.0") "</assembly>", false, nullptr},
                      ManifestCase{"misplaced", ASM "<assemblyIdentity name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\" /></assembly>", false, nullptr},
                      ManifestCase{"not well formed", ASM DEP("6.0.0.0"), false, "line 1, column"},
                      ManifestCase{"another root", "<html/>", false, "the root element is not an assembly"},
                      ManifestCase{"wrong namespace", "<assembly xmlns=\"urn:other\"/>", false, "not an assembly"}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique: "an older version" becomes "an_older_version". The cast keeps isalnum defined
        // for negative chars.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(Icon, MainIconIsOne32By32SixteenColourImage) {
    auto group = pf::FindResource(ResType::GroupIcon, "MAINICON");
    // A 6-byte header and one 14-byte entry. This stops the test on a mismatch because the lines
    // below index up to byte 19.
    ASSERT_EQ(group.size(), 6u + 14u);
    EXPECT_EQ(group[4], 1);                    // one image
    EXPECT_EQ(group[6], 32);                   // width
    EXPECT_EQ(group[7], 32);                   // height
    EXPECT_EQ(group[8], 16);                   // colours
    EXPECT_EQ(group[12] | (group[13] << 8), 4);  // bits per pixel
    // Little-endian: 744 is stored as E8 02 00 00, that is 232 + 2 * 256. It is the sum of a
    // 40-byte header, 16 palette entries of 4 bytes, 32 * 16 bytes of pixels and 32 * 4 bytes of
    // mask.
    const unsigned size = group[14] | (group[15] << 8) | (group[16] << 16) | (group[17] << 24);
    EXPECT_EQ(size, 744u);
    // The entry ends with the id of the Icon resource holding the image, whose real size must
    // agree with the size given here.
    const int id = group[18] | (group[19] << 8);
    EXPECT_EQ(pf::FindResource(ResType::Icon, id).size(), 744u);

    auto icon = pf::qt::LoadAppIcon("MAINICON");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(pf::qt::LoadAppIcon("NOSUCHICON"));
}

// The layer decodes icon bitmaps itself; Qt's own ico reader must see the same picture in the
// icon file MAINICON is made from: the same transparency everywhere, the same colour wherever
// a pixel shows.
TEST(Icon, MainIconDecodesAsQtsIcoReaderDecodesTheFile) {
    QImageReader reader(QStringLiteral(PF_APP_ICON_FILE), "ico");
    const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull()) << reader.errorString().toStdString();
    // Asks for the icon's own size, so no scaling alters the pixels, and converts to the same
    // format as the expected image so that values compare directly.
    const QImage actual = pf::qt::LoadAppIcon("MAINICON")->pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(actual.size(), expected.size());
    int transparent = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y), got = actual.pixel(x, y);
            // Alpha is compared first, for every pixel. The colour under a fully transparent pixel
            // is never seen and may differ between the two decoders.
            ASSERT_EQ(qAlpha(got), qAlpha(want)) << "at " << x << "," << y;
            if (qAlpha(want) == 0) ++transparent;
            else ASSERT_EQ(got, want) << "at " << x << "," << y;
        }
    }
    EXPECT_GT(transparent, 0);  // the mask was applied, not ignored
}

TEST(VisualStyle, TheDesktopsStyleWhenTheManifestAsksForIt) {
    EXPECT_TRUE(pf::CurrentBackend().VisualStyles());
    EXPECT_NE(QApplication::style()->name(), "windows");
}

// Finds a window by its caption among the visible ones, so the forms compared need different
// captions. Null when no such window is shown or it has no button.
QPushButton* FirstButton(const char* title) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title) return w->findChild<QPushButton*>();
    }
    return nullptr;
}

TEST(ThemeManager, APaletteChangeReachesTheButtonsOfItsFormOnly) {
    const QPalette original = QApplication::palette();
    TForm1* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    // A form without a theme manager, for comparison.
    TForm* plain = pf::New<TForm>(Application, 0);
    plain->SetCaption("Plain");
    auto* button = pf::New<TButton>(plain);
    button->SetParent(plain);
    plain->Show();
    int changes = 0;
    form->ThemeManager1->OnThemeChange = [&](TObject*) { ++changes; };

    QPalette dark = original;
    dark.setColor(QPalette::Button, QColor(40, 40, 48));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    // The palette belongs to the whole application, so both forms are exposed to the change; only
    // the one with a theme manager may pass it on to its button.
    QApplication::setPalette(dark);
    QApplication::processEvents();

    // At least one: the number of notifications for a single palette change is left open.
    EXPECT_GE(changes, 1);
    EXPECT_EQ(FirstButton("Form1")->palette().color(QPalette::Button), QColor(40, 40, 48));
    EXPECT_EQ(FirstButton("Plain")->palette().color(QPalette::Button), original.color(QPalette::Button));

    // Later tests in this process share the application's palette, so it has to be put back.
    QApplication::setPalette(original);
    delete plain;
    delete form;
}

QMainWindow* ShownMainWindow(const char* title) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible() && w->windowTitle() == title) return main;
    }
    return nullptr;
}

// A dark desktop palette (the one Qt's GTK platform theme gives for a dark GTK theme) reaches
// the whole form: the window's clBtnFace and every caption's clWindowText resolve anew, and all
// text stays readable on its background.
TEST(ThemeManager, ADarkPaletteKeepsTheWholeFormReadable) {
    const QPalette original = QApplication::palette();
    TForm1* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    QMainWindow* window = ShownMainWindow("Form1");
    ASSERT_NE(window, nullptr);
    // Readable before the change as well, so a failure further down points to the dark palette.
    EXPECT_EQ(pf::test::Unreadable(*window), "");

    // Window differs from Button here, so that the form's clBtnFace shows where it comes from.
    const QColor face(0x3a, 0x3a, 0x3a), text(0xf0, 0xf0, 0xf0);
    // The arguments run: window text, button, light, dark, mid, text, bright text, base, window.
    // Button is thus 3a3a3a and Window 2b2b2b.
    QPalette dark(text, face, face.lighter(150), face.darker(150), face.darker(120), text, Qt::white,
                  QColor(0x24, 0x24, 0x24), QColor(0x2b, 0x2b, 0x2b));
    // The constructor has no argument for this role, which the loop below checks on every button.
    dark.setColor(QPalette::ButtonText, text);
    QApplication::setPalette(dark);
    QApplication::processEvents();

    // A form that took the palette's Window role would show 2b2b2b here.
    EXPECT_EQ(window->palette().color(QPalette::Window), face);  // clBtnFace
    EXPECT_EQ(pf::test::Unreadable(*window), "");
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), text) << button->text().toStdString();
    }

    // Restoring is also part of the test: the form must follow the way back to the first colours,
    // not only the way into the dark.
    QApplication::setPalette(original);
    QApplication::processEvents();
    EXPECT_EQ(window->palette().color(QPalette::Window), original.color(QPalette::Button));
    EXPECT_EQ(pf::test::Unreadable(*window), "");
    delete form;
}

}  // namespace
