#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A script line that cannot be read or whose step failed: "script line 4: why".
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& why)
        : std::runtime_error("script line " + std::to_string(line) + ": " + why), line_(line) {}

    int line() const { return line_; }

private:
    int line_;
};

}  // namespace platform
