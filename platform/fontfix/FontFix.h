#pragma once
// The remedy for what other programs draw in a face made for another language: a file of the
// program's own in the user's fontconfig directory (UserRule.h) with one rule per such choice,
// preferring a face made for the language, checked before and after it is written, and undone.
//
// Every language a report can flag is judged (Japanese, Korean, each kind of Chinese), and
// English, whatever the current locale, on the system's configuration without the
// program's file, so that a run rewrites the file for what needs fixing then. A rule is kept
// only when the configuration with it, built in memory, draws its choice in a face made for the
// language and changes no choice that was not flagged. This is the only code of the program that
// writes outside its own output.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "fontfix/UserRule.h"
#include "l10n/Translations.h"
#include "fonts/Choice.h"
#include "fonts/Sample.h"
#include "report/Report.h"
#include "system/Exception.h"

namespace pf::fontfix {

// A file that cannot be written or removed, or that is not the program's, or no home to put it
// in; the message (UTF-8, in the user's language) names the file and the reason, and nothing
// on disk has changed.
class FixError : public Exception {
public:
    using Exception::Exception;
};

// The languages judged, as fontconfig names them.
const std::vector<std::string>& FixLanguages();

using fonts::kFacesPackage;

// One flagged choice: drawn in a face made for another language.
struct Fix {
    fonts::DesktopChoice before;  // on the configuration without the program's file
    QString family;                // the face its rule prefers; empty when none made for the language is installed
    fonts::DesktopChoice after;   // with the rules (in memory, or as read from disk once written)
    QStringList userRules;         // when its rule does not win, or no rule is written because
                                   // a rule of the user's puts the face first: the user's own rules
                                   // files that name the face that stays, the user's choice, left as it is
    QStringList systemRules;       // with userRules, when those put the face first only together
                                   // with these, the system's files that name it too
    bool unwritable = false;       // family's name holds characters no font rule can hold

    bool Fixed() const;  // after is a face made for the language
};

struct Plan {
    fonts::Sample sample;                  // the text the choices were made for
    QString file;                          // the program's file
    UserRulePlace place;                   // the same, as bytes, with the directories it goes in
    QString unread;                        // when the system's configuration would not read the
                                           // file: why, in words that follow "other programs would
                                           // not read FILE: "; nothing is written then
    QList<Fix> fixes;                      // every flagged choice, in the order of FixLanguages()
    QList<Rule> rules;                     // the rules that passed the check, one per fixed choice
    int madeDirectories = 0;               // the file's directories made for it, or to be made
                                           // (OwnFile::madeDirectories)
    QList<fonts::DesktopChoice> changed;  // choices not flagged that a rule would change (its
                                           // language's rules are then left out)
    QList<Rule> onDisk;                    // the rules of the program's file as it is; none without one

    bool Complete() const;  // every flagged choice put right
    // The file holds exactly these rules already, where the system reads it: nothing to write.
    bool InForce() const { return !rules.isEmpty() && unread.isEmpty() && rules == onDisk; }
};

// What the file's rules do once written, as every program reads them.
struct Written {
    bool read = false;                      // the system's configuration reads the file
    bool removed = false;                   // the plan had no rule, and a file of the program's was removed
    bool inForce = false;                   // the file held the plan's rules already, and was left as it was
    QList<Fix> fixes;                       // the plan's, with `after` read from disk
    QList<fonts::DesktopChoice> choices;   // every choice, as ChoicesNow() gives them
};

// The plan for the program's file, the choices made for the sample (fonts/Sample.h), checked in
// memory; nothing is written. Throws FixError when there is no home, or a file of the program's
// name is not exactly what it wrote.
Plan MakePlan(const fonts::Sample& sample);

// Writes the plan's rules (or, with none, removes the program's file; a file that holds them
// already is left as it is), then reads the configuration from disk again and checks it. Throws FixError when the file cannot be
// written, or a file of that name is not the program's.
Written Write(const Plan& plan);

// Removes the program's file; false when there is none. Throws FixError for a file that is not
// the program's or cannot be removed.
bool Undo();

// What a report flags judged as --fix-fonts judges it, so that both say the same: each flagged
// choice and run gets what the fix's plan for the program's sample does for its language and
// generic family (fonts::Mending); and where the plan leaves a choice to the user's own rules
// (Fix::userRules), its cause becomes those files, the user's. The plan is made once, when the
// first flagged choice or run is judged; where it cannot be (no home, a file of the program's name
// that is not its own), the fix cannot run.
class FixJudge {
public:
    explicit FixJudge(fonts::Sample sample);  // the program's sample, which --fix-fonts judges
    void Judge(QList<fonts::DesktopChoice>& choices);
    void Judge(QList<report::ProgramRuns>& runs);
    void Judge(report::LocaleReport& locale);

private:
    fonts::Mending Of(const QString& language, const QString& generic);
    const Fix* FixOf(const QString& language, const QString& generic);  // made on first call

    fonts::Sample sample_;
    std::optional<Plan> plan_;
    bool tried_ = false;
};

// The choices every program makes now for the sample, as read from disk, in the order of
// FixLanguages().
QList<fonts::DesktopChoice> ChoicesNow(const fonts::Sample& sample);

// What a fix does, for people: "Japanese sans-serif: WenQuanYi Zen Hei → Noto Sans CJK JP", or
// why it cannot be done; of a rule in force already, what it does: "Japanese sans-serif: Noto
// Sans CJK JP, by the rule in force (WenQuanYi Zen Hei without it)".
enum class Said { Planned, InForce };
QString Line(const Fix& fix, Said said = Said::Planned, const l10n::Catalogue& messages = l10n::Messages());

}  // namespace pf::fontfix
