#pragma once

#include <string>

namespace platform {

// The answer to an upload of user actions; called on the service's callback thread.
class UserActionListener {
public:
    virtual ~UserActionListener() = default;

    virtual void OnSuccess() = 0;
    virtual void OnError(int code, const std::string& message) = 0;
};

}  // namespace platform
