#pragma once
// The text a choice of face must draw, as its caller gives it (the program's sample; a user's
// own text would come the same way): for each language, the characters of it written in that
// language's scripts, by each character's script as Qt has it. A face is chosen for a language
// only when it has all of them.
#include <QString>

#include <string>
#include <vector>

namespace pf::fonts {

class Sample {
public:
    Sample() = default;  // no text: a face needs no character for it
    explicit Sample(const QString& text);

    // For a language as fontconfig names it: the ideographs and kana for Japanese, the Hangul
    // for Korean, the ideographs for each kind of Chinese; for any other, the Latin letters and
    // the letters of other scripts its orthography has (fontconfig's: Thai for "th", Cyrillic
    // for "ru"); each once, in the text's order.
    std::vector<char32_t> Characters(const std::string& language) const;

    // The characters whose forms a face made for another language may get wrong in a language's
    // text: the ideographs and kana for Japanese, the Hangul and the ideographs (Hanja) for
    // Korean, the ideographs for each kind of Chinese; none for any other language.
    std::vector<char32_t> FormCharacters(const std::string& language) const;

private:
    std::vector<char32_t> ideographs_, kana_, hangul_, latin_, other_;  // other_: of other scripts but Common
};

}  // namespace pf::fonts
