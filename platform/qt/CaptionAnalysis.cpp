#include "qt/CaptionAnalysis.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fonts/FaceLanguage.h"
#include "fonts/Faces.h"
#include "fonts/Forms.h"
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

// A character a face drew, with the glyph it drew it with.
struct DrawnCharacter {
    QString character;
    QString family;                          // the face's English name, as the report's
    std::string rawFamily, rawStyle;  // its names as the layout's raw font has them, as fontconfig knows it
    quint32 glyph = 0;
};

// Whether a character's form in the face that drew it (its file: none when fontconfig has not
// got it) differs from its form in a face made for wanted (fonts/Forms.h). Judged on the
// window's thread, where the reports are made, after the window's first frame; the font files
// stay open for the next report.
bool OtherForms(const DrawnCharacter& drawn, const std::optional<FaceFile>& face, const QString& wanted) {
    static FormJudge judge;
    if (!face || face->language.isEmpty() || wanted.isEmpty()) return true;  // nothing to judge by
    return judge.Judge(drawn.character.toUcs4().value(0), *face, std::nullopt, wanted, drawn.glyph).differs;
}

// The language notes of a report: ideographs in a face not made for the locale's language
// (when the locale asks for one), Hangul in a face not made for Korean and kana in one not
// made for Japanese, each character only where its form there differs from its form in a face
// made for its language. What the font asked for draws itself (or its stand-in does) is that
// font's own; the notes on Hangul and kana are about the faces that fill in for it.
void AddNotes(ButtonReport& report, const QString& primary, const std::vector<DrawnCharacter>& drawn) {
    const std::string locale = DefaultLanguage();
    const QString localeLanguage = LanguageKind({locale});
    for (const FaceUse& face : report.faces) {
        const std::string family = face.family.toStdString();  // named, or GCC takes the entry for a part of a temporary
        const FaceLanguage& language = LanguageOfFamily(family);
        if (!language.Known()) continue;
        std::optional<std::optional<FaceFile>> file;  // the face's file, looked for when a character of it is first judged
        for (Script script : {Script::Hangul, Script::Ideographs, Script::Kana}) {
            const bool noted = script == Script::Ideographs ? !localeLanguage.isEmpty() && !language.MadeFor(locale)
                             : script == Script::Hangul     ? face.family != primary && !language.MadeFor("ko")
                                                            : face.family != primary && !language.MadeFor("ja");
            if (!noted) continue;
            const QString wanted = script == Script::Ideographs ? localeLanguage
                                 : script == Script::Hangul     ? QStringLiteral("ko")
                                                                : QStringLiteral("ja");
            QStringList characters;
            for (const QString& c : face.characters) {
                if (ScriptOf(c) != script) continue;
                const auto of = std::find_if(drawn.begin(), drawn.end(),
                                             [&](const DrawnCharacter& d) { return d.character == c && d.family == face.family; });
                if (of != drawn.end() && !file) file = InstalledFace(of->rawFamily, of->rawStyle);
                if (of == drawn.end() || OtherForms(*of, *file, wanted)) characters << c;
            }
            if (characters.isEmpty()) continue;
            const QString name = script == Script::Ideographs ? QStringLiteral("ideographs")
                               : script == Script::Hangul     ? QStringLiteral("Hangul")
                                                              : QStringLiteral("kana");
            report.notes.append({name, characters, face.language, wanted});
        }
    }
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

CodePageUse NarrowOrigin(const AnsiString& text) {
    // '?' (0x3F) is never part of a double-byte character in these code pages.
    const std::string& bytes = text.bytes();
    return {AnsiCodePage(), AnsiCodePageOrigin(),
            static_cast<int>(std::count(bytes.begin(), bytes.end(), '?'))};
}

ButtonReport AnalyzeCaption(const QString& text, const QFont& font) {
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
    std::vector<DrawnCharacter> drawnCharacters;  // each character a face drew, other than ASCII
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
            if (!ascii && !f.characters.contains(character)) {
                f.characters << character;
                const QRawFont raw = run.rawFont();
                const auto drawnWith = std::find_if(indexes.begin(), indexes.end(), [](quint32 g) { return g != 0; });
                drawnCharacters.push_back({character, f.family, raw.familyName().toStdString(), raw.styleName().toStdString(),
                                           drawnWith == indexes.end() ? 0 : *drawnWith});
            }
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
    AddNotes(report, primary, drawnCharacters);
    return report;
}

}  // namespace pf::qt
