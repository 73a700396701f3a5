/*
 * Picks, for a language and generic family, the first face in fontconfig's sorted order that has a
 * small set of sample characters, and notes when that face was made for another language. Both
 * DesktopChoices overloads go through Choices, which builds the character set once per language
 * and calls Choose for each generic family. Choose and ChosenFamily share FirstFace, so they agree
 * on the face for the same configuration. Causes are looked up in a second pass, after the whole
 * result is built, and only for the overload that loads its own configuration.
 */
#include "report/Desktop.h"

#include <fontconfig/fontconfig.h>

#include <QStringList>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "report/Cause.h"
#include "report/FaceLanguage.h"
#include "report/Faces.h"

namespace pf::report {
namespace {

// The freeing function is part of the type, so each alias below pairs a fontconfig object with its
// own destroy call. unique_ptr skips the deleter for null, so Free is not called with null here.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Config = std::unique_ptr<FcConfig, Deleter<FcConfig, FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Deleter<FcFontSet, FcFontSetDestroy>>;
using CharSet = std::unique_ptr<FcCharSet, Deleter<FcCharSet, FcCharSetDestroy>>;

// The characters of the sample a language's text is written in.
CharSet SampleCharacters(const std::string& language) {
    std::vector<FcChar32> characters;
    const std::vector<FcChar32> ideographs = {0x6F22, 0x5B57}, kana = {0x3042, 0x305A, 0x307E, 0x3093, 0x304C};
    if (language == "ja") {
        characters = ideographs;
        // A Japanese face must have the ideographs and the kana together; one with only the
        // ideographs is passed over.
        characters.insert(characters.end(), kana.begin(), kana.end());
    } else if (language == "ko") {
        characters = {0xD55C, 0xAE00};
    } else if (language.rfind("zh", 0) == 0) {
        // Matches by prefix, so "zh-tw" and "zh-cn" share one set and are told apart only by the
        // order of the rules.
        characters = ideographs;
    } else {
        for (char c : std::string("English")) characters.push_back(FcChar32(c));
    }
    CharSet set(FcCharSetCreate());
    for (FcChar32 c : characters) FcCharSetAddChar(set.get(), c);
    return set;
}

// Reads only the first value of the property, and gives an empty string when there is none. The
// text belongs to the pattern, so it is copied out and may outlive it.
std::string StringOf(FcPattern* font, const char* object) {
    FcChar8* text = nullptr;
    return FcPatternGetString(font, object, 0, &text) == FcResultMatch ? reinterpret_cast<const char*>(text) : "";
}

// The installed families made for a language, by their English names, sorted: the faces among
// those with its characters that are judged to be made for it.
QStringList MadeFor(FcConfig* config, const std::string& language, FcCharSet* characters) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters);
    std::unique_ptr<FcObjectSet, Deleter<FcObjectSet, FcObjectSetDestroy>> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    FontSet fonts(FcFontList(config, pattern.get(), objects.get()));
    QStringList families;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const std::string family = EnglishFamily(StringOf(fonts->fonts[i], FC_FAMILY));
        const QString name = QString::fromStdString(family);
        // Several listed entries can reduce to one English name, so a family already in the list
        // is skipped.
        if (!families.contains(name) && LanguageOfFamily(family).MadeFor(language)) families << name;
    }
    families.sort(Qt::CaseInsensitive);
    return families;
}

// The first face, in the order of config's rules for generic:lang=language, that has the
// characters; null when none has them.
Pattern FirstFace(FcConfig* config, const std::string& language, const char* generic, FcCharSet* characters) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    // The rules test the family and language, so both must be in the pattern before this call;
    // FcFontSort expects both substitutions to have been done.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse keeps faces that add no new characters. Trimming could drop the first face that has
    // the whole sample alone, when earlier faces cover it between them.
    FontSet sorted(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        FcCharSet* has = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetIsSubset(characters, has)) {
            // The set releases its patterns when it goes out of scope, so the returned face needs
            // a reference of its own.
            FcPatternReference(font);
            return Pattern(font);
        }
    }
    return nullptr;
}

// The choice for a language in a generic family; a flagged one is added to flagged, when given.
DesktopChoice Choose(FcConfig* config, const std::string& language, const char* generic, FcCharSet* characters,
                     QList<FlaggedChoice>* flagged) {
    DesktopChoice choice;
    choice.language = QString::fromStdString(language);
    choice.generic = QLatin1String(generic);
    const Pattern font = FirstFace(config, language, generic, characters);
    // An empty family is how Wording in Report.cpp recognises that no face has the characters.
    if (!font) return choice;
    const std::string family = EnglishFamily(StringOf(font.get(), FC_FAMILY));
    choice.family = QString::fromStdString(family);
    choice.style = QString::fromStdString(EnglishStyle(family, StringOf(font.get(), FC_STYLE)));
    const FaceLanguage& made = LanguageOfFamily(family);
    choice.faceLanguage = made.Kind();
    choice.languageSource = SourceName(made.source);
    // Flagged only if the face's language is known, is not the one asked for, and LanguageKind
    // gives a non-empty kind for the language asked for.
    choice.otherLanguage = made.Known() && !made.MadeFor(language) && LanguageKind({language}) != QString();
    if (choice.otherLanguage) {
        choice.installed = MadeFor(config, language, characters);
        if (flagged && !choice.installed.isEmpty())
            flagged->append({{}, QString::fromStdString(StringOf(font.get(), FC_FILE))});
    }
    return choice;
}

// The choices for each language, with the causes of the flagged ones when asked for.
QList<QList<DesktopChoice>> Choices(FcConfig* config, const std::vector<std::string>& languages, bool causes) {
    QList<QList<DesktopChoice>> choices;
    QList<FlaggedChoice> flagged;
    QList<std::pair<qsizetype, qsizetype>> where;  // of each flagged choice: language, generic
    for (const std::string& language : languages) {
        QList<DesktopChoice>& these = choices.emplace_back();
        // The empty entry stays, so the result keeps one list per language, in the order given.
        if (!config) continue;
        const CharSet characters = SampleCharacters(language);
        for (const char* generic : {"sans-serif", "serif", "monospace"}) {
            const qsizetype before = flagged.size();
            these.append(Choose(config, language, generic, characters.get(), causes ? &flagged : nullptr));
            // Choose adds at most one entry, so where stays parallel to flagged. If only the serif
            // choice of the second language is flagged, where holds {1, 1}.
            if (flagged.size() > before) where.append({choices.size() - 1, these.size() - 1});
        }
    }
    // Pointers are taken only now because choices and its inner lists may move their elements
    // while they grow.
    for (qsizetype i = 0; i < flagged.size(); ++i) flagged[i].choice = &choices[where[i].first][where[i].second];
    if (!flagged.isEmpty()) FindCauses(config, flagged);
    return choices;
}

}  // namespace

// The configuration is owned here and freed on return, after Choices has finished looking up
// causes with it.
QList<QList<DesktopChoice>> DesktopChoices(const std::vector<std::string>& languages) {
    const Config config(LoadConfiguration());
    return Choices(config.get(), languages, true);
}

QList<QList<DesktopChoice>> DesktopChoices(FcConfig* config, const std::vector<std::string>& languages) {
    return Choices(config, languages, false);
}

std::string ChosenFamily(FcConfig* config, const std::string& language, const std::string& generic) {
    const CharSet characters = SampleCharacters(language);
    const Pattern font = FirstFace(config, language, generic.c_str(), characters.get());
    return font ? EnglishFamily(StringOf(font.get(), FC_FAMILY)) : std::string();
}

// Ends fontconfig for the whole process, so configurations, patterns and sets obtained from it
// must be released first.
void ReleaseSystemRules() { FcFini(); }

}  // namespace pf::report
