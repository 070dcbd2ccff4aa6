#include "platform/system/Environment.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdlib>

#include "platform/system/WideText.h"
#else
#include <stdlib.h>
#endif

namespace platform {

#ifdef _WIN32

std::optional<std::string> Environment::Get(const char* name) {
    const std::wstring wideName = WideFromUtf8(name);
    const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size <= 1) {
        return std::nullopt;
    }
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(wideName.c_str(), value.data(), size));
    return Utf8FromWide(value);
}

// Through the C runtime, which keeps its own copy in step with the process's.
void Environment::Set(const char* name, const std::string& value) {
    _wputenv_s(WideFromUtf8(name).c_str(), WideFromUtf8(value).c_str());
}

void Environment::Unset(const char* name) {
    _wputenv_s(WideFromUtf8(name).c_str(), L"");
}

#else

std::optional<std::string> Environment::Get(const char* name) {
    const char* value = ::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

void Environment::Set(const char* name, const std::string& value) {
    ::setenv(name, value.c_str(), 1);
}

void Environment::Unset(const char* name) {
    ::unsetenv(name);
}

#endif

}  // namespace platform
