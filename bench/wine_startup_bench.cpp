// The Windows program's start under Wine, from the process start to its window mapped on the X
// server, against a minimal Win32 dialog built with the same toolchain; the ratio of the two is
// the figure to watch. Needs an X server with a window manager, a warmed-up Wine prefix and the
// Windows build: bench/wine_startup.sh sets all three up and runs this program.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Whether a window of `pid` titled exactly `title` is mapped (xdotool asks the X server).
bool WindowMapped(pid_t pid, const std::string& title) {
    const std::string command =
        "xdotool search --onlyvisible --pid " + std::to_string(pid) + " --name '^" + title + "$' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

void StartToWindow(benchmark::State& state, const char* program, const std::string& title) {
    const char* wine = std::getenv("AMBREL_WINE");
    const char* build = std::getenv("AMBREL_WINDOWS_BUILD");
    if (!wine || !build || !std::getenv("DISPLAY")) {
        state.SkipWithError("needs AMBREL_WINE, AMBREL_WINDOWS_BUILD and DISPLAY (bench/wine_startup.sh)");
        return;
    }
    const std::string path = std::string(build) + "/" + program;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execl(wine, wine, path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto deadline = started + std::chrono::seconds(60);
        bool mapped = false;
        while (!(mapped = WindowMapped(pid, title)) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const auto elapsed = std::chrono::steady_clock::now() - started;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (!mapped) {
            state.SkipWithError("the window did not show within 60 s");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
}

void BM_UnitConverterStartToWindow(benchmark::State& state) {
    StartToWindow(state, "UnitConverter.exe", "Ambrel Unit Converter");
}
void BM_MinimalDialogStartToWindow(benchmark::State& state) {
    StartToWindow(state, "minimal_dialog.exe", "Minimal dialog");
}

BENCHMARK(BM_MinimalDialogStartToWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitConverterStartToWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
