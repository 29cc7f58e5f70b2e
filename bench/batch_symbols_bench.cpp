// ambrel-convert --batch in-process, with units written as full names and as symbols or
// singular forms: the two throughputs must stay within 10 % of each other.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>

#include "catalogue/catalogue.h"
#include "cli/batch.h"

namespace {

struct Sample {
    const char* names;   // CATEGORY<TAB>FROM<TAB>TO with full names
    const char* symbols; // the same conversion with symbols and singular forms
};

// Windows-1252 names arrive as UTF-8, as on a command line.
// clang-format off
constexpr std::array<Sample, 10> kSamples = {{
    {"Distance\tMiles\tKilometers", "Distance\tmi\tkm"},
    {"Temperature\tCelsius\tFahrenheit", "Temperature\t\xC2\xB0" "C\t\xC2\xB0" "F"},
    {"Mass\tGrams\tKilograms", "Mass\tg\tkg"},
    {"Acceleration\tCentimeters/sec\xC2\xB2 \tFeet/sec\xC2\xB2", "Acceleration\tcm/s\xC2\xB2\tft/s\xC2\xB2"},
    {"Power\tPferdest\xC3\xA4rke (ps)\tBTU/hour (international)", "Power\tPS\tBTU/h"},
    {"Time\tDays\tCenturies", "Time\td\tcentury"},
    {"Data\tKilobytes\tbits", "Data\tKB\tb"},
    {"Volume\tCentimeters\xC2\xB3\tBarrel (oil)", "Volume\tcm\xC2\xB3\tbbl"},
    {"Energy\tJoules\tKilojoule", "Energy\tJ\tkJ"},
    {"Pressure\tPascals\tBars", "Pressure\tPa\tbar"},
}};
// clang-format on

// Lines in the mix of value forms bench/batch_throughput.sh uses.
std::string Lines(bool symbols, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const Sample& sample = kSamples[static_cast<std::size_t>(i) % kSamples.size()];
        text += symbols ? sample.symbols : sample.names;
        text += '\t';
        switch (i % 4) {
        case 0:
            text.append(std::to_string(i % 9973)).append(".").append(std::to_string(i % 97));
            break;
        case 1:
            text.append(std::to_string(i % 13)).append("+").append(std::to_string(i % 7)).append("/8");
            break;
        case 2:
            text.append(std::to_string(i % 50)).append("e-").append(std::to_string(i % 9));
            break;
        default:
            text.append("-").append(std::to_string(i % 1000)).append("/3");
            break;
        }
        text += '\n';
    }
    return text;
}

void BM_Batch(benchmark::State& state, bool symbols) {
    constexpr int kLines = 100000;
    const auto catalogue = std::make_unique<ambrel::Catalogue>();
    const std::string input = Lines(symbols, kLines);
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out, err;
        if (ambrel::cli::RunBatch(*catalogue, {}, false, in, out, err) != 0) state.SkipWithError("a line failed");
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK_CAPTURE(BM_Batch, full_names, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Batch, symbols, true)->Unit(benchmark::kMillisecond);

} // namespace
