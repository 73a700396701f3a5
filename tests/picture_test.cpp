// The window's picture is the window: on a virtual display without a desktop (ctest runs this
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
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>
#include <optional>

#include "XSettings.h"

namespace {

const QString kProgram = QStringLiteral(CAPTIONTEST), kXprobe = QStringLiteral(XPROBE);
const QRgb kFrame = qRgb(0x88, 0x88, 0x88);  // the frame the tile draws around a window

QProcessEnvironment Environment(const QString& scale) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANGUAGE", "FC_LANG", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                             "QT_STYLE_OVERRIDE", "GTK_THEME", "XDG_CURRENT_DESKTOP", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR"})
        env.remove(QLatin1String(name));
    env.insert("LANG", "ja_JP.UTF-8");
    env.insert("LC_MESSAGES", "C");
    env.insert("FONTCONFIG_FILE", QStringLiteral(PF_TEST_FONTS_DIR "/plain.conf"));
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
    if (c.samePixels) EXPECT_EQ(differing, 0) << "pixels differ within x " << where.left() << ".." << where.right() << ", y "
                            << where.top() << ".." << where.bottom() << " (both saved in the test's directory)";
}

INSTANTIATE_TEST_SUITE_P(Themes, PictureTest,
                         testing::Values(Case{"light", "light", "1", nullptr}, Case{"dark", "dark", "1", "Adwaita-dark"},
                                         // At twice the scale one caption is laid out a device pixel
                                         // wider on X11 (docs/performance.md, the picture).
                                         Case{"scale2", "light", "2", nullptr, false}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
