/*
 * Runs one call at a time on a worker thread, with `call_` as the single slot that both sides
 * watch under the mutex.
 */
#include "platform/sdk/CallbackThread.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

// The thread starts here, so `worker_` must stay the last member: Run uses the others at once.
CallbackThread::CallbackThread() : worker_([this] { Run(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

// Must not be called from a listener, which would wait for its own call to end.
void CallbackThread::Deliver(std::function<void()> call) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !call_; });
    call_ = std::move(call);
    changed_.notify_all();
    changed_.wait(lock, [this] { return !call_; });
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return call_ || stopping_; });
        // Stops only with an empty slot, so a call already handed over still runs.
        if (!call_) {
            return;
        }
        lock.unlock();
        try {
            call_();
        } catch (const std::exception& error) {
            Log::Error(std::string("A platform service listener failed: ") + error.what());
        } catch (...) {
            Log::Error("A platform service listener failed with an unknown exception");
        }
        lock.lock();
        call_ = nullptr;
        changed_.notify_all();
    }
}

}  // namespace platform
