#pragma once
// What no installed face covers, and the packages the system's software catalogue (Catalogue.h)
// says would cover it: a locale's language that no installed face supports (as fontconfig judges
// a face's languages by its characters: fc-list :lang=th), and each script of a text of which no
// installed font has some characters. Those characters are a language's when fontconfig's
// orthography of the language holds them all (Thai's for Thai letters; Japanese's and Traditional
// Chinese's for 漢字): a package that covers one of those languages would cover them.
#include <fontconfig/fontconfig.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

#include "fonts/Catalogue.h"

namespace pf::fonts {

struct Uncovered {
    QString language;      // a locale's language no installed face supports, as fontconfig names it
                           // ("th"); empty for a script
    QString script;        // else a script of the text by its Unicode name, as ICU has it ("Thai"),
                           // of which no installed font has some characters
    QStringList packages;  // the packages whose font components cover it, sorted

    friend bool operator==(const Uncovered&, const Uncovered&) = default;
};

// Whether a face of a configuration (the process's when null) supports a language as fontconfig
// names it ("th", "zh-tw"), as fc-list :lang=th lists them; true for a language fontconfig has no
// orthography for, which gives nothing to judge by. Worked out where the configuration is loaded
// anyway (with the desktop's choices), so that what names the packages loads none.
bool FaceSupports(FcConfig* faces, const std::string& language);

// The script of a character by ICU's long name ("Han", "Thai", "Hangul"); "Unknown" for none.
QString ScriptOf(char32_t c);

// Asked for any number of locales, it reads the catalogue once, and only for the first that
// leaves something uncovered.
class CoveringPackages {
public:
    // Of the system rooted at root (SystemRoot.h): the catalogue's files are listed now.
    explicit CoveringPackages(const QString& root);

    // What a locale's language (as fontconfig names it), when no installed face supports it
    // (FaceSupports), and the characters of its text that no installed font has leave
    // uncovered, where the catalogue names packages that cover it: the language first, then each
    // script in the order its characters first come. A script whose characters are the
    // language's is not named when the language is: the language's packages are the answer.
    // None without a catalogue.
    QList<Uncovered> Of(const std::string& language, bool supported, const QList<char32_t>& missing);

    // The files of the catalogue that could not be read, once it has been read.
    QList<CatalogueProblem> Problems() const { return catalogue_ ? catalogue_->Problems() : QList<CatalogueProblem>(); }

private:
    const FontCatalogue& Catalogue();

    QStringList files_;
    std::optional<FontCatalogue> catalogue_;
};

}  // namespace pf::fonts
