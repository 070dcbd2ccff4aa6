/*
 * Suspends coroutines at their waits and resumes them in later frames. Each wait a routine awaits
 * becomes a PendingWait stamped with the current frame, and the awaiter stores it, with the
 * suspended handle, in the chain that a root shares with the routines nested in it. The runner
 * puts that one wait to Due and resumes that handle directly, so the parents above it stay
 * suspended until the child ends. Two horizons, one per clock, let a whole pass return early.
 * Stopping only marks an entry; Compact frees it once no routine is being resumed.
 */
#include "platform/core/Routine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

PendingWait MakeWait(PendingWait::Kind kind, double begin = 0, double length = 0) {
    PendingWait wait;
    wait.kind = kind;
    wait.begin = begin;
    wait.length = length;
    wait.beginFrame = Time::frameCount;
    wait.beganAtEndOfFrame = RoutineRunner::atEndOfFrame;
    return wait;
}

void ReportFailure(const std::exception_ptr& failure);

constexpr double kNever = std::numeric_limits<double>::infinity();

// Earlier than `begin + length` by more than the rounding of `now - begin >= length` can be, so
// a moment before it is surely too early for the exact test.
double Horizon(double begin, double length) {
    // A wait of 2 begun at 10 gives 12 - 1e-9 * 13, a hair under 12. The margin grows with the
    // operands because the rounding error of doubles does.
    return begin + length - 1e-9 * (1 + std::abs(begin) + std::abs(length));
}

}  // namespace

// --- Routine ---------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    auto& promise = self.promise();
    // A child that finished while its parent was starting it returns to the parent's
    // await_suspend, which then continues without suspending; this keeps long chains of
    // immediately finishing children off the stack.
    if (promise.runningInline || !promise.continuation) {
        return std::noop_coroutine();
    }
    return promise.continuation;
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<> self) noexcept {
    chain->leaf = self;
    chain->wait = std::move(wait);
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    auto& promise = child.handle_.promise();
    // The child reports its waits to its parent's chain. The continuation must be in place before
    // the resume: a child that suspends finishes later, and its final awaiter then jumps to the
    // parent.
    promise.chain = parent.promise().chain;
    promise.continuation = parent;
    promise.runningInline = true;
    child.handle_.resume();
    promise.runningInline = false;
    // False lets the parent go on at once, because the child ran to its end inside resume().
    return !child.handle_.done();
}

void Routine::ChildAwaiter::await_resume() const {
    // A failure climbs one level per await: it is rethrown in the parent, which may catch it, and
    // one that leaves the root is logged by the runner. The handle is empty when a default-made or
    // moved-from Routine was awaited.
    if (child.handle_ && child.handle_.promise().exception) {
        std::rethrow_exception(child.handle_.promise().exception);
    }
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    return {chain, MakeWait(PendingWait::Kind::GameTime, Time::time, wait.seconds)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    return {chain, MakeWait(PendingWait::Kind::RealTime, Time::realtimeSinceStartup, wait.seconds)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return {chain, MakeWait(PendingWait::Kind::NextFrame)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    // Scene::Tick compares this count with the last one it saw to decide whether to run an
    // end-of-frame pass, so an uncounted wait could be left unresumed.
    ++RoutineRunner::endOfFrameWaitsBegun;
    return {chain, MakeWait(PendingWait::Kind::EndOfFrame)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    auto pending = MakeWait(PendingWait::Kind::Until);
    pending.until = std::move(wait.predicate);
    return {chain, std::move(pending)};
}

// --- RoutineRunner ---------------------------------------------------------------------------

struct RoutineRunner::Entry {
    Id id = 0;
    Routine root;
    // The promises point at this chain, so an entry must keep its address. The runner holds
    // entries by unique_ptr, as the vector may grow during a resume.
    detail::RoutineChain chain;
    bool running = false;
    bool stopped = false;
};

RoutineRunner::RoutineRunner() = default;

RoutineRunner::~RoutineRunner() = default;

RoutineRunner::Id RoutineRunner::Start(Routine routine) {
    if (routine.Done()) {
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->root = std::move(routine);
    entry->root.handle_.promise().chain = &entry->chain;
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    ++live_;
    RunUntilSuspended(started, started.root.handle_);
    // Read before Compact, which may free the entry. A routine stopped during its first run counts
    // as finished, so the caller gets 0.
    const Id id = started.id;
    const bool finished = started.stopped;
    if (!finished) {
        Include(started.chain.wait);
    }
    Compact();
    return finished ? 0 : id;
}

void RoutineRunner::RunUntilSuspended(Entry& entry, std::coroutine_handle<> handle) {
    // The old wait is over. A routine that ends here leaves Kind::None behind, which Due refuses.
    entry.chain.wait = {};
    entry.running = true;
    ++resumeDepth_;
    handle.resume();
    --resumeDepth_;
    entry.running = false;
    if (entry.root.Done()) {
        Retire(entry);
        ReportFailure(entry.root.handle_.promise().exception);
    }
}

void RoutineRunner::Retire(Entry& entry) {
    if (!entry.stopped) {
        // An entry can be retired twice, as when a routine calls StopAll and then returns, but
        // live_ must drop only once.
        entry.stopped = true;
        --live_;
    }
}

void RoutineRunner::Stop(Id id) {
    for (auto& entry : entries_) {
        if (entry->id == id) {
            Retire(*entry);
        }
    }
    Compact();
}

void RoutineRunner::StopAll() {
    for (auto& entry : entries_) {
        Retire(*entry);
    }
    Compact();
}

bool RoutineRunner::Empty() const {
    return live_ == 0;
}

bool RoutineRunner::Due(const PendingWait& wait, bool endOfFrame) {
    using Kind = PendingWait::Kind;
    const bool laterFrame = wait.beginFrame < Time::frameCount;
    if (endOfFrame) {
        // A wait begun in frame 7 before the end-of-frame pass is due at the end of frame 7; one
        // begun inside that pass is due at the end of frame 8.
        return wait.kind == Kind::EndOfFrame && (laterFrame || !wait.beganAtEndOfFrame);
    }
    // Even a wait of zero seconds lasts until the next frame.
    if (!laterFrame) {
        return false;
    }
    switch (wait.kind) {
        case Kind::GameTime:
            return Time::time - wait.begin >= wait.length;
        case Kind::RealTime:
            return Time::realtimeSinceStartup - wait.begin >= wait.length;
        case Kind::NextFrame:
            return true;
        case Kind::Until:
            return wait.until();
        case Kind::None:
        case Kind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineRunner::Include(const PendingWait& wait) {
    using Kind = PendingWait::Kind;
    switch (wait.kind) {
        case Kind::GameTime:
            // With the old horizon as first argument, std::min returns it when the new one is NaN.
            gameTimeHorizon_ = std::min(gameTimeHorizon_, Horizon(wait.begin, wait.length));
            break;
        case Kind::RealTime:
            realTimeHorizon_ = std::min(realTimeHorizon_, Horizon(wait.begin, wait.length));
            break;
        case Kind::NextFrame:
        case Kind::Until:
        case Kind::EndOfFrame:
            gameTimeHorizon_ = -kNever;
            break;
        case Kind::None:
            break;
    }
}

void RoutineRunner::RecomputeHorizon() {
    // Include can only lower a horizon, so starting again from infinity is what drops the waits
    // that have ended.
    gameTimeHorizon_ = realTimeHorizon_ = kNever;
    for (const auto& entry : entries_) {
        if (!entry->stopped && entry->chain.leaf) {
            Include(entry->chain.wait);
        }
    }
}

// A wait of NaN seconds is never over and leaves the horizons as they were.
bool RoutineRunner::BeforeHorizon() const {
    return Time::time < gameTimeHorizon_ && Time::realtimeSinceStartup < realTimeHorizon_;
}

void RoutineRunner::Resume(bool endOfFrame) {
    if (!endOfFrame && BeforeHorizon()) {
        return;
    }
    // Routines started meanwhile have already run up to their first wait.
    const std::size_t count = entries_.size();
    ++resumeDepth_;
    // Indexes, not iterators: a resumed routine may start others and make the vector grow. The
    // raised depth holds Compact back, so positions stay put.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.stopped && entry.chain.leaf && Due(entry.chain.wait, endOfFrame)) {
            RunUntilSuspended(entry, entry.chain.leaf);
        }
    }
    --resumeDepth_;
    if (resumeDepth_ == 0) {
        RecomputeHorizon();
    }
    Compact();
}

void RoutineRunner::Compact() {
    // Erasing an entry destroys its coroutine frame, which must not happen while that frame is
    // executing.
    if (resumeDepth_ > 0) {
        return;
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->stopped && !entry->running; });
}

namespace {

void ReportFailure(const std::exception_ptr& failure) {
    if (!failure) {
        return;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error(std::string("A routine stopped on an error: ") + error.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown error");
    }
}

}  // namespace

}  // namespace platform
