#include "fonts/FaceLanguage.h"

#include <QXmlStreamReader>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fonts/Faces.h"
#include "fonts/Owned.h"
#include "system/Exception.h"
#include "system/Resources.h"

namespace pf::fonts {
namespace {

// The languages a face can be made for, in the order a report lists them.
const char* const kLanguages[] = {"ja", "ko", "zh-cn", "zh-sg", "zh-tw", "zh-hk", "zh-mo"};

bool IsChinese(const std::string& language) { return language.rfind("zh-", 0) == 0; }

// A set of languages as a face's: each kind of Chinese with its sister (Singapore's with
// China's, Macau's with Hong Kong's), in the order above.
std::vector<std::string> AsLanguages(std::set<std::string> languages) {
    const auto pair = [&](const char* a, const char* b) {
        if (languages.count(a) || languages.count(b)) languages.insert({a, b});
    };
    pair("zh-cn", "zh-sg");
    pair("zh-hk", "zh-mo");
    std::vector<std::string> ordered;
    for (const char* language : kLanguages)
        if (languages.count(language)) ordered.emplace_back(language);
    return ordered;
}

// Whether a set of CJK languages is one a face can be made for: one language, or Chinese of
// one kind or several.
bool OneLanguage(const std::set<std::string>& languages) {
    return languages.size() == 1 ||
           (!languages.empty() && std::all_of(languages.begin(), languages.end(), IsChinese));
}

// The program's lists of faces by language: each rule of its font configuration that tests
// the first language of a pattern and puts families first for it.
class LanguageLists {
public:
    static const LanguageLists& Get() {
        static const LanguageLists lists;
        return lists;
    }

    // A family's languages, or those of the listed family it is a style or width of: one whose
    // name is the family's without its last words (WenQuanYi Micro Hei Mono, AR PL UMing TW MBE),
    // since the faces of one family are made for one language.
    std::vector<std::string> Of(const std::string& family) const {
        for (std::string name = Key(family);; name.erase(name.find_last_of(' '))) {
            const auto found = languages_.find(name);
            if (found != languages_.end()) return found->second;
            if (name.find(' ') == std::string::npos) return {};
        }
    }

private:
    LanguageLists() {
        auto document = TryFindResource(ResType::RcData, "FONTCONFIG");
        if (!document) return;
        QXmlStreamReader xml(QByteArray(reinterpret_cast<const char*>(document->data()), qsizetype(document->size())));
        std::string language;  // of the rule being read, once its test is read
        enum { None, Test, Edit } in = None;
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
                case QXmlStreamReader::StartElement: {
                    const auto name = xml.name();
                    const auto attributes = xml.attributes();
                    if (name == QLatin1String("match")) language.clear();
                    if (name == QLatin1String("test") && attributes.value("name") == QLatin1String("lang") &&
                        attributes.value("qual") == QLatin1String("first")) {
                        in = Test;
                    } else if (name == QLatin1String("edit") && attributes.value("name") == QLatin1String("family")) {
                        in = language.empty() ? None : Edit;
                    } else if (name == QLatin1String("string")) {
                        const std::string text = xml.readElementText().toStdString();
                        if (in == Test) language = text;
                        if (in == Edit) Add(text, language);
                    }
                    break;
                }
                case QXmlStreamReader::EndElement:
                    if (xml.name() == QLatin1String("test") || xml.name() == QLatin1String("edit")) in = None;
                    break;
                default: break;
            }
        }
        if (xml.hasError()) {
            throw Exception(AnsiString("the font configuration (resource FONTCONFIG) cannot be read: line " +
                                       std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString()));
        }
    }

    // A family's name, folded, without the word that names its monospaced width: the lists name
    // Noto Sans Mono CJK TC for fewer languages than Noto Sans CJK TC, and both stand for all.
    // Split here rather than by a string stream, whose first use sets up the C++ library's
    // locales: some 400 kB more of the window's memory for this alone.
    static std::string Key(const std::string& family) {
        static constexpr const char* kBlanks = " \t\n\v\f\r";
        const std::string folded = FoldName(family);
        std::string key;
        for (auto start = folded.find_first_not_of(kBlanks); start != std::string::npos;) {
            const auto end = folded.find_first_of(kBlanks, start);
            const std::string word = folded.substr(start, end - start);
            if (word != "mono") key += (key.empty() ? "" : " ") + word;
            start = folded.find_first_not_of(kBlanks, end);
        }
        return key;
    }

    void Add(const std::string& family, const std::string& language) {
        std::vector<std::string>& languages = languages_[Key(family)];
        if (std::find(languages.begin(), languages.end(), language) == languages.end()) languages.push_back(language);
    }

    std::unordered_map<std::string, std::vector<std::string>> languages_;  // Key(family) -> languages
};

// What the installed fonts of a family declare and cover, as fontconfig has them.
struct FontFacts {
    std::set<std::string> nameLanguages;  // the CJK languages of its localized family names
    std::string file;                     // its first face
    int index = 0;
    std::set<std::string> covered;        // the CJK languages fontconfig says it covers
    bool kana = false, hangul = false, ideographs = false;
};

FontFacts FactsOf(const std::string& family) {
    FontFacts facts;
    const Owned<FcPattern> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    const Owned<FcObjectSet> objects(FcObjectSetBuild(FC_FAMILYLANG, FC_FILE, FC_INDEX, FC_LANG, FC_CHARSET, nullptr));
    const Owned<FcFontSet> fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* text = nullptr;
        for (int k = 0; FcPatternGetString(font, FC_FAMILYLANG, k, &text) == FcResultMatch; ++k) {
            const std::string language = FoldName(reinterpret_cast<const char*>(text));
            if (std::find(std::begin(kLanguages), std::end(kLanguages), language) != std::end(kLanguages))
                facts.nameLanguages.insert(language);
        }
        if (facts.file.empty() && FcPatternGetString(font, FC_FILE, 0, &text) == FcResultMatch) {
            facts.file = reinterpret_cast<const char*>(text);
            FcPatternGetInteger(font, FC_INDEX, 0, &facts.index);
        }
        FcLangSet* langs = nullptr;
        if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch) {
            for (const char* language : kLanguages)
                if (FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(language)) == FcLangEqual)
                    facts.covered.insert(language);
        }
        // Whether it has each script, by the first letter of the script's block, which every
        // face of the script has: a fact of the face, whatever text is drawn in it.
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch) {
            facts.kana = facts.kana || FcCharSetHasChar(charset, 0x3042);              // あ
            facts.hangul = facts.hangul || FcCharSetHasChar(charset, 0xAC00);          // 가
            facts.ideographs = facts.ideographs || FcCharSetHasChar(charset, 0x4E00);  // 一
        }
    }
    return facts;
}

// The languages of the code pages a font file's OS/2 table says it is made for (version 1 and
// later carry them).
std::set<std::string> CodePageLanguages(const std::string& file, int index) {
    std::set<std::string> languages;
    FT_Library library = nullptr;
    if (file.empty() || FT_Init_FreeType(&library) != 0) return languages;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) == 0) {
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        if (os2 && os2->version != 0xFFFF && os2->version >= 1) {
            const FT_ULong pages = os2->ulCodePageRange1;
            if (pages & (1UL << 17)) languages.insert("ja");                       // 932, JIS/Japan
            if (pages & (1UL << 18)) languages.insert("zh-cn");                    // 936, Chinese Simplified
            if (pages & ((1UL << 19) | (1UL << 21))) languages.insert("ko");       // 949 Wansung, 1361 Johab
            if (pages & (1UL << 20)) languages.insert({"zh-tw", "zh-hk"});         // 950, Chinese Traditional
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return languages;
}

// What a face's characters say, when they leave no doubt.
std::set<std::string> CoverageLanguages(const FontFacts& f) {
    const bool chinese = std::any_of(f.covered.begin(), f.covered.end(), IsChinese);
    if (f.kana && !f.hangul && !chinese) return {"ja"};
    if (f.hangul && !f.kana && f.covered == std::set<std::string>{"ko"}) return {"ko"};
    if (f.ideographs && !f.kana && !f.hangul && chinese && !f.covered.count("ja") && !f.covered.count("ko"))
        return f.covered;
    return {};
}

FaceLanguage Decide(const std::string& family) {
    if (std::vector<std::string> listed = ListedLanguages(family); !listed.empty())
        return {std::move(listed), LanguageSource::Lists};
    const FontFacts facts = FactsOf(family);
    if (OneLanguage(facts.nameLanguages)) return {AsLanguages(facts.nameLanguages), LanguageSource::Names};
    if (const auto pages = CodePageLanguages(facts.file, facts.index); OneLanguage(pages))
        return {AsLanguages(pages), LanguageSource::CodePages};
    if (const auto covered = CoverageLanguages(facts); OneLanguage(covered))
        return {AsLanguages(covered), LanguageSource::Coverage};
    return {};
}

}  // namespace

std::span<const char* const> FaceLanguages() { return kLanguages; }

QString SourceName(LanguageSource source) {
    switch (source) {
        case LanguageSource::Lists: return QStringLiteral("lists");
        case LanguageSource::Names: return QStringLiteral("names");
        case LanguageSource::CodePages: return QStringLiteral("code_pages");
        case LanguageSource::Coverage: return QStringLiteral("coverage");
        case LanguageSource::None: break;
    }
    return {};
}

LanguageSource SourceFromName(const QString& name) {
    for (LanguageSource source : {LanguageSource::Lists, LanguageSource::Names, LanguageSource::CodePages, LanguageSource::Coverage})
        if (name == SourceName(source)) return source;
    return LanguageSource::None;
}

bool FaceLanguage::MadeFor(const std::string& language) const {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

QString FaceLanguage::Kind() const { return LanguageKind(languages); }

QString LanguageKind(const std::vector<std::string>& languages) {
    if (languages.empty()) return {};
    const auto all = [&](std::initializer_list<const char*> of) {
        return std::all_of(languages.begin(), languages.end(), [&](const std::string& language) {
            return std::any_of(of.begin(), of.end(), [&](const char* l) { return language == l; });
        });
    };
    if (all({"ja"})) return QStringLiteral("ja");
    if (all({"ko"})) return QStringLiteral("ko");
    if (all({"zh-cn", "zh-sg"})) return QStringLiteral("zh-Hans");
    if (all({"zh-hk", "zh-mo"})) return QStringLiteral("zh-HK");
    if (all({"zh-tw", "zh-hk", "zh-mo"})) return QStringLiteral("zh-Hant");
    if (all({"zh-cn", "zh-sg", "zh-tw", "zh-hk", "zh-mo"})) return QStringLiteral("zh");
    return {};
}

std::vector<std::string> ListedLanguages(const std::string& family) {
    return LanguageLists::Get().Of(EnglishFamily(family));
}

const FaceLanguage& LanguageOfFamily(const std::string& family) {
    static std::unordered_map<std::string, FaceLanguage> known;  // folded English family -> language
    const std::string english = EnglishFamily(family);
    const std::string key = FoldName(english);
    auto found = known.find(key);
    if (found == known.end()) found = known.emplace(key, Decide(english)).first;
    return found->second;
}

}  // namespace pf::fonts
