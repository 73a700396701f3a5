#pragma once
// Repetitions reported as mean, median, standard deviation, coefficient of variation, minimum
// and maximum only: the machine is shared, so single runs are noisy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

inline void WithStatistics(benchmark::internal::Benchmark* b) {
    b->Repetitions(10)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}
