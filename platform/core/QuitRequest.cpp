/*
 * Keeps the request in one lock-free atomic flag, because a signal handler must not wait for a
 * lock.
 */
#include "platform/core/QuitRequest.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<bool> raised{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

}  // namespace

void QuitRequest::Raise() {
    raised.store(true);
}

bool QuitRequest::Raised() {
    return raised.load();
}

void QuitRequest::Clear() {
    raised.store(false);
}

}  // namespace platform
