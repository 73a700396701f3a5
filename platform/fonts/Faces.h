#pragma once
// The installed faces by name, as fontconfig lists them in the process's configuration.
#include <fontconfig/fontconfig.h>

#include <string>

namespace pf::fonts {

// The configuration fontconfig would load anyway (FONTCONFIG_FILE, or the system's fonts.conf
// with the user's rules in it), with rules of the program's after it when given, built; null
// when it cannot be loaded. The caller owns it. FcInit would build the same, but it also parses
// every configuration template on the system just to describe them, about a millisecond for
// nothing.
FcConfig* LoadConfiguration(const std::string& rules = {});

// The same from a top-level document in memory in place of fontconfig's default file.
FcConfig* LoadConfigurationFrom(const std::string& document, const std::string& rules = {});

// Makes a configuration the process's current one for the rest of the run, taking the caller's
// reference: never rescanned, since a rescan would load the configuration anew from the files.
void MakeCurrent(FcConfig* config);

// Whether a font of this family is installed, under any of the names the family has.
bool FontFamilyInstalled(const std::string& family);

// One name per face, whichever of its names a lookup gave: the family's English name and the
// style's, as fc-list lists them first ("IPA Pゴシック" and "IPAPGothic" are both
// "IPAPGothic"). A name no installed font has comes back as it is.
std::string EnglishFamily(const std::string& family);
std::string EnglishStyle(const std::string& family, const std::string& style);

// A family or style name as fontconfig compares it: ASCII letters in lower case.
std::string FoldName(std::string name);

// The language fontconfig chooses fonts for by default: FC_LANG, else the locale's ("ja",
// "zh-tw", "en"), in lower case as the font rules write it.
std::string DefaultLanguage();

}  // namespace pf::fonts
