#include "qt/FontReport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>

#include <optional>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fontfix/FontFix.h"
#include "fonts/Cause.h"
#include "fonts/Desktop.h"
#include "fonts/FaceLanguage.h"
#include "fonts/Faces.h"
#include "fonts/TextRuns.h"
#include "qt/ProgramSample.h"
#include "system/CodePage.h"

namespace pf::qt {
using namespace pf::report;
using namespace pf::fonts;
namespace {

QString English(const QString& family) { return QString::fromStdString(EnglishFamily(family.toStdString())); }

// The scripts whose forms a face may get wrong, and the language each is written in (none for
// ideographs: the locale's).
enum class Script { Other, Hangul, Ideographs, Kana };

Script ScriptOf(const QString& character) {
    switch (QChar::script(character.toUcs4().value(0))) {
        case QChar::Script_Hangul: return Script::Hangul;
        case QChar::Script_Han: return Script::Ideographs;
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana: return Script::Kana;
        default: return Script::Other;
    }
}

// The glyphs of a run that a face draws: none of the missing glyph (0), and none at all without
// a face (with no font installed, Qt draws boxes of its own, from no font file: it has no
// tables, and no family name either).
qsizetype Drawn(const QGlyphRun& run) {
    const QRawFont raw = run.rawFont();
    if (!raw.isValid() || raw.fontTable("head").isEmpty()) return 0;
    const QList<quint32> glyphs = run.glyphIndexes();
    return glyphs.size() - glyphs.count(0);
}

// A face of a glyph run by its English names.
std::pair<QString, QString> FaceOf(const QRawFont& raw) {
    const std::string family = raw.familyName().toStdString();
    return {QString::fromStdString(EnglishFamily(family)),
            QString::fromStdString(EnglishStyle(family, raw.styleName().toStdString()))};
}

// The language notes of a report: ideographs in a face not made for the locale's language
// (when the locale asks for one), Hangul in a face not made for Korean and kana in one not
// made for Japanese. What the font asked for draws itself (or its stand-in does) is that
// font's own; the notes on Hangul and kana are about the faces that fill in for it.
void AddNotes(ButtonReport& report, const QString& primary) {
    const std::string locale = DefaultLanguage();
    const QString localeLanguage = LanguageKind({locale});
    for (const FaceUse& face : report.faces) {
        const std::string family = face.family.toStdString();  // named, or GCC takes the entry for a part of a temporary
        const FaceLanguage& language = LanguageOfFamily(family);
        if (!language.Known()) continue;
        for (Script script : {Script::Hangul, Script::Ideographs, Script::Kana}) {
            QStringList characters;
            for (const QString& c : face.characters)
                if (ScriptOf(c) == script) characters << c;
            if (characters.isEmpty()) continue;
            if (script == Script::Ideographs && !localeLanguage.isEmpty() && !language.MadeFor(locale)) {
                report.notes.append({QStringLiteral("ideographs"), characters, face.language, localeLanguage});
            } else if (script == Script::Hangul && face.family != primary && !language.MadeFor("ko")) {
                report.notes.append({QStringLiteral("Hangul"), characters, face.language, QStringLiteral("ko")});
            } else if (script == Script::Kana && face.family != primary && !language.MadeFor("ja")) {
                report.notes.append({QStringLiteral("kana"), characters, face.language, QStringLiteral("ja")});
            }
        }
    }
}

// With PF_PRINT_FONT_REPORTS set, every report is also written to standard output as it is
// worked out, for tools that picture or compare the window: "caption<TAB>report", one line
// each, a line break inside the report written as "\n".
void Print(const ButtonReport& report) {
    static const bool requested = std::getenv("PF_PRINT_FONT_REPORTS") != nullptr;
    if (!requested) return;
    std::printf("%s\t%s\n", report.caption.toUtf8().constData(), Lines(report).join(QStringLiteral("\\n")).toUtf8().constData());
    std::fflush(stdout);
}

QString FontconfigVersion() {
    const int v = FcGetVersion();
    return QStringLiteral("%1.%2.%3").arg(v / 10000).arg(v / 100 % 100).arg(v % 100);
}

QString FreetypeVersion() {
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

QString WithoutMnemonics(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

CodePageUse FontReport::NarrowOrigin(const AnsiString& text) {
    // '?' (0x3F) is never part of a double-byte character in these code pages.
    const std::string& bytes = text.bytes();
    return {AnsiCodePage(), AnsiCodePageOrigin(),
            static_cast<int>(std::count(bytes.begin(), bytes.end(), '?'))};
}

namespace {

FontReport* ReportOf(const QObject* button) {
    for (QObject* child : button->children()) {
        if (auto* report = dynamic_cast<FontReport*>(child)) return report;
    }
    return nullptr;
}

// The accessible object of a push button of a form, as Qt's own, but its description is the
// button's report, made when an assistive technology first asks for it if that is before the
// window has painted. Qt makes accessible objects early for itself (a caption change announces
// itself through one, and that may come before the button has its report), so the report is
// looked for and made when the description is read, not when the object is made.
class ReportedButton : public QAccessibleWidget {
public:
    explicit ReportedButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            if (FontReport* report = ReportOf(button())) report->Current();
        }
        if (t == QAccessible::Name && button()->accessibleName().isEmpty()) return WithoutMnemonics(button()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (!button()->isEnabled()) return;
        if (action == pressAction()) {
            button()->animateClick();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(object()); }
};

// Push buttons of a main window: those of forms (dialogs keep Qt's own buttons).
QAccessibleInterface* ReportedButtons(const QString&, QObject* object) {
    auto* button = qobject_cast<QPushButton*>(object);
    if (!button || !button->parentWidget() || !qobject_cast<QMainWindow*>(button->window())) return nullptr;
    return new ReportedButton(button);
}

}  // namespace

FontReport::FontReport(QAbstractButton* button, QString name, QString className, QString formCaption)
    : QObject(button),
      button_(button),
      name_(std::move(name)),
      className_(std::move(className)),
      formCaption_(WithoutMnemonics(formCaption)) {
    static const bool installed = (QAccessible::installFactory(ReportedButtons), true);
    (void)installed;
    button->installEventFilter(this);
}

void FontReport::CaptionChanged(std::optional<CodePageUse> narrow) {
    narrow_ = std::move(narrow);
    Invalidate();
}

const ButtonReport& FontReport::Current() {
    if (stale_) Update();
    return report_;
}

void FontReport::Invalidate() {
    stale_ = true;
    if (!painted_ || posted_) return;
    posted_ = true;
    // Once the events waiting now are handled (the rest of the repaint that is putting the
    // window's first frame on screen among them), so that a burst of changes is reported once
    // and the window shows without waiting for its reports.
    QTimer::singleShot(0, this, [this] {
        posted_ = false;
        if (stale_) Update();
    });
}

ButtonReport FontReport::Analyze(const QString& text, const QFont& font) {
    ButtonReport report;
    report.caption = WithoutMnemonics(text);
    report.font = font.family();
    report.installed = FontFamilyInstalled(report.font.toStdString());
    const QString primary = English(QFontInfo(font).family());
    if (!report.installed) report.standIn = primary;

    const QString& shown = report.caption;
    QTextLayout layout(shown, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();  // one line of unbounded width, as on a button
    layout.endLayout();
    if (!line.isValid()) return report;

    const auto face = [&](const QRawFont& raw) -> FaceUse& {
        const auto [family, style] = FaceOf(raw);
        auto found = std::find_if(report.faces.begin(), report.faces.end(),
                                  [&](const FaceUse& f) { return f.family == family && f.style == style; });
        if (found != report.faces.end()) return *found;
        const std::string name = family.toStdString();  // named, or GCC takes the entry for a part of a temporary
        const FaceLanguage& language = LanguageOfFamily(name);
        report.faces.append(FaceUse{family, style, language.Kind(), SourceName(language.source), 0, 0, {}});
        return report.faces.back();
    };
    // Each character once, in order along the caption, with the glyphs that draw it: those of
    // its cluster (a letter with its marks, a syllable of jamo, an emoji sequence). A glyph is
    // known by its face, index and place, so a glyph that draws several characters (a
    // ligature, a syllable) counts once; it is an ASCII glyph when it draws ASCII characters
    // alone. A face draws a character only when it has it: one of an emoji sequence that a face
    // draws in part is its own only there. Marks and format characters may be drawn composed
    // with their base, in a glyph of the base's face, but not by a face that has not got them
    // and draws the missing glyph in their cluster. Default-ignorable characters (joiners,
    // variation selectors, bidi controls) are drawn as nothing: never missing, never a glyph.
    using Glyph = std::tuple<quint32, qreal, qreal>;
    struct Glyphs {
        std::set<Glyph> all, ofAscii, ofOthers;
    };
    std::vector<Glyphs> counted;  // by the face's place in report.faces
    for (qsizetype i = 0, n = 1; i < shown.size(); i += n) {
        n = shown[i].isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate() ? 2 : 1;
        const QString character = shown.mid(i, n);
        const char32_t c = character.toUcs4().value(0);
        if (DrawnAsNothing(c)) continue;
        const bool ascii = c < 0x80;
        const QChar::Category category = QChar::category(c);
        const bool ownGlyph = category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
                              category != QChar::Mark_Enclosing && category != QChar::Other_Format;
        bool drawn = false;
        bool shaped = false;
        for (const QGlyphRun& run : line.glyphRuns(int(i), int(n))) {
            const QList<quint32> indexes = run.glyphIndexes();
            shaped = shaped || !indexes.isEmpty();
            const bool has = run.rawFont().supportsCharacter(uint(c));
            if (Drawn(run) == 0 || (ownGlyph && !has) || (!has && indexes.contains(0))) continue;
            FaceUse& f = face(run.rawFont());
            const std::size_t at = std::size_t(&f - report.faces.data());
            if (counted.size() <= at) counted.resize(at + 1);
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < indexes.size(); ++g) {
                if (indexes[g] == 0) continue;
                const Glyph glyph{indexes[g], positions.value(g).x(), positions.value(g).y()};
                counted[at].all.insert(glyph);
                (ascii ? counted[at].ofAscii : counted[at].ofOthers).insert(glyph);
            }
            if (!ascii && !f.characters.contains(character)) f.characters << character;
            drawn = true;
        }
        if (!drawn && shaped && !report.missing.contains(character)) report.missing << character;
    }
    for (std::size_t at = 0; at < counted.size(); ++at) {
        FaceUse& f = report.faces[qsizetype(at)];
        f.glyphs = qsizetype(counted[at].all.size());
        f.asciiGlyphs = std::count_if(counted[at].ofAscii.begin(), counted[at].ofAscii.end(),
                                      [&](const Glyph& g) { return !counted[at].ofOthers.contains(g); });
    }
    AddNotes(report, primary);
    return report;
}

QList<ProgramRuns> FontReport::RunsOf(const QString& text, const QString& locale) {
    // Pango's language for C and POSIX is "c", which TextRuns takes as none.
    const bool none = NoLanguage(locale);
    const TextRuns runs;
    QList<ProgramRuns> all;
    for (const char* generic : kGenerics)
        all.append({QLatin1String(generic), runs.Of(text, none ? QString() : locale, QLatin1String(generic))});
    return all;
}

QString FontReport::ProcessLocale() {
    const CodePageOrigin origin = AnsiCodePageOrigin();
    return origin.kind == CodePageOrigin::Kind::Variable ? QString::fromStdString(origin.value) : QString();
}

Report FontReport::OfWindow(QWidget* window, bool desktop, const QString* text) {
    Report report;
    report.environment = {QCoreApplication::applicationName(), QStringLiteral(PF_PROGRAM_VERSION), QString::fromLatin1(qVersion()),
                          FontconfigVersion(), FreetypeVersion(), WindowSystem(), window->devicePixelRatioF()};
    const CodePageOrigin origin = AnsiCodePageOrigin();
    LocaleReport locale{ProcessLocale(), origin, QString::fromStdString(DefaultLanguage()), AnsiCodePage(), {}, {}};
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (FontReport* fonts = ReportOf(button)) locale.buttons.append(fonts->Current());
    }
    // What other programs draw the locale's language in: only asked for with the whole report.
    if (desktop) {
        const std::optional<Sample> own = text ? std::optional<Sample>(Sample(*text)) : std::nullopt;
        const Sample& sample = own ? *own : ProgramSample();
        locale.desktop = ChoicesWithCauses({DefaultLanguage()}, sample).value(0);
        fontfix::JudgeAsTheFix(locale.desktop, sample);
    }
    report.locales.append(locale);
    return report;
}

bool FontReport::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_) return false;
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ThemeChange: Invalidate(); break;
        case QEvent::Paint:
            if (!painted_) {
                painted_ = true;
                Invalidate();
            }
            break;
        case QEvent::ToolTip:
            if (stale_) Update();
            break;
        default: break;
    }
    return false;
}

void FontReport::Update() {
    stale_ = false;
    report_ = Analyze(button_->text(), button_->font());
    report_.name = name_;
    report_.className = className_;
    report_.formCaption = formCaption_;
    report_.narrow = narrow_;
    Print(report_);
    // By code point: a tooltip has no room for names, and naming brings ICU's data in (Naming).
    const QString text = Lines(report_, l10n::Messages(), Naming::ByCodePoint).join(QLatin1Char('\n'));
    if (button_->toolTip() != text) button_->setToolTip(text);
    if (button_->accessibleDescription() != text) button_->setAccessibleDescription(text);
}

}  // namespace pf::qt
