// captiontest --picture with no display: what the picture holds, its errors, and that the
// picture is the window: on a virtual display without a desktop (ctest runs this
// under xvfb-run), a screenshot of the window's contents (xprobe shot) and the window area of the
// tile `--picture` draws with no display, at the same scale and theme, are the same picture,
// pixel for pixel. The dark theme is GNOME's Adwaita-dark as an XSETTINGS manager announces it
// and Qt's GTK platform theme follows it; `--theme dark` draws without any of that. That desktop
// names the font Qt's own default is (sans-serif at 9 points): the picture takes the desktop's
// colours, not its font, which sets the height of the window's empty menu bar (GTK's default,
// Sans 10, makes it 2 pixels higher, and the buttons lower by as much).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <tuple>

#include "XSettings.h"

namespace {

const QString kProgram = QStringLiteral(CAPTIONTEST), kXprobe = QStringLiteral(XPROBE),
              kBadForm = QStringLiteral(CAPTIONTEST_BADFORM);
const QRgb kFrame = qRgb(0x88, 0x88, 0x88);  // the frame the tile draws around a window
const QRgb kMark = qRgb(0xc0, 0, 0);          // the frame of a sample in a face of another language

QProcessEnvironment Environment(const QString& scale, const QString& setup = QStringLiteral("plain")) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANGUAGE", "FC_LANG", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                             "QT_STYLE_OVERRIDE", "GTK_THEME", "XDG_CURRENT_DESKTOP", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR"})
        env.remove(QLatin1String(name));
    env.insert("LANG", "ja_JP.UTF-8");
    env.insert("LC_MESSAGES", "C");
    env.insert("FONTCONFIG_FILE", QStringLiteral(PF_TEST_FONTS_DIR "/%1.conf").arg(setup));
    env.insert("NO_AT_BRIDGE", "1");
    if (scale != "1") env.insert("QT_SCALE_FACTOR", scale);
    return env;
}

QByteArray Output(const QString& program, const QStringList& arguments, const QProcessEnvironment& env = Environment("1")) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The window as the display shows it once every button has drawn its caption and worked out its
// report (which it prints then): two screenshots in a row that agree.
QImage Screenshot(const QProcessEnvironment& env) {
    QProcessEnvironment windowEnv = env;
    windowEnv.insert("PF_PRINT_FONT_REPORTS", "1");
    QProcess window;
    window.setProcessEnvironment(windowEnv);
    window.start(kProgram, {});
    Output(kXprobe, {"wait", "Form1", "30"});
    QSet<QByteArray> reported;
    QByteArray printed;
    QElapsedTimer timer;
    timer.start();
    while (reported.size() < 6 && timer.elapsed() < 30000) {
        window.waitForReadyRead(100);
        printed += window.readAllStandardOutput();
        for (const QByteArray& line : printed.split('\n')) {
            if (line.contains('\t')) reported << line.left(line.indexOf('\t'));
        }
    }
    EXPECT_EQ(reported.size(), 6) << "buttons that reported within 30 s";
    QImage shot, last;
    for (int i = 0; i < 50 && (shot.isNull() || shot != last); ++i) {
        last = shot;
        QThread::msleep(100);
        shot = QImage::fromData(Output(kXprobe, {"shot", "Form1"}), "PPM").convertToFormat(QImage::Format_RGB32);
    }
    Output(kXprobe, {"close", "Form1"});
    window.waitForFinished(30000);
    return shot;
}

// Where the tile shows a window of size, inside its frame: the first run of frame pixels as wide
// as the window, then inward along the diagonal past the frame's thickness.
std::optional<QPoint> WindowArea(const QImage& tile, QSize size) {
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0, run = 0; x < tile.width(); ++x) {
            run = tile.pixel(x, y) == kFrame ? run + 1 : 0;
            if (run < size.width()) continue;
            QPoint inside(x - run + 1, y);
            while (inside.x() < tile.width() && inside.y() < tile.height() && tile.pixel(inside) == kFrame) inside += {1, 1};
            return inside;
        }
    }
    return std::nullopt;
}

struct Case {
    const char* name;
    const char* theme;  // of --picture
    const char* scale;  // QT_SCALE_FACTOR
    const char* desktopTheme;  // announced by the XSETTINGS manager on a GNOME desktop, or none
    bool samePixels = true;    // or only the same size and place, the pixels' difference measured
};

class PictureTest : public testing::TestWithParam<Case> {};

TEST_P(PictureTest, TheTilesWindowIsTheScreenshot) {
    const Case& c = GetParam();
    QTemporaryDir work;
    QProcessEnvironment env = Environment(c.scale);
    env.insert("XDG_RUNTIME_DIR", work.path());
    std::unique_ptr<pf::test::XSettingsManager> settings;
    QProcessEnvironment windowEnv = env;
    if (c.desktopTheme) {
        settings = std::make_unique<pf::test::XSettingsManager>(c.desktopTheme, "Gtk/FontName \"Sans 9\"\n");
        windowEnv.insert("XDG_CURRENT_DESKTOP", "GNOME");
    }
    const QImage shot = Screenshot(windowEnv);
    ASSERT_FALSE(shot.isNull()) << "no screenshot of Form1";

    env.remove("DISPLAY");
    const QString file = work.filePath("tile.png");
    Output(kProgram, {"--picture", file, "--locale", "ja_JP.UTF-8", "--theme", c.theme}, env);
    const QImage tile = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(tile.isNull()) << "no picture written";
    const std::optional<QPoint> at = WindowArea(tile, shot.size());
    ASSERT_TRUE(at) << "no framed window of " << shot.width() << "x" << shot.height() << " in the tile";
    // The frame closes right after the window, on both sides: the window area is as large.
    EXPECT_EQ(tile.pixel(at->x() + shot.width(), at->y()), kFrame) << "the window area is wider than the screenshot";
    EXPECT_EQ(tile.pixel(at->x(), at->y() + shot.height()), kFrame) << "the window area is higher than the screenshot";

    const QImage area = tile.copy(QRect(*at, shot.size()));
    int differing = 0;
    QRect where;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (area.pixel(x, y) == shot.pixel(x, y)) continue;
            ++differing;
            where |= QRect(x, y, 1, 1);
        }
    }
    if (differing > 0) {
        shot.save(QStringLiteral("%1/picture-%2-screenshot.png").arg(QDir::currentPath(), c.name));
        area.save(QStringLiteral("%1/picture-%2-tile.png").arg(QDir::currentPath(), c.name));
    }
    std::printf("%s: %d of %d pixels differ\n", c.name, differing, shot.width() * shot.height());
    if (c.samePixels) {
        EXPECT_EQ(differing, 0) << "pixels differ within x " << where.left() << ".." << where.right() << ", y "
                                << where.top() << ".." << where.bottom() << " (both saved in the test's directory)";
    }
}

// The same with no display at all: exit status, standard error, and the picture.
struct Made {
    int status;
    QByteArray error;
    QImage picture;
};

Made Picture(const QStringList& arguments, const QString& setup = QStringLiteral("plain"), const QString& program = kProgram) {
    QProcessEnvironment env = Environment("1", setup);
    env.remove("DISPLAY");
    QTemporaryDir runtime;
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, QStringList{"--picture", "-"} + arguments);
    process.waitForFinished(120000);
    const QByteArray png = process.readAllStandardOutput();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError(),
            QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32)};
}

bool OnFrame(const QImage& picture, int x, int y) {
    return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && picture.pixel(x, y) == kFrame;
}

// Where the picture's frames begin, top-left corners of kFrame, with how far their top edge
// runs across and their left edge down, left to right and top to bottom.
QList<QRect> Frames(const QImage& picture) {
    const auto frame = [&](int x, int y) { return OnFrame(picture, x, y); };
    QList<QRect> frames;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!frame(x, y) || frame(x - 1, y) || frame(x, y - 1)) continue;
            int across = 0, down = 0;
            while (frame(x + across, y)) ++across;
            while (frame(x, y + down)) ++down;
            frames << QRect(x, y, across, down);
        }
    }
    return frames;
}

// The windows a picture shows: the top-left corners of frames at least 300 by 200 pixels.
QList<QPoint> Windows(const QImage& picture) {
    QList<QPoint> corners;
    for (const QRect& r : Frames(picture))
        if (r.width() >= 300 && r.height() >= 200) corners << r.topLeft();
    return corners;
}

bool Has(const QImage& picture, QRgb color) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == color) return true;
    return false;
}

TEST(Picture, EveryLocaleInBothThemes) {
    const Made made = Picture({"--locale", "all", "--theme", "both"});
    ASSERT_EQ(made.status, 0) << made.error.toStdString();
    EXPECT_EQ(made.error, "");
    const QList<QPoint> windows = Windows(made.picture);
    ASSERT_EQ(windows.size(), 16) << "eight tiles of two windows each";
    // Three tiles to a row, the last row two: light above dark in each tile.
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const QColor inside = made.picture.pixelColor(windows[i] + QPoint(3, 3));  // the menu bar
        const bool dark = inside.lightness() < 96;
        const qsizetype row = i / 6, across = row < 2 ? 3 : 2;
        const bool second = i - row * 6 >= across;
        EXPECT_EQ(dark, second) << "window " << i << " at " << windows[i].x() << "," << windows[i].y() << ": "
                                << inside.name().toStdString();
    }
    // Made under ja_JP, yet each tile's runs are what other programs draw under its own locale:
    // on the plain setup under en_US and ko_KR, each language in its own face, so none is marked
    // (under the caller's Japanese, Korean would be drawn in Noto Sans CJK JP).
    const Made own = Picture({"--locale", "en_US.UTF-8", "--locale", "ko_KR.UTF-8"});
    ASSERT_EQ(own.status, 0) << own.error.toStdString();
    EXPECT_FALSE(Has(own.picture, kMark));
}

// Other programs draw Japanese in the one face there is, a Chinese one, whose ideographs take
// Chinese forms: the sample's line is marked, and so it is where that face takes over from Noto
// CJK. Under ja_JP on the plain setup, Hangul goes to the Japanese face (as pango-view has it),
// whose Hangul is the Korean face's, glyph for glyph: nothing is marked, nor under ko_KR, where
// each run has a face of its own language.
TEST(Picture, TheSampleOfAFaceOfAnotherLanguageIsMarked) {
    for (const auto& [setup, locale, marked] : {std::tuple{"chinese", "ja_JP.UTF-8", true}, std::tuple{"takeover", "ja_JP.UTF-8", true},
                                                std::tuple{"plain", "ja_JP.UTF-8", false}, std::tuple{"plain", "ko_KR.UTF-8", false}}) {
        const Made made = Picture({"--locale", locale}, setup);
        EXPECT_EQ(made.status, marked ? 1 : 0) << setup << ": " << made.error.toStdString();  // as --report exits
        EXPECT_EQ(Windows(made.picture).size(), 1) << setup;
        EXPECT_EQ(Has(made.picture, kMark), marked) << setup << ", " << locale;
    }
}

// The boxes the picture draws a character in large: rectangles of a one-pixel frame, higher than
// a line of text and lower than a window, left to right and top to bottom.
QList<QRect> GlyphBoxes(const QImage& picture) {
    const auto frame = [&](int x, int y) { return OnFrame(picture, x, y); };
    QList<QRect> boxes;
    for (const QRect& r : Frames(picture)) {
        if (r.width() < 40 || r.width() > 200 || r.height() < 40 || r.height() > 150) continue;
        bool closed = true;
        for (int i = 0; i < r.width() && closed; ++i) closed = frame(r.x() + i, r.bottom());
        for (int i = 0; i < r.height() && closed; ++i) closed = frame(r.right(), r.y() + i);
        if (closed) boxes << r;
    }
    return boxes;
}

// A character's shape as a judge of its own sees it, whoever drew it and at what size: the ink of
// an image (its dark pixels) cut to their bounds and averaged down to 32 by 32.
QImage Shape(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    QRect ink;
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x)
            if (qGray(gray.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    if (ink.isEmpty()) return {};
    return gray.copy(ink).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// How far apart two shapes are: their pixels' mean difference, from 0 (the same) to 1.
double Apart(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull()) return 1;
    double sum = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (32 * 32 * 255);
}

// A character as pango-view draws it in a family, as text of a language, on a font setup.
QImage PangoDrawn(const QString& family, const QString& language, const QString& character, const QString& setup) {
    QTemporaryDir dir;
    QProcess process;
    QProcessEnvironment env = Environment("1", setup);
    env.insert("LC_ALL", "C.UTF-8");  // the text given as UTF-8 whatever locales are installed; the language given apart
    process.setProcessEnvironment(env);
    process.start("pango-view", {"-q", "--font=" + family + " 52px", "--language=" + language, "--text=" + character, "-o",
                                 dir.filePath("drawn.png")});
    process.waitForFinished(30000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage image(dir.filePath("drawn.png"));
    EXPECT_FALSE(image.isNull()) << "pango-view drew no " << character.toStdString() << " in " << family.toStdString();
    return image;
}

// Where WenQuanYi Zen Hei takes Japanese over from Noto CJK, the ideographs it draws in Chinese
// forms are drawn large, each beside Noto Sans CJK JP's, which Japanese text should have; its
// kana and Hangul, which look as the Japanese and Korean faces' do, are not. Which character each
// pair shows, and in which faces, pango-view's drawings of them tell; the right one must be the
// Japanese face's own glyph, nearer pango-view's Japanese face than its Simplified Chinese one
// of the same design.
TEST(Picture, CharactersInOtherFormsStandLargeBesideTheLanguagesOwnFace) {
    const QStringList characters{"直", "骨", "あ", "한"};
    const Made made = Picture({"--locale", "ja_JP.UTF-8", "--text", characters.join("")}, "takeover");
    ASSERT_EQ(made.status, 1) << made.error.toStdString();
    const QList<QRect> boxes = GlyphBoxes(made.picture);
    ASSERT_EQ(boxes.size(), 4) << "two pairs of boxes";
    struct Drawn {
        QImage chinese, japanese, simplified;
    };
    QMap<QString, Drawn> drawn;
    for (const QString& c : characters)
        drawn[c] = {Shape(PangoDrawn("WenQuanYi Zen Hei", "ja", c, "takeover")), Shape(PangoDrawn("Noto Sans CJK JP", "ja", c, "takeover")),
                    Shape(PangoDrawn("Noto Sans CJK SC", "zh-cn", c, "takeover"))};
    QStringList shown;
    for (qsizetype i = 0; i + 1 < boxes.size(); i += 2) {
        const QRect left = boxes[i], right = boxes[i + 1];
        EXPECT_EQ(left.top(), right.top());
        EXPECT_LE(right.left() - left.right(), 4) << "the boxes of a pair stand together";
        const QImage first = Shape(made.picture.copy(left.adjusted(1, 1, -1, -1)));
        const QImage second = Shape(made.picture.copy(right.adjusted(1, 1, -1, -1)));
        const auto nearest = std::min_element(characters.begin(), characters.end(), [&](const QString& a, const QString& b) {
            return Apart(first, drawn[a].chinese) + Apart(second, drawn[a].japanese) <
                   Apart(first, drawn[b].chinese) + Apart(second, drawn[b].japanese);
        });
        const Drawn& pango = drawn[*nearest];
        SCOPED_TRACE(nearest->toStdString());
        shown << *nearest;
        std::printf("%s: first %.3f from WenQuanYi Zen Hei, %.3f from Noto Sans CJK JP; second %.3f from Noto Sans CJK JP, "
                    "%.3f from WenQuanYi Zen Hei, %.3f from Noto Sans CJK SC; %.3f apart\n",
                    qPrintable(*nearest), Apart(first, pango.chinese), Apart(first, pango.japanese), Apart(second, pango.japanese),
                    Apart(second, pango.chinese), Apart(second, pango.simplified), Apart(first, second));
        EXPECT_LT(Apart(first, pango.chinese), Apart(first, pango.japanese));
        EXPECT_LT(Apart(second, pango.japanese), Apart(second, pango.chinese));
        EXPECT_LT(Apart(second, pango.japanese), Apart(second, pango.simplified));
        EXPECT_NE(first, second);
    }
    EXPECT_EQ(shown, QStringList({"直", "骨"}));

    // Nothing in other forms, nothing drawn large.
    EXPECT_EQ(GlyphBoxes(Picture({"--locale", "ja_JP.UTF-8", "--text", characters.join("")}).picture), QList<QRect>());
}

TEST(Picture, ErrorsAreOneLineAndLeaveNothingBehind) {
    QTemporaryDir work;
    const QString file = work.filePath("out.png"), nowhere = work.filePath("no-such-dir/out.png");
    const struct {
        QStringList arguments;
        const char* error;
        QString program = kProgram;
    } cases[] = {
        {{"--picture"}, "captiontest: option '--picture' needs a value; see 'captiontest --help'"},
        {{"--picture", ""}, "captiontest: option '--picture' needs a file name; see 'captiontest --help'"},
        {{"--picture", file, "--theme", "grey"}, "captiontest: 'grey' is not a theme (light, dark or both); see 'captiontest --help'"},
        {{"--theme", "dark"}, "captiontest: --theme goes with --picture; see 'captiontest --help'"},
        {{"--picture", file, "--json"}, "captiontest: --json does not go with --picture; see 'captiontest --help'"},
        {{"--picture", file, "--report"}, "captiontest: --report does not go with --picture; see 'captiontest --help'"},
        {{"--picture", nowhere}, "captiontest: cannot write %1: No such file or directory"},
        {{"--picture", work.path(), "--locale", "all"}, "captiontest: cannot write %1: Is a directory"},
        {{"--picture", "/dev/full"}, "captiontest: cannot write /dev/full: No space left on device"},
        // A window that cannot be built under one of the locales: no picture at all.
        {{"--picture", file, "--locale", "all"}, "captiontest_badform: Form1.", kBadForm},
    };
    for (const auto& c : cases) {
        QProcessEnvironment env = Environment("1");
        env.remove("DISPLAY");
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(c.program, c.arguments);
        process.waitForFinished(120000);
        const QString what = c.arguments.join(' ');
        EXPECT_EQ(process.exitCode(), 2) << what.toStdString();
        const QString error = QString::fromUtf8(process.readAllStandardError());
        QString expected = QString::fromUtf8(c.error);
        if (expected.contains(QLatin1String("%1"))) expected = expected.arg(c.arguments.value(1));
        if (c.program == kProgram) {
            EXPECT_EQ(error, expected + '\n') << what.toStdString();
        } else {
            EXPECT_TRUE(error.startsWith(expected)) << what.toStdString() << ": " << error.toStdString();
        }
        EXPECT_EQ(process.readAllStandardOutput(), "") << what.toStdString();
        EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList())
            << what.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, PictureTest,
                         testing::Values(Case{"light", "light", "1", nullptr}, Case{"dark", "dark", "1", "Adwaita-dark"},
                                         // At twice the scale one caption is laid out a device pixel
                                         // wider on X11 (docs/performance.md, the picture).
                                         Case{"scale2", "light", "2", nullptr, false}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
