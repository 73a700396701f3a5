#pragma once
// What differs between two reports: one made earlier (before a font package was installed, its
// rules changed, ...) and one made now under the same locales. Locales are paired by name,
// buttons by name, the desktop's choices by language and generic family (the k-th of a name with
// the k-th of that name); what only one side has is said so.
//
// Compared: per locale its code page and the language fonts are chosen for; per button its
// caption, whether its font is installed and what stands in for it, the faces that draw it
// (family, style, language), the characters that moved from one face to another, that no font
// had and one has now or the other way round, the language notes, and the code page of a narrow
// caption (its number and what it could not hold; where it came from is not compared, since a
// report made again sets the locale as LANG alone); per language and generic family, the face
// the desktop chooses and whether it was made for another language, and the stretches of the
// text that a Pango program draws in another face now, family by family (when both reports have
// runs of the same text); the languages and scripts that no installed face covers, come or gone
// (by language or script: which packages would cover them is the catalogue's, not the fonts').
// The program, the versions
// and the window system are context: listed, never a difference.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "report/Report.h"

namespace pf::report {

template <typename T>
struct Change {
    T before, after;
    friend bool operator==(const Change&, const Change&) = default;
};

// Which of the two reports holds a locale or button: both, or only the earlier or the later.
enum class Side { Both, Before, After };

// A face by its English names.
struct FaceName {
    QString family, style;
    friend bool operator==(const FaceName&, const FaceName&) = default;
};

// Characters drawn by one face before and by another now.
struct Move {
    QStringList characters;
    FaceName from, to;
    friend bool operator==(const Move&, const Move&) = default;
};

struct ButtonDifferences {
    QString name;
    QString caption;  // as it is now (as it was, for a button only the earlier report has)
    QString font;     // the family it asks for, likewise
    Side side = Side::Both;
    std::optional<Change<QString>> captionChange;
    std::optional<Change<bool>> installed;
    std::optional<Change<QString>> standIn;           // empty: none
    std::optional<Change<QList<FaceUse>>> faces;      // differing in family, style or language
    QList<Move> moved;
    QStringList newlyMissing, newlyFound;
    QList<LanguageNote> notesCame, notesWent;
    std::optional<Change<std::optional<CodePageUse>>> codePage;  // origin left empty: not compared

    bool Differ() const;
    friend bool operator==(const ButtonDifferences&, const ButtonDifferences&) = default;
};

// The desktop's choice for a language and generic family, before and after; absent on the side
// that does not have it.
struct DesktopDifference {
    QString language, generic;
    std::optional<DesktopChoice> before, after;
    friend bool operator==(const DesktopDifference&, const DesktopDifference&) = default;
};

// A stretch of the text other programs draw in another face now, in a generic family.
struct RunMove {
    QString generic;
    FaceShift shift;  // from the face before to the face now
    friend bool operator==(const RunMove&, const RunMove&) = default;
};

// The characters of the text other programs draw in another language's forms now and did not,
// and those they no longer draw so, in a generic family (fonts::TextRun::otherForms).
struct FormsMove {
    QString generic;
    QList<char32_t> came, went;
    friend bool operator==(const FormsMove&, const FormsMove&) = default;
};

struct LocaleDifferences {
    QString locale;  // empty: none set
    Side side = Side::Both;
    std::optional<Change<int>> codePage;
    std::optional<Change<QString>> language;
    QList<ButtonDifferences> buttons;  // only those that differ, in window order
    QList<DesktopDifference> desktop;  // only those that differ
    QList<RunMove> runsMoved;
    QList<FormsMove> formsMoved;
    QList<Uncovered> uncoveredCame, uncoveredWent;  // as this report has them, as the earlier had them

    bool Differ() const;
    friend bool operator==(const LocaleDifferences&, const LocaleDifferences&) = default;
};

// A field of the environment that differs: "program", "version", "qt", "fontconfig",
// "freetype", "window_system" or "scale", as the report's JSON names it.
struct ContextChange {
    QString field;
    QString before, after;
    friend bool operator==(const ContextChange&, const ContextChange&) = default;
};

struct Differences {
    QList<ContextChange> context;     // listed, never counted
    QList<LocaleDifferences> locales;  // every locale compared, in the earlier report's order

    // Whether anything but the context differs.
    bool Differ() const;
    friend bool operator==(const Differences&, const Differences&) = default;
};

// The version of the layout of Json(const Differences&).
inline constexpr int kDifferencesFormatVersion = 1;

Differences Compare(const Report& before, const Report& after);

// The differences for a reader, one statement a line: the context, then each locale that
// differs with what differs of it and of its buttons; or one line saying nothing differs. In the
// language of the catalogue given; Json below is always English.
QString Text(const Differences& differences, const l10n::Catalogue& messages = l10n::Messages());

// The same as one JSON document; names and layout are in the manual page (COMPARE).
QJsonObject Json(const Differences& differences);

}  // namespace pf::report
