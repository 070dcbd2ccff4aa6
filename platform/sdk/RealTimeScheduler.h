#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Runs actions after a delay of the engine's real time (unscaled, like a real-time wait of a
// routine), at the start of a frame on the main thread, so a headless run that steps time
// quickly sees the same order of answers and frames as a window. An action is due on the
// first frame after the one it was scheduled in at which its delay has passed, even for a
// delay of 0; due actions run in the order of their due times, ties in scheduling order.
// Destroying the scheduler drops what is pending. Main thread only.
class RealTimeScheduler {
public:
    using Id = std::uint64_t;

    RealTimeScheduler();
    RealTimeScheduler(const RealTimeScheduler&) = delete;
    RealTimeScheduler& operator=(const RealTimeScheduler&) = delete;
    ~RealTimeScheduler();

    Id After(double seconds, std::function<void()> action);
    // Forgets a pending action; nothing happens for one that already ran.
    void Cancel(Id id);
    bool Empty() const;

private:
    struct Entry {
        Id id;
        double begin;
        double length;
        std::uint64_t beginFrame;
        std::function<void()> action;
    };
    struct State {
        std::vector<Entry> entries;
        Id nextId = 1;
        bool pumpPosted = false;
        bool ended = false;
    };

    // Looks for due actions once a frame while any are pending.
    static void PostPump(const std::shared_ptr<State>& state);
    static void Pump(const std::weak_ptr<State>& weak);
    static bool Due(const Entry& entry);
    static double DueTime(const Entry& entry) { return entry.begin + entry.length; }
    // Ties go to the one scheduled first.
    static std::vector<Entry>::iterator EarliestDue(std::vector<Entry>& entries);

    std::shared_ptr<State> state_;
};

}  // namespace platform
