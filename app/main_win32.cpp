// Ambrel Unit Converter on Windows: the entry of the program built on the Win32 backend. The
// command line comes from the system's wide one; --help and --version answer on the standard
// output that the caller gave (a console or a pipe) and open no window.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/converter_app.h"

// Last: the system's macros (TRUE, IDOK, RGB ...) would rename the layer's own names.
#include <windows.h>
#include <shellapi.h>

namespace {

std::string Utf8(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    return text;
}

// The program's own path: the settings file is named after it.
std::string ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    return Utf8(path.c_str());
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int index = 0; index < count; ++index) {
        arguments.push_back(Utf8(wide[index]));
    }
    LocalFree(wide);
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    const std::string program = ProgramPath();
    const auto settings = ambrel::SettingsInUserLanguage(program);
    const ambrel::CommandLine commandLine = ambrel::ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    if (const std::optional<int> status = ambrel::AnswerWithoutWindow(commandLine, program)) {
        return *status;
    }
    return ambrel::RunConverter(*settings);
}
