// The ranked unit search over every unit of every built-in category, as the Find Unit window
// runs it at each keystroke and ambrel-convert --search once: at most 100 µs for a text of
// one to five characters.
#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/unit_matcher.h"

namespace {

using ambrel::Catalogue;
using ambrel::UnitSearch;

std::vector<int> EveryBuiltInRow() {
    std::vector<int> rows(ambrel::kBuiltInCategories);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

void BM_RankedSearch(benchmark::State& state, const char* text) {
    const auto catalogue = std::make_unique<Catalogue>();
    const UnitSearch search(*catalogue, EveryBuiltInRow());
    std::size_t found = 0;
    for (auto _ : state) {
        const auto hits = search.Find(text);
        found = hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(found);
}
// The texts reach from one that nearly every name contains to one that none does.
BENCHMARK_CAPTURE(BM_RankedSearch, 1_char, "e")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RankedSearch, 2_chars, "mi")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RankedSearch, 3_chars, "met")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RankedSearch, 4_chars, "pfer")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RankedSearch, 5_chars, "hour ")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RankedSearch, 5_chars_none, "zzzzz")->Unit(benchmark::kMicrosecond);

// Building the search, once each time the Find Unit window opens.
void BM_BuildSearch(benchmark::State& state) {
    const auto catalogue = std::make_unique<Catalogue>();
    const std::vector<int> rows = EveryBuiltInRow();
    for (auto _ : state) {
        const UnitSearch search(*catalogue, rows);
        benchmark::DoNotOptimize(&search);
    }
}
BENCHMARK(BM_BuildSearch)->Unit(benchmark::kMicrosecond);

} // namespace
