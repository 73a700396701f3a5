#include "report/Report.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>

namespace pf::report {
namespace {

QString Count(qsizetype n, const char* singular, const char* plural) {
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? singular : plural);
}

QString Joined(const QStringList& characters) { return characters.join(QLatin1Char(' ')); }

}  // namespace

QString CodePoints(const QStringList& characters) {
    QStringList points;
    for (const QString& character : characters)
        points << QStringLiteral("U+%1").arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
    return points.join(QLatin1Char(' '));
}

namespace {

QString FaceLine(const FaceUse& face) {
    QString line = face.family + QLatin1Char(' ') + face.style;
    if (!face.language.isEmpty()) line += QStringLiteral(" (") + LanguageName(face.language) + QLatin1Char(')');
    line += QStringLiteral(": ") + Count(face.glyphs, "glyph", "glyphs");
    if (face.characters.isEmpty()) return line + QStringLiteral(", all ASCII");
    line += QStringLiteral(": ") + Joined(face.characters);
    if (face.asciiGlyphs > 0) line += QStringLiteral(" and ") + QString::number(face.asciiGlyphs) + QStringLiteral(" ASCII");
    return line;
}

}  // namespace

QString Line(const LanguageNote& note) {
    const QString drawn = Joined(note.characters) +
                          QLatin1String(note.characters.size() == 1 ? " is drawn in a " : " are drawn in a ") +
                          LanguageName(note.faceLanguage) + QStringLiteral(" face");
    if (note.script == QLatin1String("ideographs")) {
        const QString wanted = LanguageName(note.wantedLanguage);
        return drawn + QStringLiteral(" under a ") + wanted + QStringLiteral(" locale; ") +
               QLatin1String(note.characters.size() == 1 ? "its form may not be the " : "their forms may not be the ") +
               wanted + QLatin1String(note.characters.size() == 1 ? " one" : " ones");
    }
    return drawn + QStringLiteral(", not a ") + LanguageName(note.wantedLanguage) + QStringLiteral(" one");
}

namespace {

QJsonArray Strings(const QStringList& list) { return QJsonArray::fromStringList(list); }

QJsonValue OrNull(const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }

}  // namespace

QJsonObject Json(const FaceUse& f) {
    return QJsonObject{{"family", f.family},
                       {"style", f.style},
                       {"language", OrNull(f.language)},
                       {"language_source", OrNull(f.languageSource)},
                       {"glyphs", f.glyphs},
                       {"ascii_glyphs", f.asciiGlyphs},
                       {"characters", Strings(f.characters)}};
}

QJsonObject Json(const LanguageNote& n) {
    return QJsonObject{{"script", n.script},
                       {"characters", Strings(n.characters)},
                       {"face_language", n.faceLanguage},
                       {"wanted_language", n.wantedLanguage},
                       {"text", Line(n)}};
}

QJsonObject Json(const CodePageUse& c) {
    return QJsonObject{{"code_page", c.codePage}, {"origin", c.origin}, {"unheld", c.unheld}};
}

QJsonObject Json(const ButtonReport& b) {
    QJsonArray faces;
    for (const FaceUse& f : b.faces) faces.append(Json(f));
    QJsonArray notes;
    for (const LanguageNote& n : b.notes) notes.append(Json(n));
    return QJsonObject{{"name", b.name},
                       {"class", b.className},
                       {"caption", b.caption},
                       {"font", b.font},
                       {"installed", b.installed},
                       {"stand_in", OrNull(b.standIn)},
                       {"faces", faces},
                       {"missing", Strings(b.missing)},
                       {"language_notes", notes},
                       {"code_page", b.narrow ? QJsonValue(Json(*b.narrow)) : QJsonValue()},
                       {"lines", Strings(Lines(b))}};
}

QJsonObject Json(const DesktopChoice& d) {
    return QJsonObject{{"language", d.language},
                       {"generic", d.generic},
                       {"family", OrNull(d.family)},
                       {"style", OrNull(d.style)},
                       {"face_language", OrNull(d.faceLanguage)},
                       {"language_source", OrNull(d.languageSource)},
                       {"other_language", d.otherLanguage},
                       {"installed", Strings(d.installed)},
                       {"lines", Strings(Lines(d))}};
}

bool Report::Missing() const {
    for (const LocaleReport& locale : locales)
        for (const ButtonReport& button : locale.buttons)
            if (!button.missing.isEmpty()) return true;
    return false;
}

QString LanguageName(const QString& language) {
    static const struct {
        const char* code;
        const char* name;
    } names[] = {{"ja", "Japanese"},
                 {"ko", "Korean"},
                 {"zh", "Chinese"},
                 {"zh-Hans", "Simplified Chinese"},
                 {"zh-Hant", "Traditional Chinese"},
                 {"zh-HK", "Hong Kong Chinese"},
                 {"zh-cn", "Simplified Chinese"},
                 {"zh-sg", "Simplified Chinese"},
                 {"zh-tw", "Traditional Chinese"},
                 {"zh-hk", "Hong Kong Chinese"},
                 {"zh-mo", "Hong Kong Chinese"},
                 {"en", "English"}};
    for (const auto& n : names)
        if (language == QLatin1String(n.code)) return QLatin1String(n.name);
    // Any other language by its English name, as Qt's locale data has it ("de": German).
    const QLocale::Language known = QLocale(language).language();
    return known == QLocale::C || known == QLocale::AnyLanguage ? language : QLocale::languageToString(known);
}

QStringList Lines(const ButtonReport& b) {
    QStringList lines;
    if (b.installed) {
        lines << b.font + QStringLiteral(" is installed");
    } else if (b.standIn.isEmpty()) {
        lines << b.font + QStringLiteral(" is not installed, and no installed font stands in for it");
    } else {
        lines << b.font + QStringLiteral(" is not installed; ") + b.standIn + QStringLiteral(" stands in for it");
    }
    for (const FaceUse& face : b.faces) lines << FaceLine(face);
    if (!b.missing.isEmpty()) {
        lines << QStringLiteral("no installed font has ") + Count(b.missing.size(), "character", "characters") +
                     QStringLiteral(": ") + Joined(b.missing) + QStringLiteral(" (") + CodePoints(b.missing) +
                     QLatin1Char(')');
    }
    for (const LanguageNote& note : b.notes) lines << Line(note);
    if (b.narrow) {
        lines << QStringLiteral("code page %1, from %2; ").arg(b.narrow->codePage).arg(b.narrow->origin) +
                     Count(b.narrow->unheld, "character", "characters") + QStringLiteral(" it could not hold");
    }
    return lines;
}

QStringList Lines(const DesktopChoice& d) {
    const QString what = LanguageName(d.language) + QLatin1Char(' ') + d.generic;
    if (d.family.isEmpty()) return {what + QStringLiteral(": no installed face has its characters")};
    QString chosen = what + QStringLiteral(": ") + d.family + QLatin1Char(' ') + d.style;
    if (!d.faceLanguage.isEmpty()) chosen += QStringLiteral(" (") + LanguageName(d.faceLanguage) + QLatin1Char(')');
    QStringList lines{chosen};
    if (d.otherLanguage) {
        const QString language = LanguageName(d.language);
        lines << what + QStringLiteral(" text in other programs is drawn in ") + d.family + QStringLiteral(", a ") +
                     LanguageName(d.faceLanguage) + QStringLiteral(" face; ") +
                     (d.installed.isEmpty() ? QStringLiteral("no installed face is made for ") + language
                                            : QStringLiteral("installed ") + language + QStringLiteral(" faces: ") +
                                                  d.installed.join(QStringLiteral(", ")));
    }
    return lines;
}

QString Text(const Report& report) {
    const Environment& e = report.environment;
    QString text = e.program + QLatin1Char(' ') + e.version + QLatin1Char('\n') + QStringLiteral("Qt ") + e.qt +
                   QStringLiteral(", fontconfig ") + e.fontconfig + QStringLiteral(", FreeType ") + e.freetype +
                   QLatin1Char('\n') + QStringLiteral("window system: ") + e.windowSystem + QStringLiteral(", scale ") +
                   QString::number(e.scale) + QLatin1Char('\n');
    for (const LocaleReport& l : report.locales) {
        text += QLatin1Char('\n');
        text += QStringLiteral("locale: ") + (l.locale.isEmpty() ? QStringLiteral("not set") : l.locale) +
                QStringLiteral("; code page ") + QString::number(l.codePage) + QStringLiteral(", from ") + l.origin +
                QStringLiteral("; fonts for language ") + l.language + QLatin1Char('\n');
        for (const ButtonReport& b : l.buttons) {
            text += b.name + QStringLiteral(": ") + b.caption + QLatin1Char('\n');
            for (const QString& line : Lines(b)) text += QStringLiteral("    ") + line + QLatin1Char('\n');
        }
        if (!l.desktop.isEmpty()) {
            text += QStringLiteral("other programs (the system's font rules alone):\n");
            for (const DesktopChoice& d : l.desktop)
                for (const QString& line : Lines(d)) text += QStringLiteral("    ") + line + QLatin1Char('\n');
        }
    }
    return text;
}

QJsonObject Json(const Report& report) {
    const Environment& e = report.environment;
    QJsonArray locales;
    for (const LocaleReport& l : report.locales) {
        QJsonArray buttons;
        for (const ButtonReport& b : l.buttons) buttons.append(Json(b));
        QJsonArray desktop;
        for (const DesktopChoice& d : l.desktop) desktop.append(Json(d));
        locales.append(QJsonObject{{"locale", OrNull(l.locale)},
                                   {"origin", l.origin},
                                   {"language", l.language},
                                   {"code_page", l.codePage},
                                   {"buttons", buttons},
                                   {"desktop", desktop}});
    }
    return QJsonObject{{"format_version", Report::kFormatVersion},
                       {"program", e.program},       {"version", e.version},
                       {"qt", e.qt},                 {"fontconfig", e.fontconfig},
                       {"freetype", e.freetype},     {"window_system", e.windowSystem},
                       {"scale", e.scale},           {"missing_characters", report.Missing()},
                       {"locales", locales}};
}

}  // namespace pf::report
