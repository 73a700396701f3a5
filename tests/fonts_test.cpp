// The system's font facts without a display, on configurations written here: where rules go
// when a configuration is loaded again with them in a file's place, and which rules files the
// cause search names for a face made for another language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

#include <string>

#include "fonts/Cause.h"
#include "fonts/Configuration.h"
#include "fonts/Desktop.h"
#include "fonts/RulesFiles.h"
#include "fonts/Sample.h"

namespace pf::fonts {
namespace {

// A text of each script the choices tell apart.
const Sample kSample(QStringLiteral(u"한글 English 漢字 あずまんが"));

void Write(const QString& path, const QByteArray& body) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("<?xml version=\"1.0\"?>\n<fontconfig>\n" + body + "</fontconfig>\n");
}

// A rule that adds its name at the end of every pattern's families: the families a pattern ends
// with say which rules were read, and in what order.
QByteArray Mark(const char* name) {
    return QByteArray("<match><edit name=\"family\" mode=\"append_last\"><string>") + name + "</string></edit></match>\n";
}

std::string Marks(FcConfig* config) {
    if (!config) return "(not loaded)";
    const Owned<FcPattern> pattern(FcPatternCreate());
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    std::string marks;
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(pattern.get(), FC_FAMILY, i, &family) == FcResultMatch; ++i)
        marks += (marks.empty() ? "" : " ") + std::string(reinterpret_cast<const char*>(family));
    return marks;
}

std::string Include(const QString& path) {
    return "<?xml version=\"1.0\"?>\n<fontconfig><include>" + path.toStdString() + "</include></fontconfig>\n";
}

// A top file with rules before and after a directory of three files and an include of a
// directory that does not exist yet; each file marks the pattern with its name.
TEST(RulesFiles, RulesGoWhereFontconfigWouldReadTheirFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = dir.path();
    Write(d + "/top.conf", Mark("top") + "<include>" + QFile::encodeName(d) + "/conf.d</include>\n" +
                               "<include ignore_missing=\"yes\">" + QFile::encodeName(d) + "/later.d</include>\n" + Mark("end"));
    Write(d + "/conf.d/10-a.conf", Mark("a"));
    Write(d + "/conf.d/30-b.conf", Mark("b"));
    Write(d + "/conf.d/50-c.conf", Mark("c"));
    const Owned<FcConfig> original = LoadConfigurationFrom(Include(d + "/top.conf"));
    ASSERT_EQ(Marks(original.get()), "top a b c end");
    const RulesFiles files(original.get());
    ASSERT_TRUE(files.Valid());
    EXPECT_EQ(files.Files(), QStringList({d + "/top.conf", d + "/conf.d/10-a.conf", d + "/conf.d/30-b.conf", d + "/conf.d/50-c.conf"}));

    EXPECT_EQ(Marks(files.LoadWithout({d + "/conf.d/30-b.conf"}).get()), "top a c end");
    EXPECT_EQ(Marks(files.LoadWithout({d + "/conf.d/10-a.conf", d + "/conf.d/50-c.conf"}).get()), "top b end");

    const std::string rules = "<?xml version=\"1.0\"?>\n<fontconfig>" + Mark("RULE").toStdString() + "</fontconfig>\n";
    const struct {
        const char* what;
        QString place;
        const char* marks;
    } cases[] = {
        {"instead of a file read", d + "/conf.d/30-b.conf", "top a RULE c end"},
        {"in its directory's order", d + "/conf.d/40-new.conf", "top a b RULE c end"},
        {"first in its directory", d + "/conf.d/05-new.conf", "top RULE a b c end"},
        {"last in its directory", d + "/conf.d/90-new.conf", "top a b c RULE end"},
        {"where its missing directory is included", d + "/later.d/10-new.conf", "top a b c RULE end"},
        {"after everything, not included at all", d + "/elsewhere/10-new.conf", "top a b c end RULE"},
    };
    for (const auto& c : cases) EXPECT_EQ(Marks(files.LoadWithRulesAt(c.place, rules).get()), c.marks) << c.what;
    // Apart from the missing directory's place, told apart from the directory's end by a file
    // after the include:
    Write(d + "/conf.d/90-z.conf", Mark("z"));
    const Owned<FcConfig> more = LoadConfigurationFrom(Include(d + "/top.conf"));
    const RulesFiles moreFiles(more.get());
    EXPECT_EQ(Marks(moreFiles.LoadWithRulesAt(d + "/later.d/10-new.conf", rules).get()), "top a b c z RULE end");
    EXPECT_EQ(Marks(moreFiles.LoadWithRulesAt(d + "/conf.d/60-new.conf", rules).get()), "top a b c RULE z end");

    EXPECT_EQ(files.LoadWithRulesAt(d + "/conf.d/40-new.conf", "<fontconfig><match>"), nullptr) << "rules not a document";
}

// A configuration of Noto Sans CJK and WenQuanYi Zen Hei in which a rule puts Noto Sans CJK JP
// first for Japanese, and files after it put WenQuanYi Zen Hei (Chinese) before everything.
class Cause : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The top file, which the configuration is loaded again from, holds the fonts.
        document_ = Include(dir_.path() + "/top.conf");
        Write(dir_.path() + "/top.conf", "<dir>" PF_TEST_FONT_PACKAGES "/fonts-noto-cjk/usr/share/fonts</dir>\n"
                                         "<dir>" PF_TEST_FONT_PACKAGES "/fonts-wqy-zenhei/usr/share/fonts</dir>\n"
                                         "<cachedir>" PF_TEST_FONTS_DIR "/cache</cachedir>\n"
                                         "<include>" + QFile::encodeName(Dir()) + "</include>\n");
        Write(Dir() + "/20-ja.conf", "<match><test name=\"lang\" compare=\"contains\"><string>ja</string></test>"
                                     "<edit name=\"family\" mode=\"prepend\"><string>Noto Sans CJK JP</string></edit></match>\n");
        // The names of the faces as the process knows them, once.
        static const bool current = [&] {
            MakeCurrent(LoadConfigurationFrom(document_));
            return true;
        }();
        (void)current;
    }

    QString Dir() const { return dir_.path() + "/conf.d"; }

    void Wqy(const char* name) {
        Write(Dir() + "/" + name, "<match><edit name=\"family\" mode=\"prepend_first\"><string>WenQuanYi Zen Hei</string></edit></match>\n");
    }

    // The cause of the Japanese sans-serif choice, which must be WenQuanYi Zen Hei's.
    std::optional<ChoiceCause> CauseOfJapanese() {
        const Owned<FcConfig> config = LoadConfigurationFrom(document_);
        EXPECT_NE(config, nullptr);
        if (!config) return std::nullopt;
        QList<DesktopChoice> choices = DesktopChoices(config.get(), {"ja"}, kSample).value(0);
        EXPECT_EQ(choices.value(0).family.toStdString(), "WenQuanYi Zen Hei");
        EXPECT_TRUE(choices.value(0).otherLanguage);
        EXPECT_TRUE(choices.value(0).installed.contains("Noto Sans CJK JP"));
        FindCauses(config.get(), {{&choices[0], QStringLiteral("wqy-zenhei.ttc")}}, kSample);
        return choices[0].cause;
    }

    QTemporaryDir dir_;
    std::string document_;
};

std::string Files(const ChoiceCause& cause) {
    QStringList files;
    for (const RulesFile& file : cause.files) files << QFileInfo(file.file).fileName();
    return files.join(' ').toStdString();
}

TEST_F(Cause, OneFile) {
    Wqy("50-wqy.conf");
    const auto cause = CauseOfJapanese();
    ASSERT_TRUE(cause);
    EXPECT_EQ(Files(*cause), "50-wqy.conf");
    EXPECT_EQ(cause->searched, 2) << "the file naming the face, and the one naming Noto Sans CJK JP";
    EXPECT_FALSE(cause->stopped);
}

TEST_F(Cause, APairOfFilesEachEnoughAlone) {
    Wqy("50-wqy.conf"), Wqy("60-wqy.conf");
    const auto cause = CauseOfJapanese();
    ASSERT_TRUE(cause);
    EXPECT_EQ(Files(*cause), "50-wqy.conf 60-wqy.conf");
    EXPECT_FALSE(cause->stopped);
}

TEST_F(Cause, NoneWhenThreeFilesEachPutTheFaceFirst) {
    Wqy("50-wqy.conf"), Wqy("60-wqy.conf"), Wqy("70-wqy.conf");
    const auto cause = CauseOfJapanese();
    ASSERT_TRUE(cause);
    EXPECT_EQ(Files(*cause), "");
    EXPECT_EQ(cause->searched, 4);
    EXPECT_FALSE(cause->stopped) << "every set of one and two files was tried";
}

// Each language's characters by their scripts, whatever else the text holds: digits,
// punctuation and spaces belong to none, katakana count as kana, and a character comes once.
TEST(Sample, EachLanguageGetsTheCharactersOfItsScripts) {
    const Sample sample(QStringLiteral(u"Ab 한국 1, 漢字カナ かな 漢 ÉA"));
    const auto text = [&](const std::string& language) {
        const std::vector<char32_t> c = sample.Characters(language);
        return QString::fromUcs4(c.data(), qsizetype(c.size())).toStdString();
    };
    EXPECT_EQ(text("ja"), "漢字カナかな");
    EXPECT_EQ(text("ko"), "한국");
    EXPECT_EQ(text("zh-tw"), "漢字");
    EXPECT_EQ(text("zh-cn"), "漢字");
    EXPECT_EQ(text("en"), "AbÉ");
    EXPECT_EQ(text("fr"), "AbÉ");
    EXPECT_TRUE(Sample().Characters("ja").empty());

    // Other scripts' letters go to the languages whose orthography (fontconfig's) has them.
    const Sample other(QStringLiteral(u"Ab สวัสดี Жд ש"));
    const auto otherText = [&](const std::string& language) {
        const std::vector<char32_t> c = other.Characters(language);
        return QString::fromUcs4(c.data(), qsizetype(c.size())).toStdString();
    };
    EXPECT_EQ(otherText("th"), "Abสวัดี");
    EXPECT_EQ(otherText("ru"), "AbЖд");
    EXPECT_EQ(otherText("he"), "Abש");
    EXPECT_EQ(otherText("en"), "Ab");
    EXPECT_EQ(otherText("ja"), "");
}

}  // namespace
}  // namespace pf::fonts
