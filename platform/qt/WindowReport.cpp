/*
 * Assembles a window's report from the running process: the libraries are asked for their own
 * versions, the code page's origin supplies the locale, and the window's child buttons supply the
 * reports attached to them. All of it lands in a single locale entry. Which faces other programs
 * would choose is worked out only when the caller asks. Runs per generic family come from a
 * separate call, so building the window's report never creates a TextRuns.
 */
#include "qt/WindowReport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>

#include "fonts/Cause.h"
#include "fonts/Coverage.h"
#include "fonts/Desktop.h"
#include "fonts/Faces.h"
#include "fonts/TextRuns.h"
#include "qt/FontReport.h"
#include "qt/ProgramSample.h"
#include "system/CodePage.h"

namespace pf::qt {
using namespace pf::report;
using namespace pf::fonts;
namespace {

QString FontconfigVersion() {
    const int v = FcGetVersion();
    // Fontconfig packs its version into one decimal number, two digits each for minor and
    // revision: 21401 gives 2, then 214 % 100 = 14, then 1, so "2.14.1".
    return QStringLiteral("%1.%2.%3").arg(v / 10000).arg(v / 100 % 100).arg(v % 100);
}

QString FreetypeVersion() {
    // FreeType tells its version only through an initialised library, so one is opened just for
    // the question and released again.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return QStringLiteral("unknown");
    FT_Int major = 0, minor = 0, patch = 0;
    FT_Library_Version(library, &major, &minor, &patch);
    FT_Done_FreeType(library);
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

QString WindowSystem() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) return QStringLiteral("X11");
    if (platform.startsWith(QLatin1String("wayland"))) return QStringLiteral("Wayland");
    if (platform == QLatin1String("offscreen")) return QStringLiteral("none");
    return platform;
}

}  // namespace

QList<ProgramRuns> ProgramRunsOf(const QString& text, const QString& locale) {
    // Pango's language for C and POSIX is "c", which TextRuns takes as none.
    const bool none = NoLanguage(locale);
    const TextRuns runs;
    QList<ProgramRuns> all;
    for (const char* generic : kGenerics)
        all.append({QLatin1String(generic), runs.Of(text, none ? QString() : locale, QLatin1String(generic))});
    return all;
}

QString ProcessLocale() {
    const CodePageOrigin origin = AnsiCodePageOrigin();
    return origin.kind == CodePageOrigin::Kind::Variable ? FromUtf8(origin.value) : QString();
}

Report WindowReport(QWidget* window, bool desktop, const QString* text) {
    Report report;
    report.environment = {QCoreApplication::applicationName(), QStringLiteral(PF_PROGRAM_VERSION), QString::fromLatin1(qVersion()),
                          FontconfigVersion(), FreetypeVersion(), WindowSystem(), window->devicePixelRatioF()};
    const CodePageOrigin origin = AnsiCodePageOrigin();
    LocaleReport locale{ProcessLocale(), origin, QString::fromStdString(DefaultLanguage()), AnsiCodePage(), {}, {}};
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A button without a report of its own is passed over, so the list can be shorter than the
        // window's buttons.
        if (FontReport* fonts = ReportOf(button)) locale.buttons.append(fonts->Current());
    }
    // What other programs draw the locale's language in: only asked for with the whole report.
    if (desktop) {
        // Only a null pointer selects the program's sample; an empty text still counts as the
        // caller's. The optional outlives the reference taken from it below.
        const std::optional<Sample> own = text ? std::optional<Sample>(Sample(*text)) : std::nullopt;
        const Sample& sample = own ? *own : ProgramSample();
        // One language is asked about, so its choices are the first entry; value(0) yields an
        // empty one if there is none.
        locale.desktop = ChoicesWithCauses({DefaultLanguage()}, sample).value(0);
        locale.languageSupported = FaceSupports(nullptr, DefaultLanguage());
    }
    report.locales.append(locale);
    return report;
}

}  // namespace pf::qt
