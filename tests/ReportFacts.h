#pragma once
// What a button's report says, as the tests expect it: the facts of a report::ButtonReport (the
// font and its stand-in, each face with its family, style, language, glyphs and characters, the
// characters no font has, the language notes, the code page of a narrow caption), written by hand
// in a table, and the same facts read off a report. Only the fields named here are compared, so a
// field the report gains later changes no expectation; how the report words them is the
// renderings' tests' business (report_test.cpp).
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "report/Report.h"

namespace report_facts {

struct Face {
    std::string family, style;
    std::string language;    // as FaceUse::language: "ja", "ko", "zh", "zh-Hans", "zh-Hant"; "" unknown
    int glyphs = 0, ascii = 0;
    std::string characters;  // outside ASCII, in caption order, separated by spaces
};

struct Note {
    std::string script;  // "ideographs", "Hangul", "kana"
    std::string characters;
    std::string faceLanguage, wanted;
};

struct CodePage {
    int codePage = 0;
    std::string origin;  // "LANG=ja_JP.UTF-8", "none" (no locale set) or "program" (the program's own)
    int unheld = 0;
};

struct Button {
    std::string font;
    std::optional<std::string> standIn;  // none: the font is installed
    std::vector<Face> faces;
    std::string missing = {};  // characters no font has, separated by spaces
    std::vector<Note> notes = {};
    std::optional<CodePage> narrow = std::nullopt;
};

inline std::string Joined(const QStringList& characters) { return characters.join(QLatin1Char(' ')).toStdString(); }

// One fact a line, the same for a report and an expectation, so that a failure shows which.
inline std::string Facts(const Button& b) {
    std::string facts = "font " + b.font + (b.standIn ? ", not installed, stand-in '" + *b.standIn + "'" : ", installed") + "\n";
    for (const Face& f : b.faces) {
        facts += "face " + f.family + " | " + f.style + " | " + (f.language.empty() ? "-" : f.language) + " | " +
                 std::to_string(f.glyphs) + " glyphs, " + std::to_string(f.ascii) + " ASCII | " + f.characters + "\n";
    }
    if (!b.missing.empty()) facts += "missing " + b.missing + "\n";
    for (const Note& n : b.notes) facts += "note " + n.script + " | " + n.characters + " | " + n.faceLanguage + " -> " + n.wanted + "\n";
    if (b.narrow) facts += "code page " + std::to_string(b.narrow->codePage) + " from " + b.narrow->origin + ", " +
                           std::to_string(b.narrow->unheld) + " unheld\n";
    return facts;
}

inline std::string OriginOf(const pf::CodePageOrigin& origin) {
    switch (origin.kind) {
        case pf::CodePageOrigin::Kind::Variable: return origin.variable + "=" + origin.value;
        case pf::CodePageOrigin::Kind::NoneSet: return "none";
        case pf::CodePageOrigin::Kind::Program: return "program";
    }
    return "?";
}

inline Button Of(const pf::report::ButtonReport& r) {
    Button b{r.font.toStdString(), r.installed ? std::nullopt : std::optional<std::string>(r.standIn.toStdString()), {}};
    for (const pf::report::FaceUse& f : r.faces) {
        b.faces.push_back({f.family.toStdString(), f.style.toStdString(), f.language.toStdString(), int(f.glyphs),
                           int(f.asciiGlyphs), Joined(f.characters)});
    }
    b.missing = Joined(r.missing);
    for (const pf::report::LanguageNote& n : r.notes)
        b.notes.push_back({n.script.toStdString(), Joined(n.characters), n.faceLanguage.toStdString(), n.wantedLanguage.toStdString()});
    if (r.narrow) b.narrow = CodePage{r.narrow->codePage, OriginOf(r.narrow->origin), r.narrow->unheld};
    return b;
}

inline std::string Facts(const pf::report::ButtonReport& r) { return Facts(Of(r)); }

}  // namespace report_facts
