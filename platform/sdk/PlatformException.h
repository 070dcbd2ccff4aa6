#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// How the platform services report a failed call: an integer `code` of the service and a
// `message` for the developer's log (never for the player). The codes are listed beside each
// service.
class PlatformException : public std::runtime_error {
public:
    PlatformException(int failureCode, std::string failureMessage)
        : std::runtime_error(failureMessage),
          code(failureCode),
          message(std::move(failureMessage)) {}

    int code;
    std::string message;
};

}  // namespace platform
