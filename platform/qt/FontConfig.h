#pragma once
#include <string>
#include <vector>

namespace pf::qt {

// Adds the program's font rules (the RCDATA resource "FONTCONFIG", a fontconfig document, if
// the executable has one) to the process's fontconfig configuration, after the system's own.
// Called before Qt starts, so every font Qt resolves goes through them; nothing is installed
// anywhere.
void LoadFontConfiguration();

// Whether a font of this family is installed, under any of the names the family has.
bool FontFamilyInstalled(const std::string& family);

// One name per face, whichever of its names a lookup gave: the family's English name and the
// style's, as fc-list lists them first ("IPA Pゴシック" and "IPAPGothic" are both
// "IPAPGothic"). A name no installed font has comes back as it is.
std::string EnglishFamily(const std::string& family);
std::string EnglishStyle(const std::string& family, const std::string& style);

// The languages for which the program's font rules (resource "FONTCONFIG") list a family among
// the faces made for them, as fontconfig names languages ("ja", "ko", "zh-cn", "zh-tw", ...);
// none when no list names it. Names compare as fontconfig compares them, ignoring case.
std::vector<std::string> FamilyLanguages(const std::string& family);

// The language fontconfig chooses fonts for by default: FC_LANG, else the locale's ("ja",
// "zh-tw", "en"), in lower case as the font rules write it.
std::string DefaultLanguage();

}  // namespace pf::qt
