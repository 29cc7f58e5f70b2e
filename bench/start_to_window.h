// A program's start measured from the process start to its window mapped on the X server (a
// window manager running), each run a process of its own, killed once the window shows. What
// the start-up benchmarks of both desktops share.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace ambrel::bench {

// Whether a window of `pid` titled exactly `title` is mapped (xdotool asks the X server).
inline bool WindowMapped(pid_t pid, const std::string& title) {
    const std::string command =
        "xdotool search --onlyvisible --pid " + std::to_string(pid) + " --name '^" + title + "$' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Runs `command` (the program first) once per iteration with the environment variable
// `variable` set to `value` when one is named, and times it until a window titled `title` shows.
inline void StartToWindow(benchmark::State& state, const std::vector<std::string>& command, const std::string& title,
                          const std::string& variable = {}, const std::string& value = {}) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X server with a window manager (DISPLAY)");
        return;
    }
    std::vector<char*> argv;
    std::vector<std::string> words = command;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            if (!variable.empty()) ::setenv(variable.c_str(), value.c_str(), 1);
            execv(argv[0], argv.data());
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

// Waits until `file` is as old as a user's settings file is at a start: a store trusts a file's
// stamp only once it is a few seconds old (settings/profile_file.h).
inline void WaitUntilSettled(const std::filesystem::path&) { std::this_thread::sleep_for(std::chrono::seconds(3)); }

} // namespace ambrel::bench
