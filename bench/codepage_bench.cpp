// Text conversions through the code pages: narrow conversion and widening of the sample and of
// 64 KiB texts for 1252, 932 and 949, and UTF-7 decoding of the captions the description stores.
#include <benchmark/benchmark.h>

#include <string>

#include "Statistics.h"
#include "system/CodePage.h"

namespace {

const WideString kSample = u"한글 English 漢字 あずまんが";
const std::string kSampleUtf7 = "+1VyuAA English +byJbVw +MEIwWjB+MJMwTA";
constexpr std::size_t kLongBytes = 64 * 1024;

// Whole copies of `unit` until the text holds at least kLongBytes (counting its code units' bytes).
template <class S>
S Repeated(const S& unit) {
    S text;
    while (text.size() * sizeof(typename S::value_type) < kLongBytes) text += unit;
    return text;
}

// Range 0: code page; range 1: 0 for the sample, 1 for the long text.
WideString WideInput(const benchmark::State& state) { return state.range(1) ? Repeated(kSample) : kSample; }

void CodePagesAndLengths(benchmark::internal::Benchmark* b) {
    b->ArgNames({"cp", "long"});
    for (int codePage : {1252, 932, 949}) {
        for (int isLong : {0, 1}) b->Args({codePage, isLong});
    }
    WithStatistics(b);
}

void BM_Narrow(benchmark::State& state) {
    const int codePage = static_cast<int>(state.range(0));
    const WideString text = WideInput(state);
    for (auto _ : state) benchmark::DoNotOptimize(pf::Narrow(text, codePage));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size() * sizeof(char16_t)));
}
BENCHMARK(BM_Narrow)->Apply(CodePagesAndLengths);

// The input is the code page's own narrow form of the text (for 1252 mostly '?').
void BM_Widen(benchmark::State& state) {
    const int codePage = static_cast<int>(state.range(0));
    const AnsiString text = pf::Narrow(WideInput(state), codePage);
    for (auto _ : state) benchmark::DoNotOptimize(pf::Widen(text, codePage));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.Length()));
}
BENCHMARK(BM_Widen)->Apply(CodePagesAndLengths);

// Range 0: 0 for the sample's caption, 1 for 64 KiB of it.
void BM_DecodeUtf7(benchmark::State& state) {
    const std::string text = state.range(0) ? Repeated(kSampleUtf7 + " ") : kSampleUtf7;
    for (auto _ : state) benchmark::DoNotOptimize(pf::DecodeUtf7(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeUtf7)->ArgName("long")->Arg(0)->Arg(1)->Apply(WithStatistics);

}  // namespace

BENCHMARK_MAIN();
