#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Waits a routine can `co_await`. A wait completes on the first frame after the one it began in
// at which its condition holds; time that overshoots a wait is not carried into the next one.
struct WaitForSeconds {
    float seconds;  // game time: frozen at time scale 0, twice as fast at 2
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};  // after the frame has been drawn
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}
    std::function<bool()> predicate;
};

// What a suspended routine waits for; read by the scheduler.
struct PendingWait {
    enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::None;
    double begin = 0;
    double length = 0;
    std::uint64_t beginFrame = 0;
    bool beganAtEndOfFrame = false;
    std::function<bool()> until;
};

class Routine;

namespace detail {

// Shared by a root routine and every routine nested in it: which frame is suspended now and on
// what it waits.
struct RoutineChain {
    std::coroutine_handle<> leaf;
    PendingWait wait;
};

}  // namespace detail

// A game routine: a C++20 coroutine started with `Behaviour::StartCoroutine` or awaited by
// another routine. It runs at once up to its first wait. The owner that holds the Routine owns
// the coroutine frame: destroying it ends the routine mid-wait and runs its destructors.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() noexcept {}
    };

    struct WaitAwaiter {
        detail::RoutineChain* chain;
        PendingWait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> self) noexcept;
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        Routine& child;
        bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
        bool await_suspend(Handle parent);
        void await_resume() const;
    };

    struct promise_type {
        detail::RoutineChain* chain = nullptr;
        std::coroutine_handle<> continuation;
        bool runningInline = false;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(NextFrame wait);
        WaitAwaiter await_transform(EndOfFrame wait);
        WaitAwaiter await_transform(WaitUntil wait);
        ChildAwaiter await_transform(Routine& child) { return ChildAwaiter{child}; }
        ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter{child}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle_ || handle_.done(); }

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Runs the root routines of one owner; the scene resumes them each frame.
class RoutineRunner {
public:
    using Id = std::uint64_t;

    RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs `routine` up to its first wait; returns an id for `Stop` (0 if it already finished).
    Id Start(Routine routine);
    void Stop(Id id);
    void StopAll();
    // Resumes every routine whose wait is over. `endOfFrame` selects the end-of-frame waits.
    void Resume(bool endOfFrame);
    bool Empty() const;
    // Whether no wait can be over yet; until the horizons below, resuming does nothing.
    bool BeforeHorizon() const;
    double gameTimeHorizon() const { return gameTimeHorizon_; }
    double realTimeHorizon() const { return realTimeHorizon_; }

private:
    struct Entry;
    void RunUntilSuspended(Entry& entry, std::coroutine_handle<> handle);
    void Retire(Entry& entry);
    void Compact();
    static bool Due(const PendingWait& wait, bool endOfFrame);
    // Moves the horizon no later than the moment this wait could be over.
    void Include(const PendingWait& wait);
    void RecomputeHorizon();

    std::vector<std::unique_ptr<Entry>> entries_;
    Id nextId_ = 1;
    int resumeDepth_ = 0;
    // The entries not stopped, so that asking whether any is left reads none of them.
    std::uint32_t live_ = 0;
    // No wait can be over before these game and real times, so a frame before them touches no
    // entry (most routines sit in long timed waits); a wait checked every frame, or at the end
    // of one, puts the game-time horizon at minus infinity.
    double gameTimeHorizon_ = std::numeric_limits<double>::infinity();
    double realTimeHorizon_ = std::numeric_limits<double>::infinity();

public:
    // True while the scene resumes end-of-frame waits, so a wait begun then means the next frame.
    static inline bool atEndOfFrame = false;
    // Counts every end-of-frame wait begun, so a frame without any can skip that pass.
    static inline std::uint64_t endOfFrameWaitsBegun = 0;
};

}  // namespace platform
