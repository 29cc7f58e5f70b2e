// The Linux program's start, from the process start to its window mapped on the X server,
// against a minimal Qt dialog; the ratio of the two is the figure to watch. Once with no
// settings file, once over a file a user has used for a while; each in English, and in German,
// in Japanese and in Arabic (right to left) as the locale's language (LANG) chooses them, the
// program reading its compiled catalogue. Needs an X server with a window manager: bench/linux_startup.sh starts
// one and runs this program. AMBREL_CONVERTER names another build's program to measure instead
// of this build's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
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

// The settings folder and the language: `locale` in LANG, and none of the variables that
// would come before it, so that the language the runner's session speaks decides nothing.
bench::Environment StartedIn(const test_support::TempFolder& settings, const std::string& locale) {
    return {{"XDG_CONFIG_HOME", settings.path().string()},
            {"LANGUAGE", ""},
            {"LC_ALL", ""},
            {"LC_MESSAGES", ""},
            {"LANG", locale}};
}

void NoSettingsFile(benchmark::State& state, const std::string& locale) {
    const test_support::TempFolder settings;
    bench::StartToWindow(state, {Converter()}, kTitle, StartedIn(settings, locale));
}

// One folder for every repetition of a locale's starts, so that its file is left to settle
// once, not before each repetition.
const test_support::TempFolder& UsedSettingsFolder(const std::string& locale) {
    static std::map<std::string, test_support::TempFolder> folders;
    const auto [at, made] = folders.try_emplace(locale);
    if (made) {
        test_support::WriteBytes(at->second / "UnitConverter.INI", test_support::RealisticSettings());
        bench::WaitUntilSettled(at->second / "UnitConverter.INI");
    }
    return at->second;
}

void UsedSettings(benchmark::State& state, const std::string& locale) {
    bench::StartToWindow(state, {Converter()}, kTitle, StartedIn(UsedSettingsFolder(locale), locale));
}

void BM_UnitConverterStartToWindow(benchmark::State& state) { NoSettingsFile(state, "C.UTF-8"); }
void BM_UnitConverterStartToWindowOverUsedSettings(benchmark::State& state) { UsedSettings(state, "C.UTF-8"); }
void BM_UnitConverterStartToWindowTranslated(benchmark::State& state, const char* locale) {
    NoSettingsFile(state, locale);
}
void BM_UnitConverterStartToWindowOverUsedSettingsTranslated(benchmark::State& state, const char* locale) {
    UsedSettings(state, locale);
}

// Twenty repetitions of two starts each; bench/linux_startup.sh shuffles the repetitions of all
// the starts among each other, so that a busy moment of the shared machine falls on all of them
// alike, and compares their medians: a translation's cost is a few per cent of a start.
void Timed(benchmark::internal::Benchmark* bench) {
    bench->UseManualTime()->Iterations(2)->Repetitions(20)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_MinimalQtDialogStartToWindow)->Apply(Timed);
BENCHMARK(BM_UnitConverterStartToWindow)->Apply(Timed);
BENCHMARK(BM_UnitConverterStartToWindowOverUsedSettings)->Apply(Timed);
BENCHMARK_CAPTURE(BM_UnitConverterStartToWindowTranslated, German, "de_DE.UTF-8")->Apply(Timed);
BENCHMARK_CAPTURE(BM_UnitConverterStartToWindowTranslated, Japanese, "ja_JP.UTF-8")->Apply(Timed);
BENCHMARK_CAPTURE(BM_UnitConverterStartToWindowTranslated, Arabic, "ar_EG.UTF-8")->Apply(Timed);
BENCHMARK_CAPTURE(BM_UnitConverterStartToWindowOverUsedSettingsTranslated, German, "de_DE.UTF-8")->Apply(Timed);
BENCHMARK_CAPTURE(BM_UnitConverterStartToWindowOverUsedSettingsTranslated, Japanese, "ja_JP.UTF-8")->Apply(Timed);
BENCHMARK_CAPTURE(BM_UnitConverterStartToWindowOverUsedSettingsTranslated, Arabic, "ar_EG.UTF-8")->Apply(Timed);

} // namespace
} // namespace ambrel
