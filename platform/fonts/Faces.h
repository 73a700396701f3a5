#pragma once
// The installed faces by name, as fontconfig lists them in the process's configuration, and
// names as fontconfig compares them: a family folded, the language it chooses fonts for.
#include <string>

namespace pf::fonts {

// Whether a font of this family is installed, under any of the names the family has.
bool FontFamilyInstalled(const std::string& family);

// One name per face, whichever of its names a lookup gave: the family's English name and the
// style's, as fc-list lists them first ("IPA Pゴシック" and "IPAPGothic" are both
// "IPAPGothic"). A name no installed font has comes back as it is.
std::string EnglishFamily(const std::string& family);
std::string EnglishStyle(const std::string& family, const std::string& style);

// A family or style name as fontconfig compares it: ASCII letters in lower case.
std::string FoldName(std::string name);

// Whether a character is one Unicode lists as default-ignorable (joiners, variation selectors,
// bidi controls, the byte order mark...): text stacks draw it as nothing, with or without a face
// that has it, so it is never missing from one.
bool DrawnAsNothing(char32_t c);

// The language fontconfig chooses fonts for by default: FC_LANG, else the locale's ("ja",
// "zh-tw", "en"), in lower case as the font rules write it.
std::string DefaultLanguage();

}  // namespace pf::fonts
