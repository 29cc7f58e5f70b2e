// The settings file's speed at start-up (every read the main window makes) and
// for one write.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "settings/profile_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBuiltInCategories = 35;
constexpr int kCategories = 40;

// prefix + decimal number ("Custom_" and 2 give "Custom_2").
std::string Numbered(std::string_view prefix, int number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

std::string SectionName(int row) { return Numbered(row < kBuiltInCategories ? "Category " : "Custom ", row); }

// A file as a well-used copy of the program leaves it: the options, two custom
// categories with three units each, three built-in categories with two custom
// units each, and a visibility flag for every built-in category.
std::string OrdinaryFile() {
    std::string file = "[Settings]\r\nFormat=2\r\nPrecision=7\r\nRememberCategory=TRUE\r\nLastCategory=Category 3\r\n"
                       "LastUnitTo=4\r\nLastUnitFrom=2\r\nOnTop=FALSE\r\n";
    for (int k = 1; k <= 5; ++k) file.append(Numbered("Custom_", k)).append("=").append(k <= 2 ? SectionName(34 + k) : "Custom").append("\r\n");
    for (int row = 0; row < kCategories; ++row) {
        if (row >= kBuiltInCategories + 2) break;
        file.append("[").append(SectionName(row)).append("]\r\n");
        if (row < kBuiltInCategories) file += "Visibility=1\r\n";
        int units = row >= kBuiltInCategories ? 3 : (row % 12 == 0 ? 2 : 0);
        if (units > 0) file.append(Numbered("CustomUnits=", units)).append("\r\n");
        for (int r = 1; r <= units; ++r) {
            file.append(Numbered("CustomUnit_", r)).append(Numbered("=Unit ", r)).append("\r\n");
            file.append(Numbered("CustomValue_", r)).append("=10.16000000000000\r\n");
        }
    }
    return file;
}

// The file in a fresh folder, settled as at any ordinary start: a file changed in the
// last two seconds is checked by content at each read (see BM_StartupReadsOfAJustWrittenFile).
class BenchFile {
public:
    BenchFile() {
        std::string pattern = (fs::temp_directory_path() / "ambrel-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        std::ofstream(path(), std::ios::binary) << OrdinaryFile();
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    ~BenchFile() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path path() const { return folder_ / "UnitConverter.INI"; }

private:
    fs::path folder_;
};

// Every read of the main window's start-up: the custom data (`allUnitKeys`: all ten
// unit keys of each section, as the load that skips freed keys does), the visibility
// flags, and the options.
void StartupReads(const ambrel::ProfileStore& store, bool allUnitKeys) {
    for (int k = 1; k <= 5; ++k) benchmark::DoNotOptimize(store.GetProfileString("Settings", Numbered("Custom_", k), "Custom"));
    for (int row = 0; row < kCategories; ++row) {
        const std::string section = SectionName(row);
        int units = store.GetProfileInt(section, "CustomUnits", 0);
        int keys = allUnitKeys && units >= 0 && units <= 10 ? 10 : units;
        for (int r = 1; r <= keys; ++r) {
            benchmark::DoNotOptimize(store.GetProfileString(section, Numbered("CustomUnit_", r), "Custom"));
            if (r <= units) benchmark::DoNotOptimize(store.GetProfileString(section, Numbered("CustomValue_", r)));
        }
    }
    for (int row = 0; row < kBuiltInCategories; ++row) benchmark::DoNotOptimize(store.GetProfileInt(SectionName(row), "Visibility", 1));
    benchmark::DoNotOptimize(store.GetProfileInt("Settings", "Format", 0));
    benchmark::DoNotOptimize(store.GetProfileInt("Settings", "Precision", 5));
    if (store.GetProfileString("Settings", "RememberCategory", "FALSE") == "TRUE") {
        benchmark::DoNotOptimize(store.GetProfileString("Settings", "LastCategory", "NONE"));
        benchmark::DoNotOptimize(store.GetProfileInt("Settings", "LastUnitTo", 0));
        benchmark::DoNotOptimize(store.GetProfileInt("Settings", "LastUnitFrom", 0));
    }
    benchmark::DoNotOptimize(store.GetProfileString("Settings", "OnTop", "FALSE"));
}

// A fresh store each time: the process has just started.
void BM_StartupReads(benchmark::State& state) {
    BenchFile file;
    for (auto _ : state) {
        ambrel::ProfileStore store(file.path());
        StartupReads(store, state.range(0) != 0);
    }
}
BENCHMARK(BM_StartupReads)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same reads just after a write: the file is too new for its stamp to be
// trusted, so each read checks the content again.
void BM_StartupReadsOfAJustWrittenFile(benchmark::State& state) {
    BenchFile file;
    ambrel::ProfileStore store(file.path());
    for (auto _ : state) {
        state.PauseTiming();
        store.WriteProfileInt("Settings", "Format", 1);
        state.ResumeTiming();
        StartupReads(store, false);
    }
}
BENCHMARK(BM_StartupReadsOfAJustWrittenFile)->Unit(benchmark::kMicrosecond);

// One write: lock, re-read, change one key, write, sync, rename.
void BM_OneWrite(benchmark::State& state) {
    BenchFile file;
    ambrel::ProfileStore store(file.path());
    int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.WriteProfileInt("Category 7", "Visibility", ++value % 2));
}
BENCHMARK(BM_OneWrite)->Unit(benchmark::kMicrosecond);

} // namespace
