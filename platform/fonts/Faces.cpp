#include "fonts/Faces.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fonts/Owned.h"

namespace pf::fonts {

bool DrawnAsNothing(char32_t c) { return u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT); }

std::string FoldName(std::string name) {
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return name;
}

namespace {

std::string Fold(std::string name) { return FoldName(std::move(name)); }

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
        const Owned<FcPattern> all(FcPatternCreate());
        const Owned<FcObjectSet> objects(FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_STYLELANG, nullptr));
        const Owned<FcFontSet> fonts(FcFontList(nullptr, all.get(), objects.get()));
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

std::string DefaultLanguage() {
    const Owned<FcStrSet> languages(FcGetDefaultLangs());
    const Owned<FcStrList> list(FcStrListCreate(languages.get()));
    const FcChar8* first = list ? FcStrListNext(list.get()) : nullptr;
    return first ? Fold(reinterpret_cast<const char*>(first)) : std::string();
}

}  // namespace pf::fonts
