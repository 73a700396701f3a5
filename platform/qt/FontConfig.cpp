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
    FcConfig* config = FcConfigCreate();
    if (!config) throw Exception("the font configuration cannot be created");
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        throw Exception("the font configuration (resource FONTCONFIG) cannot be loaded");
    }
    // Our configuration stays for the whole run; a rescan would put the default one back.
    FcConfigSetRescanInterval(config, 0);
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current configuration keeps its own reference
}

}  // namespace pf::qt
