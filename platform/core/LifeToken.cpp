#include "platform/core/LifeToken.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// Slots come in blocks that never move, so a token may point into them for ever; ended slots
// are handed out again, latest first, so new objects reuse lines still in the cache.
class LifeSlots {
public:
    LifeToken::Slot* Take() {
        const std::lock_guard lock(mutex_);
        if (!free_.empty()) {
            LifeToken::Slot* slot = free_.back();
            free_.pop_back();
            return slot;
        }
        if (blocks_.empty() || used_ == kBlockSlots) {
            blocks_.push_back(std::make_unique<LifeToken::Slot[]>(kBlockSlots));
            used_ = 0;
        }
        return &blocks_.back()[used_++];
    }

    void Give(LifeToken::Slot* slot) {
        slot->fetch_add(1, std::memory_order_relaxed);
        const std::lock_guard lock(mutex_);
        free_.push_back(slot);
    }

private:
    static constexpr std::size_t kBlockSlots = 4096;

    std::mutex mutex_;
    std::vector<std::unique_ptr<LifeToken::Slot[]>> blocks_;
    std::size_t used_ = 0;
    std::vector<LifeToken::Slot*> free_;
};

// Never destroyed: objects may end their lives during static destruction.
LifeSlots& Slots() {
    static auto* slots = new LifeSlots;
    return *slots;
}

}  // namespace

LifeToken::Slot* LifeToken::Begin() {
    return Slots().Take();
}

void LifeToken::End(Slot* slot) {
    Slots().Give(slot);
}

}  // namespace platform
