// Benchmarks of the model, built with the project but not run by ./test:
//   build/bin/varnok_bench
#include "Model.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ParseNumber(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = "  12,5";
        benchmark::DoNotOptimize(varnok::ParseNumber(text));
    }
}
BENCHMARK(BM_ParseNumber);

} // namespace
