#include "qt/FontConfig.h"

#include <fontconfig/fontconfig.h>

#include <string>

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

}  // namespace pf::qt
