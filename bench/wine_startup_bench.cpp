// The Windows program's start under Wine, from the process start to its window mapped on the X
// server, against a minimal Win32 dialog built with the same toolchain; the ratio of the two is
// the figure to watch. Once with no settings file, once over a file a user has used for a while
// (the program copied into a folder of its own with the file beside it, as a portable copy
// keeps it). Needs an X server with a window manager, a warmed-up Wine prefix and the Windows
// build: bench/wine_startup.sh sets all three up and runs this program. Over the used file
// also in German, in Japanese and in Arabic, chosen by the file's Language (a user who picked a language
// in Preferences has a file), the program reading the catalogue built into it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/start_to_window.h"
#include "tests/support/realistic_settings.h"
#include "tests/support/temp_folder.h"

namespace ambrel {
namespace {

namespace fs = std::filesystem;

bool HasWine(benchmark::State& state) {
    if (std::getenv("AMBREL_WINE") && std::getenv("AMBREL_WINDOWS_BUILD")) return true;
    state.SkipWithError("needs AMBREL_WINE, AMBREL_WINDOWS_BUILD and DISPLAY (bench/wine_startup.sh)");
    return false;
}

void UnderWine(benchmark::State& state, const fs::path& program, const std::string& title) {
    bench::StartToWindow(state, {std::getenv("AMBREL_WINE"), program.string()}, title);
}

fs::path Built(const char* program) { return fs::path(std::getenv("AMBREL_WINDOWS_BUILD")) / program; }

void BM_MinimalDialogStartToWindow(benchmark::State& state) {
    if (HasWine(state)) UnderWine(state, Built("minimal_dialog.exe"), "Minimal dialog");
}
void BM_UnitConverterStartToWindow(benchmark::State& state) {
    if (HasWine(state)) UnderWine(state, Built("UnitConverter.exe"), "Ambrel Unit Converter");
}
// The program copied into a folder of its own with a used file beside it, as a portable copy
// keeps it; `language` ("de") chosen in it, or English.
void OverUsedSettings(benchmark::State& state, const std::string& language) {
    if (!HasWine(state)) return;
    const test_support::TempFolder folder;
    fs::copy_file(Built("UnitConverter.exe"), folder / "UnitConverter.exe");
    std::string settings = test_support::RealisticSettings();
    if (!language.empty()) settings.insert(settings.find("\r\n") + 2, "Language=" + language + "\r\n");
    // Not left to settle: Wine left idle for some seconds starts every program about a second
    // slower for a while, and under it the program opens the file to check its stamp anyway.
    test_support::WriteBytes(folder / "UnitConverter.INI", settings);
    UnderWine(state, folder / "UnitConverter.exe", "Ambrel Unit Converter");
}
void BM_UnitConverterStartToWindowOverUsedSettings(benchmark::State& state) { OverUsedSettings(state, {}); }
void BM_UnitConverterStartToWindowOverUsedSettingsTranslated(benchmark::State& state, const char* language) {
    OverUsedSettings(state, language);
}

// Twenty repetitions of two starts each; bench/wine_startup.sh shuffles the repetitions of all
// the starts among each other, so that a busy moment of the shared machine falls on all of them
// alike, and compares their medians.
void Repeated(benchmark::internal::Benchmark* bench) {
    bench->UseManualTime()->Iterations(2)->Repetitions(20)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_MinimalDialogStartToWindow)->Apply(Repeated);
BENCHMARK(BM_UnitConverterStartToWindow)->Apply(Repeated);
BENCHMARK(BM_UnitConverterStartToWindowOverUsedSettings)->Apply(Repeated);
BENCHMARK_CAPTURE(BM_UnitConverterStartToWindowOverUsedSettingsTranslated, German, "de")->Apply(Repeated);
BENCHMARK_CAPTURE(BM_UnitConverterStartToWindowOverUsedSettingsTranslated, Japanese, "ja")->Apply(Repeated);
BENCHMARK_CAPTURE(BM_UnitConverterStartToWindowOverUsedSettingsTranslated, Arabic, "ar")->Apply(Repeated);

} // namespace
} // namespace ambrel
