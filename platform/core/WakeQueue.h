#pragma once

#include <algorithm>
#include <vector>

namespace platform {

class Behaviour;

// Behaviours by a moment on one clock, earliest first, so that a frame reads none of those whose
// moment is still to come.
class WakeQueue {
public:
    void Add(double moment, Behaviour& behaviour) {
        waiting_.push_back({moment, &behaviour});
        std::push_heap(waiting_.begin(), waiting_.end(), Later);
    }

    // Takes out every one whose moment is not after `now`, earliest first, and calls
    // `take(moment, behaviour)` on it.
    template <class Take>
    void TakeDue(double now, const Take& take) {
        while (!waiting_.empty() && !(now < waiting_.front().moment)) {
            std::pop_heap(waiting_.begin(), waiting_.end(), Later);
            const Waiting due = waiting_.back();
            waiting_.pop_back();
            take(due.moment, *due.behaviour);
        }
    }

    template <class Predicate>
    void Forget(const Predicate& doomed) {
        if (std::erase_if(waiting_, [&](const Waiting& each) { return doomed(each.behaviour); })) {
            std::make_heap(waiting_.begin(), waiting_.end(), Later);
        }
    }

private:
    struct Waiting {
        double moment;
        Behaviour* behaviour;
    };
    static bool Later(const Waiting& a, const Waiting& b) { return a.moment > b.moment; }

    std::vector<Waiting> waiting_;
};

}  // namespace platform
