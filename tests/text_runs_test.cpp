// The runs of a text in other programs (fonts/TextRuns.h) against a Pango program's own, run for
// run: pango-view, an independent client, lays out the same text in the same family under the
// same locale and font setup and writes what it drew (--serialize-to). One process is one locale
// and one font setup (LANG and FONTCONFIG_FILE, set by CMakeLists.txt), as fontconfig reads the
// locale once per process; pango-view reads the locales from the build's own (LOCPATH).
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include "fonts/TextRuns.h"
#include "system/Exception.h"

namespace {

using pf::fonts::TextRun;

// The cases: the sample, the mixed CJK text of the issue, and a text of each script a caption
// may come in, some with a face on every setup, some on none.
const struct {
    const char* name;
    const char* text;
} kTexts[] = {
    {"sample", "한글 English 漢字 あずまんが"},
    {"mixed CJK", "漢字 あずまんが 한글 English 直骨"},
    {"ideographs alone", "直骨画写"},
    {"Thai", "ภาษาไทย"},
    {"Arabic", "مرحبا بالعالم"},
    {"Hebrew", "שלום עולם"},
    {"Hebrew in Latin", "abc שלום 123 def"},
    {"Devanagari", "हिन्दी"},
    {"Russian", "Привет, мир"},
    {"Serbian", "Ђурђевдан, љубав"},
    {"Vietnamese", "Tiếng Việt"},
    {"Vietnamese, combining marks", "Tie\xcc\x82\xcc\x81ng Vie\xcc\xa3\xcc\x82t"},
    {"Greek", "Ελληνικά"},
    {"emoji", "😀 👍🏽 👨‍👩‍👧"},
    {"unassigned and private use", "a\xcd\xb8" "b\xee\x80\x80" "c\xf3\xa0\x82\x80"},
};
const char* const kFamilies[] = {"sans-serif", "serif", "monospace"};

QString Locale() { return qEnvironmentVariable("LANG"); }

// The language to ask for: the locale's as Pango reads it, the C locale's as none.
QString Language() { return Locale().startsWith(QLatin1Char('C')) ? QString() : Locale(); }

// The English name of an installed family, as fc-list lists it first: pango-view names a face
// by its first name, which may be in its own language ("VL ゴシック").
QString EnglishName(const QString& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, nullptr), FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *names = nullptr, *lang = nullptr;
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &names) == FcResultMatch; ++k) {
            if (FcPatternGetString(fonts->fonts[i], FC_FAMILYLANG, k, &lang) == FcResultMatch &&
                qstrcmp(reinterpret_cast<const char*>(lang), "en") == 0)
                return QString::fromUtf8(reinterpret_cast<const char*>(names));
        }
    }
    return family;
}

// A run as both sides give it.
struct DrawnRun {
    QString text, script, language, family;
    QList<char32_t> missing;
    friend bool operator==(const DrawnRun&, const DrawnRun&) = default;
};

std::ostream& operator<<(std::ostream& out, const DrawnRun& run) {
    out << '"' << run.text.toStdString() << "\" " << run.script.toStdString() << ' ' << run.language.toStdString()
        << " [" << run.family.toStdString() << ']';
    for (char32_t c : run.missing) out << " U+" << QString::number(uint(c), 16).toUpper().toStdString();
    return out;
}

// What pango-view draws: its runs in the order of the text, and the language of its context.
struct Drawn {
    QList<DrawnRun> runs;
    QString language;
};

// pango-view's layout of a text in a family, under this process's locale or in a language given.
Drawn PangoView(const QString& text, const QString& family, const QString& language = {}) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("layout.json"));
    QProcess view;
    QStringList arguments = {QStringLiteral("--serialize-to=") + file, QStringLiteral("-q"),
                             QStringLiteral("--text=") + text, QStringLiteral("--font=") + family + QStringLiteral(" 12")};
    if (!language.isEmpty()) arguments << QStringLiteral("--language=") + language;
    view.start(QStringLiteral("pango-view"), arguments);
    if (!view.waitForFinished(60000) || view.exitStatus() != QProcess::NormalExit || view.exitCode() != 0) {
        ADD_FAILURE() << "pango-view failed: " << view.readAllStandardError().toStdString();
        return {};
    }
    QFile json(file);
    json.open(QIODevice::ReadOnly);
    const QJsonObject layout = QJsonDocument::fromJson(json.readAll()).object();
    Drawn drawn;
    drawn.language = layout[QLatin1String("context")][QLatin1String("language")].toString();
    QList<std::pair<int, DrawnRun>> runs;
    for (const QJsonValue line : layout[QLatin1String("output")][QLatin1String("lines")].toArray()) {
        for (const QJsonValue value : line[QLatin1String("runs")].toArray()) {
            const QJsonObject run = value.toObject();
            DrawnRun r;
            r.text = run[QLatin1String("text")].toString();
            r.script = run[QLatin1String("script")].toString();
            r.language = run[QLatin1String("language")].toString();
            // "WenQuanYi Zen Hei Medium 12": the family, the face's style, the size asked for.
            const QByteArray font = run[QLatin1String("font")][QLatin1String("description")].toString().toUtf8();
            const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> description(
                pango_font_description_from_string(font.constData()), pango_font_description_free);
            r.family = EnglishName(QString::fromUtf8(pango_font_description_get_family(description.get())));
            for (const QJsonValue glyph : run[QLatin1String("glyphs")].toArray()) {
                const auto id = char32_t(glyph[QLatin1String("glyph")].toInteger());
                if ((id & 0x10000000) && id != 0xFFFFFFFF && !r.missing.contains(id & 0x0FFFFFFF))
                    r.missing.append(id & 0x0FFFFFFF);
            }
            runs.append({run[QLatin1String("offset")].toInt(), r});
        }
    }
    std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [offset, run] : runs) drawn.runs.append(run);
    return drawn;
}

DrawnRun Ours(const TextRun& run) {
    // ICU's long names against Pango's ("Han" and "han", "Old_Italic" and "old-italic").
    return {run.text, run.script.toLower().replace(QLatin1Char('_'), QLatin1Char('-')), run.language, run.family,
            run.missing};
}

TEST(TextRuns, AgreeWithPangoViewRunForRun) {
    ASSERT_FALSE(Locale().isEmpty()) << "LANG names the locale of the case";
    const pf::fonts::TextRuns runs;
    // The locale pango-view ran under is the one asked for, not C for want of the locale's data.
    const QString expected =
        Locale().left(Locale().indexOf(QLatin1Char('.'))).toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    for (const auto& c : kTexts) {
        for (const char* family : kFamilies) {
            const QString text = QString::fromUtf8(c.text);
            SCOPED_TRACE(std::string(c.name) + ", " + family + ", " + Locale().toStdString());
            const Drawn drawn = PangoView(text, QLatin1String(family));
            ASSERT_EQ(drawn.language, expected);
            QList<DrawnRun> ours;
            for (const TextRun& run : runs.Of(text, Language(), QLatin1String(family))) ours.append(Ours(run));
            EXPECT_EQ(ours, drawn.runs);
        }
    }
}

// The languages as the report names them for its locales (fontconfig's), in place of the
// locale's own: what pango-view draws given that language, under the same locale.
TEST(TextRuns, AgreeWithPangoViewInTheReportsLanguages) {
    const QString territory = Locale().left(Locale().indexOf(QLatin1Char('.')));
    const QString language = territory.startsWith(QLatin1String("zh"))
                                 ? territory.toLower().replace(QLatin1Char('_'), QLatin1Char('-'))
                                 : territory.left(2);
    if (Language().isEmpty()) GTEST_SKIP() << "the C locale has no language to name";
    const pf::fonts::TextRuns runs;
    for (const auto& c : kTexts) {
        for (const char* family : kFamilies) {
            const QString text = QString::fromUtf8(c.text);
            SCOPED_TRACE(std::string(c.name) + ", " + family + ", " + language.toStdString());
            const Drawn drawn = PangoView(text, QLatin1String(family), language);
            ASSERT_EQ(drawn.language, language);
            QList<DrawnRun> ours;
            for (const TextRun& run : runs.Of(text, language, QLatin1String(family))) ours.append(Ours(run));
            EXPECT_EQ(ours, drawn.runs);
        }
    }
}

// The PNG pango-view draws one character in, in a font (a family, with a style or not) at 48 px in
// a language.
QByteArray Pixels(const QString& character, const QString& font, const QString& language) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("drawn.png"));
    QProcess view;
    view.start(QStringLiteral("pango-view"), {QStringLiteral("-q"), QStringLiteral("--text=") + character,
                                              QStringLiteral("--font=") + font + QStringLiteral(" 48px"),
                                              QStringLiteral("--language=") + language, QStringLiteral("-o"), file});
    if (!view.waitForFinished(60000) || view.exitStatus() != QProcess::NormalExit || view.exitCode() != 0) {
        ADD_FAILURE() << "pango-view failed: " << view.readAllStandardError().toStdString();
        return {};
    }
    QFile png(file);
    png.open(QIODevice::ReadOnly);
    return png.readAll();
}

// A run drawn in a face made for another language than its own has for its other forms exactly
// the characters whose pixels there differ from those pango-view draws in the run's family for
// the run's language, which on the plain setup is that language's own Noto CJK face: one
// collection with a face for each region, so every judgement is one of glyphs.
TEST(TextRuns, FormsInAnotherLanguagesFaceAsThePixelsSay) {
    if (!qEnvironmentVariable("FONTCONFIG_FILE").endsWith(QLatin1String("/plain.conf")))
        GTEST_SKIP() << "the pixels of two faces tell forms apart where both are of one design";
    const pf::fonts::TextRuns runs;
    int judged = 0;
    for (const char* text : {"한글 English 漢字 あずまんが", "漢字 あずまんが 한글 English 直骨", "直骨画写"}) {
        for (const char* family : kFamilies) {
            SCOPED_TRACE(std::string(text) + ", " + family + ", " + Locale().toStdString());
            for (const TextRun& run : runs.Of(QString::fromUtf8(text), Language(), QLatin1String(family))) {
                if (!pf::fonts::MadeForOtherLanguage(run)) {
                    EXPECT_TRUE(run.otherForms.isEmpty() && run.sameForms.isEmpty()) << run.text.toStdString();
                    continue;
                }
                ++judged;
                const QString language = QString::fromStdString(pf::fonts::FontconfigLanguage(run.language));
                for (const uint c : run.text.toUcs4()) {
                    if (QChar::isSpace(c)) {
                        continue;
                    }
                    const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
                    SCOPED_TRACE(character.toStdString() + " in " + run.family.toStdString() + " for " + language.toStdString());
                    const bool differs = Pixels(character, run.family + QLatin1Char(' ') + run.style, run.language) !=
                                         Pixels(character, QLatin1String(family), language);
                    EXPECT_EQ(run.otherForms.contains(char32_t(c)), differs);
                    EXPECT_EQ(run.sameForms.contains(char32_t(c)), !differs);
                }
            }
        }
    }
    if (Locale().startsWith(QLatin1String("ja_JP"))) {
        EXPECT_GT(judged, 0) << "Hangul in a Japanese face is judged";
    }
}

// None of the tests' setups has a Thai face: every character is one no face has, each once, in
// the text's order, whatever draws the hex boxes.
TEST(TextRuns, CharactersNoFaceHas) {
    const pf::fonts::TextRuns runs;
    const QList<TextRun> thai = runs.Of(QStringLiteral("ภาษาไทย ไทย"), Language(), QStringLiteral("sans-serif"));
    QList<char32_t> missing;
    for (const TextRun& run : thai) missing += run.missing;
    EXPECT_EQ(missing, (QList<char32_t>{0x0E20, 0x0E32, 0x0E29, 0x0E44, 0x0E17, 0x0E22}));
}

TEST(TextRuns, RefusesWhatPangoCannotTake) {
    const pf::fonts::TextRuns runs;
    const std::pair<QString, const char*> cases[] = {
        {QStringLiteral("ab") + QChar(0xD800) + QStringLiteral("c"), "a lone surrogate at UTF-16 offset 2"},
        {QStringLiteral("abc") + QChar(0xDC00), "a lone surrogate at UTF-16 offset 3"},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), "a NUL character at UTF-16 offset 1"},
    };
    for (const auto& [text, what] : cases) {
        try {
            runs.Of(text, Language(), QStringLiteral("sans-serif"));
            ADD_FAILURE() << "no exception for " << what;
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
        }
    }
}

// The process's own configuration, which the names of faces come from, goes at the end. Not
// with FcFini: the configuration Pango keeps (fonts/TextRuns.h) still holds fontconfig's caches.
class ReleaseCurrentConfiguration : public testing::Environment {
    void TearDown() override { FcConfigSetCurrent(nullptr); }
};
const auto* const kRelease = testing::AddGlobalTestEnvironment(new ReleaseCurrentConfiguration);

}  // namespace
