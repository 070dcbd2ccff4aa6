#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A failure of SDL or one of its libraries; the message says what was being done and why it
// failed, in SDL's words.
class SdlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // `what` followed by SDL's last error.
    static SdlError Last(const std::string& what);
};

}  // namespace platform
