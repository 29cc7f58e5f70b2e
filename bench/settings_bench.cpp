// The settings file's speed at start-up (every read the main window makes) and
// for one write.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "settings/profile_store.h"
#include "settings/schema.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace ambrel;

using ambrel::kBuiltInCategories;
constexpr int kCategories = ambrel::kCategoryRows;

// prefix + decimal number ("Unit " and 2 give "Unit 2").
std::string Numbered(std::string_view prefix, int number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

std::string SectionName(int row) { return Numbered(row < kBuiltInCategories ? "Category " : "Custom ", row); }

// A file as a well-used copy of the program leaves it: the options, two custom
// categories with three units each, three built-in categories with two custom
// units each, and a visibility flag for every built-in category.
// "key=value" and the line's end.
std::string Line(std::string_view key, std::string_view value) {
    return std::string(key) + "=" + std::string(value) + "\r\n";
}

std::string OrdinaryFile() {
    std::string file = "[";
    file.append(kSettingsSection).append("]\r\n");
    file += Line(kFormatKey, "2") + Line(kPrecisionKey, "7") + Line(kRememberCategoryKey, "TRUE") +
            Line(kLastCategoryKey, "Category 3") + Line(kLastUnitToKey, "4") + Line(kLastUnitFromKey, "2") +
            Line(kOnTopKey, "FALSE");
    for (int k = 1; k <= kCategoryKeys; ++k) file += Line(CategoryKey(k), k <= 2 ? SectionName(34 + k) : "Custom");
    for (int row = 0; row < kCategories; ++row) {
        if (row >= kBuiltInCategories + 2) break;
        file.append("[").append(SectionName(row)).append("]\r\n");
        if (row < kBuiltInCategories) file += Line(kVisibilityKey, "1");
        int units = row >= kBuiltInCategories ? 3 : (row % 12 == 0 ? 2 : 0);
        if (units > 0) file += Line(kUnitCountKey, std::to_string(units));
        for (int r = 1; r <= units; ++r) {
            file += Line(UnitKey(r), Numbered("Unit ", r));
            file += Line(ValueKey(r), "10.16000000000000");
        }
    }
    return file;
}

// The file in a fresh folder, settled as at any ordinary start: a file changed in the
// last two seconds is checked by content at each read (see BM_StartupReadsOfAJustWrittenFile).
class BenchFile {
public:
    BenchFile() {
        ambrel::test_support::WriteBytes(path(), OrdinaryFile());
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    fs::path path() const { return folder_ / "UnitConverter.INI"; }

private:
    ambrel::test_support::TempFolder folder_;
};

// Every read of the main window's start-up: the custom data (`allUnitKeys`: all ten
// unit keys of each section, as the load that skips freed keys does), the visibility
// flags, and the options.
void StartupReads(const ambrel::ProfileStore& store, bool allUnitKeys) {
    for (int k = 1; k <= kCategoryKeys; ++k)
        benchmark::DoNotOptimize(store.GetProfileString(kSettingsSection, CategoryKey(k), "Custom"));
    for (int row = 0; row < kCategories; ++row) {
        const std::string section = SectionName(row);
        int units = store.GetProfileInt(section, kUnitCountKey, 0);
        int keys = allUnitKeys && units >= 0 && units <= kUnitKeys ? kUnitKeys : units;
        for (int r = 1; r <= keys; ++r) {
            benchmark::DoNotOptimize(store.GetProfileString(section, UnitKey(r), "Custom"));
            if (r <= units) benchmark::DoNotOptimize(store.GetProfileString(section, ValueKey(r)));
        }
    }
    for (int row = 0; row < kBuiltInCategories; ++row)
        benchmark::DoNotOptimize(store.GetProfileInt(SectionName(row), kVisibilityKey, 1));
    benchmark::DoNotOptimize(store.GetProfileInt(kSettingsSection, kFormatKey, 0));
    benchmark::DoNotOptimize(store.GetProfileInt(kSettingsSection, kPrecisionKey, 5));
    if (store.GetProfileString(kSettingsSection, kRememberCategoryKey, "FALSE") == "TRUE") {
        benchmark::DoNotOptimize(store.GetProfileString(kSettingsSection, kLastCategoryKey, "NONE"));
        benchmark::DoNotOptimize(store.GetProfileInt(kSettingsSection, kLastUnitToKey, 0));
        benchmark::DoNotOptimize(store.GetProfileInt(kSettingsSection, kLastUnitFromKey, 0));
    }
    benchmark::DoNotOptimize(store.GetProfileString(kSettingsSection, kOnTopKey, "FALSE"));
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
        store.WriteProfileInt(kSettingsSection, kFormatKey, 1);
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
    for (auto _ : state) benchmark::DoNotOptimize(store.WriteProfileInt("Category 7", kVisibilityKey, ++value % 2));
}
BENCHMARK(BM_OneWrite)->Unit(benchmark::kMicrosecond);

} // namespace
