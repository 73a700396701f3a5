#pragma once
// The files a font configuration was loaded from, as fontconfig loaded them (its top file, the
// directories it included and every file in them, the user's files included from those), and
// the same configuration loaded again in memory with some of them left out. Nothing on disk is
// written: the configuration without the files is one top-level document, given to fontconfig
// from memory, that includes every other file where the original included it. A file that
// included a file left out is itself given inline, its own includes replaced by the files they
// brought; any other file is included by its path and loaded by fontconfig as before. Rules of
// the caller's go in the same way, inline where fontconfig would read their file.
#include <fontconfig/fontconfig.h>

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

#include "fonts/Owned.h"

namespace pf::fonts {

class RulesFiles {
public:
    // The files config was loaded from; Valid() is false when they cannot be told apart (a file
    // that no longer reads, or includes fontconfig followed in a way not seen here).
    explicit RulesFiles(FcConfig* config);

    bool Valid() const { return valid_; }

    // Whether the configuration reads a file of that path (it does, or would in its directory or
    // at an include of it), paths compared as fontconfig resolves them.
    bool Reads(const QString& file) const;

    // Why the files cannot be told apart when one of them is beyond what is read of a file (its
    // size, the depth of its elements), or is a file of the user's (User()) that is no fontconfig
    // document (not well-formed, another root element), naming it; empty otherwise.
    QString Problem() const { return problem_; }

    // The rules files, in the order they were loaded, the top file first; no directories.
    QStringList Files() const;

    // Whether a rules file it loaded is part of the user's own configuration: one of the user's
    // places (UserRulesFile()), or one the user's configuration brought in, an include of theirs
    // (or of a file they brought in) naming it or its directory, wherever it lies.
    bool User(const QString& file) const;

    // The text of the family names a file's rules give (<string> and <family> elements), when
    // its rules can change which font comes first for a pattern: an <alias>, a <selectfont>, or
    // a <match> of the pattern (not of a font already chosen, target="font"); none otherwise.
    QStringList Names(const QString& file) const;

    // The configuration loaded as the original was, without the files given, built; null when it
    // cannot be (not Valid(), or fontconfig refuses it).
    Owned<FcConfig> LoadWithout(const QSet<QString>& files) const;

    // The configuration loaded as the original was with rules (a whole fontconfig document) read
    // where the file `place` is read, in its stead; where it is not, where fontconfig would read
    // a file of that name: in its directory's order among the directory's files, or where the
    // directory is included when nothing of it is read (it does not exist yet); after
    // everything else when it is not included at all. Null as above, or when the rules are not
    // a fontconfig document.
    Owned<FcConfig> LoadWithRulesAt(const QString& place, const std::string& rules) const;

private:
    struct Include {
        qsizetype begin = 0, end = 0;  // the <include> element in the file's text
        QString target, prefix;        // what it names, and its prefix attribute
        QList<int> brought;            // the nodes it brought, in order
    };
    struct Node {
        QString path;
        QString resolved;  // path with symbolic links followed
        bool directory = false;
        QList<int> children;  // of a directory: its files
        QString text;         // of a file: its text
        qsizetype innerBegin = 0, innerEnd = 0;  // what <fontconfig> holds
        QList<Include> includes;
        QStringList names;
        bool choosing = false;  // rules that can change which font comes first
        bool user = false;      // part of the user's own configuration (User())
    };

    // Where rules for a file are read: in place of a node, before the at-th file of a directory,
    // at a file's at-th include, or after everything.
    struct Place {
        enum Kind { End, Instead, InDirectory, AtInclude } kind = End;
        int node = -1;
        qsizetype at = 0;
    };
    struct Edit {
        QSet<QString> files;  // left out, as resolved paths
        Place place;
        QString rules;  // what the rules' <fontconfig> holds
    };

    int Walk(const QList<QByteArray>& loaded, qsizetype& next, bool user);
    // (why: what is wrong with a file that is no fontconfig document, for people.)
    static bool Scan(Node& node, const std::function<bool(Include&)>& bring, QString* problem = nullptr, QString* why = nullptr);
    Place PlaceOf(const QString& file) const;
    bool Changed(int node, const Edit& edit) const;
    static bool Left(const Node& node, const Edit& edit) { return edit.files.contains(node.resolved); }
    QString Document(int node, const Edit& edit) const;
    Owned<FcConfig> Load(const Edit& edit) const;

    QList<Node> nodes_;  // nodes_[0] is the top file
    bool valid_ = false;
    QString problem_;
};

// Where fontconfig (2.14) looks for what an include of prefix "xdg" names: $XDG_CONFIG_HOME as it
// is whenever it is set (empty or relative too, so that it then reads nothing of ~/.config),
// $HOME/.config otherwise. Not where the program writes (fontfix/UserRule.h): the two are
// compared, and where they differ nothing is written.
QString FontconfigConfigHome();

// Whether an <include> of target (with its prefix attribute, "xdg" or none) names the file or
// directory `loaded`: "xdg" is under FontconfigConfigHome(), "~/" under the home directory.
// A relative name is matched by its end, wherever fontconfig resolved it from. Paths compare
// as fontconfig resolves them (SamePath).
bool IncludeNames(const QString& target, QStringView prefix, const QString& loaded);

// Whether two paths name the same file once symbolic links are followed (fontconfig reports
// the files of a symlinked directory under its real path); for a file that does not exist, its
// nearest existing directory's real path with the rest.
bool SamePath(const QString& a, const QString& b);

// Whether a rules file lies in one of the user's own places: FontconfigConfigHome()/fontconfig,
// ~/.fonts.conf or ~/.fonts.conf.d. (What the user's configuration brings in from elsewhere is
// theirs too: RulesFiles::User().)
bool UserRulesFile(const QString& file);

// The first of the user's own font configuration files (fontconfig.conf and conf.d under
// FontconfigConfigHome()/fontconfig, ~/.fonts.conf, ~/.fonts.conf.d) that fontconfig cannot read
// (not well-formed, entities declared) or that is beyond the bounds of what is read of a file,
// as one line naming it and why; empty when there is none.
QString BrokenUserFile();

// The first include, in the user's own font configuration files or in a file they include
// (following regular files and directories), of what is neither a regular file nor a
// directory (a device such as /dev/zero, a FIFO): fontconfig reads it without end, and every
// program that loads the configuration waits with it. As one line naming the file and what it
// includes; empty when there is none. Read before fontconfig loads anything.
QString EndlessUserInclude();

}  // namespace pf::fonts
