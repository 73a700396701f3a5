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
    // The configuration fontconfig loads anyway (the system's, or FONTCONFIG_FILE's), with its
    // fonts from the cache; Qt takes this very one. Our rules only add to its substitutions, so
    // nothing is built twice.
    FcConfig* config = FcInit() ? FcConfigGetCurrent() : nullptr;
    if (!config) throw Exception("the font configuration cannot be initialised");
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue)) {
        throw Exception("the font configuration (resource FONTCONFIG) cannot be loaded");
    }
    // Our rules stay for the whole run; a rescan would load the configuration anew without them.
    FcConfigSetRescanInterval(config, 0);
}

}  // namespace pf::qt
