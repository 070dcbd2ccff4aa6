#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/MainThread.h"

namespace platform {

// Misuse of a service by the game (a call from another thread, before initialisation) is a
// programming error, not a platform answer: it throws std::logic_error at once.
inline void RequireServiceCall(bool initialised, const std::string& operation) {
    if (!MainThread::IsMainThread()) {
        throw std::logic_error(operation + " was called off the main thread");
    }
    if (!initialised) {
        throw std::logic_error(operation + " was called before the service was initialised");
    }
}

}  // namespace platform
