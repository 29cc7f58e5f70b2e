// Sets an environment variable for the life of the object (or removes it, for no value), then
// restores what it was. On Windows through the wide-character API, which the programs read;
// values are UTF-8.
#pragma once

#ifdef _WIN32
#include <windows.h>
// Its macros would rename the settings store's operations (GetProfileInt ...).
#undef GetProfileInt
#undef GetProfileString
#undef WriteProfileString
#endif

#include <cstdlib>
#include <optional>
#include <string>

namespace ambrel::test_support {

#ifdef _WIN32
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(Wide(name)) {
        std::wstring old(32767, L'\0');
        const DWORD length = ::GetEnvironmentVariableW(name_.c_str(), old.data(), static_cast<DWORD>(old.size()));
        if (length > 0 || ::GetLastError() != ERROR_ENVVAR_NOT_FOUND) old_ = old.substr(0, length);
        ::SetEnvironmentVariableW(name_.c_str(), value ? Wide(*value).c_str() : nullptr);
    }
    ~ScopedEnv() { ::SetEnvironmentVariableW(name_.c_str(), old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    static std::wstring Wide(const std::string& utf8) {
        std::wstring wide(utf8.size(), L'\0');
        wide.resize(static_cast<std::size_t>(::MultiByteToWideChar(
            CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()))));
        return wide;
    }

    std::wstring name_;
    std::optional<std::wstring> old_;
};
#else
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};
#endif

} // namespace ambrel::test_support
