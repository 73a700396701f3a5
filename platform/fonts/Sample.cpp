/*
 * Sorts the distinct characters of a text into lists by script, once, in the constructor, and
 * answers for a language by joining or filtering those lists. No query changes them, so one object
 * can be asked for one language after another. An empty text leaves the lists empty, and every
 * answer with them.
 */
#include "fonts/Sample.h"

#include <QChar>
#include <QList>

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace pf::fonts {

Sample::Sample(const QString& text) {
    // Qt's script property, not ICU's: the window's text layout has read Qt's tables already, and
    // ICU's would be brought into memory for this alone after the window's first frame.
    for (const char32_t c : text.toUcs4()) {
        std::vector<char32_t>* into = nullptr;
        switch (QChar::script(c)) {
            case QChar::Script_Han: into = &ideographs_; break;
            case QChar::Script_Hiragana:
            case QChar::Script_Katakana: into = &kana_; break;
            case QChar::Script_Hangul: into = &hangul_; break;
            case QChar::Script_Latin: into = &latin_; break;
            case QChar::Script_Common:
            case QChar::Script_Inherited:
            case QChar::Script_Unknown: break;
            default: into = &other_; break;
        }
        // A null list means a shared, inherited or unknown script, and the character is dropped.
        // Repeats are found by a linear search, so "abca" keeps a, b and c in that order.
        if (into && std::find(into->begin(), into->end(), c) == into->end()) into->push_back(c);
    }
}

std::vector<char32_t> Sample::Characters(const std::string& language) const {
    if (language == "ja") {
        std::vector<char32_t> japanese = ideographs_;
        japanese.insert(japanese.end(), kana_.begin(), kana_.end());
        return japanese;
    }
    if (language == "ko") return hangul_;
    if (language.rfind("zh", 0) == 0) return ideographs_;
    std::vector<char32_t> letters = latin_;
    // For a language fontconfig has no orthography for, this is null and the answer is the Latin
    // letters alone.
    if (const FcCharSet* orthography = FcLangGetCharSet(reinterpret_cast<const FcChar8*>(language.c_str()))) {
        for (const char32_t c : other_)
            if (FcCharSetHasChar(orthography, FcChar32(c))) letters.push_back(c);
    }
    return letters;
}

std::vector<char32_t> Sample::FormCharacters(const std::string& language) const {
    if (language == "ko") {
        std::vector<char32_t> korean = hangul_;
        korean.insert(korean.end(), ideographs_.begin(), ideographs_.end());
        return korean;
    }
    if (language == "ja" || language.rfind("zh", 0) == 0) return Characters(language);
    return {};
}

}  // namespace pf::fonts
