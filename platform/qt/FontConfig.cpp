#include "qt/FontConfig.h"

#include <string>
#include <utility>

#include "fonts/Configuration.h"
#include "system/Exception.h"
#include "system/Resources.h"

namespace pf::qt {

void LoadFontConfiguration() {
    auto document = TryFindResource(ResType::RcData, "FONTCONFIG");
    if (!document) return;
    // The system's configuration with our rules after it, built once and made current before
    // Qt asks for one; our rules stay for the whole run.
    fonts::Owned<FcConfig> config = fonts::LoadConfiguration(std::string(document->begin(), document->end()));
    if (!config) throw Exception("the font configuration (the system's with resource FONTCONFIG) cannot be loaded");
    fonts::MakeCurrent(std::move(config));
}

}  // namespace pf::qt
