#include "report/Report.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

#include "fonts/FaceLanguage.h"
#include "l10n/LanguageNames.h"

namespace pf::report {
namespace {

using l10n::Catalogue;
using l10n::LanguageName;

QString Joined(const QStringList& characters) { return characters.join(QLatin1Char(' ')); }

}  // namespace

QString Characters(const QList<char32_t>& characters) {
    QStringList each;
    for (const char32_t c : characters) each << QString::fromUcs4(&c, 1);
    return Joined(each);
}

QString CodePoint(char32_t c) { return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }

QString CodePoints(const QStringList& characters) {
    QStringList points;
    for (const QString& character : characters)
        points << CodePoint(character.toUcs4().value(0));
    return points.join(QLatin1Char(' '));
}

QList<ScriptCharacters> ByScript(const QStringList& characters) {
    QList<char32_t> points;
    for (const QString& character : characters) points << character.toUcs4().value(0);
    return NamedByScript(points);
}

QString Origin(const CodePageOrigin& origin, const Catalogue& m) {
    switch (origin.kind) {
        case CodePageOrigin::Kind::Variable: return FromUtf8(origin.variable + '=' + origin.value);
        case CodePageOrigin::Kind::NoneSet:
            //: Where a code page came from when no locale variable is set: fills "from %2" of the
            //: code page lines ("code page 1252, from no locale set").
            return m.Translate("Report", "no locale set");
        case CodePageOrigin::Kind::Program:
            //: Where a code page came from when the program itself set it (its tests do): fills
            //: "from %2" of the code page lines.
            return m.Translate("Report", "the program's own choice");
    }
    return {};
}

namespace {

// Under a line of forms some of which only their script told.
QString ByScript(const Catalogue& m) {
    //: Under a line that says which characters take another language's forms, where no installed
    //: font has faces for both languages to compare their glyphs: the judgement is a guess by
    //: script.
    return m.Translate("Report", "judged by script: no installed font has faces of both languages to compare; "
                                 "ideographs are taken to differ, kana, Hangul and bopomofo not");
}

// A face by its English names, with the language it was made for when that is known.
QString FaceName(const QString& family, const QString& style, const QString& language, const Catalogue& m) {
    const QString name = family + QLatin1Char(' ') + style;
    if (language.isEmpty()) return name;
    //: A face and the language it was made for: "Noto Sans CJK JP Regular (Japanese)".
    return m.Translate("Report", "%1 (%2)").arg(name, LanguageName(language, m));
}

QString FaceLine(const FaceUse& face, const Catalogue& m) {
    const QString name = FaceName(face.family, face.style, face.language, m);
    const int glyphs = int(face.glyphs);
    if (face.characters.isEmpty()) {
        //: %1: a face; %n: the glyphs it draws of a caption, all of them of ASCII characters.
        return m.Translate("Report", "%1: %n glyph(s), all ASCII", nullptr, glyphs).arg(name);
    }
    if (face.asciiGlyphs == 0) {
        //: %1: a face; %n: the glyphs it draws of a caption; %2: the characters they draw, none
        //: of them ASCII, separated by spaces.
        return m.Translate("Report", "%1: %n glyph(s): %2", nullptr, glyphs).arg(name, Joined(face.characters));
    }
    //: %1: a face; %n: the glyphs it draws of a caption; %2: the characters outside ASCII they
    //: draw, separated by spaces; %3: how many of the glyphs are of ASCII characters.
    return m.Translate("Report", "%1: %n glyph(s): %2 and %3 ASCII", nullptr, glyphs)
        .arg(name, Joined(face.characters), QString::number(face.asciiGlyphs));
}

}  // namespace

QString Line(const LanguageNote& note, const Catalogue& m) {
    const int n = int(note.characters.size());
    const QString characters = Joined(note.characters);
    const QString faceLanguage = LanguageName(note.faceLanguage, m);
    const QString wanted = LanguageName(note.wantedLanguage, m);
    if (note.script == QLatin1String("ideographs")) {
        //: %1: ideographs (their number chooses the form), separated by spaces; %2: the language
        //: the face that draws them was made for; %3: the locale's language. The same
        //: ideographs take other forms in Japanese, Korean and each kind of Chinese.
        return m.Translate("Report", "%1 are drawn in a %2 face under a %3 locale; their forms may not be the %3 ones",
                           nullptr, n)
            .arg(characters, faceLanguage, wanted);
    }
    //: %1: Hangul or kana (their number chooses the form), separated by spaces; %2: the language
    //: the face that draws them was made for; %3: their own language, Korean or Japanese.
    return m.Translate("Report", "%1 are drawn in a %2 face, not a %3 one", nullptr, n).arg(characters, faceLanguage, wanted);
}

bool Report::Missing() const {
    for (const LocaleReport& locale : locales)
        for (const ButtonReport& button : locale.buttons)
            if (!button.missing.isEmpty()) return true;
    return false;
}

QList<char32_t> Report::InOtherForms() const {
    QList<char32_t> characters;
    const auto add = [&](const QList<char32_t>& these) {
        for (const char32_t c : these)
            if (!characters.contains(c)) characters << c;
    };
    for (const LocaleReport& locale : locales) {
        for (const DesktopChoice& choice : locale.desktop)
            if (fonts::Flagged(choice)) add(choice.otherForms);
        for (const ProgramRuns& runs : locale.runs)
            for (const TextRun& run : runs.runs) add(run.otherForms);
    }
    return characters;
}

QStringList Lines(const ButtonReport& b, const Catalogue& m, Naming naming) {
    QStringList lines;
    if (b.installed) {
        //: %1: the font a button asks for.
        lines << m.Translate("Report", "%1 is installed").arg(b.font);
    } else if (b.standIn.isEmpty()) {
        //: %1: the font a button asks for.
        lines << m.Translate("Report", "%1 is not installed, and no installed font stands in for it").arg(b.font);
    } else {
        //: %1: the font a button asks for; %2: the installed face drawn in its place.
        lines << m.Translate("Report", "%1 is not installed; %2 stands in for it").arg(b.font, b.standIn);
    }
    for (const FaceUse& face : b.faces) lines << FaceLine(face, m);
    if (!b.missing.isEmpty()) {
        //: %n: how many characters of a caption no installed font has; %1: those characters,
        //: separated by spaces (shown as boxes); %2: their code points, "U+6F22 U+5B57".
        lines << m.Translate("Report", "no installed font has %n character(s): %1 (%2)", nullptr, int(b.missing.size()))
                     .arg(Joined(b.missing), CodePoints(b.missing));
        // By name too: the boxes say nothing, and a code point alone little more.
        for (const ScriptCharacters& group : naming == Naming::ByName ? ByScript(b.missing) : QList<ScriptCharacters>()) {
            QStringList named;
            for (const NamedCharacter& c : group.characters)
                named << CodePoint(c.codePoint) + QLatin1Char(' ') + c.name;
            //: %1: a script's name as the Unicode standard has it, in English ("Hangul", "Han",
            //: "Common"); %2: the characters of it no installed font has, each by code point and
            //: Unicode name ("U+D55C HANGUL SYLLABLE HAN"), separated by ", " as translated.
            lines << m.Translate("Report", "%1 script: %2").arg(group.script, named.join(m.Translate("Report", ", ")));
        }
    }
    for (const LanguageNote& note : b.notes) lines << Line(note, m);
    if (b.narrow) {
        //: %1: the number of a code page (932); %2: where it came from, "LANG=ja_JP.UTF-8" or
        //: "no locale set"; %n: the characters of the caption it could not hold (each shown as '?').
        lines << m.Translate("Report", "code page %1, from %2; %n character(s) it could not hold", nullptr, b.narrow->unheld)
                     .arg(QString::number(b.narrow->codePage), Origin(b.narrow->origin, m));
    }
    return lines;
}

ChoiceWording Wording(const DesktopChoice& d, const Catalogue& m) {
    const QString language = LanguageName(d.language, m);
    if (d.family.isEmpty()) {
        //: %1: a language; %2: a generic family as fontconfig names it: sans-serif, serif or
        //: monospace.
        return {m.Translate("Report", "%1 %2: no installed face has its characters").arg(language, d.generic), {}};
    }
    //: %1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face the
    //: system's font rules choose for it.
    const QString headline = m.Translate("Report", "%1 %2: %3").arg(language, d.generic, FaceName(d.family, d.style, d.faceLanguage, m));
    QStringList lines;
    if (fonts::Flagged(d)) {
        const QString faceLanguage = LanguageName(d.faceLanguage, m);
        if (d.installed.isEmpty()) {
            //: %1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the family
            //: chosen for it; %4: the other language that family was made for.
            lines << m.Translate("Report", "%1 %2 text in other programs is drawn in %3, a %4 face; no installed face is made for %1")
                         .arg(language, d.generic, d.family, faceLanguage);
        } else {
            //: %1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the family
            //: chosen for it; %4: the other language that family was made for; %5: the installed
            //: families made for the language %1.
            lines << m.Translate("Report", "%1 %2 text in other programs is drawn in %3, a %4 face; installed %1 faces: %5")
                         .arg(language, d.generic, d.family, faceLanguage,
                              //: Separates the names of a list: "IPAGothic, VL Gothic".
                              d.installed.join(m.Translate("Report", ", ")));
        }
        if (d.sameForms.isEmpty()) {
            //: Of a language's text drawn in a face made for another language: %1, its characters
            //: (separated by spaces) whose forms there are those of that language, %2.
            lines << m.Translate("Report", "forms: %1 in %2 forms").arg(Characters(d.otherForms), faceLanguage);
        } else {
            //: As "forms: %1 in %2 forms"; %3: the characters whose forms are the same in both
            //: languages.
            lines << m.Translate("Report", "forms: %1 in %2 forms; %3 the same")
                         .arg(Characters(d.otherForms), faceLanguage, Characters(d.sameForms));
        }
        if (d.formsByScript) lines << ByScript(m);
    }
    return {headline, lines + CauseLines(d, m)};
}

QStringList Lines(const DesktopChoice& d, const Catalogue& m) {
    const ChoiceWording wording = Wording(d, m);
    return QStringList{wording.headline} + wording.notes;
}

QStringList CauseLines(const DesktopChoice& d, const Catalogue& m) {
    if (!d.cause) return d.mending ? QStringList{MendingLine(d.language, d.family, *d.mending, false, m)} : QStringList();
    const ChoiceCause& c = *d.cause;
    QStringList lines;
    if (c.facePackage.isEmpty()) {
        //: %1: a font family; %2: the font file it is in, which no installed package owns.
        lines << m.Translate("Report", "%1 is in %2, a file no package owns").arg(d.family, c.faceFile);
    } else {
        //: %1: a font family; %2: the Debian package (or packages) its font file belongs to.
        lines << m.Translate("Report", "%1 comes from the package %2").arg(d.family, c.facePackage);
    }
    QStringList files;
    bool user = false;
    for (const RulesFile& f : c.files) {
        user = user || f.user;
        if (f.user) {
            //: %1: a font rules file of the user's own fontconfig configuration.
            files << m.Translate("Report", "%1 (your own rule)").arg(f.file);
        } else if (f.package.isEmpty()) {
            //: %1: a font rules file that no installed package owns.
            files << m.Translate("Report", "%1 (no package)").arg(f.file);
        } else {
            //: %1: a font rules file; %2: the package it belongs to.
            files << m.Translate("Report", "%1 (package %2)").arg(f.file, f.package);
        }
    }
    if (files.isEmpty() && c.stopped) {
        //: %1: a font family. The search for the rules files that put it first (each left out
        //: alone, then each pair) stopped at its bound before it tried every set of the %n
        //: files whose rules name the face or a face made for the language.
        lines << m.Translate("Report", "no rules file found that puts %1 first: the search of the %n file(s) whose rules name it or a face made for the language stopped at its bound before it tried each pair",
                             nullptr, c.searched)
                     .arg(d.family);
    } else if (files.isEmpty()) {
        //: %1: a font family. Leaving out any one of the %n rules files whose rules name the face
        //: or a face made for the language, or any two of them, does not give the language a
        //: face made for it: no file is to blame.
        lines << m.Translate("Report", "of the %n rules file(s) that name %1 or a face made for the language, none alone or with one other puts %1 first: the rules do not single it out",
                             nullptr, c.searched)
                     .arg(d.family);
    } else if (files.size() == 1) {
        //: %1: a font rules file, with its package or owner in brackets; %2: a font family.
        //: Checked: without this file the language gets a face made for it.
        lines << m.Translate("Report", "%1 puts %2 first").arg(files[0], d.family);
    } else if (files.size() == 2) {
        //: %1, %2: font rules files, each with its package or owner in brackets; %3: a font
        //: family. Checked: without both files (and not without either alone) the language gets
        //: a face made for it.
        lines << m.Translate("Report", "%1 and %2 together put %3 first").arg(files[0], files[1], d.family);
    } else {
        //: %1: font rules files, each with its package or owner in brackets, separated by
        //: semicolons (a rule of the user's own and the system's files that name the same face);
        //: %2: a font family. Checked: without all of them the language gets a face made for it,
        //: without the user's alone or the system's alone it does not.
        lines << m.Translate("Report", "these files together put %2 first: %1").arg(files.join(QStringLiteral("; ")), d.family);
    }
    if (d.mending) {
        lines << MendingLine(d.language, d.family, *d.mending, user, m);
    } else if (user) {  // not judged by the fix (a report read back): as the cause says
        lines << MendingLine(d.language, d.family, {fonts::Mending::Verdict::UsersRule}, true, m);
    } else {
        lines << MendingLine(d.language, d.family, {fonts::Mending::Verdict::Mends}, false, m);
    }
    return lines;
}

QString MendingLine(const QString& language, const QString& face, const fonts::Mending& fix, bool causeNamesUsers,
                    const Catalogue& m) {
    using Verdict = fonts::Mending::Verdict;
    const QString program = QStringLiteral(PF_PROGRAM_NAME);
    const QString name = LanguageName(language, m);
    switch (fix.verdict) {
        case Verdict::Mends:
            //: %1: a language. Ends the lines on a choice the program can put right with a rule of
            //: the user's own; %2: the program's name; the command stays as it is.
            return m.Translate("Report", "to give %1 text its own faces in other programs, run: %2 --fix-fonts").arg(name, program);
        case Verdict::UsersRule:
            if (causeNamesUsers) {
                //: Ends the lines on a choice made by the user's own font rules, named in the line
                //: before, which the program never overrides. %1: the program's name.
                return m.Translate("Report", "that is your own rule: change or remove it there; %1 --fix-fonts leaves it as it is").arg(program);
            }
            //: What --fix-fonts does for text drawn in a face the user's own font rules put first,
            //: which the program never overrides. %1: those rules files; %2: the face; %3: the
            //: program's name.
            return m.Translate("Report", "your own rule in %1 puts %2 first: change or remove it there; %3 --fix-fonts leaves it as it is")
                .arg(fix.files.join(m.Translate("Report", ", ")), face, program);
        case Verdict::NoOwnFace:
            //: What --fix-fonts does for text drawn in a face made for another language, where no
            //: face made for its own is installed. %1: the program's name; %2: the language; %3: a
            //: Debian package of fonts.
            return m.Translate("Report", "%1 --fix-fonts cannot mend it: no installed face is made for %2; the package %3 brings some")
                .arg(program, name, QLatin1String(fonts::kFacesPackage));
        case Verdict::Outranked:
            //: What --fix-fonts does where the rules of the system outrank any rule of the user's.
            //: %1: the program's name; %2: the face made for the language a rule of the user's would
            //: prefer; %3: the face made for another language that draws the text.
            return m.Translate("Report", "%1 --fix-fonts cannot mend it: other rules outrank a rule of yours preferring %2; to mend it, change the rules that put %3 first")
                .arg(program, Printable(fix.family), face);
        case Verdict::Unwritable:
            //: What --fix-fonts does where the face made for the language has a name no font rule
            //: can hold. %1: the program's name; %2: that face (control characters shown as a
            //: backslash, x and two hexadecimal digits); %3: the language; %4: a Debian package.
            return m.Translate("Report", "%1 --fix-fonts cannot mend it: the name of %2 holds control characters, which no font rule can hold; another face made for %3 would do (the package %4 brings some)")
                .arg(program, Printable(fix.family), name, QLatin1String(fonts::kFacesPackage));
        case Verdict::Unread:
            //: What --fix-fonts does where the system's font configuration does not read the
            //: user's rules. %1: the program's name; the commands stay as they are.
            return m.Translate("Report", "%1 --fix-fonts cannot mend it: other programs would not read its rule; %1 --fix-fonts --dry-run says why")
                .arg(program);
        case Verdict::NotFlagged:
            //: What --fix-fonts does for text it does not find drawn in another language's forms:
            //: it judges the program's own sample, whose characters take the language's forms
            //: there (a user's text may have others that do not). %1: the program's name; %2: the
            //: language.
            return m.Translate("Report", "%1 --fix-fonts leaves it, as it judges only its own sample, which is drawn in %2 forms there; a rule of your own preferring a %2 face would mend it")
                .arg(program, name);
        case Verdict::CannotRun:
            //: What --fix-fonts does where it cannot run (no home directory, a file of its name it
            //: did not write). %1: the program's name; the commands stay as they are.
            return m.Translate("Report", "%1 --fix-fonts cannot run here; %1 --fix-fonts --dry-run says why").arg(program);
    }
    return {};
}

namespace {

// What draws a UTF-16 code unit of a text: its run, and the face that has its character (none
// where no face has it: Pango draws a box for it in the run's face).
struct Drawn {
    const TextRun* run = nullptr;
    QString family, style;
};

// What draws each code unit of the text, and the text, as the runs give them.
struct RunAt {
    std::vector<Drawn> drawn;
    QString text;
};
RunAt RunsAt(const QList<TextRun>& runs) {
    RunAt at;
    for (const TextRun& run : runs) {
        const qsizetype end = run.start + run.text.size();
        if (qsizetype(at.drawn.size()) < end) at.drawn.resize(std::size_t(end));
        if (at.text.size() < end) at.text.resize(end, QLatin1Char(' '));
        for (qsizetype i = 0; i < run.text.size(); ++i) {
            const QChar unit = run.text[i];
            char32_t c = unit.unicode();
            if (unit.isHighSurrogate() && i + 1 < run.text.size()) c = QChar::surrogateToUcs4(unit, run.text[i + 1]);
            if (unit.isLowSurrogate() && i > 0) c = QChar::surrogateToUcs4(run.text[i - 1], unit);
            const bool boxed = run.missing.contains(c);
            at.drawn[std::size_t(run.start + i)] = {&run, boxed ? QString() : run.family, boxed ? QString() : run.style};
            at.text[run.start + i] = unit;
        }
    }
    return at;
}

// A language of a run, as Pango gives it ("ja-jp", "zh-cn", "ko"), as fontconfig names it.

}  // namespace

QString FromUtf8(const std::string& bytes) {
    return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

QString Printable(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\n') || (u >= 0x7F && u < 0xA0))
            out += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
        else if (u == 0x2028 || u == 0x2029 || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            out += QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString Quoted(const QString& text, const Catalogue& m) {
    //: Quotes a run of a text (a part in one script, drawn in one face): "“漢字”".
    return m.Translate("Report", "“%1”").arg(text.trimmed());
}

QString NoFace(const Catalogue& m) {
    //: What draws a stretch of a text that no installed face has characters for.
    return m.Translate("Report", "no face");
}

QString RunFace(const QString& family, const QString& style, const QString& language, const Catalogue& m) {
    return family.isEmpty() ? NoFace(m) : FaceName(family, style, language, m);
}

bool NoLanguage(const QString& locale) {
    return locale.isEmpty() || locale == QLatin1String("C") || locale.startsWith(QLatin1String("C.")) ||
           locale.startsWith(QLatin1String("POSIX"));
}

QList<FaceShift> Shifts(const QList<TextRun>& from, const QList<TextRun>& to) {
    const RunAt before = RunsAt(from), after = RunsAt(to);
    QList<FaceShift> shifts;
    bool open = false;  // the last stretch goes on while the characters keep its two faces
    for (qsizetype i = 0; i < qsizetype(after.drawn.size()); ++i) {
        if (after.text[i].isSpace()) continue;
        const Drawn& a = after.drawn[std::size_t(i)];
        const Drawn b = i < qsizetype(before.drawn.size()) ? before.drawn[std::size_t(i)] : Drawn{};
        if (!a.run || !b.run) {
            open = false;
            continue;
        }
        const FaceShift shift{after.text.mid(i, 1), i, b.family, b.style, a.family, a.style};
        open = open && shifts.back().fromFamily == shift.fromFamily && shifts.back().fromStyle == shift.fromStyle &&
               shifts.back().toFamily == shift.toFamily && shifts.back().toStyle == shift.toStyle;
        if (open) {
            shifts.back().text = after.text.mid(shifts.back().start, i + 1 - shifts.back().start);
        } else if (a.family != b.family || a.style != b.style) {
            shifts << shift;
            open = true;
        }
    }
    return shifts;
}

bool NoFaceHas(const TextRun& run) {
    if (run.family.isEmpty()) return true;
    const QList<uint> characters = run.text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [&](uint c) { return QChar::isSpace(c) || run.missing.contains(char32_t(c)); });
}

bool OtherForms(const TextRun& run) { return !run.otherForms.isEmpty(); }

QList<char32_t> NoFontHas(const LocaleReport& l) {
    QList<char32_t> characters;
    const auto add = [&](char32_t c) {
        if (!characters.contains(c)) characters << c;
    };
    for (const ButtonReport& b : l.buttons)
        for (const QString& c : b.missing) add(c.toUcs4().value(0));
    for (const ProgramRuns& r : l.runs)
        for (const TextRun& run : r.runs)
            for (const char32_t c : run.missing) add(c);
    return characters;
}

QString Line(const Uncovered& u, const Catalogue& m) {
    const QString packages = u.packages.join(m.Translate("Report", ", "));
    const int n = int(u.packages.size());
    if (u.language.isEmpty()) {
        //: %1: a script's name as the Unicode standard has it, in English ("Thai", "Hangul"), some
        //: of whose characters no installed font has; %2: the Debian package, or packages
        //: (their number chooses the form, separated by ", "), that the system's software
        //: catalogue says cover a language written in it.
        return m.Translate("Report", "%1 script: no installed face; %2 would cover it", nullptr, n).arg(u.script, packages);
    }
    //: %1: a language no installed face supports; %2: the Debian package, or packages (their
    //: number chooses the form, separated by ", "), that the system's software catalogue says
    //: cover it.
    return m.Translate("Report", "%1: no installed face; %2 would cover it", nullptr, n).arg(LanguageName(u.language, m), packages);
}

QStringList Lines(const ProgramRuns& r, const Catalogue& m) {
    QStringList runs;
    QStringList missing;
    for (const TextRun& run : r.runs) {
        if (run.text.trimmed().isEmpty()) continue;
        const QString family = NoFaceHas(run) ? QString() : run.family;
        //: One run of a text in the lines on what other programs draw it in: %1, its characters
        //: in quotes; %2, the face that draws them.
        runs << m.Translate("Report", "%1 in %2").arg(Quoted(run.text, m), RunFace(family, run.style, run.faceLanguage, m));
        for (const char32_t c : run.missing) {
            const QString character = QString::fromUcs4(&c, 1);
            if (!missing.contains(character)) missing << character;
        }
    }
    //: Separates the runs of a text in the line on what other programs draw it in.
    const QString separator = m.Translate("Report", "; ");
    //: %1: a generic family (sans-serif, serif, monospace); %2: the runs of the text (each part
    //: in one script, drawn in one face) as a Pango program under the locale draws them, each
    //: "“漢字” in Noto Sans CJK JP Regular (Japanese)", separated by semicolons.
    QStringList lines{m.Translate("Report", "the text in %1, run by run: %2").arg(r.generic, runs.join(separator))};
    if (!missing.isEmpty()) {
        lines << m.Translate("Report", "no installed font has %n character(s): %1 (%2)", nullptr, int(missing.size()))
                     .arg(Joined(missing), CodePoints(missing));
    }
    QStringList mendings;  // what the fix does for them, a line for each language's runs
    for (const TextRun& run : r.runs) {
        if (!OtherForms(run)) continue;
        if (run.mending) {
            const QString line =
                MendingLine(QString::fromStdString(fonts::FontconfigLanguage(run.language)), run.family, *run.mending, false, m);
            if (!mendings.contains(line)) mendings << line;
        }
        const QString language = LanguageName(QString::fromStdString(fonts::FontconfigLanguage(run.language)), m);
        const QString other = LanguageName(run.faceLanguage, m);
        if (run.sameForms.isEmpty()) {
            //: %1: a run of a text in quotes; %2: the language Pango gives it; %3: the face that
            //: draws it; %4: the other language that face was made for; %5: the run's characters
            //: whose forms there are those of %4, not of %2, separated by spaces.
            lines << m.Translate("Report", "%1 is %2 text drawn in %3, a %4 face: %5 in %4 forms")
                         .arg(Quoted(run.text, m), language, run.family, other, Characters(run.otherForms));
        } else {
            //: As "%1 is %2 text drawn in %3, a %4 face: %5 in %4 forms"; %6: the run's characters
            //: whose forms are the same in both languages.
            lines << m.Translate("Report", "%1 is %2 text drawn in %3, a %4 face: %5 in %4 forms; %6 the same")
                         .arg(Quoted(run.text, m), language, run.family, other, Characters(run.otherForms),
                              Characters(run.sameForms));
        }
        if (run.formsByScript) lines << ByScript(m);
    }
    lines << mendings;
    if (r.withoutLocale) {
        for (const FaceShift& shift : Shifts(*r.withoutLocale, r.runs)) {
            //: Where the locale's language changes what draws a text: %1, a stretch of the text in
            //: quotes; %2, the face a Pango program under this locale draws it in; %3, the face
            //: one with no locale (C) draws it in.
            lines << m.Translate("Report", "the locale's language changes the face of %1: %2 here, %3 with no locale")
                         .arg(Quoted(shift.text, m), RunFace(shift.toFamily, shift.toStyle, {}, m),
                              RunFace(shift.fromFamily, shift.fromStyle, {}, m));
        }
    }
    return lines;
}

QString OtherProgramsHeading(const Catalogue& m) {
    //: Heads the lines on what the system's font rules alone choose for the locale's language:
    //: what the user's other programs draw its text in.
    return m.Translate("Report", "other programs (the system's font rules alone):");
}

QString Text(const Report& report, const Catalogue& m) {
    const Environment& e = report.environment;
    QString text = e.program + QLatin1Char(' ') + e.version + QLatin1Char('\n') + QStringLiteral("Qt ") + e.qt +
                   QStringLiteral(", fontconfig ") + e.fontconfig + QStringLiteral(", FreeType ") + e.freetype +
                   QLatin1Char('\n');
    const QString scale = QString::number(e.scale);
    if (e.windowSystem == QLatin1String("none")) {
        //: The report's third line, made with no display (Qt's offscreen platform). %1: device
        //: pixels per logical pixel ("1", "2").
        text += m.Translate("Report", "window system: none, scale %1").arg(scale);
    } else {
        //: The report's third line. %1: X11 or Wayland; %2: device pixels per logical pixel.
        text += m.Translate("Report", "window system: %1, scale %2").arg(e.windowSystem, scale);
    }
    text += QLatin1Char('\n');
    if (report.text) {
        //: The report's line after the window system's, when the buttons carried the user's own
        //: text (--text, --text-file) instead of the program's sample. %1: that text.
        text += m.Translate("Report", "text: your own, in place of the sample: %1").arg(*report.text) + QLatin1Char('\n');
    }
    for (const LocaleReport& l : report.locales) {
        text += QLatin1Char('\n');
        const QString codePage = QString::number(l.codePage), origin = Origin(l.origin, m);
        if (l.locale.isEmpty()) {
            //: The heading of a locale's part of the report, when no locale variable is set.
            //: %1: the number of the ANSI code page (1252); %2: where it came from ("no locale
            //: set"); %3: the language fontconfig chooses fonts for, as it names it ("en").
            text += m.Translate("Report", "locale: not set; code page %1, from %2; fonts for language %3")
                        .arg(codePage, origin, l.language);
        } else {
            //: The heading of a locale's part of the report. %1: a locale ("ja_JP.UTF-8"); %2: the
            //: number of its ANSI code page; %3: where that came from ("LANG=ja_JP.UTF-8"); %4:
            //: the language fontconfig chooses fonts for, as it names it ("ja").
            text += m.Translate("Report", "locale: %1; code page %2, from %3; fonts for language %4")
                        .arg(l.locale, codePage, origin, l.language);
        }
        text += QLatin1Char('\n');
        for (const ButtonReport& b : l.buttons) {
            text += b.name + QStringLiteral(": ") + b.caption + QLatin1Char('\n');
            for (const QString& line : Lines(b, m)) text += QStringLiteral("    ") + line + QLatin1Char('\n');
        }
        if (!l.desktop.isEmpty()) {
            text += OtherProgramsHeading(m) + QLatin1Char('\n');
            for (const DesktopChoice& d : l.desktop)
                for (const QString& line : Lines(d, m)) text += QStringLiteral("    ") + line + QLatin1Char('\n');
            for (const ProgramRuns& r : l.runs)
                for (const QString& line : Lines(r, m)) text += QStringLiteral("    ") + line + QLatin1Char('\n');
        }
        for (const Uncovered& u : l.uncovered) text += Line(u, m) + QLatin1Char('\n');
    }
    return text;
}

}  // namespace pf::report
