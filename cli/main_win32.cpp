// The companion's entry on Windows: UTF-8 in and out, as on Linux. The arguments come from the
// wide command line, so that any name survives whatever the ANSI code page is; the console
// shows UTF-8; --batch reads its input as bytes (CRLF and LF both end a line). Output stays in
// text mode, so its lines end in CRLF as those of Windows' own tools do.
#include <windows.h>
// After windows.h, which they need.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "settings/system_text.h"

namespace {

std::vector<std::string> Utf8Arguments() {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(ambrel::Utf8FromWide(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

// UTF-8 on the console while the program runs; the console's own code page again after it.
class Utf8Console {
public:
    Utf8Console() : before_(::GetConsoleOutputCP()) { ::SetConsoleOutputCP(CP_UTF8); }
    ~Utf8Console() {
        if (before_ != 0) ::SetConsoleOutputCP(before_);
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    UINT before_;
};

} // namespace

int main() {
    ambrel::cli::UseUserLanguage();
    const std::vector<std::string> arguments = Utf8Arguments();
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    const Utf8Console console;
    ::_setmode(::_fileno(stdin), _O_BINARY);
    std::ios::sync_with_stdio(false);
    return ambrel::cli::RunCli(static_cast<int>(arguments.size()), argv.data(), std::cin, std::cout, std::cerr);
}
