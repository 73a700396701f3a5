#pragma once
// What the system's font rules choose for a language, as plain data: the face, the language it
// was made for and, where that is another language, what put it first. Desktop.h makes these,
// Cause.h finds their causes; the report renders them.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "fonts/FormsFace.h"

namespace pf::fonts {

// A rules file of the system's font configuration.
struct RulesFile {
    QString file;      // its path, as fontconfig loaded it
    QString package;   // the package that owns it; empty for none
    bool user = false;  // part of the user's own configuration

    friend bool operator==(const RulesFile&, const RulesFile&) = default;
};

// What put a face made for another language first for a language (Cause.h): the package that
// brought the face, and the fewest rules files that, left out together, give the language a face
// made for it.
struct ChoiceCause {
    QString faceFile;     // the font file of the face
    QString facePackage;  // the package that owns it; empty for none
    QList<RulesFile> files;  // empty: no file, nor pair of files, singles the face out
    int searched = 0;        // the candidate files searched: those whose rules name the face or a
                             // family made for the language
    bool stopped = false;    // files empty because the search stopped at its bound, not because
                             // every set was tried

    friend bool operator==(const ChoiceCause&, const ChoiceCause&) = default;
};

// The package that brings faces made for the languages, as the run command installs it.
inline constexpr const char* kFacesPackage = "fonts-noto-cjk";

// What the font fix (--fix-fonts) does for a flagged choice or run of a language and generic
// family, as its plan for the program's sample has it (fontfix/FontFix.h): whether its rule
// mends it, and if not, why.
struct Mending {
    enum class Verdict {
        Mends,       // its rule puts `family` first there, as checked
        UsersRule,   // a rule of the user's own (`files`) puts the face first: left as it is
        NoOwnFace,   // no installed face made for the language has its characters
        Outranked,   // other rules outrank a rule of the user's preferring `family`
        Unwritable,  // the name of `family`, the face made for the language, no font rule can hold
        Unread,      // the system's configuration does not read the user's rules
        NotFlagged,  // the fix finds the program's own sample drawn in the language's forms there
        CannotRun,   // no plan can be made (no home, a file of the program's name not its own)
    };
    Verdict verdict = Verdict::Mends;
    QString family = {};
    QStringList files = {};

    friend bool operator==(const Mending&, const Mending&) = default;
};

// The generic family fontconfig gives a pattern that names no family (FcDefaultSubstitute): what
// other programs draw text in unless it asks for another.
inline constexpr const char* kDefaultGeneric = "sans-serif";

// The generic families other programs' text asks for, in the order the report lists them.
inline constexpr const char* kGenerics[] = {"sans-serif", "serif", "monospace"};

// What the system's font rules alone (the user's, never the program's) choose for a language's
// characters of the sample in a generic family: what the user's other programs draw them in.
struct DesktopChoice {
    QString language;          // the language asked for, as fontconfig names it: "ja", "zh-tw", "en"
    QString generic;           // "sans-serif", "serif" or "monospace"
    QString family, style;     // the face chosen, by its English names; empty when no face has them
    QString faceLanguage;      // "ja", "ko", "zh-Hans", "zh-Hant", "zh-HK", "zh"; empty when unknown
    QString languageSource;    // where that came from: "lists", "names", "code_pages", "coverage"
                               // (FaceLanguage.h); empty when unknown
    bool otherLanguage = false;  // the face was made for another language than the one asked for
    QStringList installed;     // then: the installed families made for the language asked for
    std::optional<ChoiceCause> cause = std::nullopt;  // then, with faces made for it installed: what did it
    // Then: the characters of the text written in the language (Sample::FormCharacters) that the
    // face has, those that take another form there than in a face made for the language and
    // those whose forms are the same (Forms.h), once each in the text's order.
    QList<char32_t> otherForms = {}, sameForms = {};
    // Then, for otherForms: the faces made for the language that stand for its forms of them, as
    // a run's (TextRun::ownFaces).
    QList<FormsFace> ownFaces = {};
    bool formsByScript = false;  // as a run's (TextRun::formsByScript)
    QString file = {};  // the face chosen's font file, and its index there
    int index = 0;
    std::optional<Mending> mending = std::nullopt;  // when flagged: what --fix-fonts does for it

    friend bool operator==(const DesktopChoice&, const DesktopChoice&) = default;
};

// Whether a choice is one the report flags: a face made for another language that draws some of
// the language's characters in that language's forms.
inline bool Flagged(const DesktopChoice& choice) { return choice.otherLanguage && !choice.otherForms.isEmpty(); }

}  // namespace pf::fonts
