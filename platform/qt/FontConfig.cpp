#include "qt/FontConfig.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <string>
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

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

// The installed fonts with this family (and style, if one is given): each with its names in
// every language it has and the language of each.
FontSet Fonts(const std::string& family, const std::string& style = {}) {
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!style.empty()) FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_STYLELANG, nullptr), FcObjectSetDestroy);
    return FontSet(FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
}

// The names a font has for an object (FC_FAMILY, FC_STYLE) with the language of each.
std::vector<std::pair<std::string, std::string>> Names(FcPattern* font, const char* object, const char* langObject) {
    std::vector<std::pair<std::string, std::string>> names;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, object, i, &name) == FcResultMatch; ++i) {
        FcChar8* lang = nullptr;
        FcPatternGetString(font, langObject, i, &lang);
        names.emplace_back(reinterpret_cast<const char*>(name), lang ? reinterpret_cast<const char*>(lang) : "");
    }
    return names;
}

// The English name among names, else the first; fallback when there are none.
std::string English(const std::vector<std::pair<std::string, std::string>>& names, const std::string& fallback) {
    for (const auto& [name, lang] : names)
        if (lang == "en") return name;
    return names.empty() ? fallback : names.front().first;
}

// Names are looked up once each; a run asks for the same few faces over and over.
template <typename Compute>
const std::string& Cached(const std::string& key, Compute compute) {
    static std::map<std::string, std::string> cache;
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.emplace(key, compute()).first;
    return found->second;
}

}  // namespace

bool FontFamilyInstalled(const std::string& family) {
    const FontSet fonts = Fonts(family);
    return fonts && fonts->nfont > 0;
}

std::string EnglishFamily(const std::string& family) {
    return Cached(family, [&] {
        const FontSet fonts = Fonts(family);
        if (!fonts || fonts->nfont == 0) return family;
        return English(Names(fonts->fonts[0], FC_FAMILY, FC_FAMILYLANG), family);
    });
}

std::string EnglishStyle(const std::string& family, const std::string& style) {
    return Cached(family + '\n' + style, [&] {
        const FontSet fonts = Fonts(family, style);
        if (!fonts || fonts->nfont == 0) return style;
        const auto styles = Names(fonts->fonts[0], FC_STYLE, FC_STYLELANG);
        // A face can have several English style names ("Condensed", "Book"): keep the one given.
        for (const auto& [name, lang] : styles)
            if (name == style && lang == "en") return style;
        return English(styles, style);
    });
}

}  // namespace pf::qt
