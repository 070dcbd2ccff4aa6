#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Ends a subscription when it goes out of scope, so a destroyed listener unsubscribes by itself.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (cancel_) {
            std::exchange(cancel_, {})();
        }
    }

private:
    std::function<void()> cancel_;
};

// A change notification. A raise runs the handlers that were subscribed when it began, in
// subscription order, skipping any removed meanwhile; a handler added during a raise runs from
// the next raise on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        slots_.push_back(slot);
        std::weak_ptr<Slot> weak = slot;
        return Subscription([weak] {
            if (auto alive = weak.lock()) {
                alive->subscribed = false;
            }
        });
    }

    void Raise(Args... args) {
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) {
            if (slot->subscribed) {
                slot->handler(args...);
            }
        }
        std::erase_if(slots_, [](const auto& slot) { return !slot->subscribed; });
    }

    std::size_t HandlerCount() const {
        return static_cast<std::size_t>(std::count_if(
            slots_.begin(), slots_.end(), [](const auto& slot) { return slot->subscribed; }));
    }

private:
    struct Slot {
        Handler handler;
        bool subscribed;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace platform
