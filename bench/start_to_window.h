// A program's start measured from the process start to its window mapped on the X server (a
// window manager running), each run a process of its own, killed once the window shows. What
// the start-up benchmarks of both desktops share.
#pragma once

#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Last: Xlib names types and values with macros (Bool, Status, None, Success).
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace ambrel::bench {

// A connection to the X server that is woken by every window's mapping, reparenting and
// property change on the screen, so that a window is seen the moment it shows. (Asking a program
// such as xdotool every few milliseconds added its period and its own start to every figure,
// and competed with the program measured for the processor.)
class WindowWatch {
public:
    WindowWatch() : display_(XOpenDisplay(nullptr)) {
        if (!display_) return;
        // A window may go between an event and the question about it: that answer is "not it".
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        pid_ = XInternAtom(display_, "_NET_WM_PID", False);
        name_ = XInternAtom(display_, "_NET_WM_NAME", False);
        utf8_ = XInternAtom(display_, "UTF8_STRING", False);
        Watch(DefaultRootWindow(display_));
    }
    ~WindowWatch() {
        if (display_) XCloseDisplay(display_);
    }
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;
    explicit operator bool() const { return display_ != nullptr; }

    // Whether a viewable window of `pid` titled exactly `title` showed before `deadline`.
    bool WaitFor(pid_t pid, const std::string& title, std::chrono::steady_clock::time_point deadline) {
        for (bool look = true;;) {
            if (look && Shows(DefaultRootWindow(display_), pid, title)) return true;
            look = false;
            if (!XPending(display_)) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Now());
                if (left.count() <= 0) return false;
                // Events wake it; the period is only a fallback for a change that sends none.
                pollfd connection{ConnectionNumber(display_), POLLIN, 0};
                if (poll(&connection, 1, static_cast<int>(std::min<long>(left.count(), 50))) == 0) look = true;
            }
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == CreateNotify) Watch(event.xcreatewindow.window);
                look = look || event.type == MapNotify || event.type == ReparentNotify || event.type == PropertyNotify;
            }
        }
    }

private:
    static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }

    // New windows anywhere (a window manager's frames hold the programs' windows) and their
    // titles are watched.
    void Watch(Window window) { XSelectInput(display_, window, SubstructureNotifyMask | PropertyChangeMask); }

    bool Shows(Window window, pid_t pid, const std::string& title) {
        XWindowAttributes attributes{};
        const bool root = window == DefaultRootWindow(display_);
        if (!root && (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable)) {
            return false; // nor anything inside it
        }
        if (!root && Pid(window) == pid && Title(window) == title) return true;
        Window parent = 0, top = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, window, &top, &parent, &children, &count)) return false;
        bool found = false;
        for (unsigned index = 0; index < count && !found; ++index) found = Shows(children[index], pid, title);
        if (children) XFree(children);
        return found;
    }

    long Pid(Window window) {
        const std::string bytes = Property(window, pid_, XA_CARDINAL);
        long pid = -1;
        if (bytes.size() >= sizeof pid) std::memcpy(&pid, bytes.data(), sizeof pid);
        return pid;
    }

    std::string Title(Window window) {
        const std::string title = Property(window, name_, utf8_);
        return title.empty() ? Property(window, XA_WM_NAME, XA_STRING) : title;
    }

    std::string Property(Window window, Atom property, Atom type) {
        Atom actual = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        std::string bytes;
        if (XGetWindowProperty(display_, window, property, 0, 1024, False, type, &actual, &format, &items, &after,
                               &data) == Success &&
            data) {
            // Format 32 comes as longs, as Xlib hands them out.
            bytes.assign(reinterpret_cast<const char*>(data), items * (format == 32 ? sizeof(long) : format / 8));
        }
        if (data) XFree(data);
        return bytes;
    }

    Display* display_;
    Atom pid_ = 0, name_ = 0, utf8_ = 0;
};

// Environment variables a run sets, each a name and its value.
using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs `command` (the program first) once per iteration with `environment` set over this
// process's, and times it until a window titled `title` shows.
inline void StartToWindow(benchmark::State& state, const std::vector<std::string>& command, const std::string& title,
                          const Environment& environment = {}) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X server with a window manager (DISPLAY)");
        return;
    }
    WindowWatch watch;
    if (!watch) {
        state.SkipWithError("cannot connect to the X server");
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
            for (const auto& [variable, value] : environment) ::setenv(variable.c_str(), value.c_str(), 1);
            execv(argv[0], argv.data());
            _exit(127);
        }
        const bool mapped = watch.WaitFor(pid, title, started + std::chrono::seconds(60));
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
