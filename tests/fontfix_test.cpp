// The program's own file without a display: where it goes for each kind of home, which files
// are the program's, and how a face's name that no rule can hold is said; and the plan judging
// each language as under its own locale, whatever the locale of the process making it.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

#include "fontfix/FontFix.h"
#include "fontfix/UserRule.h"
#include "fonts/Desktop.h"

namespace pf::fontfix {
namespace {

// Sets (or, given nullopt, unsets) an environment variable for one test.
class Variable {
public:
    Variable(const char* name, std::optional<QByteArray> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = QByteArray(old);
        if (value)
            ::setenv(name, value->constData(), 1);
        else
            ::unsetenv(name);
    }
    ~Variable() {
        if (old_)
            ::setenv(name_, old_->constData(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

TEST(UserRuleLocation, EachKindOfHome) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray home = QFile::encodeName(dir.path()) + "/home";
    ASSERT_TRUE(QDir().mkdir(QFile::decodeName(home)));
    const QByteArray odd = QFile::encodeName(dir.path()) + "/conf\xff\xfe";  // not UTF-8
    const QByteArray file = "/fontconfig/conf.d/90-captiontest-fix-fonts.conf";
    struct Case {
        const char* what;
        std::optional<QByteArray> xdg, home;
        QByteArray file;      // empty: no place
        const char* problem;  // what the problem begins with
    } cases[] = {
        {"XDG_CONFIG_HOME", QByteArray(dir.path().toUtf8() + "/config"), home, dir.path().toUtf8() + "/config" + file, ""},
        {"HOME alone", std::nullopt, home, home + "/.config" + file, ""},
        {"XDG_CONFIG_HOME empty", QByteArray(), home, home + "/.config" + file, ""},
        {"XDG_CONFIG_HOME relative", QByteArray("rel"), home, home + "/.config" + file, ""},
        {"bytes that are not UTF-8", odd, home, odd + file, ""},
        {"HOME relative", std::nullopt, QByteArray("home"), {}, "no home directory: HOME is not an absolute path"},
        {"no HOME", std::nullopt, std::nullopt, {}, "no home directory"},
        {"HOME missing", std::nullopt, QByteArray("/nonexistent"), {}, "/nonexistent: no such directory"},
        {"XDG_CONFIG_HOME below nothing", QByteArray("/nonexistent/config"), home, {}, "/nonexistent: no such directory"},
    };
    for (const Case& c : cases) {
        const Variable xdg("XDG_CONFIG_HOME", c.xdg), h("HOME", c.home);
        const UserRulePlace place = UserRuleLocation();
        EXPECT_EQ(place.file, c.file) << c.what;
        EXPECT_EQ(place.problem.left(int(qstrlen(c.problem))).toStdString(), c.problem) << c.what;
        EXPECT_EQ(place.file.isEmpty(), !place.problem.isEmpty()) << c.what;
    }
}

TEST(OwnRules, ExactlyWhatTheProgramWrites) {
    const QList<Rule> rules{{"ja", "sans-serif", "Noto Sans CJK JP"}, {"ko", "serif", "Q\"uo\\te <b>T</b> & co"}};
    const QByteArray written = UserRuleXml(rules);
    ASSERT_EQ(OwnRules(written), rules);
    EXPECT_EQ(OwnRules(written.trimmed() + "\n\n"), rules) << "as pasted from --dry-run";
    EXPECT_EQ(OwnRules(UserRuleXml({})), QList<Rule>());

    QByteArray added = written;
    added.replace("</fontconfig>", "<match><edit name=\"family\"><string>Mine</string></edit></match></fontconfig>");
    QByteArray language = written;
    language.replace("<string>ja</string>", "<string>fr</string>");
    QByteArray twice = UserRuleXml({rules[0], rules[0]});
    // (A family changed for another is what the program could have written: its own still.)
    QByteArray comment = written;
    comment.replace("<fontconfig>", "<fontconfig><!-- mine -->");
    QByteArray deep = written;
    deep.replace("<fontconfig>", "<fontconfig>" + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000));
    QByteArray otherProgram = written;
    otherProgram.replace("Written by captiontest's", "Written by ct's");
    const struct {
        const char* what;
        QByteArray contents;
    } notOurs[] = {
        {"a rule added", added},        {"a language not judged", language}, {"a rule twice", twice},     {"a comment added", comment},
        {"100,000 deep", deep},         {"another name", otherProgram},   {"not XML", "<fontconfig><match"},
        {"empty", {}},                  {"someone else's", "<fontconfig><!-- mine --></fontconfig>"},
    };
    for (const auto& c : notOurs) EXPECT_EQ(OwnRules(c.contents), std::nullopt) << c.what;
}

TEST(Line, ControlCharactersAreRefusedAndEscaped) {
    Fix fix;
    fix.before.language = QStringLiteral("ja");
    fix.before.generic = QStringLiteral("sans-serif");
    fix.before.family = QStringLiteral("WenQuanYi Zen Hei");
    fix.before.otherLanguage = true;
    fix.after = fix.before;
    fix.family = QStringLiteral("Evil\x1b[31mRed\x07");
    fix.unwritable = true;
    const QString line = Line(fix);
    EXPECT_EQ(line.toStdString(),
              "Japanese sans-serif: stays WenQuanYi Zen Hei: the name of Evil\\x1b[31mRed\\x07 holds control characters, "
              "which no font rule can hold");
}

}  // namespace
// fontconfig adds the language of the process's locale to every query, read once per process
// (each test here runs in a process of its own). Under a Japanese locale Korean text comes out in
// Noto Sans CJK JP on the Debian desktop's fonts, where a Korean locale, which is what the fix
// answers for, gives Noto Sans CJK KR: the window's font fix, made in a process of the user's
// locale, judges as the command does, and fc-match under a Korean locale says what that is.
TEST(Plan, EachLanguageIsJudgedAsUnderItsOwnLocale) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray fonts = PF_TEST_FONTS_DIR "/plain-user.conf";
    const Variable file("FONTCONFIG_FILE", fonts), config("XDG_CONFIG_HOME", home.path().toLocal8Bit()),
        language("FC_LANG", QByteArray("ja"));
    struct Release {  // what fontconfig keeps for itself, let go as the command lets it go
        ~Release() { fonts::ReleaseSystemRules(); }
    } release;
    QProcess match;
    QProcessEnvironment korean = QProcessEnvironment::systemEnvironment();
    korean.remove("FC_LANG");
    korean.insert("LANG", "ko_KR.UTF-8");
    match.setProcessEnvironment(korean);
    match.start("fc-match", {"-f", "%{family[0]}", "sans-serif:lang=ko"});
    ASSERT_TRUE(match.waitForFinished());
    const QString underKorean = QString::fromUtf8(match.readAllStandardOutput());
    ASSERT_EQ(underKorean, "Noto Sans CJK KR");

    const auto korean_sans = [](const QList<fonts::DesktopChoice>& choices) {
        for (const fonts::DesktopChoice& c : choices)
            if (c.language == "ko" && c.generic == "sans-serif") return c;
        return fonts::DesktopChoice{};
    };
    const fonts::DesktopChoice now = korean_sans(ChoicesNow());
    EXPECT_EQ(now.family.toStdString(), underKorean.toStdString());
    EXPECT_FALSE(now.otherLanguage);
    const Plan plan = MakePlan();
    for (const Fix& fix : plan.fixes) EXPECT_NE(fix.before.language, "ko") << Line(fix).toStdString();
}

}  // namespace pf::fontfix
