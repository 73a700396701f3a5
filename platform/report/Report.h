#pragma once
// What draws the window's captions, as plain data, and its renderings. The data is worked out
// once (FontReport.h); the tooltip, the accessible description, the printed reports, the text
// on the clipboard and the text or JSON of the report command only render it.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "fonts/Choice.h"
#include "fonts/Coverage.h"
#include "fonts/TextRuns.h"
#include "l10n/Translations.h"
#include "report/CharacterNames.h"
#include "system/CodePage.h"

namespace pf::report {

// The desktop's choices are facts of the system's fonts; the report carries them as they are.
using fonts::ChoiceCause;
using fonts::DesktopChoice;
using fonts::FormsFace;
using fonts::RulesFile;
using fonts::TextRun;
using fonts::Uncovered;

// One face and what it draws of a caption.
struct FaceUse {
    QString family;             // the family's English name
    QString style;              // the style's English name
    QString language;           // what it was made for: "ja", "ko", "zh-Hans", "zh-Hant", "zh-HK",
                                // "zh" (several kinds of Chinese); empty when unknown
    QString languageSource;     // where that came from: "lists", "names", "code_pages", "coverage"
                                // (FaceLanguage.h); empty when unknown
    qsizetype glyphs = 0;       // glyphs it draws
    qsizetype asciiGlyphs = 0;  // of them, glyphs of ASCII characters
    QStringList characters;     // the characters outside ASCII it draws, each once, in caption order

    friend bool operator==(const FaceUse&, const FaceUse&) = default;
};

// Characters of a script drawn in a face made for another language than theirs (Hangul,
// kana) or than the locale's (ideographs).
struct LanguageNote {
    QString script;           // "ideographs", "Hangul" or "kana"
    QStringList characters;
    QString faceLanguage;     // as FaceUse::language
    QString wantedLanguage;   // the language their forms should follow

    friend bool operator==(const LanguageNote&, const LanguageNote&) = default;
};

// How a narrow caption reached its window.
struct CodePageUse {
    int codePage = 0;
    CodePageOrigin origin;  // where the code page came from
    int unheld = 0;   // characters the code page could not hold, each shown as '?'

    friend bool operator==(const CodePageUse&, const CodePageUse&) = default;
};

struct ButtonReport {
    QString name;        // the component's name, "TntButton1"
    QString className;   // "TTntButton"
    QString caption;     // as the button shows it
    QString font;        // the family the button asks for
    bool installed = false;
    QString standIn;     // when not installed: the face that stands in for it
    QList<FaceUse> faces;   // in order of first appearance along the caption
    QStringList missing;    // characters no installed font has, each once, in caption order
    QList<LanguageNote> notes;
    std::optional<CodePageUse> narrow;  // set when the caption came as narrow text
    QString formCaption;  // the caption as its form gave it, shown as the button would, before the
                          // program changed it (this one labels each button with its class and
                          // font): the sample alone. Not in the JSON, whose caption is as shown

    friend bool operator==(const ButtonReport&, const ButtonReport&) = default;
};

// What a Pango program under the locale draws the text in, in one generic family, run by run
// (fonts/TextRuns.h); and, to tell what the locale's language changes, what a Pango program with
// no locale (C) draws the same text in.
struct ProgramRuns {
    QString generic;      // "sans-serif", "serif" or "monospace"
    QList<TextRun> runs;  // in the order of the text
    std::optional<QList<TextRun>> withoutLocale = std::nullopt;  // none under no locale or C, which
                                                                 // are the reference themselves

    friend bool operator==(const ProgramRuns&, const ProgramRuns&) = default;
};

// The window under one locale.
struct LocaleReport {
    QString locale;     // the locale name, "ja_JP.UTF-8", or empty when none is set
    CodePageOrigin origin;  // where the code page came from
    QString language;   // the language fonts are chosen for ("ja", "en"), as fontconfig has it
    int codePage = 0;   // the ANSI code page
    QList<ButtonReport> buttons;
    QList<DesktopChoice> desktop;  // for the locale's language, each generic family; the window
                                   // works it out only when its whole report is asked for
    QList<ProgramRuns> runs = {};  // the text's, for each of those generic families; only in the
                              // report command's report (the window's own loads no Pango)
    QList<Uncovered> uncovered = {};  // the locale's language and the scripts of the text that no
                                      // installed face covers, each with the packages the system's
                                      // software catalogue says would (fonts/Coverage.h): only
                                      // where the catalogue names some
    bool languageSupported = true;  // whether an installed face supports the language (fonts::
                                    // FaceSupports), worked out with the desktop's choices for what
                                    // names the packages in uncovered. Not in the JSON: uncovered
                                    // says it

    friend bool operator==(const LocaleReport&, const LocaleReport&) = default;
};

struct Environment {
    QString program, version;
    QString qt, fontconfig, freetype;  // versions
    QString windowSystem;              // "X11", "Wayland", or "none" on Qt's offscreen platform
    double scale = 1;                  // device pixels per logical pixel

    friend bool operator==(const Environment&, const Environment&) = default;
};

struct Report {
    // The version of the JSON's layout: a reader refuses one it does not know. 2: a code page's
    // origin as its kind, variable and value; 1 had it in the words Origin() says in English.
    static constexpr int kFormatVersion = 2;

    Environment environment;
    // The user's own text the buttons carried in place of the sample (report/UserText.h), as it
    // was given; none: the program's sample. A report made again to compare with this one is
    // made with the same text.
    std::optional<QString> text;
    QList<LocaleReport> locales;

    // Whether some character of some caption has no installed font.
    bool Missing() const;
    // The characters other programs draw in another language's forms, under any locale of the
    // report (a flagged run or desktop choice: fonts::Flagged, OtherForms below), once each.
    QList<char32_t> InOtherForms() const;
    // What a job's exit status tells: a character with no font, or one in another language's forms.
    bool Problems() const { return Missing() || !InOtherForms().isEmpty(); }
    friend bool operator==(const Report&, const Report&) = default;
};

// The renderings below are in the language of the catalogue given, the user's unless said
// otherwise; names (of fonts, faces, locales, variables), captions and numbers stay as they are.

// How a button's lines give the characters no font has: by code point, and then by script with
// each character's Unicode name too. Only the names bring ICU's names and script data into
// memory, which a window showing its buttons' lines as tooltips has no other use for.
enum class Naming { ByName, ByCodePoint };

// A button's report, one statement a line: whether its font is installed, each face with what
// it draws, the characters no font has, the language notes, the code page of a narrow caption.
QStringList Lines(const ButtonReport& report, const l10n::Catalogue& messages = l10n::Messages(),
                  Naming naming = Naming::ByName);

// A language note as the report says it: "漢 字 are drawn in a Chinese face under a Japanese
// locale; their forms may not be the Japanese ones".
QString Line(const LanguageNote& note, const l10n::Catalogue& messages = l10n::Messages());

// Where a code page came from as the report says it: "LANG=ja_JP.UTF-8", "no locale set", "the
// program's own choice". In English, the "origin" of a report's JSON of format version 1, which
// ReadReport still reads; later versions write the origin as data.
QString Origin(const CodePageOrigin& origin, const l10n::Catalogue& messages = l10n::Messages());

// "U+D55C U+AE00": where no font has the characters, the literal ones show only as boxes.
QString CodePoint(char32_t c);
QString CodePoints(const QStringList& characters);

// The characters of a list by script, each by code point and Unicode name (CharacterNames.h),
// as the report names those no font has.
QList<ScriptCharacters> ByScript(const QStringList& characters);

// What the desktop chooses for a language and generic family: a headline naming the face (or
// saying there is none), and when it was made for another language, notes saying so, what is
// installed for the language and what put the face first (CauseLines()).
struct ChoiceWording {
    QString headline;
    QStringList notes;  // none when the face is made for the language
};
ChoiceWording Wording(const DesktopChoice& choice, const l10n::Catalogue& messages = l10n::Messages());
// The same as lines: the headline, then the notes.
QStringList Lines(const DesktopChoice& choice, const l10n::Catalogue& messages = l10n::Messages());

// The lines on what put a flagged choice's face first (its package, the rules files), ending with
// what to do (MendingLine); only that when its cause was not worked out, and none when neither
// was. Part of Lines() above.
QStringList CauseLines(const DesktopChoice& choice, const l10n::Catalogue& messages = l10n::Messages());

// What to do about text of a language drawn in a face made for another (face), as the font fix
// judges it: run --fix-fonts, which mends it, or why that does not, and what does. Where the
// lines before it name the user's own rules (causeNamesUsers), it refers to them.
QString MendingLine(const QString& language, const QString& face, const fonts::Mending& fix, bool causeNamesUsers,
                    const l10n::Catalogue& messages = l10n::Messages());

// Whether programs under a locale ("": none set) have no language for Pango: none set, C or
// POSIX. Their runs are the reference the other locales' are told against.
bool NoLanguage(const QString& locale);

// A stretch of a text drawn in one face by one set of runs and in another by a second set of
// runs of the same text: whitespace is left out, since either side may give it to a neighbour.
struct FaceShift {
    QString text;
    qsizetype start = 0;                // in UTF-16 code units of the text
    QString fromFamily, fromStyle;      // empty: drawn in no face
    QString toFamily, toStyle;

    friend bool operator==(const FaceShift&, const FaceShift&) = default;
};
QList<FaceShift> Shifts(const QList<TextRun>& from, const QList<TextRun>& to);

// Whether no installed face has a run's characters (its spaces aside): a Pango program draws
// them as boxes in whatever face comes first, which the report does not name as drawing them.
bool NoFaceHas(const TextRun& run);

// The characters of a locale's text that no installed font has, each once: those of its buttons'
// captions, then those of other programs' runs.
QList<char32_t> NoFontHas(const LocaleReport& locale);

// What no installed face covers, and the packages that would: "Thai: no installed face;
// fonts-thai-tlwg would cover it", "Hangul script: no installed face; any of fonts-nanum,
// fonts-noto-cjk would cover it".
QString Line(const Uncovered& uncovered, const l10n::Catalogue& messages = l10n::Messages());

// Whether a run is drawn in another language's forms: some of its characters take other forms in
// the face that draws it, made for another language, than in a face of the run's own language
// (fonts::TextRun::otherForms). The report flags those runs alone.
bool OtherForms(const TextRun& run);

// A text from outside (a face's name, a file's path, a field of a report read back, a caption) as
// it is shown on a terminal: control characters (C0 but the line break, DEL, C1) as \xNN, the
// line and paragraph separators and the bidi embeddings, overrides and isolates (U+2028..U+202E,
// U+2066..U+2069) as \uNNNN, so that no
// escape sequence, bell or reordering of the lines after it reaches the terminal. Joiners,
// direction marks and variation selectors, which texts need, stay.
QString Printable(const QString& text);

// Characters as the lines name them: separated by spaces, "漢 字".
QString Characters(const QList<char32_t>& characters);

// UTF-8 bytes from outside (a locale variable's value) as text, all of them: unlike
// QString::fromStdString, a byte-order mark they begin with is kept as the character it is.
QString FromUtf8(const std::string& bytes);

// A stretch of a text in quotes, as the report quotes runs: without the spaces around it, "“漢字”".
QString Quoted(const QString& text, const l10n::Catalogue& messages = l10n::Messages());

// What the report calls the face of a stretch no installed face has characters for.
QString NoFace(const l10n::Catalogue& messages = l10n::Messages());

// The face of a run or a stretch as the report names it: with the language it was made for when
// that is known ("Noto Sans CJK JP Regular (Japanese)"); NoFace() for none.
QString RunFace(const QString& family, const QString& style, const QString& language,
                const l10n::Catalogue& messages = l10n::Messages());

// The lines on a text's runs in a generic family: the runs, each with its face; the characters
// no face has; the runs in a face made for another language than theirs; and the stretches the
// locale gives another face than no locale does.
QStringList Lines(const ProgramRuns& runs, const l10n::Catalogue& messages = l10n::Messages());

// The heading of the lines on what other programs draw a locale's language in (Lines() of its
// DesktopChoices), in the report's text and in the window's picture alike.
QString OtherProgramsHeading(const l10n::Catalogue& messages = l10n::Messages());

// The whole report as text, as it is copied to the clipboard: program and versions, then per
// locale the locale and code page, then per button its caption, its font and its lines, what other
// programs draw, and what no installed face covers.
QString Text(const Report& report, const l10n::Catalogue& messages = l10n::Messages());

}  // namespace pf::report
