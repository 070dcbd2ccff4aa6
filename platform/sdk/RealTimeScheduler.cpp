/*
 * Keeps delayed actions in a shared State and looks through them in a pump posted to the main
 * thread. After queues an entry and posts a pump, and Pump runs what is due and posts itself again
 * while entries remain. The posted closure holds the State only weakly, so a pump that outlives
 * the scheduler does nothing.
 */
#include "platform/sdk/RealTimeScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/MainThread.h"
#include "platform/core/Time.h"

namespace platform {

RealTimeScheduler::RealTimeScheduler() : state_(std::make_shared<State>()) {}

RealTimeScheduler::~RealTimeScheduler() {
    state_->ended = true;
    state_->entries.clear();
}

RealTimeScheduler::Id RealTimeScheduler::After(double seconds, std::function<void()> action) {
    const Id id = state_->nextId++;
    state_->entries.push_back(
        {id, Time::realtimeSinceStartup, seconds, Time::frameCount, std::move(action)});
    PostPump(state_);
    return id;
}

void RealTimeScheduler::Cancel(Id id) {
    std::erase_if(state_->entries, [id](const Entry& entry) { return entry.id == id; });
}

bool RealTimeScheduler::Empty() const {
    return state_->entries.empty();
}

void RealTimeScheduler::PostPump(const std::shared_ptr<State>& state) {
    if (state->pumpPosted) {
        return;
    }
    state->pumpPosted = true;
    MainThread::Post([weak = std::weak_ptr<State>(state)] { Pump(weak); });
}

bool RealTimeScheduler::Due(const Entry& entry) {
    return Time::frameCount > entry.beginFrame &&
           Time::realtimeSinceStartup - entry.begin >= entry.length;
}

std::vector<RealTimeScheduler::Entry>::iterator RealTimeScheduler::EarliestDue(
    std::vector<Entry>& entries) {
    auto earliest = entries.end();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (Due(*entry) && (earliest == entries.end() || DueTime(*entry) < DueTime(*earliest))) {
            earliest = entry;
        }
    }
    return earliest;
}

void RealTimeScheduler::Pump(const std::weak_ptr<State>& weak) {
    const auto state = weak.lock();
    if (!state) {
        return;
    }
    // Cleared before any action runs, so that an action calling After can post the next pump. The
    // locked `state` stays alive even if an action destroys the scheduler. An entry added here
    // carries the current frame and is not yet due, so the loop ends.
    state->pumpPosted = false;
    // One at a time, so that an action may cancel or schedule others, or end the scheduler.
    while (!state->ended) {
        const auto next = EarliestDue(state->entries);
        if (next == state->entries.end()) {
            break;
        }
        auto action = std::move(next->action);
        // Erased before the call, because the action may add or cancel entries and so invalidate
        // `next`.
        state->entries.erase(next);
        action();
    }
    if (!state->ended && !state->entries.empty()) {
        PostPump(state);
    }
}

}  // namespace platform
