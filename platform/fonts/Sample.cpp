#include "fonts/Sample.h"

#include <QList>

#include <unicode/uscript.h>

#include <algorithm>

namespace pf::fonts {

Sample::Sample(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        UErrorCode status = U_ZERO_ERROR;
        std::vector<char32_t>* into = nullptr;
        switch (uscript_getScript(UChar32(c), &status)) {
            case USCRIPT_HAN: into = &ideographs_; break;
            case USCRIPT_HIRAGANA:
            case USCRIPT_KATAKANA: into = &kana_; break;
            case USCRIPT_HANGUL: into = &hangul_; break;
            case USCRIPT_LATIN: into = &latin_; break;
            default: break;
        }
        if (U_SUCCESS(status) && into && std::find(into->begin(), into->end(), c) == into->end()) into->push_back(c);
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
    return latin_;
}

}  // namespace pf::fonts
