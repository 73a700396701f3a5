#pragma once
// The program's file of font rules in the user's fontconfig directory: where it is, what it says
// and how to tell it from a file of the same name someone else wrote, or one the user edited.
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
//
// The name and the marker are fixed: however the program was started (a symlink of another
// name), it finds and recognises the same file.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace pf::fontfix {

struct Rule {
    QString language;  // as fontconfig names it: "ja", "ko", "zh-cn", "zh-tw", "en"
    QString generic;   // "sans-serif", "serif" or "monospace"
    QString family;    // the face preferred

    friend bool operator==(const Rule&, const Rule&) = default;
};

// Where the file goes: $XDG_CONFIG_HOME/fontconfig/conf.d/90-captiontest-fix-fonts.conf, with
// $HOME/.config in place of XDG_CONFIG_HOME when that is unset, empty or relative (a relative
// one is ignored, as the XDG base directory rules ask). The names are the
// environment's bytes, whatever their encoding.
struct UserRulePlace {
    QByteArray file;     // empty when there is no place: see problem
    QByteArray configHome;  // the directory the file's directories are made under
    QByteArray parent;   // what must exist already: the home, or XDG_CONFIG_HOME's parent
    QString problem;     // for people, in their language, when there is no place
};
UserRulePlace UserRuleLocation();

// The file's path for people and for comparing with fontconfig's paths; empty when there is no
// place for it.
QString UserRuleFile();

// The program the file names as its writer, and the file's name in its directory (also what a
// temporary file of the program's begins with).
inline constexpr const char* kRuleFileWriter = "captiontest";
inline constexpr const char* kRuleFileName = "90-captiontest-fix-fonts.conf";

// What a file of the program's holds: its rules, and how many of the directories it lies in were
// made for it (conf.d alone, then fontconfig, then the configuration home: 0 to 3), which
// undoing it removes again while they are empty.
struct OwnFile {
    QList<Rule> rules;
    int madeDirectories = 0;

    friend bool operator==(const OwnFile&, const OwnFile&) = default;
};

// The file's contents: a comment saying which program wrote it, how to undo it, the directories
// made for it and the SHA-256 digest of the whole (with zeros in the digest's place); then the
// rules.
QByteArray UserRuleXml(const OwnFile& file);

// A file of the program's, when its contents are exactly what UserRuleXml gives (whitespace
// after it aside): the digest in its comment is that of the whole, so a file the user
// edited in any way (a face's name changed, a rule left out) is not, though it may be what the
// program would write for other rules. A file of version 1.1.0, whose comment has no digest and
// names no directory, is the program's when it is what that version wrote for its rules. Nullopt
// for anything else: someone else's file, or one the user changed. Reads at most a bounded size
// and depth.
std::optional<OwnFile> ReadOwnFile(const QByteArray& contents);
// Whether the contents name the program's fix-fonts command as the marker does, the program's
// file or not: a file of the program's that someone changed does.
bool Marked(const QByteArray& contents);

}  // namespace pf::fontfix
