#pragma once
// The language a face was made for: Japanese, Korean, or a kind of Chinese. The same
// ideographs take other forms in each, and a face made for one language draws the Hangul or
// kana of another only to fill in; the report's notes on forms rest on it. Asked in this order,
// the first that answers decides:
//   1. lists      the program's font rules (resource FONTCONFIG) list the family among the
//                 faces made for a language, or the family it is a style or width of (its name
//                 with words after a listed one's, or with Mono in it: WenQuanYi Micro Hei Mono,
//                 AR PL UMing TW MBE, Noto Sans Mono CJK TC): they stay the authority;
//   2. names      the languages of the font's own localized family names (the name table's
//                 Windows language IDs, fontconfig's familylang): one of Japanese and Korean,
//                 or Chinese of one kind or several;
//   3. code_pages the OS/2 table's code page bits (JIS, Chinese Simplified, Korean Wansung or
//                 Johab, Chinese Traditional), when they name exactly one language (both
//                 kinds of Chinese make Chinese of several kinds, as with the names);
//   4. coverage   the characters it has, when they leave no doubt: kana and no Hangul, with no
//                 kind of Chinese covered, is Japanese; Hangul and no kana, covering Korean and
//                 no other CJK language, is Korean; ideographs with neither, covering Chinese
//                 only, are the kinds of Chinese covered.
// Otherwise the language is unknown. A pan-CJK face (names or code pages of several
// languages, Hangul and kana both) is never given one by the later steps.
#include <QString>

#include <span>
#include <string>
#include <vector>

namespace pf::fonts {

enum class LanguageSource { None, Lists, Names, CodePages, Coverage };

// "lists", "names", "code_pages", "coverage"; empty for None. As the JSON writes it.
QString SourceName(LanguageSource source);
LanguageSource SourceFromName(const QString& name);  // None for a name it does not know

struct FaceLanguage {
    std::vector<std::string> languages;  // as fontconfig names them: "ja", "ko", "zh-cn", "zh-tw", ...
    LanguageSource source = LanguageSource::None;

    bool Known() const { return !languages.empty(); }
    bool MadeFor(const std::string& language) const;
    // The kind of language, as the report names it: "ja", "ko", "zh-Hans" (zh-cn, zh-sg),
    // "zh-Hant" (zh-tw, with or without zh-hk and zh-mo), "zh-HK" (zh-hk, zh-mo), "zh"
    // (Chinese of several kinds); empty when unknown.
    QString Kind() const;
};

// The languages a face can be made for, as fontconfig names them, in the order a report lists
// them: "ja", "ko", "zh-cn", "zh-sg", "zh-tw", "zh-hk", "zh-mo".
std::span<const char* const> FaceLanguages();

// The language of an installed family (any of its names), worked out once per family.
const FaceLanguage& LanguageOfFamily(const std::string& family);

// Kind() of a list of fontconfig languages.
QString LanguageKind(const std::vector<std::string>& languages);

// The languages for which the program's font rules list a family, or the family it is a style or
// width of; none when no list names either.
std::vector<std::string> ListedLanguages(const std::string& family);

}  // namespace pf::fonts
