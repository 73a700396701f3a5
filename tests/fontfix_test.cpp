// The program's own file without a display: where it goes for each kind of home, which files
// are the program's, and how a face's name that no rule can hold is said; and the plan judging
// each language as under its own locale, whatever the locale of the process making it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "fontfix/FontFix.h"
#include "fontfix/UserRule.h"
#include "fonts/Desktop.h"

namespace pf::fontfix {
namespace {

// A text of each script the choices tell apart.
const fonts::Sample kSample(QStringLiteral(u"한글 English 漢字 あずまんが"));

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
        {"no HOME", std::nullopt, std::nullopt, {}, "no home directory: neither XDG_CONFIG_HOME nor HOME is set"},
        {"XDG_CONFIG_HOME relative, no HOME", QByteArray("rel"), std::nullopt, {},
         "no home directory: XDG_CONFIG_HOME is not an absolute path (rel) and HOME is not set"},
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

TEST(OwnFile, ExactlyWhatTheProgramWrote) {
    const QList<Rule> rules{{"ja", "sans-serif", "Noto Sans CJK JP"}, {"ko", "serif", "Q\"uo\\te <b>T</b> & co"}, {"ko", "sans-serif", "Noto Sans CJK KR"}};
    const OwnFile file{rules, 2};
    const QByteArray written = UserRuleXml(file);
    ASSERT_EQ(ReadOwnFile(written), file);
    EXPECT_EQ(ReadOwnFile(written.trimmed() + "\n\n"), file) << "as pasted from --dry-run";
    EXPECT_EQ(ReadOwnFile(UserRuleXml({})), OwnFile{});
    // Version 1.1.0's file, whose comment ends before the directories and the digest.
    QByteArray of110 = UserRuleXml({rules, 0});
    of110.replace(of110.indexOf("; directories"), of110.indexOf("-->") - of110.indexOf("; directories"), " ");
    ASSERT_TRUE(of110.contains("command undoes -->")) << of110.toStdString();
    EXPECT_EQ(ReadOwnFile(of110), (OwnFile{rules, 0})) << of110.toStdString();

    const auto edited = [&](const char* from, const char* to) { return QByteArray(written).replace(from, to); };
    QByteArray koreanLeftOut = written;
    while (koreanLeftOut.contains("<string>ko</string>")) {
        const qsizetype at = koreanLeftOut.lastIndexOf("<match", koreanLeftOut.indexOf("<string>ko</string>"));
        koreanLeftOut.remove(at, koreanLeftOut.indexOf("</match>", at) + 8 - at);
    }
    QByteArray deep = written;
    deep.replace("<fontconfig>", "<fontconfig>" + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000));
    const struct {
        const char* what;
        QByteArray contents;
    } notOurs[] = {
        // What the program would have written for other rules, but did not.
        {"a face's name changed", edited("Noto Sans CJK JP", "WenQuanYi Zen Hei")},
        {"the Korean rules left out", koreanLeftOut},
        {"more directories said to be made", edited("made for it: 2", "made for it: 3")},
        {"another digest", edited("digest: ", "digest: 1")},
        // Nothing the program writes.
        {"a rule added", edited("</fontconfig>", "<match><edit name=\"family\"><string>Mine</string></edit></match></fontconfig>")},
        {"a language not judged", edited("<string>ja</string>", "<string>fr</string>")},
        {"a rule twice", UserRuleXml({{rules[0], rules[0]}, 0})},
        {"a comment added", edited("<fontconfig>", "<fontconfig><!-- mine -->")},
        {"CR LF", edited("\n", "\r\n")},
        {"100,000 deep", deep},
        {"another name", edited("Written by captiontest's", "Written by ct's")},
        {"not XML", "<fontconfig><match"},
        {"empty", {}},
        {"someone else's", "<fontconfig><!-- mine --></fontconfig>"},
    };
    for (const auto& c : notOurs) EXPECT_EQ(ReadOwnFile(c.contents), std::nullopt) << c.what;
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
    const fonts::DesktopChoice now = korean_sans(ChoicesNow(kSample));
    EXPECT_EQ(now.family.toStdString(), underKorean.toStdString());
    EXPECT_FALSE(now.otherLanguage);
    const Plan plan = MakePlan(kSample);
    for (const Fix& fix : plan.fixes) EXPECT_NE(fix.before.language, "ko") << Line(fix).toStdString();
}


// The plan on a configuration written here, as FONTCONFIG_FILE (each test here runs in a process
// of its own): Noto Sans CJK and WenQuanYi Zen Hei, the system's rules preferring WenQuanYi Zen
// Hei (Chinese) for sans-serif, the user's directory read after them, and a file of the
// system's read after that which puts it before everything for Japanese monospace.
class PlanOf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QString d = dir_.path();
        Write(d + "/fonts.conf",
              "<dir>" PF_TEST_FONT_PACKAGES "/fonts-noto-cjk/usr/share/fonts</dir>\n"
              "<dir>" PF_TEST_FONT_PACKAGES "/fonts-wqy-zenhei/usr/share/fonts</dir>\n"
              "<selectfont><rejectfont><glob>*/NotoSerif*</glob><glob>*-Bold.ttc</glob></rejectfont></selectfont>\n"
              "<cachedir>" PF_TEST_FONTS_DIR "/cache</cachedir>\n"
              "<include>" + QFile::encodeName(d) + "/system.d</include>\n"
              "<include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/conf.d</include>\n"
              "<include>" + QFile::encodeName(d) + "/late.d</include>\n");
        Write(d + "/system.d/20-wqy.conf",
              "<alias><family>sans-serif</family><prefer><family>WenQuanYi Zen Hei</family></prefer></alias>\n");
        Write(d + "/late.d/99-wqy.conf",
              "<match><test name=\"lang\" compare=\"contains\"><string>ja</string></test>"
              "<test name=\"family\"><string>monospace</string></test>"
              "<edit name=\"family\" mode=\"prepend_first\" binding=\"strong\"><string>WenQuanYi Zen Hei</string></edit></match>\n");
        file_.emplace("FONTCONFIG_FILE", QFile::encodeName(d + "/fonts.conf"));
        config_.emplace("XDG_CONFIG_HOME", QFile::encodeName(d + "/config"));
    }

    QString UserFile(const char* name) const { return dir_.path() + "/config/fontconfig/conf.d/" + name; }

    static void Write(const QString& path, const QByteArray& body) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write("<?xml version=\"1.0\"?>\n<fontconfig>\n" + body + "</fontconfig>\n");
    }

    static const Fix* Of(const Plan& plan, const char* language, const char* generic) {
        for (const Fix& fix : plan.fixes)
            if (fix.before.language == language && fix.before.generic == generic) return &fix;
        return nullptr;
    }
    static bool HasRule(const Plan& plan, const char* language, const char* generic) {
        return std::any_of(plan.rules.begin(), plan.rules.end(),
                           [&](const Rule& r) { return r.language == language && r.generic == generic; });
    }

    QTemporaryDir dir_;
    std::optional<Variable> file_, config_;
};

TEST_F(PlanOf, WhatIsFixedAndWhatStaysAndWhy) {
    const Plan plan = MakePlan(kSample);
    EXPECT_TRUE(plan.unread.isEmpty()) << plan.unread.toStdString();
    EXPECT_EQ(plan.file, UserFile("90-captiontest-fix-fonts.conf"));

    // Fixed: the program's rule outranks the system's preference.
    const Fix* japanese = Of(plan, "ja", "sans-serif");
    ASSERT_TRUE(japanese);
    EXPECT_EQ(japanese->before.family.toStdString(), "WenQuanYi Zen Hei");
    EXPECT_TRUE(japanese->Fixed());
    EXPECT_EQ(japanese->after.family.toStdString(), "Noto Sans CJK JP");
    EXPECT_TRUE(plan.rules.contains(Rule{"ja", "sans-serif", "Noto Sans CJK JP"}));
    const Fix* korean = Of(plan, "ko", "sans-serif");
    ASSERT_TRUE(korean);
    EXPECT_EQ(korean->after.family.toStdString(), "Noto Sans CJK KR");

    // Stays: a rule of the system's read after the user's directory outranks any rule there; no
    // rule is written for it, and no file of the user's is blamed.
    const Fix* outranked = Of(plan, "ja", "monospace");
    ASSERT_TRUE(outranked);
    EXPECT_FALSE(outranked->Fixed());
    EXPECT_EQ(outranked->family.toStdString(), "Noto Sans CJK JP");
    EXPECT_EQ(outranked->after.family.toStdString(), "WenQuanYi Zen Hei");
    EXPECT_TRUE(outranked->userRules.isEmpty());
    EXPECT_FALSE(HasRule(plan, "ja", "monospace"));
    EXPECT_EQ(Line(*outranked).toStdString(),
              "Japanese monospace: stays WenQuanYi Zen Hei: other rules outrank a user rule preferring Noto Sans CJK JP");
    EXPECT_TRUE(plan.changed.isEmpty());
    EXPECT_FALSE(plan.Complete());
}

// What the report says the fix does for each flagged choice, from the same plan: mends it where a
// rule is written, and where the later rule of the system's outranks any rule of the user's, says
// so; with no home for the file, the fix cannot run.
TEST_F(PlanOf, WhatTheReportSaysItDoes) {
    using Verdict = fonts::Mending::Verdict;
    QList<fonts::DesktopChoice> choices = ChoicesNow(kSample);
    FixJudge(kSample).Judge(choices);
    const auto verdict = [&](const char* language, const char* generic) {
        for (const fonts::DesktopChoice& c : choices)
            if (c.language == language && c.generic == generic) return c.mending;
        return std::optional<fonts::Mending>();
    };
    EXPECT_EQ(verdict("ja", "sans-serif"), (fonts::Mending{Verdict::Mends, "Noto Sans CJK JP"}));
    EXPECT_EQ(verdict("ko", "sans-serif"), (fonts::Mending{Verdict::Mends, "Noto Sans CJK KR"}));
    EXPECT_EQ(verdict("ja", "monospace"), (fonts::Mending{Verdict::Outranked, "Noto Sans CJK JP"}));
    EXPECT_EQ(verdict("zh-cn", "sans-serif"), std::nullopt);  // not flagged, not judged

    const Variable noHome("HOME", std::nullopt), noConfig("XDG_CONFIG_HOME", std::nullopt);
    QList<fonts::DesktopChoice> homeless = ChoicesNow(kSample);
    FixJudge(kSample).Judge(homeless);
    for (const fonts::DesktopChoice& c : homeless)
        if (fonts::Flagged(c)) EXPECT_EQ(c.mending, fonts::Mending{Verdict::CannotRun}) << c.language.toStdString();
}

// The user's own rule for Korean, one the program's rule would outrank: the user's choice, left
// as it is, and said to be so.
TEST_F(PlanOf, AUserRuleStays) {
    const QString mine = UserFile("10-mine.conf");
    Write(mine, "<match><test name=\"lang\" compare=\"contains\"><string>ko</string></test>"
                "<edit name=\"family\" mode=\"prepend\"><string>WenQuanYi Zen Hei Sharp</string></edit></match>\n");
    const Plan plan = MakePlan(kSample);
    const Fix* korean = Of(plan, "ko", "sans-serif");
    ASSERT_TRUE(korean);
    EXPECT_EQ(korean->before.family.toStdString(), "WenQuanYi Zen Hei Sharp");
    EXPECT_EQ(korean->userRules, QStringList{mine});
    EXPECT_FALSE(HasRule(plan, "ko", "sans-serif"));
    EXPECT_FALSE(korean->Fixed());
    EXPECT_EQ(Line(*korean).toStdString(),
              "Korean sans-serif: stays WenQuanYi Zen Hei Sharp: your own rule puts it first, and stays as you wrote it: " +
                  mine.toStdString());
    // The rest is fixed as without it.
    EXPECT_TRUE(plan.rules.contains(Rule{"ja", "sans-serif", "Noto Sans CJK JP"}));
}

}  // namespace pf::fontfix
