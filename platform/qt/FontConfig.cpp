#include "qt/FontConfig.h"

#include <fontconfig/fontconfig.h>

#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "system/Exception.h"
#include "system/Resources.h"

namespace pf::qt {

void LoadFontConfiguration() {
    auto document = TryFindResource(ResType::RcData, "FONTCONFIG");
    if (!document) return;
    const std::string text(document->begin(), document->end());
    // The configuration fontconfig would load anyway (FONTCONFIG_FILE, or the system's
    // fonts.conf) with our rules after it, built once and made current before Qt asks for one.
    // FcInit would build the same, but it also parses every configuration template on the
    // system just to describe them, about a millisecond for nothing.
    FcConfig* config = FcConfigCreate();
    if (!config) throw Exception("the font configuration cannot be created");
    if (!FcConfigParseAndLoad(config, nullptr, FcTrue) ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        throw Exception("the font configuration (the system's with resource FONTCONFIG) cannot be loaded");
    }
    // Our rules stay for the whole run; a rescan would load the configuration anew without them.
    FcConfigSetRescanInterval(config, 0);
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current configuration keeps its own reference
}

namespace {

// fontconfig compares family and style names ignoring case.
std::string Fold(std::string name) {
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return name;
}

// The program's lists of faces by language: each rule of its font configuration that tests
// the first language of a pattern and puts families first for it.
class LanguageLists {
public:
    static const LanguageLists& Get() {
        static const LanguageLists lists;
        return lists;
    }

    std::vector<std::string> Of(const std::string& family) const {
        const auto found = languages_.find(Fold(family));
        return found == languages_.end() ? std::vector<std::string>{} : found->second;
    }

private:
    LanguageLists() {
        auto document = TryFindResource(ResType::RcData, "FONTCONFIG");
        if (!document) return;
        QXmlStreamReader xml(QByteArray(reinterpret_cast<const char*>(document->data()), qsizetype(document->size())));
        std::string language;  // of the rule being read, once its test is read
        enum { None, Test, Edit } in = None;
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
                case QXmlStreamReader::StartElement: {
                    const auto name = xml.name();
                    const auto attributes = xml.attributes();
                    if (name == QLatin1String("match")) language.clear();
                    if (name == QLatin1String("test") && attributes.value("name") == QLatin1String("lang") &&
                        attributes.value("qual") == QLatin1String("first")) {
                        in = Test;
                    } else if (name == QLatin1String("edit") && attributes.value("name") == QLatin1String("family")) {
                        in = language.empty() ? None : Edit;
                    } else if (name == QLatin1String("string")) {
                        const std::string text = xml.readElementText().toStdString();
                        if (in == Test) language = text;
                        if (in == Edit) Add(Fold(text), language);
                    }
                    break;
                }
                case QXmlStreamReader::EndElement:
                    if (xml.name() == QLatin1String("test") || xml.name() == QLatin1String("edit")) in = None;
                    break;
                default: break;
            }
        }
        if (xml.hasError()) {
            throw Exception(AnsiString("the font configuration (resource FONTCONFIG) cannot be read: line " +
                                       std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString()));
        }
    }

    void Add(const std::string& family, const std::string& language) {
        std::vector<std::string>& languages = languages_[family];
        if (std::find(languages.begin(), languages.end(), language) == languages.end()) languages.push_back(language);
    }

    std::unordered_map<std::string, std::vector<std::string>> languages_;  // folded family -> languages
};

// The names of every installed face, listed once: a run asks for the same few faces again and
// again, and one listing costs about what two lookups by name would.
class FaceNames {
public:
    static const FaceNames& Get() {
        static const FaceNames names;
        return names;
    }

    bool Has(const std::string& family) const { return families_.count(Fold(family)) != 0; }

    std::string Family(const std::string& family) const {
        const auto found = families_.find(Fold(family));
        return found == families_.end() ? family : found->second;
    }

    std::string Style(const std::string& family, const std::string& style) const {
        const auto found = styles_.find(Fold(Family(family)) + '\n' + Fold(style));
        return found == styles_.end() ? style : found->second;
    }

private:
    using Names = std::vector<std::pair<std::string, std::string>>;  // name, language

    FaceNames() {
        std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> all(FcPatternCreate(), FcPatternDestroy);
        std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
            FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_STYLELANG, nullptr), FcObjectSetDestroy);
        std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(nullptr, all.get(), objects.get()),
                                                                     FcFontSetDestroy);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            const Names families = Of(fonts->fonts[i], FC_FAMILY, FC_FAMILYLANG);
            if (families.empty()) continue;
            const std::string family = English(families);
            for (const auto& [name, lang] : families) families_.emplace(Fold(name), family);
            const Names styles = Of(fonts->fonts[i], FC_STYLE, FC_STYLELANG);
            for (const auto& [name, lang] : styles) {
                // A face can have several English style names ("Condensed", "Book"): each stays.
                styles_.emplace(Fold(family) + '\n' + Fold(name), lang == "en" ? name : English(styles));
            }
        }
    }

    // The names a font has for an object (FC_FAMILY, FC_STYLE) with the language of each.
    static Names Of(FcPattern* font, const char* object, const char* langObject) {
        Names names;
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(font, object, i, &name) == FcResultMatch; ++i) {
            FcChar8* lang = nullptr;
            FcPatternGetString(font, langObject, i, &lang);
            names.emplace_back(reinterpret_cast<const char*>(name), lang ? reinterpret_cast<const char*>(lang) : "");
        }
        return names;
    }

    // The English name among names, else the first, as fc-list lists them.
    static std::string English(const Names& names) {
        for (const auto& [name, lang] : names)
            if (lang == "en") return name;
        return names.front().first;
    }

    std::unordered_map<std::string, std::string> families_;  // any name, folded -> English name
    std::unordered_map<std::string, std::string> styles_;    // English family \n any style, folded -> English style
};

}  // namespace

bool FontFamilyInstalled(const std::string& family) { return FaceNames::Get().Has(family); }

std::string EnglishFamily(const std::string& family) { return FaceNames::Get().Family(family); }

std::string EnglishStyle(const std::string& family, const std::string& style) {
    return FaceNames::Get().Style(family, style);
}

std::vector<std::string> FamilyLanguages(const std::string& family) {
    return LanguageLists::Get().Of(EnglishFamily(family));
}

std::string DefaultLanguage() {
    FcStrSet* languages = FcGetDefaultLangs();
    std::string first;
    if (FcStrList* list = FcStrListCreate(languages)) {
        if (const FcChar8* language = FcStrListNext(list)) first = Fold(reinterpret_cast<const char*>(language));
        FcStrListDone(list);
    }
    FcStrSetDestroy(languages);
    return first;
}

}  // namespace pf::qt
