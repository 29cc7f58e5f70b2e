// The Linux program's start, from the process start to its window mapped on the X server,
// against a minimal Qt dialog; the ratio of the two is the figure to watch. Once with no
// settings file, once over a file a user has used for a while. Needs an X server with a window
// manager: bench/linux_startup.sh starts one and runs this program. AMBREL_CONVERTER names
// another build's program to measure instead of this build's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/start_to_window.h"
#include "tests/support/realistic_settings.h"
#include "tests/support/temp_folder.h"

namespace ambrel {
namespace {

constexpr char kTitle[] = "Ambrel Unit Converter";

std::string Converter() {
    const char* other = std::getenv("AMBREL_CONVERTER");
    return other ? other : AMBREL_BUILT_CONVERTER;
}

void BM_MinimalQtDialogStartToWindow(benchmark::State& state) {
    bench::StartToWindow(state, {AMBREL_MINIMAL_QT_DIALOG}, "Minimal dialog");
}

void BM_UnitConverterStartToWindow(benchmark::State& state) {
    const test_support::TempFolder settings;
    bench::StartToWindow(state, {Converter()}, kTitle, "XDG_CONFIG_HOME", settings.path().string());
}

void BM_UnitConverterStartToWindowOverUsedSettings(benchmark::State& state) {
    const test_support::TempFolder settings;
    test_support::WriteBytes(settings / "UnitConverter.INI", test_support::RealisticSettings());
    bench::WaitUntilSettled(settings / "UnitConverter.INI");
    bench::StartToWindow(state, {Converter()}, kTitle, "XDG_CONFIG_HOME", settings.path().string());
}

BENCHMARK(BM_MinimalQtDialogStartToWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitConverterStartToWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitConverterStartToWindowOverUsedSettings)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ambrel
