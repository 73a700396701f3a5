#include "fonts/Desktop.h"

#include <fontconfig/fontconfig.h>

#include <QStringList>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fonts/Configuration.h"
#include "fonts/FaceLanguage.h"
#include "fonts/Faces.h"
#include "fonts/Forms.h"

namespace pf::fonts {
namespace {

using Pattern = Owned<FcPattern>;
using CharSet = Owned<FcCharSet>;

// The characters of the sample a language's text is written in.
CharSet SampleCharacters(const Sample& sample, const std::string& language) {
    CharSet set(FcCharSetCreate());
    for (const char32_t c : sample.Characters(language)) FcCharSetAddChar(set.get(), FcChar32(c));
    return set;
}

std::string StringOf(FcPattern* font, const char* object) {
    FcChar8* text = nullptr;
    return FcPatternGetString(font, object, 0, &text) == FcResultMatch ? reinterpret_cast<const char*>(text) : "";
}

// Whether a font's family has names in a CJK language (as HanaMinB's 花園明朝B).
bool NamedInCjk(FcPattern* font) {
    FcChar8* text = nullptr;
    for (int k = 0; FcPatternGetString(font, FC_FAMILYLANG, k, &text) == FcResultMatch; ++k) {
        const std::string language = FoldName(reinterpret_cast<const char*>(text));
        if (language.rfind("ja", 0) == 0 || language.rfind("ko", 0) == 0 || language.rfind("zh", 0) == 0) return true;
    }
    return false;
}

bool HasAll(FcPattern* font, FcCharSet* characters) {
    FcCharSet* has = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetIsSubset(characters, has);
}

// The installed families made for a language, by their English names, sorted, and whether one of
// them has its characters of the sample. Every face judged made for it counts, those without the
// characters too (HanaMinB, a Japanese face of the ideographs outside the sample's plane): the
// candidates are the faces with the characters and those a list or their names give a CJK
// language, so that no Latin face is opened to be judged.
struct MadeForLanguage {
    QStringList families;
    bool drawing = false;
};

MadeForLanguage MadeFor(FcConfig* config, const std::string& language, FcCharSet* characters) {
    Pattern pattern(FcPatternCreate());
    const Owned<FcObjectSet> objects(FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_CHARSET, nullptr));
    const Owned<FcFontSet> fonts(FcFontList(config, pattern.get(), objects.get()));
    MadeForLanguage made;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        const std::string name = StringOf(font, FC_FAMILY);
        const bool draws = HasAll(font, characters);
        if (!draws && !NamedInCjk(font) && ListedLanguages(name).empty()) continue;
        const std::string family = EnglishFamily(name);
        if (!LanguageOfFamily(family).MadeFor(language)) continue;
        const QString english = QString::fromStdString(family);
        if (!made.families.contains(english)) made.families << english;
        made.drawing = made.drawing || draws;
    }
    made.families.sort(Qt::CaseInsensitive);
    return made;
}

int asUnderNoLocale = 0;  // the AsUnderNoLocale alive

// A query for a generic family in a language, as other programs ask it, substituted by config's
// rules for patterns (not yet given fontconfig's defaults).
Pattern Query(FcConfig* config, const std::string& language, const char* generic) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    if (asUnderNoLocale > 0) FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("und"));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    return pattern;
}

// The faces in the order of config's rules for generic:lang=language.
Owned<FcFontSet> Sorted(FcConfig* config, const std::string& language, const char* generic) {
    const Pattern pattern = Query(config, language, generic);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return Owned<FcFontSet>(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
}

// The first face, in the order of config's rules for generic:lang=language, that has the
// characters, and is of one of the families when they are given; null when none is.
Pattern FirstFace(FcConfig* config, const std::string& language, const char* generic, FcCharSet* characters,
                  const QStringList* among = nullptr) {
    const Owned<FcFontSet> sorted = Sorted(config, language, generic);
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        if (!HasAll(font, characters)) continue;
        if (among && !among->contains(QString::fromStdString(EnglishFamily(StringOf(font, FC_FAMILY))))) continue;
        FcPatternReference(font);
        return Pattern(font);
    }
    return nullptr;
}

// FirstFace's English family name; empty when there is none.
std::string FirstFamily(FcConfig* config, const std::string& language, const char* generic, const Sample& sample,
                        const QStringList* among = nullptr) {
    const CharSet characters = SampleCharacters(sample, language);
    const Pattern font = FirstFace(config, language, generic, characters.get(), among);
    return font ? EnglishFamily(StringOf(font.get(), FC_FAMILY)) : std::string();
}

// The families config's rules put before a generic family where a query asks for it in any
// language a face can be made for, or in none: the faces the system itself gives that generic
// family (Noto Serif CJK SC for serif, Noto Sans Mono CJK JP for monospace), folded.
std::set<std::string> NamedFor(FcConfig* config, const char* generic) {
    std::set<std::string> named;
    std::vector<std::string> languages(FaceLanguages().begin(), FaceLanguages().end());
    languages.emplace_back("und");
    for (const std::string& language : languages) {
        const Pattern pattern = Query(config, language, generic);
        FcChar8* family = nullptr;
        for (int k = 0; FcPatternGetString(pattern.get(), FC_FAMILY, k, &family) == FcResultMatch; ++k) {
            const std::string name = FoldName(EnglishFamily(reinterpret_cast<const char*>(family)));
            if (name == FoldName(generic)) break;
            named.insert(name);
        }
    }
    return named;
}

bool Has(FcPattern* font, char32_t c) {
    FcCharSet* has = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, FcChar32(c));
}

// A choice of a face made for another language: which of the language's characters it has take
// another form there than in the face its rules put first of those made for the language.
void JudgeForms(FcConfig* config, DesktopChoice& choice, FcPattern* font, const std::vector<char32_t>& forms,
                FcCharSet* characters, FormJudge& judge) {
    const std::string language = choice.language.toStdString();
    const Pattern own = FirstFace(config, language, choice.generic.toLatin1().constData(), characters, &choice.installed);
    const FaceFile drawn = FaceOf(font);
    const QString wanted = LanguageKind({language});
    for (const char32_t c : forms) {
        if (!Has(font, c)) continue;
        const std::optional<FaceFile> ownFace = own && Has(own.get(), c) ? std::optional(FaceOf(own.get())) : std::nullopt;
        const FormJudgement judged = judge.Judge(c, drawn, ownFace, wanted);
        (judged.differs ? choice.otherForms : choice.sameForms).append(c);
        if (judged.differs && judged.reference) StandsFor(choice.ownFaces, *judged.reference, c);
        choice.formsByScript = choice.formsByScript || judged.basis == FormJudgement::Basis::Script;
    }
}

// The choice for a language in a generic family, and the font file of its face when it is
// flagged (empty when it is not).
DesktopChoice Choose(FcConfig* config, const std::string& language, const char* generic, FcCharSet* characters,
                     const std::vector<char32_t>& forms, FormJudge& judge, QString* flaggedFile) {
    DesktopChoice choice;
    choice.language = QString::fromStdString(language);
    choice.generic = QLatin1String(generic);
    const Pattern font = FirstFace(config, language, generic, characters);
    if (!font) return choice;
    const std::string family = EnglishFamily(StringOf(font.get(), FC_FAMILY));
    choice.family = QString::fromStdString(family);
    choice.style = QString::fromStdString(EnglishStyle(family, StringOf(font.get(), FC_STYLE)));
    choice.file = QString::fromStdString(StringOf(font.get(), FC_FILE));
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &choice.index);
    const FaceLanguage& made = LanguageOfFamily(family);
    choice.faceLanguage = made.Kind();
    choice.languageSource = SourceName(made.source);
    choice.otherLanguage = made.Known() && !made.MadeFor(language) && LanguageKind({language}) != QString();
    if (choice.otherLanguage) {
        const MadeForLanguage made = MadeFor(config, language, characters);
        choice.installed = made.families;
        JudgeForms(config, choice, font.get(), forms, characters, judge);
        if (made.drawing && Flagged(choice)) *flaggedFile = choice.file;
    }
    return choice;
}

}  // namespace

AsUnderNoLocale::AsUnderNoLocale() { ++asUnderNoLocale; }
AsUnderNoLocale::~AsUnderNoLocale() { --asUnderNoLocale; }

QList<QList<DesktopChoice>> DesktopChoices(FcConfig* config, const std::vector<std::string>& languages, const Sample& sample,
                                           QList<FlaggedFace>* flagged) {
    QList<QList<DesktopChoice>> choices;
    FormJudge judge(config);
    for (const std::string& language : languages) {
        QList<DesktopChoice>& these = choices.emplace_back();
        if (!config) continue;
        const CharSet characters = SampleCharacters(sample, language);
        const std::vector<char32_t> forms = sample.FormCharacters(language);
        for (const char* generic : kGenerics) {
            QString file;
            these.append(Choose(config, language, generic, characters.get(), forms, judge, &file));
            if (flagged && !file.isEmpty()) flagged->append({choices.size() - 1, these.size() - 1, file});
        }
    }
    return choices;
}

std::string ChosenFamily(FcConfig* config, const std::string& language, const std::string& generic, const Sample& sample) {
    return FirstFamily(config, language, generic.c_str(), sample);
}

DesktopChoice ChoiceIn(FcConfig* config, const std::string& language, const std::string& generic, const Sample& sample) {
    FormJudge judge(config);
    const CharSet characters = SampleCharacters(sample, language);
    QString file;
    return Choose(config, language, generic.c_str(), characters.get(), sample.FormCharacters(language), judge, &file);
}

QString FaceForLanguage(FcConfig* config, const DesktopChoice& choice, const Sample& sample) {
    const std::string language = choice.language.toStdString();
    const QByteArray generic = choice.generic.toLatin1();
    const CharSet characters = SampleCharacters(sample, language);
    // The candidates, in the system's order for the generic family and the language.
    QStringList candidates;
    const Owned<FcFontSet> sorted = Sorted(config, language, generic.constData());
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        const QString family = QString::fromStdString(EnglishFamily(StringOf(sorted->fonts[i], FC_FAMILY)));
        if (HasAll(sorted->fonts[i], characters.get()) && choice.installed.contains(family) && !candidates.contains(family))
            candidates << family;
    }
    const std::set<std::string> ofGeneric = NamedFor(config, generic.constData());
    const QString wanted = LanguageKind({language});
    const auto rank = [&](qsizetype i) {
        const QString kind = LanguageOfFamily(candidates[i].toStdString()).Kind();
        const bool severalKinds = kind == QLatin1String("zh") && wanted != kind;
        const bool otherGeneric = !ofGeneric.count(FoldName(candidates[i].toStdString()));
        return std::tuple(severalKinds, otherGeneric, kind != wanted, i);
    };
    std::optional<qsizetype> best;
    for (qsizetype i = 0; i < candidates.size(); ++i)
        if (!best || rank(i) < rank(*best)) best = i;
    return best ? candidates[*best] : QString();
}

void ReleaseSystemRules() { FcFini(); }

}  // namespace pf::fonts
