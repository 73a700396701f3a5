// The system's software catalogue as the report reads it: the tests' own (tests/data/catalogue, a
// system's tree with a DEP-11 YAML file and a collection XML file), and trees made here with
// files compressed, linked as Debian links them, and damaged; and what no installed face covers
// on the tests' font setups, with the packages the catalogue names for it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <string>

#include "fonts/Catalogue.h"
#include "fonts/Configuration.h"
#include "fonts/Coverage.h"
#include "fonts/SystemRoot.h"

namespace pf::fonts {

void PrintTo(const CatalogueProblem& p, std::ostream* os) { *os << p.file.toStdString() << ": " << p.reason.toStdString(); }
void PrintTo(const Uncovered& u, std::ostream* os) {
    *os << (u.language.isEmpty() ? u.script.toStdString() + " script" : u.language.toStdString()) << ": "
        << u.packages.join(' ').toStdString();
}

namespace {

const QString kCatalogue = QStringLiteral(PF_TEST_CATALOGUE);
const QString kYaml = kCatalogue + "/var/lib/swcatalog/yaml/fixture-main.yml";

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Bytes compressed as gzip writes them.
QByteArray Gzipped(const QByteArray& bytes) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray out(qsizetype(deflateBound(&z, uLong(bytes.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

void Link(const QString& target, const QString& link) {
    QDir().mkpath(QFileInfo(link).absolutePath());
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0) << link.toStdString();
}

// A component of the catalogue's fonts by its package and languages, in DEP-11 YAML.
QByteArray Font(const char* package, std::initializer_list<const char*> languages) {
    QByteArray yaml = QByteArray("---\nType: font\nID: ") + package + "\nPackage: " + package + "\nLanguages:\n";
    for (const char* language : languages) yaml += QByteArray("- locale: ") + language + "\n  percentage: 100\n";
    return yaml;
}

TEST(Catalogue, FontComponentsOfYamlAndXmlByLanguage) {
    const QStringList files = CatalogueFiles(kCatalogue);
    EXPECT_EQ(files, (QStringList{kCatalogue + "/usr/share/swcatalog/xml/fixture.xml", kYaml}));
    const FontCatalogue catalogue(files);
    EXPECT_EQ(catalogue.Problems(), QList<CatalogueProblem>());
    const struct {
        const char* language;
        QStringList packages;
    } cases[] = {
        {"th", {"fonts-thai-tlwg"}},                // not the applications in Thai of either file
        {"ko", {"fonts-nanum", "fonts-noto-cjk"}},  // one of each file
        {"zh-tw", {"fonts-noto-cjk"}},
        {"zh-hk", {}},  // zh_TW is Taiwan's
        {"ti", {"fonts-tigrigna"}},
        {"ti-et", {}},  // ti_ER is Eritrea's
        {"en", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(catalogue.PackagesFor(c.language), c.packages) << c.language;
}

// A catalogue's languages in the forms locales and tags take, against fontconfig's languages.
TEST(Catalogue, LanguagesCoverTheirTerritoriesAndNoOthers) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    Write(root.path() + "/var/lib/swcatalog/yaml/forms.yml",
          Font("pkg-zh", {"zh"}) + Font("pkg-th", {"th_TH.UTF-8"}) + Font("pkg-ca", {"ca@valencia"}) +
              Font("pkg-pt-br", {"pt_BR"}) + Font("pkg-sr", {"sr-Latn"}) +
              // no package a user could install: not named
              Font("\"fonts-th\\e[31mai\"", {"th"}) + Font("Fonts-Thai", {"th"}) + Font("\"fonts thai\"", {"th"}));
    const FontCatalogue catalogue(CatalogueFiles(root.path()));
    EXPECT_EQ(catalogue.Problems(), QList<CatalogueProblem>());
    const struct {
        const char* language;
        QStringList packages;
    } cases[] = {
        {"zh-tw", {"pkg-zh"}}, {"zh-cn", {"pkg-zh"}}, {"th", {"pkg-th"}},  {"ca", {"pkg-ca"}},
        {"pt", {"pkg-pt-br"}}, {"pt-pt", {}},         {"sr", {"pkg-sr"}},  {"tr", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(catalogue.PackagesFor(c.language), c.packages) << c.language;
}

// Debian's layout: apt keeps the YAML compressed beside its lists, and the catalogue's
// directories link to it, each its own way. Followed within the tree, the file is read once.
TEST(Catalogue, LinkedFilesAreFollowedWithinTheTreeAndReadOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    const QString list = "/var/lib/apt/lists/example.org_dists_main_dep11_Components-amd64.yml.gz";
    Write(root + list, Gzipped(Contents(kYaml)));
    Link(list, root + "/var/lib/swcatalog/yaml/main.yml.gz");
    // ".." beyond the root stays at it, as under the system itself.
    Link("../../../../../../../../var/lib/swcatalog/yaml/main.yml.gz", root + "/var/lib/app-info/yaml/main.yml.gz");
    const QStringList files = CatalogueFiles(root);
    EXPECT_EQ(files, QStringList{root + list});
    const FontCatalogue catalogue(files);
    EXPECT_EQ(catalogue.Problems(), QList<CatalogueProblem>());
    EXPECT_EQ(catalogue.PackagesFor("th"), QStringList{"fonts-thai-tlwg"});
}

TEST(SystemRoot, ThisSystemUnlessTheEnvironmentNamesAnother) {
    const QByteArray was = qgetenv("PF_SYSTEM_ROOT");
    const struct {
        const char* value;  // null: unset
        QString root;
    } cases[] = {{nullptr, "/"}, {"", "/"}, {"/srv/image/", "/srv/image"}, {"image", QDir::currentPath() + "/image"}};
    for (const auto& c : cases) {
        if (c.value)
            qputenv("PF_SYSTEM_ROOT", c.value);
        else
            qunsetenv("PF_SYSTEM_ROOT");
        EXPECT_EQ(SystemRoot(), c.root) << (c.value ? c.value : "(unset)");
    }
    qputenv("PF_SYSTEM_ROOT", was);
    EXPECT_EQ(InRoot("/", "/var/lib/../lib/swcatalog"), "/var/lib/swcatalog");
}

// Each damaged file, and what is no regular file, is named with what is wrong and where, and left
// out; the rest is read.
TEST(Catalogue, DamagedFilesAreNamedAndLeftOut) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString yaml = dir.path() + "/var/lib/swcatalog/yaml/";
    const QString xml = dir.path() + "/usr/share/swcatalog/xml/";
    const QByteArray fixture = Contents(kYaml);
    const QByteArray gzipped = Gzipped(fixture);
    Write(yaml + "a-good.yml.gz", gzipped);
    Write(yaml + "cut.yml.gz", gzipped.left(gzipped.size() / 2));
    Write(yaml + "not-gzip.yml.gz", "\x1f\x8b\x08\x00 not what gzip writes after its magic number");
    Write(yaml + "unclosed.yml", Font("fonts-a", {"ko"}) + "---\nType: font\nPackage: fonts-b\nLanguages: [{locale: ko}\n");
    // nested as no component is, which libyaml would take minutes over at this depth times a thousand
    Write(yaml + "nested.yml", "---\nType: font\nPackage: fonts-d\nLanguages: " + QByteArray(200, '[') + QByteArray(200, ']') + "\n");
    Link("/var/lib/apt/lists/gone.yml", yaml + "gone.yml");
    ASSERT_EQ(::mkfifo(QFile::encodeName(yaml + "fifo.yml").constData(), 0600), 0);  // never opened to wait on
    Write(xml + "unclosed.xml", "<components>\n  <component type=\"font\"><pkgname>fonts-c</pkgname>\n</components>\n");
    const FontCatalogue catalogue(CatalogueFiles(dir.path()));
    const QList<CatalogueProblem> problems = catalogue.Problems();
    ASSERT_EQ(problems.size(), 7) << testing::PrintToString(problems);
    EXPECT_EQ(problems[0].file, xml + "unclosed.xml");
    EXPECT_TRUE(problems[0].reason.startsWith("line 3: ")) << problems[0].reason.toStdString();
    EXPECT_EQ(problems[1], (CatalogueProblem{yaml + "cut.yml.gz", "damaged gzip data: unexpected end of file"}));
    EXPECT_EQ(problems[2], (CatalogueProblem{yaml + "fifo.yml", "not a regular file"}));
    EXPECT_EQ(problems[3], (CatalogueProblem{dir.path() + "/var/lib/apt/lists/gone.yml", "cannot open: No such file or directory"}));
    EXPECT_EQ(problems[4], (CatalogueProblem{yaml + "nested.yml", "line 4: collections nested deeper than 64"}));
    EXPECT_TRUE(problems[5].file == yaml + "not-gzip.yml.gz" && problems[5].reason.startsWith("damaged gzip data: "))
        << testing::PrintToString(problems[5]);
    // Where libyaml finds the sequence unclosed: the end, after the file's last line break.
    EXPECT_EQ(problems[6], (CatalogueProblem{yaml + "unclosed.yml", "line 12: did not find expected ',' or ']' while parsing a flow sequence"}));
    // The good file's components, and none of a damaged one's, not even those before the damage.
    EXPECT_EQ(catalogue.PackagesFor("th"), QStringList{"fonts-thai-tlwg"});
    EXPECT_EQ(catalogue.PackagesFor("ko"), QStringList{"fonts-noto-cjk"});
}

// Whether a face of a font setup supports a language, as fc-list :lang= lists them.
TEST(Coverage, FacesSupportLanguagesAsFontconfigJudgesThem) {
    const auto setup = [](const char* name) {
        return LoadConfigurationFrom("<?xml version=\"1.0\"?>\n<fontconfig><include>" PF_TEST_FONTS_DIR "/" + std::string(name) +
                                     ".conf</include></fontconfig>\n");
    };
    const Owned<FcConfig> latin = setup("latin"), plain = setup("plain");
    ASSERT_TRUE(latin && plain);
    const struct {
        FcConfig* faces;
        const char* language;
        bool supported;
    } cases[] = {
        {latin.get(), "en", true}, {latin.get(), "ar", true},  // DejaVu Sans has Arabic
        {latin.get(), "th", false}, {latin.get(), "ja", false}, {plain.get(), "ja", true}, {plain.get(), "zh-tw", true},
        {plain.get(), "am", false},
        {latin.get(), "qaa", true},  // no orthography: nothing to judge by
    };
    for (const auto& c : cases) EXPECT_EQ(FaceSupports(c.faces, c.language), c.supported) << c.language;
}

// What a language no face supports and the characters no font has leave uncovered, with the
// tests' catalogue's packages for it.
TEST(Coverage, LanguagesAndScriptsNoFaceCoversWithTheirPackages) {
    const auto text = [](const char16_t* s) {
        QList<char32_t> characters;
        for (const uint c : QString::fromUtf16(s).toUcs4()) characters << char32_t(c);
        return characters;
    };
    const QStringList cjk{"fonts-noto-cjk"}, korean{"fonts-nanum", "fonts-noto-cjk"}, thai{"fonts-thai-tlwg"};
    const struct {
        const char* language;
        bool supported;
        QList<char32_t> missing;
        QList<Uncovered> uncovered;
    } cases[] = {
        // The locale's language says it for its own script.
        {"th", false, text(u"สวัสดี"), {{"th", {}, thai}}},
        {"th", false, {}, {{"th", {}, thai}}},
        {"en", true, text(u"สวัสดี"), {{{}, "Thai", thai}}},
        {"en", true, text(u"한글漢字あ"), {{{}, "Hangul", korean}, {{}, "Han", cjk}, {{}, "Hiragana", cjk}}},
        {"ja", false, text(u"한漢あ"), {{"ja", {}, cjk}, {{}, "Hangul", korean}}},
        // A language with faces, whose characters all have one; characters no orthography holds.
        {"ja", true, {}, {}},
        {"en", true, text(u"😀"), {}},
        // A language the catalogue names no package for: its script by another language's.
        {"am", false, text(u"ሰላም"), {{{}, "Ethiopic", {"fonts-tigrigna"}}}},
        {"am", false, {}, {}},
    };
    for (const auto& c : cases) {
        CoveringPackages covering(kCatalogue);
        EXPECT_EQ(covering.Of(c.language, c.supported, c.missing), c.uncovered) << c.language << " " << testing::PrintToString(c.missing);
        EXPECT_EQ(covering.Problems(), QList<CatalogueProblem>());
    }
    // Without a catalogue, nothing.
    QTemporaryDir empty;
    EXPECT_EQ(CoveringPackages(empty.path()).Of("th", false, text(u"สวัสดี")), QList<Uncovered>());
}

}  // namespace
}  // namespace pf::fonts
