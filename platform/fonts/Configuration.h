#pragma once
// Loading a font configuration: the one fontconfig would load anyway, or one from a document in
// memory, with rules of the program's after it; and making one the process's for the run.
#include <fontconfig/fontconfig.h>

#include <string>

#include "fonts/Owned.h"

namespace pf::fonts {

// The configuration fontconfig would load anyway (FONTCONFIG_FILE, or the system's fonts.conf
// with the user's rules in it), with rules of the program's after it when given, built; null
// when it cannot be loaded. FcInit would build the same, but it also parses every configuration
// template on the system just to describe them, about a millisecond for nothing.
Owned<FcConfig> LoadConfiguration(const std::string& rules = {});

// The same from a top-level document in memory in place of fontconfig's default file.
Owned<FcConfig> LoadConfigurationFrom(const std::string& document, const std::string& rules = {});

// Makes a configuration the process's current one for the rest of the run: never rescanned,
// since a rescan would load the configuration anew from the files.
void MakeCurrent(Owned<FcConfig> config);

}  // namespace pf::fonts
