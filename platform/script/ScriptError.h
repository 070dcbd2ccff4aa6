#pragma once

#include <stdexcept>
#include <string>

#include "platform/script/ScriptStep.h"

namespace platform {

// A script line that cannot be read or whose step failed: "script line 4: why", or
// "script line 4, start.txt line 2: why" for a line of a file that line 4 includes.
class ScriptError : public std::runtime_error {
public:
    ScriptError(const ScriptStep& at, const std::string& why)
        : std::runtime_error("script " + at.Place() + ": " + why), line_(at.line) {}

    int line() const { return line_; }

private:
    int line_;
};

}  // namespace platform
