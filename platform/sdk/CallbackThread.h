#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// The thread a platform service calls its listeners on, as a remote service's SDK does. The
// caller hands a call over and waits until it has returned: the listener runs on this thread
// while the frame that found the call due stands still, so the order of calls and frames is the
// same at any speed of the frame loop. A listener that throws is logged, never fatal. Its owner
// must let go of it on another thread than its own (the destructor joins the thread).
class CallbackThread {
public:
    CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;
    ~CallbackThread();

    void Deliver(std::function<void()> call);
    std::thread::id id() const { return worker_.get_id(); }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> call_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform
