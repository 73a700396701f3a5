/*
 * Groups characters by script in one pass, checking each value before ICU is asked about it and
 * naming it when it first appears. U+6F22, U+0041, U+6F22, U+5B57 become Han with two characters,
 * then Latin with one.
 */
#include "report/CharacterNames.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "fonts/Coverage.h"
#include "system/Exception.h"

namespace pf::report {
using fonts::ScriptOf;

namespace {

QString NameOf(char32_t c) {
    char name[128];
    // The standard name is tried first; U+0007 has none, so the extended choice answers
    // "<control-0007>". A name too long for the buffer counts as a failure.
    for (UCharNameChoice choice : {U_UNICODE_CHAR_NAME, U_EXTENDED_CHAR_NAME}) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = u_charName(UChar32(c), choice, name, sizeof name, &status);
        if (U_SUCCESS(status) && length > 0) return QString::fromLatin1(name, length);
    }
    return {};
}

}  // namespace

QList<ScriptCharacters> NamedByScript(const QList<char32_t>& characters) {
    QList<ScriptCharacters> groups;
    QList<char32_t> seen;
    for (char32_t c : characters) {
        // One bad value ends the whole call, with no partial result.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%X", unsigned(c));
            throw Exception(AnsiString("character names: 0x" + std::string(hex) + " is no Unicode code point"));
        }
        if (seen.contains(c)) continue;
        seen.append(c);
        const QString script = ScriptOf(c);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const ScriptCharacters& g) { return g.script == script; });
        // Inserting may move the list's storage, so the iterator is taken anew from insert.
        if (group == groups.end()) group = groups.insert(groups.end(), ScriptCharacters{script, {}});
        group->characters.append({c, NameOf(c)});
    }
    return groups;
}

}  // namespace pf::report
