// Another program run beside the test, as a second copy of the converter would run: started
// with arguments, waited for, or killed at once (as a crash or a power cut stops it).
#pragma once

#ifdef _WIN32
#include <windows.h>
// Its macros would rename the settings store's operations (GetProfileInt ...).
#undef GetProfileInt
#undef GetProfileString
#undef WriteProfileString
#else
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

namespace ambrel::test_support {

// The folder of the running test program, where the test build puts its helper programs.
inline std::filesystem::path TestProgramFolder() {
#ifdef _WIN32
    std::wstring name(32768, L'\0');
    name.resize(::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size())));
    return std::filesystem::path(name).parent_path();
#else
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
#endif
}

class ChildProcess {
public:
    // Starts `program` with `arguments` (UTF-8); started() is false when it could not be.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
#ifdef _WIN32
        std::wstring commandLine = Quoted(program.wstring());
        for (const std::string& argument : arguments) commandLine += L" " + Quoted(Wide(argument));
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &started)) {
            ::CloseHandle(started.hThread);
            process_ = started.hProcess;
        }
#else
        std::vector<std::string> words{program.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
#endif
    }
    ~ChildProcess() {
        Kill();
        Wait();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const {
#ifdef _WIN32
        return process_ != nullptr;
#else
        return pid_ > 0;
#endif
    }

    // The exit status, or -1 when it did not exit by itself (killed, or never started).
    int Wait() {
#ifdef _WIN32
        if (process_ == nullptr) return status_;
        DWORD code = 0;
        ::WaitForSingleObject(process_, INFINITE);
        if (::GetExitCodeProcess(process_, &code) && !killed_) status_ = static_cast<int>(code);
        ::CloseHandle(process_);
        process_ = nullptr;
#else
        if (pid_ <= 0) return status_;
        int status = 0;
        if (::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) status_ = WEXITSTATUS(status);
        pid_ = -1;
#endif
        return status_;
    }

    // True once it has ended (then Wait returns at once).
    bool Ended() {
#ifdef _WIN32
        return process_ == nullptr || ::WaitForSingleObject(process_, 0) == WAIT_OBJECT_0;
#else
        if (pid_ <= 0) return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
        if (WIFEXITED(status)) status_ = WEXITSTATUS(status);
        pid_ = -1;
        return true;
#endif
    }

    // Stops it at once, wherever it is, without a chance to clean up.
    void Kill() {
#ifdef _WIN32
        if (process_ != nullptr && ::TerminateProcess(process_, 1)) killed_ = true;
#else
        if (pid_ > 0) ::kill(pid_, SIGKILL);
#endif
    }

private:
#ifdef _WIN32
    static std::wstring Wide(const std::string& utf8) {
        std::wstring wide(utf8.size(), L'\0');
        wide.resize(static_cast<std::size_t>(::MultiByteToWideChar(
            CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()))));
        return wide;
    }
    // As CommandLineToArgvW reads it back: quotes around, backslashes before a quote doubled.
    static std::wstring Quoted(const std::wstring& argument) {
        std::wstring quoted = L"\"";
        std::size_t backslashes = 0;
        for (wchar_t c : argument) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
            backslashes = 0;
            quoted += c;
        }
        quoted.append(backslashes * 2, L'\\');
        return quoted + L"\"";
    }

    HANDLE process_ = nullptr;
    bool killed_ = false;
#else
    pid_t pid_ = -1;
#endif
    int status_ = -1;
};

} // namespace ambrel::test_support
