// Reading the software catalogue (fonts/Catalogue.h) of a desktop's size: a DEP-11 YAML file,
// gzip-compressed as apt keeps it, of 40,000 components (Debian's main archive has some tens of
// thousands), 400 of them fonts covering 100 languages each, the rest applications of some 900 bytes
// each with ten translations. Read as the report reads it, where one document in a hundred
// names a font without being one (a font viewer, an editor's font settings); and where every
// document does, so that each is parsed: what skipping the others saves. And what a report pays
// where such a catalogue is present but nothing is uncovered.
//
//   catalogue_bench [benchmark options]
//   catalogue_bench --tree DIR [EVERY]   writes the tree (DIR/var/lib/swcatalog/yaml/...) and
//                                        exits; EVERY 1: every application names a font
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Statistics.h"
#include "fonts/Catalogue.h"
#include "fonts/Configuration.h"
#include "fonts/Coverage.h"

namespace {

constexpr int kComponents = 40000, kFonts = 400;

std::string Catalogue(bool everyNamesAFont) {
    static const char* const kLanguages[] = {"de", "fr", "es", "it", "ja", "ko", "pt_BR", "ru", "zh_CN", "zh_TW"};
    std::string yaml = "---\nFile: DEP-11\nVersion: '0.16'\nOrigin: bench-main\n";
    for (int n = 0; n < kComponents; ++n) {
        const std::string id = std::to_string(n);
        if (n % (kComponents / kFonts) == 0) {
            yaml += "---\nType: font\nID: fonts-bench-" + id + "\nPackage: fonts-bench-" + id +
                    "\nName:\n  C: Bench Sans " + id + "\nSummary:\n  C: A face of many languages\nLanguages:\n";
            for (int l = 0; l < 100; ++l) yaml += "- locale: l" + std::to_string(l) + "\n  percentage: 100\n";
            continue;
        }
        yaml += "---\nType: desktop-application\nID: org.example.App" + id + ".desktop\nPackage: app-" + id + "\nName:\n  C: App " + id + "\n";
        for (const char* language : kLanguages) yaml += std::string("  ") + language + ": App " + id + " (" + language + ")\n";
        yaml += "Summary:\n  C: Does the work of number " + id + "\n";
        for (const char* language : kLanguages) yaml += std::string("  ") + language + ": Does it in " + language + "\n";
        const bool font = everyNamesAFont || n % 100 == 1;
        yaml += "Description:\n  C: >-\n    <p>A program that does its work well, with a window of its own, settings "
                "kept between runs, and help in every language it speaks; " +
                std::string(font ? "its text in the font you choose" : "its text in the desktop's face") +
                ".</p>\nCategories:\n- Utility\nIcon:\n  cached:\n  - name: app-" + id +
                ".png\n    width: 64\n    height: 64\nLanguages:\n- locale: de\n  percentage: 98\n";
    }
    return yaml;
}

void WriteGzipped(const QString& path, const std::string& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    gzFile file = gzopen(QFile::encodeName(path).constData(), "wb6");
    gzwrite(file, bytes.data(), unsigned(bytes.size()));
    gzclose(file);
}

// The tree of a system with the catalogue; its file.
QString Tree(const QString& root, const std::string& yaml) {
    const QString file = root + "/var/lib/swcatalog/yaml/bench-main_Components-amd64.yml.gz";
    WriteGzipped(file, yaml);
    return file;
}

// Range 0: every document names a font (1) or one in a hundred (0).
void BM_ReadCatalogue(benchmark::State& state) {
    QTemporaryDir root;
    const std::string yaml = Catalogue(state.range(0) != 0);
    const QString file = Tree(root.path(), yaml);
    for (auto _ : state) {
        const pf::fonts::FontCatalogue catalogue({file});
        if (catalogue.PackagesFor("l7").size() != kFonts || !catalogue.Problems().isEmpty()) state.SkipWithError("misread");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(yaml.size()));
}
BENCHMARK(BM_ReadCatalogue)->ArgName("every")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(WithStatistics);

// What every report pays where a catalogue is present: its files listed, none read.
void BM_ListCatalogue(benchmark::State& state) {
    QTemporaryDir root;
    Tree(root.path(), Catalogue(false));
    for (auto _ : state) benchmark::DoNotOptimize(pf::fonts::CatalogueFiles(root.path()));
}
BENCHMARK(BM_ListCatalogue)->Unit(benchmark::kMicrosecond)->Apply(WithStatistics);

// What a report pays for a locale whose language and text have faces, where a catalogue is
// present: its files listed, none read.
void BM_NothingUncovered(benchmark::State& state) {
    QTemporaryDir root;
    Tree(root.path(), Catalogue(false));
    for (auto _ : state) benchmark::DoNotOptimize(pf::fonts::CoveringPackages(root.path()).Of("ja", true, {}));
}
BENCHMARK(BM_NothingUncovered)->Unit(benchmark::kMicrosecond)->Apply(WithStatistics);

// Whether a face supports the locale's language, asked in the window's process with the
// desktop's choices, where the configuration is loaded (FONTCONFIG_FILE passes through).
void BM_FaceSupports(benchmark::State& state) {
    const pf::fonts::Owned<FcConfig> config = pf::fonts::LoadConfiguration();
    for (auto _ : state) benchmark::DoNotOptimize(pf::fonts::FaceSupports(config.get(), "ja"));
}
BENCHMARK(BM_FaceSupports)->Unit(benchmark::kMicrosecond)->Apply(WithStatistics);

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--tree") == 0) {
        std::printf("%s\n", qPrintable(Tree(QString::fromLocal8Bit(argv[2]), Catalogue(argc > 3 && std::strcmp(argv[3], "1") == 0))));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
