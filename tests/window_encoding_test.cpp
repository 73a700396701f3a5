// A window as a child sends it to its parent: its report, the buttons' form captions and whether
// a face supports the language, which the JSON leaves out, and the picture's pixels come back as
// they went; bytes cut short are refused.
#include <gtest/gtest.h>

#include <QImage>

#include "cli/WindowEncoding.h"
#include "system/Exception.h"

namespace {

using namespace pf::cli;
using namespace pf::report;

OffscreenWindow Window() {
    OffscreenWindow window;
    window.report.environment = {"captiontest", "1.0.0", "6.4.2", "2.14.1", "2.12.1", "none", 2};
    window.report.text = QString::fromUtf8("ᄒ한 é x");
    ButtonReport standard;
    standard.name = "Button1";
    standard.className = "TButton";
    standard.caption = "TButton - ?? x  (Tahoma)";
    standard.font = "Tahoma";
    standard.formCaption = "?? x";
    ButtonReport unicode = standard;
    unicode.name = "TntButton1";
    unicode.className = "TTntButton";
    unicode.caption = QString::fromUtf8("TTntButton - ᄒ한 é x  (Tahoma)");
    unicode.formCaption = QString::fromUtf8("ᄒ한 é x");
    LocaleReport locale;
    locale.locale = "ja_JP.UTF-8";
    locale.language = "ja";
    locale.codePage = 932;
    locale.buttons = {standard, unicode};
    locale.languageSupported = false;  // not its default
    window.report.locales = {locale};
    // Rows padded beyond their pixels, and a scale: both must survive.
    window.picture = QImage(5, 3, QImage::Format_RGB888);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) window.picture.setPixel(x, y, qRgb(40 * x, 80 * y, 7));
    window.picture.setDevicePixelRatio(2);
    return window;
}

TEST(WindowEncoding, ComesBackAsItWent) {
    const OffscreenWindow window = Window();
    ASSERT_NE(window.picture.bytesPerLine(), 5 * 3);
    const OffscreenWindow back = DecodeWindow(EncodeWindow(window));
    EXPECT_EQ(back.report, window.report);
    EXPECT_EQ(back.report.locales.front().buttons.back().formCaption, QString::fromUtf8("ᄒ한 é x"));
    EXPECT_FALSE(back.report.locales.front().languageSupported);
    EXPECT_EQ(back.picture, window.picture);
    EXPECT_EQ(back.picture.devicePixelRatio(), 2);

    OffscreenWindow none = Window();
    none.picture = QImage();
    EXPECT_TRUE(DecodeWindow(EncodeWindow(none)).picture.isNull());
}

TEST(WindowEncoding, RefusesWhatIsCutShortOrDamaged) {
    const QByteArray bytes = EncodeWindow(Window());
    for (const qsizetype size : {qsizetype(0), qsizetype(3), bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(size);
        try {
            DecodeWindow(bytes.left(size));
            ADD_FAILURE() << "decoded";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "what it sent back is cut short or damaged");
        }
    }
}

}  // namespace
