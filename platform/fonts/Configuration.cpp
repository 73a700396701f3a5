/*
 * Assembles a fontconfig configuration from a top-level document and optional extra rules, giving
 * null if a step fails, and can install one process-wide.
 */
#include "fonts/Configuration.h"

#include <fontconfig/fontconfig.h>

#include <string>

namespace pf::fonts {

Owned<FcConfig> LoadConfiguration(const std::string& rules) { return LoadConfigurationFrom({}, rules); }

Owned<FcConfig> LoadConfigurationFrom(const std::string& document, const std::string& rules) {
    Owned<FcConfig> config(FcConfigCreate());
    if (!config) return nullptr;
    // A null file name makes fontconfig look up its default file, so an empty document means the
    // system's own configuration.
    const bool top = document.empty()
                         ? FcConfigParseAndLoad(config.get(), nullptr, FcTrue)
                         : FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(document.c_str()), FcTrue);
    // Fonts are built last, because the parsed documents name the font directories to scan.
    if (!top ||
        (!rules.empty() &&
         !FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue)) ||
        !FcConfigBuildFonts(config.get()))
        return nullptr;
    return config;
}

void MakeCurrent(Owned<FcConfig> config) {
    // Zero turns the periodic check off; a null config here would mean the current one.
    FcConfigSetRescanInterval(config.get(), 0);
    FcConfigSetCurrent(config.get());  // which keeps a reference of its own
}

}  // namespace pf::fonts
