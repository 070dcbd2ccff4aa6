#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

// Tells whether the life it was taken from goes on. Each life holds a slot of one table that is
// never freed, and a slot counts the lives that ended in it: a token of a long-gone life reads
// safely as ended, and tokens of objects made together share a few cache lines instead of
// having an allocation each. Lives begin and end on any thread; reading is a relaxed load.
class LifeToken {
public:
    using Slot = std::atomic<std::uint64_t>;

    LifeToken() = default;

    bool alive() const { return slot_ && slot_->load(std::memory_order_relaxed) == life_; }

    // A slot for a new life, to be given back to `End` once.
    static Slot* Begin();
    static void End(Slot* slot);
    static LifeToken Of(const Slot* slot) {
        return slot ? LifeToken(slot, slot->load(std::memory_order_relaxed)) : LifeToken();
    }

private:
    LifeToken(const Slot* slot, std::uint64_t life) : slot_(slot), life_(life) {}

    const Slot* slot_ = nullptr;
    std::uint64_t life_ = 0;
};

}  // namespace platform
