// Whether a character takes another form in a face made for another language, judged on the
// tests' own font setups (FONTCONFIG_FILE, set per test in tests/CMakeLists.txt) and checked
// against the pixels pango-view draws for the faces, a judge of its own.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <unistd.h>

#include <QList>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fonts/Desktop.h"
#include "fonts/FaceLanguage.h"
#include "fonts/Forms.h"
#include "fonts/Owned.h"

namespace {

namespace fs = std::filesystem;
using pf::fonts::FaceFile;
using pf::fonts::FormJudge;
using pf::fonts::FormJudgement;
using Basis = FormJudgement::Basis;

// fontconfig's configuration, which the first query loads, goes when the tests end, as a
// program's does once it needs no font (Desktop.h).
class ReleaseFontconfig : public ::testing::Environment {
    void TearDown() override { pf::fonts::ReleaseSystemRules(); }
};
::testing::Environment* const kRelease = ::testing::AddGlobalTestEnvironment(new ReleaseFontconfig);

// The installed face fontconfig gives a family (or a family and style, "Noto Sans CJK KR:bold"),
// with the language it was made for and its names.
FaceFile Face(const std::string& name) {
    const std::string family = name.substr(0, name.find(':'));
    pf::fonts::Owned<FcPattern> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    pf::fonts::Owned<FcPattern> match(FcFontMatch(nullptr, pattern.get(), &result));
    EXPECT_TRUE(match) << name;
    if (!match) return {};
    const FaceFile face = pf::fonts::FaceOf(match.get());
    EXPECT_EQ(face.family.toStdString(), family) << "not installed in this setup";
    return face;
}

// The PNG pango-view draws a character in, in a family at 48 px, in the language the face was
// made for (so that a face's own rules for the language choose its forms).
std::string Drawn(const std::string& family, const char* language, const std::string& character) {
    std::string dir = (fs::temp_directory_path() / "forms-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        ADD_FAILURE() << std::strerror(errno);
        return {};
    }
    const std::string png = dir + "/drawn.png";
    const std::string command = "pango-view -q --font='" + family + " 48px' --language=" + language + " --text='" + character +
                                "' -o '" + png + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(png, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove_all(dir);
    EXPECT_FALSE(bytes.empty()) << command;
    return bytes;
}

char32_t First(const std::string& utf8) { return QString::fromStdString(utf8).toUcs4().value(0); }

struct Case {
    const char* character;
    const char* drawnIn;  // the face that draws it
    bool byCharacterMap;  // drawn with its character map's glyph, as a layout that names no
                          // language does; else shaped as text of the language wanted
    const char* ownFace;  // a face made for the language wanted, in the same collection or not; "" for none
    const char* wanted;
    Basis basis;
    // The face that stands for the forms of the language wanted, as fontconfig names it; "" for none.
    const char* reference;
    // The two faces whose pixels say whether the forms differ, each drawn in a language; for a
    // face of Chinese of several kinds, either of two pairs may differ.
    std::vector<std::pair<std::pair<const char*, const char*>, std::pair<const char*, const char*>>> judges;
};

// Noto CJK's regional faces are one collection with each region's forms in every face, which
// a text of a language gets: their glyphs tell, shaped as the language's text or as drawn.
const Case kRegional[] = {
    {"あ", "Noto Sans CJK SC", false, "Noto Sans CJK JP", "ja", Basis::Glyphs, "Noto Sans CJK JP", {{{"Noto Sans CJK SC", "ja"}, {"Noto Sans CJK JP", "ja"}}}},
    {"直", "Noto Sans CJK SC", false, "Noto Sans CJK JP", "ja", Basis::Glyphs, "Noto Sans CJK SC", {{{"Noto Sans CJK SC", "ja"}, {"Noto Sans CJK JP", "ja"}}}},
    {"字", "Noto Sans CJK JP", false, "", "zh-Hans", Basis::Glyphs, "Noto Sans CJK JP", {{{"Noto Sans CJK JP", "zh-cn"}, {"Noto Sans CJK SC", "zh-cn"}}}},
    {"あ", "Noto Sans CJK SC", true, "Noto Sans CJK JP", "ja", Basis::Glyphs, "Noto Sans CJK JP", {{{"Noto Sans CJK SC", "zh-cn"}, {"Noto Sans CJK JP", "ja"}}}},
    {"한", "Noto Sans CJK JP", true, "Noto Sans CJK KR", "ko", Basis::Glyphs, "Noto Sans CJK KR", {{{"Noto Sans CJK JP", "ja"}, {"Noto Sans CJK KR", "ko"}}}},
    {"ㄅ", "Noto Sans CJK SC", true, "Noto Sans CJK TC", "zh-Hant", Basis::Glyphs, "Noto Sans CJK TC", {{{"Noto Sans CJK SC", "zh-cn"}, {"Noto Sans CJK TC", "zh-tw"}}}},
    {"直", "Noto Sans CJK SC", true, "Noto Sans CJK JP", "ja", Basis::Glyphs, "Noto Sans CJK JP", {{{"Noto Sans CJK SC", "zh-cn"}, {"Noto Sans CJK JP", "ja"}}}},
    {"直", "Noto Sans CJK KR", true, "Noto Sans CJK JP", "ja", Basis::Glyphs, "Noto Sans CJK JP", {{{"Noto Sans CJK KR", "ko"}, {"Noto Sans CJK JP", "ja"}}}},
    {"画", "Noto Sans CJK TC", true, "Noto Sans CJK JP", "ja", Basis::Glyphs, "Noto Sans CJK JP", {{{"Noto Sans CJK TC", "zh-tw"}, {"Noto Sans CJK JP", "ja"}}}},
    {"画", "Noto Sans CJK SC", true, "Noto Sans CJK JP", "ja", Basis::Glyphs, "Noto Sans CJK JP", {{{"Noto Sans CJK SC", "zh-cn"}, {"Noto Sans CJK JP", "ja"}}}},
    {"字", "Noto Sans CJK JP", true, "Noto Sans CJK KR", "ko", Basis::Glyphs, "Noto Sans CJK KR", {{{"Noto Sans CJK JP", "ja"}, {"Noto Sans CJK KR", "ko"}}}},
};
// A face of another family (WenQuanYi, made for Chinese of several kinds, with no forms of
// other languages) is judged by the regional faces' glyphs, each in its own language.
const Case kOtherFamily[] = {
    {"あ", "WenQuanYi Zen Hei", false, "Noto Sans CJK JP", "ja", Basis::Regional, "Noto Sans CJK JP",
     {{{"Noto Sans CJK SC", "zh-cn"}, {"Noto Sans CJK JP", "ja"}}, {{"Noto Sans CJK TC", "zh-tw"}, {"Noto Sans CJK JP", "ja"}}}},
    {"한", "WenQuanYi Zen Hei", false, "Noto Sans CJK KR", "ko", Basis::Regional, "Noto Sans CJK KR",
     {{{"Noto Sans CJK SC", "zh-cn"}, {"Noto Sans CJK KR", "ko"}}, {{"Noto Sans CJK TC", "zh-tw"}, {"Noto Sans CJK KR", "ko"}}}},
    {"直", "WenQuanYi Zen Hei", false, "Noto Sans CJK JP", "ja", Basis::Regional, "Noto Sans CJK JP",
     {{{"Noto Sans CJK SC", "zh-cn"}, {"Noto Sans CJK JP", "ja"}}, {{"Noto Sans CJK TC", "zh-tw"}, {"Noto Sans CJK JP", "ja"}}}},
    {"漢", "WenQuanYi Zen Hei", false, "", "ko", Basis::Regional, "Noto Sans CJK KR:bold",
     {{{"Noto Sans CJK SC", "zh-cn"}, {"Noto Sans CJK KR", "ko"}}, {{"Noto Sans CJK TC", "zh-tw"}, {"Noto Sans CJK KR", "ko"}}}},
};

// The glyph a face's character map gives a character.
unsigned MappedGlyph(const FaceFile& face, char32_t c) {
    FT_Library library = nullptr;
    FT_Face f = nullptr;
    unsigned glyph = 0;
    if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, face.file.c_str(), face.index, &f) == 0) {
        glyph = FT_Get_Char_Index(f, c);
        FT_Done_Face(f);
    }
    if (library) FT_Done_FreeType(library);
    EXPECT_NE(glyph, 0u) << face.file;
    return glyph;
}

void Check(const Case& c) {
    SCOPED_TRACE(std::string(c.character) + " in " + c.drawnIn + " for " + c.wanted + (c.byCharacterMap ? ", as mapped" : ""));
    bool pixelsDiffer = false;
    for (const auto& [a, b] : c.judges)
        pixelsDiffer = pixelsDiffer || Drawn(a.first, a.second, c.character) != Drawn(b.first, b.second, c.character);
    FormJudge judge;
    const FaceFile drawn = Face(c.drawnIn);
    const std::optional<FaceFile> own = *c.ownFace ? std::optional(Face(c.ownFace)) : std::nullopt;
    const std::optional<unsigned> glyph = c.byCharacterMap ? std::optional(MappedGlyph(drawn, First(c.character))) : std::nullopt;
    const FormJudgement judged = judge.Judge(First(c.character), drawn, own, c.wanted, glyph);
    EXPECT_EQ(judged.differs, pixelsDiffer);
    EXPECT_EQ(judged.basis, c.basis) << BasisName(judged.basis).toStdString();
    // The face that stands for the language's forms, by its place and its names.
    ASSERT_TRUE(judged.reference);
    const FaceFile reference = Face(c.reference);
    EXPECT_EQ(judged.reference->file, reference.file);
    EXPECT_EQ(judged.reference->index, reference.index);
    EXPECT_EQ(judged.reference->family.toStdString(), std::string(c.reference).substr(0, std::string(c.reference).find(':')));
}

// Setups: plain (Noto CJK) and takeover (Noto CJK and WenQuanYi Zen Hei).
TEST(FormsInOneCollection, AsThePixelsOfItsTwoFacesSay) {
    for (const Case& c : kRegional) Check(c);
}

// Setup: takeover.
TEST(FormsInAnotherFamily, AsTheInstalledRegionalFacesSay) {
    for (const Case& c : kOtherFamily) Check(c);
}

// The pixels must tell both ways, or the tables above prove nothing.
TEST(FormsInOneCollection, ThePixelsTellSomeApart) {
    EXPECT_NE(Drawn("Noto Sans CJK SC", "zh-cn", "直"), Drawn("Noto Sans CJK JP", "ja", "直"));
    EXPECT_EQ(Drawn("Noto Sans CJK SC", "zh-cn", "あ"), Drawn("Noto Sans CJK JP", "ja", "あ"));
    EXPECT_EQ(Drawn("Noto Sans CJK SC", "ja", "直"), Drawn("Noto Sans CJK JP", "ja", "直"));
}

// Setup: chinese (WenQuanYi Zen Hei alone: a collection of faces made for one language, which
// tells nothing). Ideographs may differ; kana, Hangul and bopomofo never do.
TEST(FormsWithoutRegionalFaces, ByScript) {
    struct {
        const char* character;
        const char* wanted;
        bool differs;
    } const cases[] = {{"直", "ja", true}, {"漢", "ko", true}, {"画", "zh-Hant", true}, {"あ", "ja", false},
                       {"ア", "ja", false}, {"한", "ko", false}, {"ㄅ", "zh-Hant", false}, {"E", "ja", false}};
    FormJudge judge;
    const FaceFile drawn = Face("WenQuanYi Zen Hei");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        const FormJudgement judged = judge.Judge(First(c.character), drawn, std::nullopt, c.wanted);
        EXPECT_EQ(judged.differs, c.differs);
        EXPECT_EQ(judged.basis, Basis::Script);
        EXPECT_FALSE(judged.reference) << "no face made for " << c.wanted << " is installed";
    }
}

// A face made for the language wanted is its own form, and a face that cannot be read has no
// outline to compare.
TEST(FormsInOneCollection, AFaceOfTheLanguageAndAnUnreadableFile) {
    FormJudge judge;
    const FaceFile jp = Face("Noto Sans CJK JP");
    EXPECT_FALSE(judge.Judge(U'直', jp, std::nullopt, "ja").differs);
    EXPECT_TRUE(judge.SameOutline(U'直', jp, jp));
    EXPECT_FALSE(judge.SameOutline(U'直', jp, {"/nonexistent.ttc", 0, "zh-Hans"}));
    EXPECT_FALSE(judge.SameOutline(U'\U0010FFFD', jp, jp));
}

}  // namespace
