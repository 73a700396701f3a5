// The program's font rules (res/fonts.conf) stand in for a named font only while it is missing:
// a font installed under the name itself is used. Each name is "installed" here as a copy of
// DejaVu Serif, renamed while fontconfig scans a private folder, then looked up through the rules.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kNames[] = {"Tahoma", "Arial", "MS Sans Serif", "MS UI Gothic", "Gulim", "굴림"};
const char* const kSource = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

// The file fontconfig picks for a family name under a configuration.
std::string MatchFile(FcConfig* config, const char* family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(""));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    FcChar8* value = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch) file = reinterpret_cast<char*>(value);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

TEST(FontRules, AnInstalledFontOfTheNameIsUsedItself) {
    ASSERT_TRUE(fs::exists(kSource)) << kSource;
    const fs::path dir = fs::temp_directory_path() / ("pf-font-rules-" + std::to_string(getpid()));
    fs::create_directories(dir / "fonts");
    std::string config = "<?xml version=\"1.0\"?><fontconfig><dir>" + (dir / "fonts").string() + "</dir><cachedir>" +
                         (dir / "cache").string() + "</cachedir>";
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        const fs::path copy = dir / "fonts" / ("named" + std::to_string(i) + ".ttf");
        fs::copy_file(kSource, copy);
        config += "<match target=\"scan\"><test name=\"file\"><string>" + copy.string() +
                  "</string></test><edit name=\"family\" mode=\"assign_replace\"><string>" + kNames[i] +
                  "</string></edit></match>";
    }
    config += "<include>" PF_FONT_RULES "</include></fontconfig>";

    FcConfig* fc = FcConfigCreate();
    ASSERT_TRUE(FcConfigParseAndLoadFromMemory(fc, reinterpret_cast<const FcChar8*>(config.c_str()), FcTrue));
    ASSERT_TRUE(FcConfigBuildFonts(fc));
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        EXPECT_EQ(MatchFile(fc, kNames[i]), (dir / "fonts" / ("named" + std::to_string(i) + ".ttf")).string()) << kNames[i];
    }
    FcConfigDestroy(fc);
    fs::remove_all(dir);
}

}  // namespace
