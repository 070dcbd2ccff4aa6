#pragma once

#include <optional>
#include <string>

namespace platform {

// The process's environment in UTF-8, on Windows through its UTF-16 one.
class Environment {
public:
    // An unset or empty variable counts as absent, as the XDG rules say.
    static std::optional<std::string> Get(const char* name);
    static void Set(const char* name, const std::string& value);
    static void Unset(const char* name);
};

}  // namespace platform
