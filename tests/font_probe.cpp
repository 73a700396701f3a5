// Prints what renders the main form's buttons and the sample in each of the program's font
// names, under the locale, font setup and language of the environment it is started in; the font
// tests start it once per locale and setup (fontconfig and Qt read both once per process).
//
//   report <TAB> window <TAB> JSON                   the window's report (report/ReportJson.h),
//                                                     its buttons in form order
//   report <TAB> fonts <TAB> JSON                    a report of the same locale whose buttons are
//                                                     the sample in each font name, each named
//                                                     after it
//   button <TAB> caption <TAB> tooltip               one line per button, in form order: its
//                                                     report as the tooltip words it
//   menu <TAB> caption <TAB> items                    the items of its context menu
//   box <TAB> button <TAB> text                       the error box's own button, in Qt's words
//   match <TAB> name <TAB> family                     fontconfig's best match for the name under
//                                                     the program's rules (what fc-match says)
//
// A line break inside a tooltip or a menu is printed as "\n"; the JSON is on one line.
#include <QAction>
#include <QApplication>
#include <QJsonDocument>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Unit1.h"
#include "qt/CaptionAnalysis.h"
#include "qt/QtBackend.h"
#include "qt/WindowReport.h"
#include "report/ReportJson.h"

namespace {

QString BestMatch(const char* name) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* family = nullptr;
    QString answer = match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch
                         ? QString::fromUtf8(reinterpret_cast<const char*>(family))
                         : QStringLiteral("(none)");
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return answer;
}

void Print(const char* kind, const QString& key, QString value) {
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    std::printf("%s\t%s\t%s\n", kind, key.toUtf8().constData(), value.toUtf8().constData());
}

}  // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    pf::qt::QtBackend backend("font_probe");
    pf::SetBackend(&backend);
    Application = new TApplication(nullptr);
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Form1->Show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();  // painted, and reported on
        pf::report::Report report;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<QMainWindow*>(w);
            if (!window || !window->isVisible()) continue;
            // Brings each report up to date first, its tooltip with it.
            report = pf::qt::WindowReport(window);
            const QList<pf::report::ButtonReport>& reports = report.locales.value(0).buttons;
            const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
            if (buttons.size() != reports.size()) throw std::runtime_error("a button without a report");
            for (qsizetype i = 0; i < buttons.size(); ++i) {
                Print("button", reports[i].caption, buttons[i]->toolTip());
                QStringList items;
                for (const QAction* action : buttons[i]->actions()) items << action->text();
                Print("menu", reports[i].caption, items.join(QLatin1Char('\n')));
            }
        }
        if (report.locales.isEmpty()) throw std::runtime_error("no window");
        Print("report", QStringLiteral("window"), QString::fromUtf8(QJsonDocument(pf::report::Json(report)).toJson(QJsonDocument::Compact)));
        const QMessageBox box(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok);
        Print("box", QStringLiteral("OK"), box.button(QMessageBox::Ok)->text());
        const QString sample = QString::fromUtf8("한글 English 漢字 あずまんが");
        pf::report::LocaleReport& fonts = report.locales.front();
        fonts.buttons.clear();
        fonts.desktop.clear();
        for (const char* name : {"Tahoma", "Arial", "MS Sans Serif", "MS UI Gothic", "굴림", "Gulim"}) {
            QFont font(QString::fromUtf8(name));
            font.setPixelSize(12);
            fonts.buttons.append(pf::qt::AnalyzeCaption(sample, font));
            fonts.buttons.back().name = QString::fromUtf8(name);
            Print("match", QString::fromUtf8(name), BestMatch(name));
        }
        Print("report", QStringLiteral("fonts"), QString::fromUtf8(QJsonDocument(pf::report::Json(report)).toJson(QJsonDocument::Compact)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "font_probe: %s\n", e.what());
        return 1;
    }
    delete Application;
    Application = nullptr;
    pf::SetBackend(nullptr);
    return 0;
}
