// Speed of one conversion run as the output box needs it: parse, convert, format.
#include <benchmark/benchmark.h>

#include <string>

#include "catalogue/catalogue.h"
#include "conversion/format_result.h"
#include "conversion/parse_value.h"
#include "conversion/rules.h"

namespace {

using namespace ambrel;

void BM_ParseConvertFormat(benchmark::State& state) {
    const Catalogue catalogue;
    const int row = FindCategoryByName(catalogue, "Distance").value_or(0);
    // FindUnitByName counts units from 1 and ConvertValue from 0, hence the - 1; an unknown name
    // falls back to 1 - 1 = 0, the first unit.
    const int from = FindUnitByName(catalogue, row, "Miles").value_or(1) - 1;
    const int to = FindUnitByName(catalogue, row, "Kilometers").value_or(1) - 1;
    // A whole number plus a fraction, 2.75; from Miles it gives 2.75 * 1.609344 = 4.425696
    // Kilometers, the value BM_FormatResult starts from.
    const std::string input = "2+3/4";
    for (auto _ : state) {
        const double value = ParseValue(input);
        const double result = ConvertValue(catalogue, row, from, to, value);
        benchmark::DoNotOptimize(FormatResult(result, kAutoFormat, kDefaultPrecision));
    }
}
BENCHMARK(BM_ParseConvertFormat);

void BM_ParseValue(benchmark::State& state) {
    const std::string input = "2+3/4";
    // DoNotOptimize keeps the compiler from dropping a call whose result is otherwise unused.
    for (auto _ : state) benchmark::DoNotOptimize(ParseValue(input));
}
BENCHMARK(BM_ParseValue);

void BM_FormatResult(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(FormatResult(4.425696, format, kDefaultPrecision));
}
BENCHMARK(BM_FormatResult)->Arg(kAutoFormat)->Arg(kScientific)->Arg(kFixed)->Arg(kFraction);

// 1e300 has 301 digits before the decimal point, which makes it the long case for fixed notation.
void BM_FormatFixedHuge(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FormatResult(1e300, kFixed, kDefaultPrecision));
}
BENCHMARK(BM_FormatFixedHuge);

} // namespace
