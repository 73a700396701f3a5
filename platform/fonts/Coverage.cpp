/*
 * Turns a language or characters that no installed face serves into packages that would serve
 * them. Missing characters are grouped by script, each group is matched to the languages whose
 * orthography holds it whole, and the catalogue is asked for those languages' packages. The
 * catalogue is parsed at the first such question and then kept, so later calls share it.
 */
#include "fonts/Coverage.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <vector>

#include "fonts/Owned.h"

namespace pf::fonts {
namespace {

const FcChar8* Fc(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

// The languages whose orthographies hold all of the characters, as fontconfig names them.
std::vector<std::string> WrittenWith(const QList<char32_t>& characters) {
    const Owned<FcCharSet> wanted(FcCharSetCreate());
    for (const char32_t c : characters) FcCharSetAddChar(wanted.get(), FcChar32(c));
    const Owned<FcStrSet> all(FcGetLangs());
    const Owned<FcStrList> each(FcStrListCreate(all.get()));
    std::vector<std::string> languages;
    while (const FcChar8* language = FcStrListNext(each.get())) {
        const FcCharSet* orthography = FcLangGetCharSet(language);
        // One character outside an orthography rules its language out. An empty set would fit
        // every language, but each group Of passes holds at least one character.
        if (orthography && FcCharSetIsSubset(wanted.get(), orthography))
            languages.emplace_back(reinterpret_cast<const char*>(language));
    }
    return languages;
}

}  // namespace

QString ScriptOf(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    // Punctuation shared between scripts comes back as "Common", so it forms a group of its own in
    // Of.
    const UScriptCode script = uscript_getScript(UChar32(c), &status);
    const char* name = U_SUCCESS(status) ? uscript_getName(script) : nullptr;
    return QString::fromLatin1(name ? name : "Unknown");
}


bool FaceSupports(FcConfig* faces, const std::string& language) {
    if (!FcLangGetCharSet(Fc(language))) return true;
    const Owned<FcLangSet> languages(FcLangSetCreate());
    FcLangSetAdd(languages.get(), Fc(language));
    const Owned<FcPattern> pattern(FcPatternCreate());
    FcPatternAddLangSet(pattern.get(), FC_LANG, languages.get());
    // Only the number of faces found matters, so the family is all that is asked for.
    const Owned<FcObjectSet> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    const Owned<FcFontSet> fonts(FcFontList(faces, pattern.get(), objects.get()));
    return fonts && fonts->nfont > 0;
}

CoveringPackages::CoveringPackages(const QString& root) : files_(CatalogueFiles(root)) {}

const FontCatalogue& CoveringPackages::Catalogue() {
    if (!catalogue_) catalogue_.emplace(files_);
    return *catalogue_;
}

QList<Uncovered> CoveringPackages::Of(const std::string& language, bool supported, const QList<char32_t>& missing) {
    QList<Uncovered> uncovered;
    if (files_.isEmpty()) return uncovered;
    // Empty also when the language is unsupported but no package is known for it; its script is
    // then still looked up below.
    const QStringList own = supported ? QStringList() : Catalogue().PackagesFor(language);
    if (!own.isEmpty()) uncovered.append({QString::fromStdString(language), {}, own});
    QList<QString> scripts;
    QList<QList<char32_t>> characters;  // of each script
    for (const char32_t c : missing) {
        const QString script = ScriptOf(c);
        // The two lists run in parallel: ก, 漢, ข give scripts Thai, Han and characters {ก, ข},
        // {漢}.
        if (!scripts.contains(script)) {
            scripts << script;
            characters.emplaceBack();
        }
        characters[scripts.indexOf(script)] << c;
    }
    for (qsizetype i = 0; i < scripts.size(); ++i) {
        const std::vector<std::string> languages = WrittenWith(characters[i]);
        if (languages.empty()) continue;
        if (!own.isEmpty() && std::find(languages.begin(), languages.end(), language) != languages.end()) continue;
        QStringList packages;
        for (const std::string& each : languages) packages << Catalogue().PackagesFor(each);
        // One package often covers several of the languages.
        packages.removeDuplicates();
        packages.sort();
        uncovered.append({{}, scripts[i], packages});
    }
    // Drops scripts whose languages were found but have no package in the catalogue.
    uncovered.removeIf([](const Uncovered& u) { return u.packages.isEmpty(); });
    return uncovered;
}

}  // namespace pf::fonts
