// Prints what renders the main form's buttons and the sample in each of the program's font
// names, under the locale, font setup and language of the environment it is started in; the font
// tests start it once per locale and setup (fontconfig and Qt read both once per process).
//
//   button <TAB> caption <TAB> report                one line per button, in form order: its
//                                                     tooltip, which is its report
//   menu <TAB> caption <TAB> items                    the items of its context menu
//   box <TAB> button <TAB> text                       the error box's own button, in Qt's words
//   font <TAB> name <TAB> faces of the sample         one line per font name
//   named <TAB> name <TAB> installed, or what stands in for it
//   match <TAB> name <TAB> family                     fontconfig's best match for the name under
//                                                     the program's rules (what fc-match says)
//   source <TAB> family <TAB> where its language came from, for each face a button draws with
//                                                     (once each, "" when unknown)
//
// A line break inside a report is printed as "\n".
#include <QAction>
#include <QApplication>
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
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<QMainWindow*>(w);
            if (!window || !window->isVisible()) continue;
            // Brings each report up to date first, its tooltip with it.
            const QList<pf::report::ButtonReport> reports = pf::qt::WindowReport(window).locales.value(0).buttons;
            const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
            if (buttons.size() != reports.size()) throw std::runtime_error("a button without a report");
            QStringList sourced;
            for (qsizetype i = 0; i < buttons.size(); ++i) {
                Print("button", reports[i].caption, buttons[i]->toolTip());
                QStringList items;
                for (const QAction* action : buttons[i]->actions()) items << action->text();
                Print("menu", reports[i].caption, items.join(QLatin1Char('\n')));
                for (const pf::report::FaceUse& face : reports[i].faces) {
                    if (sourced.contains(face.family)) continue;
                    sourced << face.family;
                    Print("source", face.family, face.languageSource);
                }
            }
        }
        const QMessageBox box(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok);
        Print("box", QStringLiteral("OK"), box.button(QMessageBox::Ok)->text());
        const QString sample = QString::fromUtf8("한글 English 漢字 あずまんが");
        for (const char* name : {"Tahoma", "Arial", "MS Sans Serif", "MS UI Gothic", "굴림", "Gulim"}) {
            QFont font(QString::fromUtf8(name));
            font.setPixelSize(12);
            QStringList lines = pf::report::Lines(pf::qt::AnalyzeCaption(sample, font));
            Print("named", QString::fromUtf8(name), lines.takeFirst());
            Print("font", QString::fromUtf8(name), lines.join(QLatin1Char('\n')));
            Print("match", QString::fromUtf8(name), BestMatch(name));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "font_probe: %s\n", e.what());
        return 1;
    }
    delete Application;
    Application = nullptr;
    pf::SetBackend(nullptr);
    return 0;
}
