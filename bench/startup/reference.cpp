// The window of captiontest built directly in Qt Widgets, with no layer and no stored
// description: the yardsticks for the program's start-up time and memory (startup.sh).
// Built twice: startup_reference adds the program's font rules and window icon (PF_FONTS_CONF,
// PF_APP_ICON); startup_plain has neither, as a Qt program that just shows these buttons.
//
// Same window: title "Form1", client area 467x262 at 311,118, an empty menu bar of the same
// height, six push buttons with the same geometry, texts and fonts (resolved through the same
// font rules, read from disk before Qt starts), and the same window icon. The standard
// button's text is what the program shows for the locale's code page; this program knows the
// three the program is tested with: Korean (949), Japanese (932), anything else Western (1252).
#include <QApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "qt/StartupProbe.h"

namespace {

const QString kSample = QStringLiteral("한글 English 漢字 あずまんが");

// The language of the first non-empty of LC_ALL, LC_CTYPE and LANG.
std::string_view Language() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            std::string_view name(value);
            return name.substr(0, name.find_first_of("_.@-"));
        }
    }
    return "";
}

// The same rules as the program's, after the configuration fontconfig would load anyway.
#ifdef PF_FONTS_CONF
bool LoadFontConfiguration(const char* path) {
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    if (!FcConfigParseAndLoad(config, nullptr, FcTrue) ||
        !FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path), FcTrue) || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return false;
    }
    FcConfigSetRescanInterval(config, 0);
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return true;
}
#endif

#ifdef PF_APP_ICON
QIcon LoadIcon(const char* path) {
    QImageReader reader(QString::fromLocal8Bit(path), "ico");
    QIcon icon;
    do {
        const QImage image = reader.read();
        if (image.isNull()) break;
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}
#endif

QFont Font(const QString& family) {
    QFont font(family);
    font.setPixelSize(12);
    return font;
}

}  // namespace

int main(int argc, char** argv) {
    pf::qt::StartupProbe::Mark("main");
#ifdef PF_FONTS_CONF
    if (!LoadFontConfiguration(PF_FONTS_CONF)) {
        std::fprintf(stderr, "cannot load %s\n", PF_FONTS_CONF);
        return 1;
    }
#endif
    QApplication app(argc, argv);
    pf::qt::StartupProbe::Mark("qapp");
#ifdef PF_APP_ICON
    QApplication::setWindowIcon(LoadIcon(PF_APP_ICON));
#endif
    pf::qt::StartupProbe::InstallIfRequested();

    // What the narrow caption and the narrow font name 굴림 come to in the locale's code page.
    const std::string_view language = Language();
    const QString narrowSample = language == "ko"   ? kSample
                                 : language == "ja" ? QStringLiteral("?? English 漢字 あずまんが")
                                                    : QStringLiteral("?? English ?? ?????");
    const QString gulim = language == "ko" ? QStringLiteral("굴림") : QStringLiteral("??");

    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    window.setAutoFillBackground(true);
    QMenuBar* bar = window.menuBar();
    bar->setNativeMenuBar(false);
    bar->setMinimumHeight(bar->fontMetrics().height() + 2 * bar->style()->pixelMetric(QStyle::PM_MenuBarVMargin) +
                          2 * bar->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth) + 4);
    window.move(311, 118);
    window.resize(467, 262);
    window.setFont(Font(QStringLiteral("Tahoma")));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
    window.setWindowTitle(QStringLiteral("Form1"));

    const struct {
        const char* className;
        QString text, font;
    } buttons[] = {
        {"TButton", narrowSample, QStringLiteral("Tahoma")},
        {"TTntButton", kSample, QStringLiteral("Tahoma")},
        {"TTntButton", kSample, QStringLiteral("Arial")},
        {"TTntButton", kSample, QStringLiteral("MS UI Gothic")},
        {"TTntButton", kSample, QStringLiteral("MS Sans Serif")},
        {"TTntButton", kSample, gulim},
    };
    int top = 8;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(window.centralWidget());
        button->setGeometry(8, top, 361, 25);
        button->setFont(Font(b.font));
        button->setText(QString::fromLatin1(b.className) + QStringLiteral(" - ") + b.text + QStringLiteral("  (") + b.font +
                        QStringLiteral(")"));
        button->show();
        top += 32;
    }
    window.showNormal();
    pf::qt::StartupProbe::Mark("shown");
    return app.exec();
}
