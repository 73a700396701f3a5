#pragma once
// Characters by their Unicode names, grouped by script, as a report names the characters no
// font has: ICU's names ("HANGUL SYLLABLE HAN"; "<unassigned-E0080>", "<control-0007>",
// "<private use area-E000>" for those the standard names none) and its scripts' long names ("Han",
// "Hangul", "Common").
#include <QList>
#include <QString>

namespace pf::report {

struct NamedCharacter {
    char32_t codePoint = 0;
    QString name;

    friend bool operator==(const NamedCharacter&, const NamedCharacter&) = default;
};

struct ScriptCharacters {
    QString script;
    QList<NamedCharacter> characters;

    friend bool operator==(const ScriptCharacters&, const ScriptCharacters&) = default;
};

// The characters, each once, grouped by script, the scripts and the characters in each in the
// order they first come. A value that is no code point (a surrogate, beyond U+10FFFF) is an
// Exception naming it.
QList<ScriptCharacters> NamedByScript(const QList<char32_t>& characters);

}  // namespace pf::report
