#include "report/Compare.h"
#include "report/ReportJson.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>

#include <utility>

#include "l10n/LanguageNames.h"

namespace pf::report {
namespace {

// ---- Comparing ----

// The items of two lists paired by a key: the k-th item of a key before with the k-th of that
// key after; in the earlier list's order, then the items only the later one has.
template <typename T, typename Key>
QList<std::pair<const T*, const T*>> Pair(const QList<T>& before, const QList<T>& after, Key key) {
    QHash<QString, QList<qsizetype>> later;
    for (qsizetype i = 0; i < after.size(); ++i) later[key(after[i])].append(i);
    QHash<QString, qsizetype> taken;
    QList<bool> paired(after.size(), false);
    QList<std::pair<const T*, const T*>> pairs;
    for (const T& item : before) {
        const QString k = key(item);
        const auto candidates = later.constFind(k);
        qsizetype& n = taken[k];
        const T* match = nullptr;
        if (candidates != later.cend() && n < candidates->size()) {
            paired[candidates->at(n)] = true;
            match = &after[candidates->at(n++)];
        }
        pairs.append(std::pair(&item, match));
    }
    for (qsizetype i = 0; i < after.size(); ++i)
        if (!paired[i]) pairs.append(std::pair<const T*, const T*>(nullptr, &after[i]));
    return pairs;
}

// The items of list that other does not have, each item of other matching one of list once.
template <typename T, typename Key>
QList<T> Without(const QList<T>& list, const QList<T>& other, Key key) {
    QHash<QString, qsizetype> left;
    for (const T& item : other) ++left[key(item)];
    QList<T> rest;
    for (const T& item : list) {
        qsizetype& n = left[key(item)];
        if (n > 0) {
            --n;
        } else {
            rest << item;
        }
    }
    return rest;
}

QString Itself(const QString& text) { return text; }

// Fields as one key that no other fields make, whatever characters they hold: a JSON array.
QString KeyOf(const QJsonArray& fields) { return QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact)); }

// What identifies a language note, a face as compared, and a desktop choice.
QString Key(const LanguageNote& n) {
    return KeyOf({n.script, QJsonArray::fromStringList(n.characters), n.faceLanguage, n.wantedLanguage});
}
QString Key(const FaceUse& f) { return KeyOf({f.family, f.style, f.language}); }
QString Key(const DesktopChoice& d) { return KeyOf({d.language, d.generic}); }
QString Key(const Uncovered& u) { return KeyOf({u.language, u.script}); }

template <typename T>
std::optional<Change<T>> ChangeOf(const T& before, const T& after) {
    if (before == after) return std::nullopt;
    return Change<T>{before, after};
}

bool SameFaces(const QList<FaceUse>& before, const QList<FaceUse>& after) {
    if (before.size() != after.size()) return false;
    for (qsizetype i = 0; i < before.size(); ++i)
        if (Key(before[i]) != Key(after[i])) return false;
    return true;
}

// Each character outside ASCII and the face that draws it (the first, should two list it).
QHash<QString, const FaceUse*> FaceOfCharacter(const ButtonReport& b) {
    QHash<QString, const FaceUse*> faces;
    for (const FaceUse& face : b.faces)
        for (const QString& character : face.characters) faces.insert(character, faces.value(character, &face));
    return faces;
}

QList<Move> Moves(const ButtonReport& before, const ButtonReport& after) {
    const QHash<QString, const FaceUse*> now = FaceOfCharacter(after);
    QList<Move> moves;
    QHash<QString, qsizetype> moveOf;  // from and to -> index in moves
    QSet<QString> seen;                // a character counts in the first face that lists it
    for (const FaceUse& from : before.faces) {
        for (const QString& character : from.characters) {
            if (seen.contains(character)) continue;
            seen.insert(character);
            const FaceUse* to = now.value(character);
            if (!to || (to->family == from.family && to->style == from.style)) continue;
            const QString key = KeyOf({from.family, from.style, to->family, to->style});
            const auto found = moveOf.constFind(key);
            if (found == moveOf.cend()) {
                moveOf.insert(key, moves.size());
                moves << Move{{character}, {from.family, from.style}, {to->family, to->style}};
            } else {
                moves[*found].characters << character;
            }
        }
    }
    return moves;
}

std::optional<CodePageUse> Compared(const std::optional<CodePageUse>& c) {
    if (!c) return std::nullopt;
    return CodePageUse{c->codePage, {}, c->unheld};  // where it came from is not compared
}

ButtonDifferences CompareButtons(const ButtonReport& before, const ButtonReport& after) {
    ButtonDifferences d;
    d.name = after.name;
    d.caption = after.caption;
    d.font = after.font;
    d.captionChange = ChangeOf(before.caption, after.caption);
    d.installed = ChangeOf(before.installed, after.installed);
    d.standIn = ChangeOf(before.standIn, after.standIn);
    if (!SameFaces(before.faces, after.faces)) d.faces = Change<QList<FaceUse>>{before.faces, after.faces};
    d.moved = Moves(before, after);
    d.newlyMissing = Without(after.missing, before.missing, Itself);
    d.newlyFound = Without(before.missing, after.missing, Itself);
    d.notesCame = Without(after.notes, before.notes, [](const LanguageNote& n) { return Key(n); });
    d.notesWent = Without(before.notes, after.notes, [](const LanguageNote& n) { return Key(n); });
    d.codePage = ChangeOf(Compared(before.narrow), Compared(after.narrow));
    return d;
}

bool SameChoice(const DesktopChoice& a, const DesktopChoice& b) {
    return a.family == b.family && a.style == b.style && a.otherLanguage == b.otherLanguage &&
           fonts::Flagged(a) == fonts::Flagged(b) && (!fonts::Flagged(a) || a.otherForms == b.otherForms);
}

// The characters of runs in other forms, each once, in the text's order.
QList<char32_t> InOtherForms(const QList<TextRun>& runs) {
    QList<char32_t> characters;
    for (const TextRun& run : runs)
        for (const char32_t c : run.otherForms)
            if (!characters.contains(c)) characters << c;
    return characters;
}

QString TextOf(const QList<TextRun>& runs) {
    QString text;
    for (const TextRun& run : runs) text += run.text;
    return text;
}

template <typename T>
std::optional<T> Optional(const T* item) {
    return item ? std::optional<T>(*item) : std::nullopt;
}

LocaleDifferences CompareLocales(const LocaleReport* before, const LocaleReport* after) {
    LocaleDifferences d;
    d.locale = (after ? after : before)->locale;
    if (!before || !after) {
        d.side = before ? Side::Before : Side::After;
        return d;
    }
    d.codePage = ChangeOf(before->codePage, after->codePage);
    d.language = ChangeOf(before->language, after->language);
    for (const auto& [b, a] : Pair(before->buttons, after->buttons, [](const ButtonReport& b) { return b.name; })) {
        ButtonDifferences button;
        if (b && a) {
            button = CompareButtons(*b, *a);
        } else {
            button.name = (a ? a : b)->name;
            button.caption = (a ? a : b)->caption;
            button.font = (a ? a : b)->font;
            button.side = b ? Side::Before : Side::After;
        }
        if (button.Differ()) d.buttons << button;
    }
    for (const auto& [b, a] : Pair(before->desktop, after->desktop, [](const DesktopChoice& c) { return Key(c); })) {
        if (b && a && SameChoice(*b, *a)) continue;
        const DesktopChoice& either = a ? *a : *b;
        d.desktop << DesktopDifference{either.language, either.generic, Optional(b), Optional(a)};
    }
    for (const auto& [b, a] : Pair(before->runs, after->runs, [](const ProgramRuns& r) { return r.generic; })) {
        // Runs of two texts do not compare: that the text changed is said of the buttons.
        if (!b || !a || TextOf(b->runs) != TextOf(a->runs)) continue;
        for (const FaceShift& shift : Shifts(b->runs, a->runs)) d.runsMoved << RunMove{a->generic, shift};
        const QList<char32_t> before = InOtherForms(b->runs), now = InOtherForms(a->runs);
        const auto character = [](char32_t c) { return QString::fromUcs4(&c, 1); };
        FormsMove forms{a->generic, Without(now, before, character), Without(before, now, character)};
        if (!forms.came.isEmpty() || !forms.went.isEmpty()) d.formsMoved << forms;
    }
    const auto uncovered = [](const Uncovered& u) { return Key(u); };
    d.uncoveredCame = Without(after->uncovered, before->uncovered, uncovered);
    d.uncoveredWent = Without(before->uncovered, after->uncovered, uncovered);
    return d;
}

// ---- The text: every sentence it says, in one place ----

using l10n::Catalogue;
using l10n::LanguageName;

QString ContextLabel(const QString& field, const Catalogue& m) {
    if (field == QLatin1String("qt")) return QStringLiteral("Qt");
    if (field == QLatin1String("freetype")) return QStringLiteral("FreeType");
    if (field == QLatin1String("fontconfig")) return field;
    //: What the earlier report and this one were made with, not counted as differences.
    if (field == QLatin1String("program")) return m.Translate("Compare", "program");
    //: The program's version, not counted as a difference.
    if (field == QLatin1String("version")) return m.Translate("Compare", "version");
    //: X11, Wayland or none, not counted as a difference.
    if (field == QLatin1String("window_system")) return m.Translate("Compare", "window system");
    //: Device pixels per logical pixel, not counted as a difference.
    if (field == QLatin1String("scale")) return m.Translate("Compare", "scale");
    return field;
}

QString List(const QStringList& items, const Catalogue& m) { return items.join(m.Translate("Report", ", ")); }

QString LocaleName(const QString& locale, const Catalogue& m) {
    //: The locale of a report made without one.
    return locale.isEmpty() ? m.Translate("Compare", "not set") : locale;
}

QString LocaleHeading(const LocaleDifferences& l, const Catalogue& m) {
    const QString name = LocaleName(l.locale, m);
    switch (l.side) {
        //: %1: a locale ("ja_JP.UTF-8") the earlier report has and this one does not.
        case Side::Before: return m.Translate("Compare", "locale %1: only in the earlier report").arg(name);
        //: %1: a locale this report has and the earlier one does not.
        case Side::After: return m.Translate("Compare", "locale %1: only in this report").arg(name);
        case Side::Both: break;
    }
    //: Heads what differs under a locale; %1: the locale ("ja_JP.UTF-8").
    return m.Translate("Compare", "locale %1:").arg(name);
}

QString ButtonHeading(const ButtonDifferences& b, const Catalogue& m) {
    switch (b.side) {
        //: %1: a button's name; %2: its caption. The earlier report has the button, this one not.
        case Side::Before: return m.Translate("Compare", "%1: %2: only in the earlier report").arg(b.name, b.caption);
        //: %1: a button's name; %2: its caption. This report has the button, the earlier one not.
        case Side::After: return m.Translate("Compare", "%1: %2: only in this report").arg(b.name, b.caption);
        case Side::Both: break;
    }
    return QStringLiteral("%1: %2").arg(b.name, b.caption);
}

QString Face(const QString& family, const QString& style) { return QStringLiteral("%1 %2").arg(family, style); }

QString Faces(const QList<FaceUse>& faces, const Catalogue& m) {
    //: The faces that draw a caption: none at all.
    if (faces.isEmpty()) return m.Translate("Compare", "none", "faces");
    QStringList names;
    for (const FaceUse& f : faces) {
        names << (f.language.isEmpty() ? Face(f.family, f.style)
                                       : m.Translate("Report", "%1 (%2)").arg(Face(f.family, f.style), LanguageName(f.language, m)));
    }
    return List(names, m);
}

// The faces of a move by family, and by style too where the family is the same.
QString MoveLine(const Move& m, const Catalogue& c) {
    const bool sameFamily = m.from.family == m.to.family;
    //: %1: characters of a caption, separated by spaces; %2: the face that drew them in the
    //: earlier report; %3: the face that draws them now.
    return c.Translate("Compare", "%1: %2 → %3")
        .arg(m.characters.join(QLatin1Char(' ')), sameFamily ? Face(m.from.family, m.from.style) : m.from.family,
             sameFamily ? Face(m.to.family, m.to.style) : m.to.family);
}

QString StandIn(const QString& standIn, const Catalogue& m) {
    //: No installed face stands in for a font that is not installed.
    return standIn.isEmpty() ? m.Translate("Compare", "none", "stand-in") : standIn;
}

QString Narrow(const std::optional<CodePageUse>& c, const Catalogue& m) {
    //: The narrow button's caption went through no code page.
    if (!c) return m.Translate("Compare", "none, the caption is Unicode");
    //: %1: the number of a code page (932); %n: the characters of the caption it could not hold.
    return m.Translate("Compare", "%1, %n character(s) it could not hold", nullptr, c->unheld).arg(c->codePage);
}

QString Choice(const std::optional<DesktopChoice>& d, const Catalogue& m) {
    //: What the system's font rules chose for a language in a report that did not say.
    if (!d) return m.Translate("Compare", "not in the report");
    //: The system's font rules chose no face for a language.
    if (d->family.isEmpty()) return m.Translate("Compare", "no face");
    if (!d->otherLanguage) return Face(d->family, d->style);
    //: %1: a family; %2: its style; made for a language other than the one it was chosen for.
    if (d->faceLanguage.isEmpty()) return m.Translate("Compare", "%1 %2, made for another language").arg(d->family, d->style);
    const QString language = LanguageName(d->faceLanguage, m);
    //: %1: a family; %2: its style; %3: the other language it was made for; %4: the characters
    //: of the language's text it draws in %3's forms.
    if (fonts::Flagged(*d)) return m.Translate("Compare", "%1 %2, made for %3: %4 in %3 forms").arg(d->family, d->style, language, Characters(d->otherForms));
    //: %1: a family; %2: its style; %3: the other language it was made for.
    return m.Translate("Compare", "%1 %2, made for %3").arg(d->family, d->style, language);
}

QString RunMoveLine(const RunMove& r, const Catalogue& m) {
    const FaceShift& s = r.shift;
    //: A stretch of the text a Pango program draws in another face now. %1: a generic family
    //: (sans-serif, serif, monospace); %2: the characters, in quotes; %3: the face that drew them
    //: in the earlier report; %4: the face that draws them now.
    return m.Translate("Compare", "other programs, %1: %2: %3 → %4")
        .arg(r.generic, Quoted(s.text, m), RunFace(s.fromFamily, s.fromStyle, {}, m), RunFace(s.toFamily, s.toStyle, {}, m));
}

QStringList ButtonLines(const ButtonDifferences& b, const Catalogue& m) {
    QStringList lines;
    if (b.captionChange) {
        //: %1: a button's caption in the earlier report; %2: its caption now.
        lines << m.Translate("Compare", "caption: %1 → %2").arg(b.captionChange->before, b.captionChange->after);
    }
    if (b.installed) {
        if (b.installed->after) {
            //: A difference of a button: %1, the font it asks for, was not installed where the
            //: earlier report was made (perhaps another machine) and is here and now.
            lines << m.Translate("Compare", "%1 is installed now").arg(b.font);
        } else {
            //: A difference of a button: %1, the font it asks for, was installed where the earlier
            //: report was made (perhaps another machine) and is not here and now.
            lines << m.Translate("Compare", "%1 is not installed any more").arg(b.font);
        }
    }
    if (b.standIn) {
        //: %1: the font a button asks for; %2: the face that stood in for it; %3: the one that does now.
        lines << m.Translate("Compare", "stand-in for %1: %2 → %3")
                     .arg(b.font, StandIn(b.standIn->before, m), StandIn(b.standIn->after, m));
    }
    if (b.faces) {
        //: %1: the faces that drew a caption, in order; %2: the faces that draw it now.
        lines << m.Translate("Compare", "faces: %1 → %2").arg(Faces(b.faces->before, m), Faces(b.faces->after, m));
    }
    for (const Move& move : b.moved) lines << MoveLine(move, m);
    if (!b.newlyMissing.isEmpty()) {
        //: %1: characters no installed font has now, separated by spaces; %2: their code points.
        lines << m.Translate("Compare", "newly missing: %1 (%2)")
                     .arg(b.newlyMissing.join(QLatin1Char(' ')), CodePoints(b.newlyMissing));
    }
    if (!b.newlyFound.isEmpty()) {
        //: %1: characters no installed font had, separated by spaces: now one has them.
        lines << m.Translate("Compare", "newly found: %1").arg(b.newlyFound.join(QLatin1Char(' ')));
    }
    //: %1: a note on the language of a face the earlier report made and this one does not.
    for (const LanguageNote& n : b.notesWent) lines << m.Translate("Compare", "note gone: %1").arg(Line(n, m));
    //: %1: a note on the language of a face this report makes and the earlier one did not.
    for (const LanguageNote& n : b.notesCame) lines << m.Translate("Compare", "new note: %1").arg(Line(n, m));
    if (b.codePage) {
        //: A difference of the standard button, whose caption comes as narrow text: %1, the code
        //: page it went through and the characters it could not hold, in the earlier report
        //: ("932, 2 characters it could not hold"); %2, the same now.
        lines << m.Translate("Compare", "code page: %1 → %2", "button").arg(Narrow(b.codePage->before, m), Narrow(b.codePage->after, m));
    }
    return lines;
}

QStringList LocaleLines(const LocaleDifferences& l, const Catalogue& m) {
    QStringList lines;
    if (l.codePage) {
        //: A difference of a locale: the number of its ANSI code page in the earlier report (%1)
        //: and now (%2).
        lines << m.Translate("Compare", "code page: %1 → %2", "locale")
                     .arg(QString::number(l.codePage->before), QString::number(l.codePage->after));
    }
    if (l.language) {
        //: %1: the language fonts were chosen for, as fontconfig names it ("ja"); %2: the one now.
        lines << m.Translate("Compare", "fonts for language: %1 → %2").arg(l.language->before, l.language->after);
    }
    for (const ButtonDifferences& b : l.buttons) {
        lines << ButtonHeading(b, m);
        for (const QString& line : ButtonLines(b, m)) lines << QStringLiteral("    ") + line;
    }
    for (const DesktopDifference& d : l.desktop) {
        //: %1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face the
        //: system's font rules chose for it in the earlier report; %4: the one they choose now.
        lines << m.Translate("Compare", "other programs, %1 %2: %3 → %4")
                     .arg(LanguageName(d.language, m), d.generic, Choice(d.before, m), Choice(d.after, m));
        // A choice that turned to another language's face and forms: what did it.
        if (d.after && fonts::Flagged(*d.after) && !(d.before && d.before->otherLanguage))
            for (const QString& line : CauseLines(*d.after, m)) lines << QStringLiteral("    ") + line;
    }
    for (const RunMove& r : l.runsMoved) lines << RunMoveLine(r, m);
    for (const FormsMove& f : l.formsMoved) {
        //: Characters of the text a Pango program draws in another language's forms now, and did
        //: not in the earlier report. %1: a generic family; %2: the characters.
        if (!f.came.isEmpty()) lines << m.Translate("Compare", "other programs, %1: in other forms now: %2").arg(f.generic, Characters(f.came));
        //: Characters it drew in another language's forms in the earlier report, and no longer does.
        if (!f.went.isEmpty())
            lines << m.Translate("Compare", "other programs, %1: no longer in other forms: %2").arg(f.generic, Characters(f.went));
    }
    //: %1: what the earlier report said no installed face covers, and the packages that would
    //: ("Thai: no installed face; fonts-thai-tlwg would cover it"), which this one does not say.
    for (const Uncovered& u : l.uncoveredWent) lines << m.Translate("Compare", "gone: %1").arg(Line(u, m));
    //: %1: what this report says no installed face covers, and the packages that would, which
    //: the earlier report did not say.
    for (const Uncovered& u : l.uncoveredCame) lines << m.Translate("Compare", "new: %1").arg(Line(u, m));
    return lines;
}

QStringList ContextLines(const QList<ContextChange>& context, const Catalogue& m) {
    if (context.isEmpty()) return {};
    //: Heads what the two reports were made with, which differs without counting.
    QStringList lines{m.Translate("Compare", "not counted as differences:")};
    for (const ContextChange& c : context)
        lines << QStringLiteral("    %1: %2 → %3").arg(ContextLabel(c.field, m), c.before, c.after);
    return lines;
}

QString NothingDiffers(const QList<LocaleDifferences>& locales, const Catalogue& m) {
    QStringList names;
    for (const LocaleDifferences& l : locales) names << LocaleName(l.locale, m);
    //: %1: the locales compared ("ja_JP.UTF-8, ko_KR.UTF-8").
    return m.Translate("Compare", "no differences; locales compared: %1").arg(List(names, m));
}

// ---- JSON ----

template <typename T, typename ToJson>
QJsonValue ChangeJson(const std::optional<Change<T>>& change, ToJson json) {
    if (!change) return QJsonValue();
    return QJsonObject{{"before", json(change->before)}, {"after", json(change->after)}};
}

QJsonValue SideJson(Side side) {
    switch (side) {
        case Side::Before: return QStringLiteral("before");
        case Side::After: return QStringLiteral("after");
        case Side::Both: break;
    }
    return QJsonValue();
}

QJsonObject FaceJson(const FaceName& f) { return QJsonObject{{"family", f.family}, {"style", f.style}}; }

template <typename T>
QJsonArray Array(const QList<T>& items) {
    QJsonArray array;
    for (const T& item : items) array.append(Json(item));
    return array;
}

QJsonValue OptionalJson(const auto& item) { return item ? QJsonValue(Json(*item)) : QJsonValue(); }

QJsonObject ButtonJson(const ButtonDifferences& b) {
    QJsonArray moved;
    for (const Move& m : b.moved) {
        moved.append(QJsonObject{{"characters", QJsonArray::fromStringList(m.characters)},
                                 {"from", FaceJson(m.from)},
                                 {"to", FaceJson(m.to)}});
    }
    return QJsonObject{
        {"name", b.name},
        {"only", SideJson(b.side)},
        {"caption", ChangeJson(b.captionChange, [](const QString& s) { return QJsonValue(s); })},
        {"installed", ChangeJson(b.installed, [](bool installed) { return QJsonValue(installed); })},
        {"stand_in", ChangeJson(b.standIn, [](const QString& s) { return OrNull(s); })},
        {"faces", ChangeJson(b.faces, [](const QList<FaceUse>& faces) { return QJsonValue(Array(faces)); })},
        {"moved", moved},
        {"newly_missing", QJsonArray::fromStringList(b.newlyMissing)},
        {"newly_found", QJsonArray::fromStringList(b.newlyFound)},
        {"notes_came", Array(b.notesCame)},
        {"notes_went", Array(b.notesWent)},
        {"code_page", ChangeJson(b.codePage, [](const std::optional<CodePageUse>& c) {
             return c ? QJsonValue(QJsonObject{{"code_page", c->codePage}, {"unheld", c->unheld}}) : QJsonValue();
         })}};
}

QJsonObject LocaleJson(const LocaleDifferences& l) {
    QJsonArray buttons;
    for (const ButtonDifferences& b : l.buttons) buttons.append(ButtonJson(b));
    QJsonArray desktop;
    for (const DesktopDifference& d : l.desktop) {
        desktop.append(QJsonObject{{"language", d.language},
                                   {"generic", d.generic},
                                   {"before", OptionalJson(d.before)},
                                   {"after", OptionalJson(d.after)}});
    }
    QJsonArray runsMoved;
    for (const RunMove& r : l.runsMoved) {
        const FaceShift& s = r.shift;
        const auto face = [](const QString& family, const QString& style) {
            return family.isEmpty() ? QJsonValue() : QJsonValue(FaceJson({family, style}));
        };
        runsMoved.append(QJsonObject{{"generic", r.generic},
                                     {"text", s.text},
                                     {"start", s.start},
                                     {"from", face(s.fromFamily, s.fromStyle)},
                                     {"to", face(s.toFamily, s.toStyle)}});
    }
    QJsonArray formsMoved;
    for (const FormsMove& f : l.formsMoved)
        formsMoved.append(QJsonObject{{"generic", f.generic}, {"came", CharacterList(f.came)}, {"went", CharacterList(f.went)}});
    return QJsonObject{{"locale", OrNull(l.locale)},
                       {"only", SideJson(l.side)},
                       {"differ", l.Differ()},
                       {"code_page", ChangeJson(l.codePage, [](int page) { return QJsonValue(page); })},
                       {"language", ChangeJson(l.language, [](const QString& s) { return QJsonValue(s); })},
                       {"buttons", buttons},
                       {"desktop", desktop},
                       {"runs_moved", runsMoved},
                       {"forms_moved", formsMoved},
                       {"uncovered_came", Array(l.uncoveredCame)},
                       {"uncovered_went", Array(l.uncoveredWent)}};
}

}  // namespace

bool ButtonDifferences::Differ() const {
    return side != Side::Both || captionChange || installed || standIn || faces || !moved.isEmpty() ||
           !newlyMissing.isEmpty() || !newlyFound.isEmpty() || !notesCame.isEmpty() || !notesWent.isEmpty() || codePage;
}

bool LocaleDifferences::Differ() const {
    return side != Side::Both || codePage || language || !buttons.isEmpty() || !desktop.isEmpty() || !runsMoved.isEmpty() || !formsMoved.isEmpty() ||
           !uncoveredCame.isEmpty() || !uncoveredWent.isEmpty();
}

bool Differences::Differ() const {
    for (const LocaleDifferences& l : locales)
        if (l.Differ()) return true;
    return false;
}

Differences Compare(const Report& before, const Report& after) {
    Differences d;
    const Environment& b = before.environment;
    const Environment& a = after.environment;
    const std::pair<const char*, std::pair<QString, QString>> context[] = {
        {"program", {b.program, a.program}},
        {"version", {b.version, a.version}},
        {"qt", {b.qt, a.qt}},
        {"fontconfig", {b.fontconfig, a.fontconfig}},
        {"freetype", {b.freetype, a.freetype}},
        {"window_system", {b.windowSystem, a.windowSystem}},
        {"scale", {QString::number(b.scale), QString::number(a.scale)}}};
    for (const auto& [field, values] : context)
        if (values.first != values.second) d.context << ContextChange{QLatin1String(field), values.first, values.second};
    for (const auto& [l, m] : Pair(before.locales, after.locales, [](const LocaleReport& l) { return l.locale; }))
        d.locales << CompareLocales(l, m);
    return d;
}

QString Text(const Differences& d, const l10n::Catalogue& m) {
    QStringList lines = ContextLines(d.context, m);
    if (!d.Differ()) {
        lines << NothingDiffers(d.locales, m);
    } else {
        for (const LocaleDifferences& l : d.locales) {
            if (!l.Differ()) continue;
            lines << LocaleHeading(l, m);
            for (const QString& line : LocaleLines(l, m)) lines << QStringLiteral("    ") + line;
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QJsonObject Json(const Differences& d) {
    QJsonArray context;
    for (const ContextChange& c : d.context)
        context.append(QJsonObject{{"field", c.field}, {"before", c.before}, {"after", c.after}});
    QJsonArray locales;
    for (const LocaleDifferences& l : d.locales) locales.append(LocaleJson(l));
    return QJsonObject{{"format_version", kDifferencesFormatVersion},
                       {"differ", d.Differ()},
                       {"context", context},
                       {"locales", locales}};
}

}  // namespace pf::report
