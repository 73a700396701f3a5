#pragma once
// How the user's other programs draw a text: as a Pango program does, which splits it into runs
// (by script and direction, each run with a language, one face a run: where the face that draws
// a run's first characters lacks the next ones, the run ends and the face that has them draws
// the next) and draws each run in its face. A run's language is the program's locale's where
// that language is written in the run's script, else Pango's own guess for the script ("ja"
// for kana, "ko" for Hangul, "xx" for ideographs it cannot tell); the C locale's "c", whose
// scripts Pango does not know, goes to every run.
//
// The faces are chosen with the system's rules alone (FONTCONFIG_FILE when set, otherwise
// fontconfig's default configuration with the user's own rules in it), never with the
// program's. As for the choices of Desktop.h, fontconfig adds the language of the process's
// locale to each of Pango's queries: the runs are what programs under the locale of this process
// draw, and a report of another locale asks for them in a process of that locale.
//
// Pango is loaded only when runs are first asked for, from a module of the program's own (the
// window never loads it); a module that cannot be loaded is an Exception naming it.
#include <fontconfig/fontconfig.h>

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "fonts/FormsFace.h"
#include "fonts/Choice.h"
#include "fonts/Owned.h"

namespace pf::fonts {

struct PangoRunsModule;

struct TextRun {
    QString text;          // its characters
    qsizetype start = 0;   // where they begin in the text, in UTF-16 code units
    QString script;        // the script Pango gave it, by ICU's long name: "Han", "Hangul", "Common"
    QString language;      // the language Pango gave it: "ja-jp", "ko", "en", "xx"; empty for none
    QString family, style;  // the face that draws it, by its English names; empty when no font is installed
    QString file;          // that face's font file
    QString faceLanguage;  // the language the face was made for, as FaceLanguage::Kind(); empty when unknown
    QString languageSource;  // what told it, as SourceName()
    QList<char32_t> missing;  // the characters of the run no face has (drawn as hex boxes), once each
    // Where the face was made for another language than the run's (MadeForOtherLanguage): the
    // run's characters whose forms there differ from those of a face made for the run's
    // language, and those whose forms are the same (Forms.h), once each in the run's order; both
    // empty otherwise.
    QList<char32_t> otherForms = {}, sameForms = {};
    int index = 0;  // the face's index in its font file
    // Then, for otherForms: the faces made for the run's language that stand for its forms of
    // them (FormJudgement::reference), each with those it stands for; a character judged with no
    // such face installed is in none.
    QList<FormsFace> ownFaces = {};
    // Whether any of otherForms and sameForms was judged by its script alone, no installed face
    // telling (FormJudgement::Basis::Script): a guess, which the report says is one.
    bool formsByScript = false;
    std::optional<Mending> mending = std::nullopt;  // when otherForms has some: what --fix-fonts does for it

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The fontconfig language of a Pango language ("ja-jp" is "ja", "zh-hans" "zh-cn"), in lower case.
std::string FontconfigLanguage(const QString& pangoLanguage);

// Whether a run of ideographs, kana or Hangul is drawn in a face made for another language than
// the run's own (a Japanese run in a Chinese face); false where either language is unknown. Its
// forms may still be the same: otherForms says which are not.
bool MadeForOtherLanguage(const TextRun& run);

class FormJudge;
struct PangoRun;

// Pango's font maps on a configuration, one for each language and family, made when first asked
// for and kept while this lives: fonts once opened stay open, and no text's runs depend on
// another family's. Pango (1.50) keeps its reference to the configuration after its maps are
// gone, so a process that has asked for runs does not release fontconfig (ReleaseSystemRules),
// whose caches that configuration still holds. One thread's.
class TextRuns {
public:
    // On the system's rules (above).
    TextRuns();
    // On a configuration the caller built and keeps (one with rules left out or added).
    explicit TextRuns(FcConfig* config);
    ~TextRuns();
    TextRuns(const TextRuns&) = delete;
    TextRuns& operator=(const TextRuns&) = delete;

    // The runs of a text in a family (a generic one: "sans-serif", "serif", "monospace"; or a
    // face's) in a language, in the order of the text, the runs of right-to-left text included.
    // The language is a locale's as Pango reads it ("ja_JP.UTF-8" gives "ja-jp", as a program
    // under that locale has it) or a language tag ("ja", "zh-tw", as fontconfig names them);
    // empty is the C locale's, which has none. Any valid Unicode text is laid out; a text with a
    // lone surrogate or a NUL character (which Pango cannot take) is an Exception naming its
    // offset.
    QList<TextRun> Of(const QString& text, const QString& language, const QString& family) const;

private:
    TextRuns(Owned<FcConfig> owned, FcConfig* config);
    // Fills a run's otherForms and sameForms, for a run drawn in a face made for another language.
    void JudgeForms(TextRun& run, const PangoRun& drawn, const QString& family) const;

    Owned<FcConfig> owned_;  // the configuration when it was built here
    FcConfig* config_ = nullptr;
    const PangoRunsModule* module_ = nullptr;
    void* fontMaps_ = nullptr;
    mutable std::unique_ptr<FormJudge> forms_;  // made when a run is first drawn in another language's face
};

}  // namespace pf::fonts
