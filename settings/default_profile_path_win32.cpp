#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <string>

#include "settings/default_profile_path.h"
#include "settings/path_text.h"

namespace ambrel {
namespace {

namespace fs = std::filesystem;

bool IsFile(const fs::path& file) {
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The folder of the running program (the converter and its companion are installed together).
fs::path ProgramFolder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) return fs::path(name.substr(0, length)).parent_path();
        name.resize(name.size() * 2);
    }
}

// %APPDATA%, the user's roaming application data, as the shell knows it when the variable is
// missing or not a full path.
fs::path UserDataFolder() {
    std::wstring value(MAX_PATH, L'\0');
    DWORD length = ::GetEnvironmentVariableW(L"APPDATA", value.data(), static_cast<DWORD>(value.size()));
    if (length > value.size()) {
        value.resize(length);
        length = ::GetEnvironmentVariableW(L"APPDATA", value.data(), length);
    }
    value.resize(length < value.size() ? length : 0);
    if (fs::path(value).is_absolute()) return value;
    wchar_t* known = nullptr;
    fs::path folder;
    if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known) == S_OK) folder = known;
    ::CoTaskMemFree(known);
    return folder;
}

fs::path WindowsFolder() {
    wchar_t folder[MAX_PATH + 1];
    const UINT length = ::GetWindowsDirectoryW(folder, MAX_PATH + 1);
    return length > 0 && length <= MAX_PATH ? fs::path(folder) : fs::path();
}

} // namespace

std::filesystem::path DefaultProfilePath(std::string_view executablePath) {
    std::string_view name = executablePath;
    if (std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    const fs::path fileName = PathFromUtf8(std::string(name) + ".INI");

    const fs::path beside = ProgramFolder() / fileName;
    if (IsFile(beside)) return beside;
    const fs::path userData = UserDataFolder();
    if (userData.empty()) return beside;
    const fs::path own = userData / fileName;
    if (const fs::path earlier = WindowsFolder() / fileName; !IsFile(own) && IsFile(earlier)) {
        // The folder may not exist yet on a fresh account. When the copy fails, the program
        // starts with its defaults and writes its own file there.
        ::CreateDirectoryW(userData.c_str(), nullptr);
        ::CopyFileW(earlier.c_str(), own.c_str(), TRUE);
    }
    return own;
}

} // namespace ambrel
