#pragma once
// The program's file of font rules in the user's fontconfig directory: where it is, what it says
// and how to tell it from a file of the same name someone else wrote.
//
// Each rule prefers a face for a language's text in a generic family, for every program that
// reads the user's directory:
//
//   <match target="pattern">
//     <test qual="first" name="lang" compare="contains"><string>ja</string></test>
//     <test name="family"><string>sans-serif</string></test>
//     <edit name="family" mode="prepend" binding="strong"><string>Noto Sans CJK JP</string></edit>
//   </match>
//
// The language asked for is the first of the pattern's (fontconfig adds the locale's after it,
// so that any of them would match every query under a Japanese locale); "contains" takes "ja-jp"
// as well as "ja". Prepended, the face comes before "sans-serif" and before every family the system's later
// rules put before it (they prepend to the same place, after it); bound strongly, it outranks
// what the language alone would choose. The user's directory is read in the middle of the
// system's rules (50-user.conf), its own files in the order of their names: the file's name
// sorts after the user's own files of the usual numbers, so a rule the user wrote stays first.
#include <QByteArray>
#include <QList>
#include <QString>

#include <string>

namespace pf::fontfix {

struct Rule {
    QString language;  // as fontconfig names it: "ja", "ko", "zh-cn", "zh-tw", "en"
    QString generic;   // "sans-serif", "serif" or "monospace"
    QString family;    // the face preferred

    friend bool operator==(const Rule&, const Rule&) = default;
};

// The file's path: $XDG_CONFIG_HOME/fontconfig/conf.d/90-PROGRAM-fix-fonts.conf, ~/.config when
// XDG_CONFIG_HOME is unset or empty (as fontconfig reads it); empty when neither it nor HOME is
// set.
QString UserRuleFile(const std::string& program);

// The file's contents: a comment saying which program wrote it and how to undo it, then the rules.
QByteArray UserRuleXml(const QList<Rule>& rules, const std::string& program);

// Whether a file's contents are the program's, by the comment it begins with.
bool WrittenBy(const QByteArray& contents, const std::string& program);

}  // namespace pf::fontfix
