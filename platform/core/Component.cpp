/*
 * Numbers classes from zero as they first ask; the atomic counter keeps numbers distinct across
 * threads.
 */
#include "platform/core/Component.h"

#include <atomic>

namespace platform {

unsigned Component::NumberNextClass() {
    static std::atomic<unsigned> next{0};
    return next++;
}

}  // namespace platform
