// Building forms from descriptions with the headless backend (no windows):
// - the program's own form, TForm1 from its embedded description, labelling included;
// - generated descriptions of 10 to 10,000 buttons loaded onto a plain form, timed per
//   component, split into loading (stream reading, creation, properties) and freeing.
#include <benchmark/benchmark.h>

#include <time.h>

#include <string>
#include <vector>

#include "Statistics.h"
#include "Unit1.h"
#include "classes/FormBuilder.h"
#include "system/CodePage.h"

namespace {

// TApplication::CreateForm(Form1) and delete, per ANSI code page (the labelling narrows and
// widens through it).
void BM_Form1(benchmark::State& state) {
    pf::SetAnsiCodePage(static_cast<int>(state.range(0)));
    TApplication app(nullptr);
    Application = &app;
    for (auto _ : state) {
        TForm1* form = nullptr;
        app.CreateForm(form);
        benchmark::DoNotOptimize(form);
        delete form;
    }
    Application = nullptr;
    pf::SetAnsiCodePage(std::nullopt);
}
BENCHMARK(BM_Form1)->Arg(1252)->Arg(932)->Arg(949)->Unit(benchmark::kMicrosecond)->Apply(WithStatistics);

// Value helpers for building descriptions in code.
pf::FormProperty Int(std::string name, std::int64_t value) {
    return {std::move(name), 0, {pf::SmallestIntegerType(value), 0, value}};
}
pf::FormProperty Text(std::string name, pf::ValueType type, std::string value) {
    return {std::move(name), 0, {type, 0, std::move(value)}};
}
pf::FormProperty Bool(std::string name, bool value) {
    return {std::move(name), 0, {value ? pf::ValueType::True : pf::ValueType::False, 0, {}}};
}

pf::FormNode Node(std::string className, std::string name) {
    pf::FormNode node;
    node.className = std::move(className);
    node.name = std::move(name);
    return node;
}

// A form with `count` buttons in a column, taking turns like the program's own: a standard
// button with a narrow caption, then a Unicode button with its own font and a UTF-7 caption;
// a main menu the form refers to by name comes last.
pf::FormNode GeneratedForm(int count) {
    using pf::ValueType;
    pf::FormNode form = Node("TForm", "Generated");
    form.properties = {Int("Left", 10), Int("Top", 10), Int("Width", 475), Int("Height", 293),
                       Text("Caption", ValueType::String, "Generated"), Int("Font.Height", -12),
                       Text("Font.Name", ValueType::String, "Tahoma"), Text("Menu", ValueType::Ident, "MainMenu1")};
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i + 1);
        pf::FormNode button = Node(i % 2 ? "TTntButton" : "TButton", "Button" + number);
        button.properties = {Int("Left", 8), Int("Top", 8 + 32 * i), Int("Width", 361), Int("Height", 25),
                             Text("Caption", ValueType::String, "Button " + number), Int("TabOrder", i)};
        if (i % 2) {
            button.properties.push_back(Text("Font.Name", ValueType::String, "Arial"));
            button.properties.push_back(Bool("ParentFont", false));
            button.properties.push_back(
                Text("Caption_UTF7", ValueType::String, "+1VyuAA English +byJbVw +MEIwWjB+MJMwTA"));
        }
        form.children.push_back(std::move(button));
    }
    form.children.push_back(Node("TTntMainMenu", "MainMenu1"));
    return form;
}

// The CPU time of the calling thread: on a shared machine, wall time also counts the time other
// processes hold the CPU.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Each iteration creates a plain form, loads the stream onto it and frees it; the benchmark's
// time is the thread CPU time of one phase.
enum class Phase { Load, Free };

template <Phase phase>
void BM_Generated(benchmark::State& state) {
    pf::SetAnsiCodePage(1252);
    const int count = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> stream = pf::WriteFormStream(GeneratedForm(count));
    TApplication app(nullptr);
    for (auto _ : state) {
        const double start = ThreadSeconds();
        TForm* form = pf::New<TForm>(&app, 0);
        pf::LoadDescription(*form, stream);
        const double loaded = ThreadSeconds();
        delete form;
        const double freed = ThreadSeconds();
        state.SetIterationTime(phase == Phase::Load ? loaded - start : freed - loaded);
    }
    state.SetComplexityN(count);
    state.counters["per_component"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["stream_bytes"] = static_cast<double>(stream.size());
    pf::SetAnsiCodePage(std::nullopt);
}
void ButtonCounts(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(10)->Range(10, 10000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}
BENCHMARK(BM_Generated<Phase::Load>)->Name("BM_GeneratedLoad")->Apply(ButtonCounts);
BENCHMARK(BM_Generated<Phase::Free>)->Name("BM_GeneratedFree")->Apply(ButtonCounts);

}  // namespace

BENCHMARK_MAIN();
