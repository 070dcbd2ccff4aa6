#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// The thread a platform service calls its listeners on, as a remote service's SDK does. Calls
// run one at a time in the order they were handed over, while the frame loop goes on: a slow
// listener holds no frame of a window, and a listener hands what it means for the game to the
// main thread (MainThread::Post). Each call is an errand of the main thread, which a headless
// frame waits for. What a call holds is let go of on the main thread, where the ads and
// listeners it shares live. A listener that throws is logged, never fatal. Its owner must let go
// of it on another thread than its own: the destructor drops the calls not yet run and joins.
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
    static void RunOne(std::function<void()>& call);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> calls_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform
