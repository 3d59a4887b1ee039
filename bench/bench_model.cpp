// Benchmarks of the model, built with the project but not run by ./test:
//   build/bin/varnok_bench
#include "Model.h"
#include "StartedState.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace varnok;

std::unique_ptr<GlobalParameter> StartedConnection() {
    auto g = test::StartedState();
    // Sizes that fit every bolt pattern, so that every run goes through all 24 steps.
    g->StandardSections = kFalse;
    g->b1 = 48;
    g->h1 = 300;
    g->b2 = 48;
    g->h2 = 300;
    g->BoltSizeIndex = 5; // M16, which fits every connector
    return g;
}

struct Case {
    std::int16_t type, variant, count;
    const char* letter;
    bool connectors;
};

// Every connection code x every layout of its type x both fasteners.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (std::int16_t type = 1; type <= 5; ++type)
        for (std::int16_t variant = 1; variant <= 3; ++variant)
            for (const Layout& l : kLayouts)
                if (l.type == type)
                    for (bool connectors : {false, true})
                        cases.push_back({type, variant, static_cast<std::int16_t>(l.bolts == 6 ? 4 : l.bolts - 1),
                                         l.letter == 'b' ? "b" : "a", connectors});
    return cases;
}

void Apply(GlobalParameter& g, const Case& c) {
    g.ConnectionType = c.type;
    g.Alpha = c.type >= 4 ? 90 : 30;
    g.Member1Single = ToFlag(c.variant != 2);
    g.Member1Double = ToFlag(c.variant == 2);
    g.Member2Single = ToFlag(c.variant != 3);
    g.Member2Double = ToFlag(c.variant == 3);
    g.BoltCountIndex = c.count;
    g.ArrangementLetter = c.letter;
    g.UseConnectors = ToFlag(c.connectors);
    g.BoltsOnly = ToFlag(!c.connectors);
}

// One full recalculation, cycling through every code, layout and fastener.
void BM_CalculateConnection(benchmark::State& state) {
    auto g = StartedConnection();
    const std::vector<Case> cases = AllCases();
    std::size_t i = 0;
    std::size_t incomplete = 0;
    for (auto _ : state) {
        Apply(*g, cases[i]);
        const RunResult r = CalculateConnection(*g);
        if (!r.complete()) ++incomplete;
        benchmark::DoNotOptimize(g->Utilisation);
        i = (i + 1) % cases.size();
    }
    state.counters["cases"] = static_cast<double>(cases.size());
    state.counters["incomplete"] = static_cast<double>(incomplete);
}
BENCHMARK(BM_CalculateConnection);

void BM_ParseNumber(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = "  12,5";
        benchmark::DoNotOptimize(ParseNumber(text));
    }
}
BENCHMARK(BM_ParseNumber);

} // namespace
