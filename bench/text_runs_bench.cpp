// Other programs' runs of a text (fonts/TextRuns.h): one text's runs in sans-serif under ja_JP
// (Pango's layout of it on the font map, cleared of earlier texts, and the program's names for
// each run's face) for the sample and for texts of 10, 100 and 1,000 characters cut from copies
// of it; and the first text of a process, which also loads the configuration and makes the font
// map. FONTCONFIG_FILE chooses the fonts, as for the program. And what the runs add to a
// locale's report: the text's runs in each generic family under the locale and under none, the
// lines that say them and their JSON, for the sample and texts of 10, 100 and 256 characters
// (the bound of a user's text).
#include <benchmark/benchmark.h>

#include <QJsonObject>
#include <QString>

#include "Statistics.h"
#include "fonts/Choice.h"
#include "fonts/TextRuns.h"
#include "report/Report.h"
#include "report/ReportJson.h"

namespace {

const QString kSample = QStringLiteral("한글 English 漢字 あずまんが");

// A text of length characters cut from copies of the sample (its 20 give the sample itself).
QString Cut(qsizetype length) {
    QString text;
    while (text.size() < length) text += kSample;
    text.truncate(length);
    return text;
}

// Range 0: the characters of the text.
void BM_TextRuns(benchmark::State& state) {
    const auto length = qsizetype(state.range(0));
    const QString text = Cut(length);
    const pf::fonts::TextRuns runs;
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<pf::fonts::TextRun> these =
            runs.Of(text, QStringLiteral("ja_JP.UTF-8"), QStringLiteral("sans-serif"));
        found = these.size();
        benchmark::DoNotOptimize(these.data());
    }
    state.counters["runs"] = double(found);
    state.counters["per_character"] =
        benchmark::Counter(double(length), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TextRuns)->ArgName("chars")->Arg(20)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)
    ->Apply(WithStatistics);

// What a locale's report adds for the runs of a text of range 0's characters: in each generic
// family, its runs under ja_JP and under no locale (in the report, worked out in a process of
// the C locale: as much work), said as lines and as JSON.
void BM_ReportRuns(benchmark::State& state) {
    const auto length = qsizetype(state.range(0));
    const QString text = Cut(length);
    const pf::fonts::TextRuns runs;
    for (auto _ : state) {
        qsizetype said = 0;
        for (const char* generic : pf::fonts::kGenerics) {
            const pf::report::ProgramRuns these{QLatin1String(generic), runs.Of(text, QStringLiteral("ja_JP.UTF-8"), QLatin1String(generic)),
                                                runs.Of(text, QString(), QLatin1String(generic))};
            said += pf::report::Lines(these, pf::l10n::Catalogue::English()).size() + pf::report::Json(these).size();
        }
        benchmark::DoNotOptimize(said);
    }
    state.counters["per_character"] =
        benchmark::Counter(double(length), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReportRuns)->ArgName("chars")->Arg(20)->Arg(10)->Arg(100)->Arg(256)->Unit(benchmark::kMicrosecond)
    ->Apply(WithStatistics);

// The first text of a report's process: the system's configuration loaded, the font map made on
// it and the sample laid out. Each iteration's map is kept to the end of the process, as the
// program keeps its one, so the iterations are few.
void BM_TextRunsFirst(benchmark::State& state) {
    for (auto _ : state) {
        const pf::fonts::TextRuns runs;
        benchmark::DoNotOptimize(runs.Of(kSample, QStringLiteral("ja_JP.UTF-8"), QStringLiteral("sans-serif")).data());
    }
}
BENCHMARK(BM_TextRunsFirst)->Iterations(10)->Unit(benchmark::kMicrosecond)->Apply(WithStatistics);

}  // namespace

BENCHMARK_MAIN();
