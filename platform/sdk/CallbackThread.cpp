/*
 * Hands calls from Deliver to one worker thread through a queue that mutex_ guards. Run takes them
 * from the front and has RunOne make them. The errand counts must balance: Deliver begins one, and
 * either Run ends it after the call or the destructor does so for a call still queued.
 */
#include "platform/sdk/CallbackThread.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"

namespace platform {

// worker_ is declared last, so the mutex, queue and flag exist before Run starts.
CallbackThread::CallbackThread() : worker_([this] { Run(); }) {}

CallbackThread::~CallbackThread() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(calls_);
    }
    changed_.notify_all();
    worker_.join();
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        MainThread::ErrandDone();
    }
}

void CallbackThread::Deliver(std::function<void()> call) {
    MainThread::ErrandBegun();
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    changed_.notify_all();
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return !calls_.empty() || stopping_; });
        if (stopping_) {
            return;
        }
        std::function<void()> call = std::move(calls_.front());
        calls_.pop_front();
        // Unlocked during the call, so that a listener may itself use Deliver without blocking on
        // mutex_.
        lock.unlock();
        RunOne(call);
        MainThread::ErrandDone();
        lock.lock();
    }
}

void CallbackThread::RunOne(std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string("A platform service listener failed: ") + error.what());
    } catch (...) {
        Log::Error("A platform service listener failed with an unknown exception");
    }
    // The last hold on an ad may be in the call: the ad's end touches main-thread state.
    MainThread::Post([spent = std::move(call)] {});
}

}  // namespace platform
